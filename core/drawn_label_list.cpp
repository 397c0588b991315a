#include "core/drawn_label_list.h"

#include "core/faint_star_info.h"

#include <charconv>
#include <utility>

void DrawnLabelList::clear()
{
    entries_.clear();
    faint_.clear();
    written_.clear();
    cursor_ = 0;
}

void DrawnLabelList::add(std::string entry)
{
    entries_.push_back(std::move(entry));
    ++cursor_;
}

std::vector<DrawnFaintStar> DrawnLabelList::replaceFaintStars(std::vector<DrawnFaintStar> stars)
{
    std::swap(faint_, stars);
    written_.clear();
    cursor_ = size();
    return stars;
}

std::string DrawnLabelList::entryText(std::size_t k) const
{
    if (k < entries_.size())
        return entries_[k];
    const DrawnFaintStar& star = faint_[k - entries_.size()];
    // "x<TAB>y<TAB>name", short enough to need no memory of its own.
    char entry[2 * 12 + 2 + kFaintStarEntryNameMax];
    char* end = std::to_chars(entry, entry + 12, star.x).ptr;
    *end++ = '\t';
    end = std::to_chars(end, end + 12, star.y).ptr;
    *end++ = '\t';
    end += WriteFaintStarEntryName(star.index, end);
    return std::string(entry, end);
}

std::string DrawnLabelList::next()
{
    if (atEnd())
        return {};
    return entryText(cursor_++);
}

const std::vector<std::string>& DrawnLabelList::entries() const
{
    if (faint_.empty())
        return entries_;
    if (written_.size() != size()) {
        written_.clear();
        written_.reserve(size());
        for (std::size_t k = 0; k < size(); ++k)
            written_.push_back(entryText(k));
    }
    return written_;
}
