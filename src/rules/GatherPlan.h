#pragma once

#include "rules/ColourOrder.h"

#include <QPointF>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <vector>

// The gathering: its cascade and its rows, as plain numbers (twips), and the
// order in which the loose pieces are laid.
namespace GatherPlan {

constexpr double kMargin = 50;
constexpr double kBottomMargin = 700;

// The cascade was made for boards of up to 99 pieces: more loose pieces than
// that are laid in rows, where each of them can be seen.
constexpr int kCascadeMostPieces = 99;
constexpr bool laysRows(int loosePieces)
{
    return loosePieces > kCascadeMostPieces;
}
// On a bigger board the dealt pieces cover every home cell, and a loose piece
// must never disappear under one snapped home: a piece that snaps goes beneath
// every loose piece, and a dragged or gathered one above all others. Smaller
// boards keep the stacking the deal gave them.
constexpr bool keepsLoosePiecesOnTop(int pieceCount)
{
    return pieceCount > kCascadeMostPieces;
}

// The loose pieces as three-character tokens ("007", "120") between margins of
// two spaces; taking token k out keeps the others in order.
class TokenPool {
  public:
    static constexpr int kTokenWidth = 3; // piece numbers 0 to 998
    static constexpr int kMarginWidth = 2;

    explicit TokenPool(const std::vector<int>& loosePieces);
    int size() const { return static_cast<int>((text_.size() - 2 * kMarginWidth) / kTokenWidth); }
    // Token k from a draw r in [0, 1): k = floor(1 + r x (n - 1)), so while
    // two or more are left the last token (the highest piece) is never drawn.
    int drawPosition(double r) const;
    int take(int k); // k counted from 1
    const QString& text() const { return text_; }

  private:
    QString text_;
};

struct Input {
    int remaining; // loose pieces
    int zoomLevel;
    double cellWidth, cellHeight;
    // Below the reference picture (zoomLevel < 0):
    double referenceLeft, referenceTop, referenceWidth, referenceHeight;
    // Below the grid:
    double gridLeft, gridBottom, gridWidth;
    bool clearButtonVisible;
    double clearButtonRight; // "Clear Puzzle": left + width
    double windowHeight;     // what the window shows of the board
    double templateHeight;   // the piece template, as the last cut sized it
};

struct Plan {
    double startX, startY;
    double stepX, stepY;
};

Plan plan(const Input& in);

double roundTwip(double value); // to the nearest whole twip, halves to even

// Whether piece `piece` of a rows x columns board belongs on the picture's border.
bool onBorder(int piece, int rows, int columns);

// The order in which the pieces are laid: `drawn` (their random order), with
// the border pieces first when `border` (by piece number) is given, and in the
// order of colours when `colours` (by piece number) is given. Pieces alike in
// both keep their drawn order.
std::vector<int> layOrder(std::vector<int> drawn, const std::vector<bool>& border,
                          const std::vector<ColourOrder::Key>& colours);

// The rows: the loose pieces side by side, row under row, in the part of the
// window nothing else takes, so that each can be seen.
struct RowsInput {
    QSizeF window;              // the board the window shows at actual size
    QRectF grid;                // the grid's cells
    QRectF reference;           // the reference picture
    bool panelVisible;          // the command panel, under the reference picture
    double panelTop;            // the "Rows Columns" label's top
    double panelRight;          // the panel's right edge
    std::vector<QSizeF> pieces; // in the order they are laid
};

struct RowsPlan {
    std::vector<QPointF> places; // the top left corner of each piece, in order
    std::vector<int> rowStarts;  // where each row begins in that order
    double rowPitch = 0;         // from one row's top to the next; below the
                                 // tallest piece when rows overlap
    double gap = 0;              // between neighbours in a row
};

// Pieces lie kMargin inside the window and kMargin clear of every part of the
// board they could not be dragged from or must not hide: the grid, the
// reference picture (with the corner above and left of it) and, while it
// shows, the command panel with everything below it. Each row's pieces stand
// on its top edge; a later piece lies above an earlier one. When the space
// runs short the gaps narrow first, then the rows overlap evenly, down to a
// third of each piece in sight; only a space too small for that overlaps
// them further.
RowsPlan rows(const RowsInput& in);
// The parts of the board the rows keep clear of, with their margins.
std::vector<QRectF> keptClear(const RowsInput& in);

} // namespace GatherPlan
