#pragma once
// The stars drawn by the last paint that recorded them: one text entry per star dot, in the
// order the star layer drew them, each "x<TAB>y<TAB>name line". The pointer handler walks it
// with rewind/next to find the star under a click.

#include <cstddef>
#include <string>
#include <vector>

class DrawnLabelList {
public:
    // Removes every entry and sets the cursor to 0.
    void clear();
    // Appends an entry and advances the cursor by one (so after a paint it equals size()).
    void add(std::string entry);
    // Makes room for `count` entries in all, so that adding up to them moves none.
    void reserve(std::size_t count) { entries_.reserve(count); }
    // Sets the cursor to 0, ready for a search with next().
    void rewind() { cursor_ = 0; }
    // True when no entry is left at or after the cursor.
    bool atEnd() const { return entries_.size() <= cursor_; }
    // The entry at the cursor, advancing the cursor; the empty text (cursor unchanged) at the end.
    std::string next();

    std::size_t size() const { return entries_.size(); }
    std::size_t cursor() const { return cursor_; }
    const std::vector<std::string>& entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
    std::size_t cursor_ = 0;
};
