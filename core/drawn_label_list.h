#pragma once
// The stars drawn by the last paint that recorded them: one text entry per star dot, in the
// order the star layer drew them, each "x<TAB>y<TAB>name line". The pointer handler walks it
// with rewind/next to find the star under a click. The faint stars are kept as their pixel and
// index only and come after the catalogue's stars; their text is written when it is read.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// A faint star drawn: its pixel and its index in the built-in faint stars (FaintStarSky::stars).
struct DrawnFaintStar {
    int x = 0, y = 0;
    std::uint32_t index = 0;
};

class DrawnLabelList {
public:
    // Removes every entry and sets the cursor to 0.
    void clear();
    // Appends an entry and advances the cursor by one (so after a paint it equals size()).
    void add(std::string entry);
    // Makes room for `count` entries in all, so that adding up to them moves none.
    void reserve(std::size_t count) { entries_.reserve(count); }
    // Replaces the faint stars after the text entries by `stars`, the cursor at the end; gives
    // back the ones replaced (their memory to be used again by the next paint).
    std::vector<DrawnFaintStar> replaceFaintStars(std::vector<DrawnFaintStar> stars);
    // The faint stars listed after the text entries.
    const std::vector<DrawnFaintStar>& faintStars() const { return faint_; }
    // Sets the cursor to 0, ready for a search with next().
    void rewind() { cursor_ = 0; }
    // True when no entry is left at or after the cursor.
    bool atEnd() const { return size() <= cursor_; }
    // The entry at the cursor, advancing the cursor; the empty text (cursor unchanged) at the end.
    std::string next();

    std::size_t size() const { return entries_.size() + faint_.size(); }
    std::size_t cursor() const { return cursor_; }
    // Every entry as text, the faint stars' written out.
    const std::vector<std::string>& entries() const;

private:
    std::string entryText(std::size_t k) const;

    std::vector<std::string> entries_;
    std::vector<DrawnFaintStar> faint_;
    mutable std::vector<std::string> written_; // entries(), when there are faint stars
    std::size_t cursor_ = 0;
};
