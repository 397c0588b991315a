#pragma once
// What of an INDI server's byte stream reaches the client library: whole top-level elements of
// the kinds the link reads, each at most kMaxElementBytes long and nested at most kMaxDepth deep.
// Everything else is dropped here, so the library never holds an element of hundreds of
// megabytes, never asks for a binary attachment, and never prints an element it cannot read to
// standard error (it does so for every one, indented by its depth, and for every report of a
// device or property it does not know).
//
// No Qt: a plain byte filter that the link's proxy runs on its own thread, and tests and the
// fuzz target run on any input.

#include <cstddef>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

class IndiStreamFilter {
public:
    static constexpr std::size_t kMaxElementBytes = 1u << 20; // one property or message
    static constexpr int kMaxDepth = 2;                       // a vector and its members
    static constexpr std::size_t kMaxNameBytes = 64;          // an element's name
    static constexpr std::size_t kMaxProperties = 10000;      // properties defined by the server

    // Why elements were dropped since the last call of takeDrops(): a bit each.
    enum Drop : unsigned { TooLarge = 1, TooDeep = 2, Unknown = 4 };

    // Reads the next piece of the stream and appends to `passed` the elements it completes. Of
    // several new values of one property completed in the same piece only the last is passed:
    // a server that reports faster than it is read is read at the pace of the reading.
    void feed(std::string_view bytes, std::string& passed);
    // How many new values were merged into a later one of the same piece, all told.
    std::size_t merged() const { return merged_; }
    // The reasons of the elements dropped since the last call; clears them.
    unsigned takeDrops();

    // Whether a top-level element of this name is one the link reads.
    static bool wanted(std::string_view name);

private:
    enum class State { Between, Open, Name, Tag, Quote, Skip, Text };
    void startElement();
    void endElement();
    void take(char c);
    void scan(std::string_view bytes);
    void inTag(char c); // a character inside a tag, after its name
    // Whether a whole element concerns a device and property the server has defined (the
    // library prints every other one); keeps the list of them up to date.
    bool known(const std::string& element);

    State state_ = State::Between;
    int depth_ = 0;           // open elements of the current top-level one
    bool closing_ = false;    // the tag read is a closing one (</…>)
    bool dropping_ = false;   // the current top-level element is dropped
    bool passed_ready_ = false; // the current top-level element is whole and kept
    char quote_ = 0;          // the quote of the attribute value being read
    char last_ = 0;           // the character before this one inside a tag (for "/>")
    std::string name_;        // the name of the tag being read
    std::string element_;     // the current top-level element so far
    unsigned drops_ = 0;
    std::size_t merged_ = 0;
    // The whole elements of the piece being read: (device and property of a new value, or empty;
    // the element).
    std::vector<std::pair<std::string, std::string>> batch_;
    std::set<std::pair<std::string, std::string>> properties_; // (device, property); (device, "") for the device
};
