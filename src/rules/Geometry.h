#pragma once

#include "rules/Magnification.h"

#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QSizeF>

// The rules that lay out the main window, as functions of plain numbers. All
// positions and sizes are twips in the window's client area.
namespace Geometry {

constexpr double kReferenceLeft = 120;
constexpr double kReferenceTop = 120;
constexpr double kGridGap = 30;           // between the reference picture and the grid
constexpr double kPanelLabelOffset = 100; // RC1 below the picture
constexpr double kPanelRowOffset = 240;   // first row of the panel below RC1
constexpr double kPanelSecondRowOffset = 720;
constexpr double kBadgeBottomMargin = 900;
constexpr int kZoomDivisions = 10;
// ReduceGridArea refuses once the reference picture is this close to the
// screen's width or height.
constexpr double kZoomScreenMarginX = 300;
constexpr double kZoomScreenMarginY = 1200;

struct Maxima {
    int width;
    int height;
};

// screen width / 2 - 150 and screen height - 2400, halves to the even neighbour.
Maxima referenceMaxima(QSizeF screenTwips);

struct Fit {
    double fitScale;
    double scaleX, scaleY; // only set when the picture is too large
    double width, height;  // referenceWidth, referenceHeight
    double zoomStepX, zoomStepY;
};

// Shrinks a natural size into the maxima, never enlarging, keeping the aspect.
Fit fitReference(QSizeF natural, Maxima maxima, double previousScaleX = 0,
                 double previousScaleY = 0);

struct PanelTops {
    double label;     // the "Rows Columns" label
    double firstRow;  // "1 - Pick an Image", "2 - Pick a Grid", the boxes and the "x"
    double secondRow; // "3 - Make Puzzle", "Gather Pieces", "Clear Puzzle"
};
PanelTops panelTops(double referenceTop, double referenceHeight);

// The command panel's controls by design: their left edges and sizes; the fit
// sets their tops (top 0 here).
constexpr QRectF kRowsColumnsLabelDesign{3240, 0, 1335, 255};
constexpr QRectF kClearButtonDesign{3240, 0, 1335, 375};
// Where the label and the clear button lie once a picture whose fitted
// height is `referenceHeight` is fitted: they mark the panel's top and
// right edge.
QRectF rowsColumnsLabelRect(double referenceHeight);
QRectF clearButtonRect(double referenceHeight);
double badgeTop(double screenHeight, double badgeHeight);

QPointF gridOrigin(double referenceLeft, double referenceTop, double referenceViewWidth);

// Cell size from the reference view's current size and the zoom level.
QSizeF cellSize(QSizeF referenceView, int zoomLevel, double zoomStepX, double zoomStepY, int rows,
                int columns);

// Whether a picture of `filePixels` has at least as many pixels on each side
// as the grid has cells there: otherwise some cells would hold no pixel of
// their own, and the pieces would be too small to see or take.
bool gridFitsPicture(QSize filePixels, int rows, int columns);

// How far pieces may be carried: the screen, and further down where zoom
// steps have grown the grid past the screen's bottom, with a cell's height
// of room under its last row, so that every row can be reached.
QSizeF boardReach(QSizeF screen, double gridBottom, double cellHeight);

// Top left corner of slot s, counted row by row from the top left cell.
QPointF slotPosition(int slot, QPointF gridOrigin, QSizeF cell, int columns);

// The largest the game can show the whole of a picture whose file measures
// `filePixels` (upright), in device pixels: the grid area at its widest zoom,
// twice the fitted reference size, or the reference picture at its largest,
// whichever is larger. The fit and the zoom take the screen's size in twips;
// twips per pixel and the device pixel ratio turn twips into device pixels.
QSize largestPictureView(QSize filePixels, QSizeF screenTwips, double twipsPerPixel,
                         double devicePixelRatio);

// The reduced scale 1/d (d = 1, 2, 4 or 8) at which to decode a JPEG of
// `filePixels`: the smallest that still holds, on each axis, as many pixels
// as the largest view of the picture shown at `magnification`: by default the
// board's largest, so that magnified pieces are drawn from the photo's own
// pixels. A decoder at 1/d holds whole blocks of d x d pixels, (W / d) x
// (H / d) taken down to whole numbers.
int pictureDecodeScale(QSize filePixels, QSizeF screenTwips, double twipsPerPixel,
                       double devicePixelRatio, double magnification = Magnification::kLargest);

// The reduced scale 1/d at which the reference picture, fitted at actual
// size, still has a pixel of the photo for every device pixel it covers:
// what the picture's first view needs, long before a magnified board does.
int referenceDecodeScale(QSize filePixels, QSizeF screenTwips, double twipsPerPixel,
                         double devicePixelRatio);

// Round to the nearest whole number, a half to the even neighbour.
double roundHalfEven(double value);

} // namespace Geometry
