// How pieces lie over one another: the drag outline above everything, and on
// a big board every loose piece above every fixed one.
#include "game/Game.h"
#include "pieces/Gestures.h"
#include "pieces/PieceRoutines.h"
#include "rules/GatherPlan.h"

#include <unordered_set>

namespace Pieces {

// The four outline lines frame the piece's view at its position and its size as turned, and each
// is raised to the top after being shown, so the outline lies above the piece being dragged.
void placeOutline(Game& game, int index)
{
    const QPointF at = game.s.piecePosition[index];
    const QSizeF size = pieceSize(game.s, index);
    const double l = at.x(), top = at.y();
    const double r = l + size.width(), b = top + size.height();
    Controls& c = game.c;
    c.outlineTop->setPoints(l, top, r, top);
    c.outlineLeft->setPoints(l, top, l, b);
    c.outlineBottom->setPoints(l, b, r, b);
    c.outlineRight->setPoints(r, top, r, b);
    for (LineView* line : {c.outlineTop, c.outlineLeft, c.outlineBottom, c.outlineRight}) {
        line->setVisible(true);
        line->raise();
    }
}

void hideOutline(Game& game)
{
    const Controls& c = game.c;
    for (LineView* line : {c.outlineTop, c.outlineLeft, c.outlineBottom, c.outlineRight})
        line->setVisible(false);
}

void raiseIfBigBoard(Game& game, ImageView* view)
{
    // On a big board, as the piece count decides, the view goes just under the outline's top line:
    // above every other piece but beneath the outline.
    if (GatherPlan::keepsLoosePiecesOnTop(game.s.pieceCount)) view->stackUnder(game.c.outlineTop);
}

void raiseLoosePieces(Game& game)
{
    const GameState& s = game.s;
    // Each loose piece in turn goes just under the outline, so one with a higher number ends above
    // a lower one.
    for (int i = 0; i < s.pieceCount; ++i)
        if (!s.isPlaced(i))
            if (ImageView* view = game.c.pieceViews->at(i)) view->stackUnder(game.c.outlineTop);
}

void stackUnderLoosePieces(Game& game, int index)
{
    const GameState& s = game.s;
    ImageView* view = game.c.pieceViews->at(index);
    if (!view || !view->parentWidget()) return;
    std::unordered_set<const QObject*> loose;
    for (int i = 0; i < s.pieceCount; ++i)
        if (i != index && !s.isPlaced(i))
            if (const ImageView* other = game.c.pieceViews->at(i)) loose.insert(other);
    // Siblings come in stacking order, the lowest first.
    for (QObject* sibling : view->parentWidget()->children())
        if (loose.count(sibling)) {
            view->stackUnder(static_cast<QWidget*>(sibling));
            return;
        }
}

} // namespace Pieces
