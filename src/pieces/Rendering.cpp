// Drawing a piece for its code: the upright or the turned cell, mirrored
// through the scratch surface, or its back.
#include "game/Game.h"
#include "pieces/PieceRoutines.h"
#include "platform/RepaintBatch.h"
#include "rules/Geometry.h"

namespace Pieces {

namespace {
// Paints `picture` mirrored through the scratch surface, into the rectangle
// from (x, y) to (x + w, y + h) in twips: a negative w mirrors it left-right,
// a negative h top-bottom.
QImage mirrored(Game& game, const QImage& picture, double x, double y, double w, double h)
{
    Surface& box = game.c.scratchSurface;
    box.clear();
    box.paint(picture, x, y, w, h);
    return box.image();
}

QImage mirrorLeftRightUpright(Game& game, const QImage& picture)
{
    const GameState& s = game.s;
    return mirrored(game, picture, s.cellWidth, 0, -s.cellWidth, s.cellHeight);
}
QImage mirrorLeftRightTurned(Game& game, const QImage& picture)
{
    const GameState& s = game.s;
    return mirrored(game, picture, s.cellHeight, 0, -s.cellHeight, s.cellWidth);
}
QImage mirrorTopBottomUpright(Game& game, const QImage& picture)
{
    const GameState& s = game.s;
    return mirrored(game, picture, 0, s.cellHeight, s.cellWidth, -s.cellHeight);
}
QImage mirrorTopBottomTurned(Game& game, const QImage& picture)
{
    const GameState& s = game.s;
    return mirrored(game, picture, 0, s.cellWidth, s.cellHeight, -s.cellWidth);
}

// The look of a face-up or see-through piece: its cell as mirrored for its code.
QImage look(Game& game, int code, const QImage& cell)
{
    const GameState& s = game.s;
    switch (code) {
    // Mirrored both ways in one pass through the scratch surface: the picture
    // two passes would give, drawn once.
    case 2: return mirrored(game, cell, s.cellWidth, s.cellHeight, -s.cellWidth, -s.cellHeight);
    case 3: return mirrored(game, cell, s.cellHeight, s.cellWidth, -s.cellHeight, -s.cellWidth);
    case 4: return mirrorTopBottomUpright(game, cell);
    case 5: return mirrorTopBottomTurned(game, cell);
    case 6: return mirrorLeftRightUpright(game, cell);
    case 7: return mirrorLeftRightTurned(game, cell);
    default: return cell;
    }
}
} // namespace

QSizeF pieceSize(const GameState& s, int index)
{
    const bool odd = s.hasPiece(index) && Orientation(s.pieceOrientation[index]).isOdd();
    return odd ? QSizeF(s.cellHeight, s.cellWidth) : QSizeF(s.cellWidth, s.cellHeight);
}

void showPieceAt(Game& game, int index)
{
    ImageView* view = game.c.pieceViews->at(index);
    if (!view || !game.s.hasPiece(index)) return;
    const QPointF at = game.s.piecePosition[index];
    const QSizeF size = pieceSize(game.s, index);
    view->setRect(at.x(), at.y(), size.width(), size.height());
}

void movePiece(Game& game, int index, double left, double top)
{
    if (!game.s.hasPiece(index)) return;
    game.s.piecePosition[index] = QPointF(left, top);
    if (ImageView* view = game.c.pieceViews->at(index)) view->move(left, top);
}

void fitPiecesToCells(Game& game)
{
    GameState& s = game.s;
    const int columns = s.columns();
    const int count = s.rows() * columns;
    const QPointF origin(s.gridLeft, s.gridTop);
    const QSizeF cell(s.cellWidth, s.cellHeight);
    s.markChanged();
    RepaintBatch batch(game.c.board);
    for (int i = 0; i < count; ++i) {
        ImageView* view = game.c.pieceViews->at(i);
        if (!view || !s.hasPiece(i)) continue;
        view->setVisible(false);
        if (s.piecePlaced[i]) s.piecePosition[i] = Geometry::slotPosition(i, origin, cell, columns);
        showPieceAt(game, i);
        view->setVisible(true);
    }
}

void renderPiece(Game& game, int index, bool parityChanged)
{
    GameState& s = game.s;
    Controls& c = game.c;
    ImageView* view = c.pieceViews->at(index);
    if (!view || !s.hasPiece(index)) return;
    QPointF& at = s.piecePosition[index];
    const int code = s.pieceOrientation[index];
    const double d = (s.cellWidth - s.cellHeight) / 2;
    const double cw = s.cellWidth, ch = s.cellHeight;

    // The view keeps its centre when its sides swap; positions are single
    // precision, as the views were first given them.
    QImage cell;
    if (!Orientation(code).isOdd()) {
        c.scratchSurface.setSize(cw, ch);
        cell = c.uprightCells.cell(index);
        if (parityChanged) {
            at = QPointF(static_cast<float>(at.x() - d), static_cast<float>(at.y() + d));
        }
    } else {
        c.scratchSurface.setSize(ch, cw);
        cell = c.turnedCells.cell(turnedCellIndex(index, s.rows(), s.columns()));
        if (parityChanged) {
            at = QPointF(static_cast<float>(at.x() + d), static_cast<float>(at.y() - d));
        }
    }

    // A turned-over piece that shows its back hides whatever the mirroring
    // would have drawn: that work is skipped, the view ends the same.
    const bool back = Orientation(code).isTurnedOver() && Arrangements::showsBacks(s.arrangement);
    view->setPicture(back ? c.pieceBacks[static_cast<size_t>(code)]->picture()
                          : look(game, code, cell));
    showPieceAt(game, index);
    view->setVisible(true);
    view->setEnabledFlag(true);
}

} // namespace Pieces
