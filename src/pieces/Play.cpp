// Play: the press that frees, turns or picks a piece up, and the drag that
// carries it home.
#include "game/Game.h"
#include "pieces/Gestures.h"
#include "pieces/PieceRoutines.h"
#include "platform/RepaintBatch.h"
#include "platform/Services.h"
#include "rules/DragRules.h"
#include "rules/Geometry.h"

namespace Pieces {

namespace {

// Where the pieces of a drag may go.
DragRules::Scene dragScene(const Game& game)
{
    const GameState& s = game.s;
    return {Geometry::boardReach(game.services.screenSizeTwips(),
                                 s.gridTop + s.rows() * s.cellHeight, s.cellHeight),
            QRectF(Geometry::kReferenceLeft, Geometry::kReferenceTop, s.referenceViewWidth,
                   s.referenceViewHeight),
            s.commandPanelShown, Geometry::rowsColumnsLabelRect(s.referenceHeight)};
}

// The other pieces a drag of `index` carries: the rest of the selection, when
// it is selected.
std::vector<int> carriedAlong(const GameState& s, int index)
{
    std::vector<int> along;
    if (!s.isSelected(index)) return along;
    for (int piece : s.selection)
        if (piece != index && !s.isPlaced(piece)) along.push_back(piece);
    return along;
}
} // namespace

void drawCode(Game& game, int index, int code, bool parityChanged)
{
    game.s.pieceOrientation[index] = code;
    game.s.markChanged();
    renderPiece(game, index, parityChanged);
}

bool carryTo(Game& game, int index, QPointF to)
{
    GameState& s = game.s;
    // A selected piece carries the other selected pieces along, by as much as
    // it moves; where one of them may not go, none goes.
    const QPointF by = to - s.piecePosition[index];
    const std::vector<int> along = carriedAlong(s, index);
    const DragRules::Scene scene = dragScene(game);
    auto refused = [&](QPointF at, int piece) {
        return DragRules::refusal(at.x(), at.y(), pieceSize(s, piece), scene) !=
               DragRules::Refusal::None;
    };
    if (refused(to, index)) return false;
    for (int piece : along)
        if (refused(s.piecePosition[piece] + by, piece)) return false;
    {
        RepaintBatch moving(along.empty() ? nullptr : game.c.board);
        for (int piece : along)
            movePiece(game, piece, s.piecePosition[piece].x() + by.x(),
                      s.piecePosition[piece].y() + by.y());
        movePiece(game, index, to.x(), to.y());
    }
    s.markChanged();
    // Pieces a gathering lays meanwhile do not cover it either.
    if (ImageView* view = game.c.pieceViews->at(index)) raiseIfBigBoard(game, view);
    placeOutline(game, index);
    return true;
}

namespace {
// A turning press: the piece turns in place and is not dragged.
void turnPiece(Game& game, int index, int code, bool parityChanged)
{
    game.s.draggedPiece = kNoPiece;
    drawCode(game, index, code, parityChanged);
    game.c.pieceViews->at(index)->setPointer(PointerShape::Default);
    hideOutline(game);
}
} // namespace

void endDrag(Game& game)
{
    GameState& s = game.s;
    if (s.carriedByKeys) {
        s.carriedByKeys = false;
        s.pickedUpFrom.clear();
        s.history.commit(s);
    }
    if (s.draggedPiece != kNoPiece) {
        s.history.commit(s);
        if (ImageView* view = game.c.pieceViews->at(s.draggedPiece))
            view->setPointer(PointerShape::Default);
    }
    s.draggedPiece = kNoPiece;
    hideOutline(game);
    game.c.boardView->stopCarrying();
}

void pressPiece(Game& game, int index, int button, int shift, double x, double y)
{
    GameState& s = game.s;
    ImageView* view = game.c.pieceViews->at(index);
    if (!view || !s.hasPiece(index)) return;
    s.grabX = x;
    s.grabY = y;
    const DragRules::Gesture gesture =
        DragRules::gesture(s.isPlaced(index), button, shift, DragRules::allowedBy(s.arrangement));
    if (gesture == DragRules::Gesture::Nothing) return;
    // Each gesture is one step to take back: a freeing and a turn at once, a
    // drag with its wheel turns and its snap at its release.
    s.history.begin(s);
    if (gesture == DragRules::Gesture::Free) {
        freePiece(game, index);
        s.history.commit(s);
        return;
    }

    s.draggedPiece = index;
    s.pointerX = s.piecePosition[index].x();
    s.pointerY = s.piecePosition[index].y();
    placeOutline(game, index);

    if (gesture == DragRules::Gesture::QuarterTurn) {
        turnPiece(game, index, Orientation(s.pieceOrientation[index]).quarterTurned().code(), true);
        s.history.commit(s);
        return;
    }
    if (gesture == DragRules::Gesture::TurnOver) {
        turnPiece(game, index, Orientation(s.pieceOrientation[index]).turnedOver().code(), false);
        s.history.commit(s);
    }
    view->setPointer(PointerShape::SizeAll);
    // On a big board the piece being dragged passes above all others.
    if (s.draggedPiece == index) raiseIfBigBoard(game, view);
}

void dragPiece(Game& game, int index, double x, double y)
{
    GameState& s = game.s;
    // Moves belong to the piece being dragged. The platform's pointer capture
    // ends when that view is hidden, as a gathering does with the button still
    // held, and the moves then reach whatever piece lies under the pointer.
    if (s.draggedPiece == kNoPiece || index != s.draggedPiece || s.isPlaced(index)) return;
    ImageView* view = game.c.pieceViews->at(index);
    if (!view) return;

    const double keptX = s.pointerX, keptY = s.pointerY;
    s.pointerX += x - s.grabX;
    s.pointerY += y - s.grabY;
    if (!carryTo(game, index, QPointF(s.pointerX, s.pointerY))) {
        view->setPointer(PointerShape::NoDrop);
        s.pointerX = keptX;
        s.pointerY = keptY;
        return;
    }
    view->setPointer(PointerShape::SizeAll);
    snapIfHome(game, index);
}

bool isCarrying(const Game& game)
{
    const GameState& s = game.s;
    const int index = s.draggedPiece;
    if (index == kNoPiece || !s.hasPiece(index) || s.isPlaced(index)) return false;
    // A piece whose view a gathering has hidden under the pointer has lost it.
    const ImageView* view = game.c.pieceViews->at(index);
    return view && view->visible();
}

void turnCarriedPiece(Game& game, int quarters)
{
    GameState& s = game.s;
    const int index = s.draggedPiece;
    if (!isCarrying(game) || quarters == 0) return;
    const QPointF before = s.piecePosition[index];
    const Orientation turned = Orientation(s.pieceOrientation[index]).quarterTurns(quarters);
    drawCode(game, index, turned.code(), quarters % 2 != 0);
    // The piece turned about its centre and is still carried: the point
    // grabbed moves with the view, so the pointer's next move carries the
    // piece from where it now lies.
    const QPointF after = s.piecePosition[index];
    s.grabX += before.x() - after.x();
    s.grabY += before.y() - after.y();
    s.pointerX = after.x();
    s.pointerY = after.y();
    placeOutline(game, index);
    snapIfHome(game, index);
}

void releasePiece(Game& game, int index)
{
    game.s.history.commit(game.s);
    game.s.draggedPiece = kNoPiece;
    if (ImageView* view = game.c.pieceViews->at(index)) view->setPointer(PointerShape::Default);
    hideOutline(game);
}

} // namespace Pieces
