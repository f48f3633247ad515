/*
 * Computes the main window's layout from plain numbers. fitReference shrinks a picture's natural
 * size into the screen's referenceMaxima, and the fitted size and zoom steps it returns feed the
 * cell size, the panel tops and the largest view of a picture. largestPictureView and
 * referenceDecodeScale both refit the file's size in twips, then turn twips into device pixels.
 * scaleHolding picks the JPEG decode divisor from those pixel counts. No function keeps state, so
 * they may be called in any order.
 */
#include "rules/Geometry.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Geometry {

double roundHalfEven(double value)
{
    // Worked: 2.5 has floor 2, which is even, so 2; 3.5 gives 4; -2.5 has floor -3, and fmod(-3,
    // 2) is -1, so -2.
    const double floor = std::floor(value);
    const double fraction = value - floor;
    if (fraction > 0.5) return floor + 1;
    if (fraction < 0.5) return floor;
    return std::fmod(floor, 2.0) == 0 ? floor : floor + 1;
}

Maxima referenceMaxima(QSizeF screen)
{
    // For a screen of 19200 x 14400 twips this gives 9450 x 12000.
    return {static_cast<int>(roundHalfEven(screen.width() / 2 - 150)),
            static_cast<int>(roundHalfEven(screen.height() - 2400))};
}

Fit fitReference(QSizeF natural, Maxima maxima, double previousScaleX, double previousScaleY)
{
    // When the picture already fits, fitScale stays 1 (never enlarging) and the previous scales
    // pass through unchanged.
    Fit fit{1.0, previousScaleX, previousScaleY, 0, 0, 0, 0};
    const double w = natural.width(), h = natural.height();
    if (w > maxima.width || h > maxima.height) {
        // A maximum of zero or less gives a scale of 1 on that axis instead of a division by zero.
        // Worked: 12000 x 6000 into 9450 x 12000 gives scaleX 1.27 and scaleY 0.5, so fitScale
        // 1.27, a fitted 9450 x 4725 and steps of 945 x 472.5.
        fit.scaleX = maxima.width > 0 ? w / maxima.width : 1.0;
        fit.scaleY = maxima.height > 0 ? h / maxima.height : 1.0;
        fit.fitScale = fit.scaleX;
        if (fit.scaleY > fit.scaleX) fit.fitScale = fit.scaleY;
    }
    fit.width = w / fit.fitScale;
    fit.height = h / fit.fitScale;
    fit.zoomStepX = fit.width / kZoomDivisions;
    fit.zoomStepY = fit.height / kZoomDivisions;
    return fit;
}

PanelTops panelTops(double referenceTop, double referenceHeight)
{
    const double label = referenceTop + referenceHeight + kPanelLabelOffset;
    return {label, label + kPanelRowOffset, label + kPanelSecondRowOffset};
}

QRectF rowsColumnsLabelRect(double referenceHeight)
{
    return kRowsColumnsLabelDesign.translated(0, panelTops(kReferenceTop, referenceHeight).label);
}

QRectF clearButtonRect(double referenceHeight)
{
    return kClearButtonDesign.translated(0, panelTops(kReferenceTop, referenceHeight).secondRow);
}

double badgeTop(double screenHeight, double badgeHeight)
{
    return screenHeight - badgeHeight - kBadgeBottomMargin;
}

QPointF gridOrigin(double referenceLeft, double referenceTop, double referenceViewWidth)
{
    return {referenceLeft + referenceViewWidth + kGridGap, referenceTop};
}

QSizeF cellSize(QSizeF view, int zoomLevel, double zoomStepX, double zoomStepY, int rows,
                int columns)
{
    // Each zoom level takes one step off each side of the view. For example, 9450 wide at level 1
    // with step 945 over 10 columns gives (9450 - 1890) / 10 = 756.
    if (rows <= 0 || columns <= 0) return {};
    return {(view.width() - 2.0 * zoomLevel * zoomStepX) / columns,
            (view.height() - 2.0 * zoomLevel * zoomStepY) / rows};
}

bool gridFitsPicture(QSize filePixels, int rows, int columns)
{
    return rows <= filePixels.height() && columns <= filePixels.width();
}

QSizeF boardReach(QSizeF screen, double gridBottom, double cellHeight)
{
    // A grid that still ends on the screen leaves the reach as the screen itself.
    if (gridBottom <= screen.height()) return screen;
    return {screen.width(), gridBottom + cellHeight};
}

QPointF slotPosition(int slot, QPointF origin, QSizeF cell, int columns)
{
    if (columns <= 0) return origin;
    // Slot 7 of a 3-column grid lies in column 1, row 2.
    return {origin.x() + (slot % columns) * cell.width(),
            origin.y() + (slot / columns) * cell.height()};
}

QSize largestPictureView(QSize file, QSizeF screen, double twipsPerPixel, double ratio)
{
    if (file.isEmpty() || twipsPerPixel <= 0 || ratio <= 0) return QSize(0, 0);
    const Fit fit =
        fitReference(QSizeF(file.width() * twipsPerPixel, file.height() * twipsPerPixel),
                     referenceMaxima(screen));
    // Each step of EnlargeGridArea gives the grid a tenth of the fitted size,
    // until the reference picture is narrower than a step: ten steps at most.
    double width = 2 * fit.width, height = 2 * fit.height;
    // ReduceGridArea grows the reference picture by the same steps until it
    // comes near the screen's edges; counted as it does, step by step.
    double viewWidth = fit.width, viewHeight = fit.height;
    // Positive steps and the qint16 bound keep the loop finite. A step is added while the view is
    // still short of the margins, so the view may end up to one step past them.
    for (int step = 0; step < std::numeric_limits<qint16>::max() && fit.zoomStepX > 0 &&
                       fit.zoomStepY > 0 && viewWidth < screen.width() - kZoomScreenMarginX &&
                       viewHeight < screen.height() - kZoomScreenMarginY;
         ++step) {
        viewWidth += fit.zoomStepX;
        viewHeight += fit.zoomStepY;
    }
    width = std::max(width, viewWidth);
    height = std::max(height, viewHeight);
    // Up to whole device pixels; a rounding error of the twips is no pixel more.
    auto devicePixels = [&](double twips) {
        // The 1e-6 keeps a twip count a hair over a whole pixel from rounding up. For example,
        // 4725 twips at 15 twips per pixel and ratio 2 gives 630 pixels.
        return std::max(1, static_cast<int>(std::ceil(twips / twipsPerPixel * ratio - 1e-6)));
    };
    return QSize(devicePixels(width), devicePixels(height));
}

namespace {
// The smallest of 1/8, 1/4, 1/2 that still holds `need` on each axis, else 1.
int scaleHolding(QSize file, QSize need)
{
    // Worked: a 4000 x 3000 file needing 630 x 473 fails at 8 (500 wide) and holds at 4 (1000 x
    // 750), so 4.
    need = need.expandedTo(QSize(1, 1));
    for (int d : {8, 4, 2})
        if (file.width() / d >= need.width() && file.height() / d >= need.height()) return d;
    return 1;
}
} // namespace

int referenceDecodeScale(QSize file, QSizeF screen, double twipsPerPixel, double ratio)
{
    // Input that cannot be measured decodes at full size.
    if (file.isEmpty() || twipsPerPixel <= 0 || ratio <= 0) return 1;
    const Fit fit =
        fitReference(QSizeF(file.width() * twipsPerPixel, file.height() * twipsPerPixel),
                     referenceMaxima(screen));
    auto devicePixels = [&](double twips) {
        return static_cast<int>(std::ceil(twips / twipsPerPixel * ratio - 1e-6));
    };
    return scaleHolding(file, QSize(devicePixels(fit.width), devicePixels(fit.height)));
}

int pictureDecodeScale(QSize file, QSizeF screen, double twipsPerPixel, double ratio,
                       double magnification)
{
    const QSize view = largestPictureView(file, screen, twipsPerPixel, ratio);
    // The view is scaled by the magnification and rounded up with the same tolerance, so a
    // magnified board still gets the photo's own pixels.
    return scaleHolding(file, QSize(int(std::ceil(view.width() * magnification - 1e-6)),
                                    int(std::ceil(view.height() * magnification - 1e-6))));
}

} // namespace Geometry
