/*
 * Measures how much of one rectangle in a stack listed from lowest to highest stays uncovered by
 * every rectangle above it. Each later rectangle is clipped to the piece, the piece is cut into
 * cells along all their edges, and the areas of cells whose centres lie outside every clip are
 * summed; that sum over the piece's area is the share.
 */
#include "InSight.h"

#include <algorithm>

namespace InSight {

double share(const std::vector<QRectF>& stacked, size_t i)
{
    const QRectF& piece = stacked[i];
    std::vector<QRectF> above;
    std::vector<double> xs{piece.left(), piece.right()}, ys{piece.top(), piece.bottom()};
    // Only rectangles after i lie above it; earlier ones are beneath and hide nothing.
    for (size_t j = i + 1; j < stacked.size(); ++j) {
        const QRectF cover = stacked[j].intersected(piece);
        if (cover.isEmpty()) continue;
        above.push_back(cover);
        xs.insert(xs.end(), {cover.left(), cover.right()});
        ys.insert(ys.end(), {cover.top(), cover.bottom()});
    }
    // Repeated edges give zero-width cells that are skipped below. Example: a piece from 0 to 10
    // covered from 4 to 10 gives xs 0, 4, 10, 10 and cell widths 4, 6 and 0.
    std::sort(xs.begin(), xs.end());
    std::sort(ys.begin(), ys.end());
    // Cut along every edge: each small cell is wholly covered or wholly seen.
    double seen = 0;
    for (size_t a = 0; a + 1 < xs.size(); ++a)
        for (size_t b = 0; b + 1 < ys.size(); ++b) {
            const double w = xs[a + 1] - xs[a], h = ys[b + 1] - ys[b];
            if (w <= 0 || h <= 0) continue;
            // The centre stands for the whole cell because no edge crosses a cell's inside, and it
            // keeps clear of QRectF's edge cases.
            const QPointF centre(xs[a] + w / 2, ys[b] + h / 2);
            if (std::none_of(above.begin(), above.end(),
                             [&](const QRectF& c) { return c.contains(centre); }))
                seen += w * h;
        }
    return seen / (piece.width() * piece.height());
}

} // namespace InSight
