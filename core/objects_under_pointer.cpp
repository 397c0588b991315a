#include "core/objects_under_pointer.h"

#include <algorithm>
#include <cmath>

bool InsideOutline(const std::vector<OutlinePoint>& outline, double x, double y)
{
    if (outline.size() < 3)
        return false;
    bool inside = false;
    for (std::size_t i = 0, j = outline.size() - 1; i < outline.size(); j = i++) {
        const OutlinePoint& a = outline[i];
        const OutlinePoint& b = outline[j];
        if ((a.y > y) != (b.y > y) && x < (b.x - a.x) * (y - a.y) / (b.y - a.y) + a.x)
            inside = !inside;
    }
    return inside;
}

std::vector<std::size_t> ObjectsUnderPointer(const std::vector<DrawnObject>& objects, double px, double py,
                                             std::size_t maxCount)
{
    std::vector<std::pair<double, std::size_t>> found;
    for (std::size_t k = 0; k < objects.size(); ++k) {
        const DrawnObject& o = objects[k];
        const double dx = px - o.x, dy = py - o.y;
        if (!std::isfinite(dx) || !std::isfinite(dy))
            continue;
        const bool inBox = dx >= -o.left && dx <= o.right && dy >= -o.top && dy <= o.bottom;
        if (inBox || InsideOutline(o.outline, px, py))
            found.emplace_back(dx * dx + dy * dy, k);
    }
    std::stable_sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<std::size_t> indices;
    for (std::size_t k = 0; k < found.size() && k < maxCount; ++k)
        indices.push_back(found[k].second);
    return indices;
}
