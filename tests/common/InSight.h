#pragma once

#include <QRectF>
#include <vector>

namespace InSight {

// The share of the area of `stacked[i]` that no rectangle after it covers:
// the rectangles are pieces from the lowest to the highest.
double share(const std::vector<QRectF>& stacked, size_t i);

} // namespace InSight
