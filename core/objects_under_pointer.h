#pragma once
// Which of the objects drawn on the chart lie under the pointer: each object is given with the
// pixel its centre is drawn at and the reach of its picture (a box about the centre), and a
// deep-sky object drawn at its true size also with its outline, inside which a click finds it
// however far from its centre. Several under one click are offered as a list, nearest first.
// No Qt; pixel coordinates of the chart (y down).

#include <cstddef>
#include <vector>

struct OutlinePoint {
    double x = 0.0, y = 0.0;
};

struct DrawnObject {
    double x = 0.0, y = 0.0;                        // the centre as drawn
    int left = 4, top = 4, right = 4, bottom = 4;   // the picture's reach from the centre, pixels
    std::vector<OutlinePoint> outline;              // a closed outline drawn at true size; empty: none
};

// Whether (x, y) lies inside the closed polygon (even-odd rule; a polygon of fewer than three
// points holds nothing).
bool InsideOutline(const std::vector<OutlinePoint>& outline, double x, double y);

// The objects under pixel (px, py): those whose box holds it (the reach counted inclusive:
// |dx| <= right or left, |dy| <= bottom or top) or whose outline holds it. Their indices into
// `objects`, the nearest centre first; at equal distances in the order given. At most
// `maxCount` (the list offered must stay short).
std::vector<std::size_t> ObjectsUnderPointer(const std::vector<DrawnObject>& objects, double px, double py,
                                             std::size_t maxCount = 8);
