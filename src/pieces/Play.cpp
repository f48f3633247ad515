#include "game/Game.h"
#include "pieces/PieceRoutines.h"
#include "platform/Services.h"
#include "platform/Twips.h"
#include "rules/DragRules.h"
#include "rules/GatherPlan.h"
#include "rules/Geometry.h"

#include <QAction>
#include <QLabel>
#include <QPushButton>
#include <unordered_set>

namespace Pieces {

namespace {
bool isPlaced(const GameState& s, int index)
{
    return index >= 0 && index < static_cast<int>(s.piecePlaced.size()) && s.piecePlaced[index];
}

void placeOutline(Game& game, const ImageView* view)
{
    const double l = view->left(), top = view->top();
    const double r = l + view->width(), b = top + view->height();
    Controls& c = game.c;
    c.liN->setPoints(l, top, r, top);
    c.liOv->setPoints(l, top, l, b);
    c.liS->setPoints(l, b, r, b);
    c.liE->setPoints(r, top, r, b);
    for (LineView* line : {c.liN, c.liOv, c.liS, c.liE}) {
        line->setVisible(true);
        line->raise();
    }
}

// On a big board a piece snapped home goes beneath every loose piece, so none
// disappears under it; it stays above the grid lines and whatever else lies
// under the pieces.
void stackUnderLoosePieces(Game& game, int index)
{
    const GameState& s = game.s;
    ImageView* view = game.c.ImA->at(index);
    if (!view || !view->parentWidget()) return;
    std::unordered_set<const QObject*> loose;
    for (int i = 0; i < s.pieceCount; ++i)
        if (i != index && !isPlaced(s, i))
            if (const ImageView* other = game.c.ImA->at(i)) loose.insert(other);
    // Siblings come in stacking order, the lowest first.
    for (QObject* sibling : view->parentWidget()->children())
        if (loose.count(sibling)) {
            view->stackUnder(static_cast<QWidget*>(sibling));
            return;
        }
}

// Turns piece `index` to `code` and draws it.
void turnPiece(Game& game, int index, int code, bool parityChanged)
{
    GameState& s = game.s;
    s.draggedPiece = kNoPiece;
    s.scratchOrientation = code;
    s.currentPiece = index;
    s.pieceOrientation[index] = code;
    s.turnedCellIndex = turnedCellIndex(index, s.rows(), s.columns());
    RenderPiece(game, parityChanged);
    game.c.ImA->at(index)->setPointer(PointerShape::Default);
    HideOutline(game);
}
} // namespace

void HideOutline(Game& game)
{
    for (LineView* line : {game.c.liN, game.c.liOv, game.c.liS, game.c.liE})
        line->setVisible(false);
}

void ImA_MouseDown(Game& game, int index, int button, int shift, double x, double y)
{
    GameState& s = game.s;
    Controls& c = game.c;
    ImageView* view = c.ImA->at(index);
    if (!view || index >= static_cast<int>(s.pieceOrientation.size())) return;
    s.grabX = x;
    s.grabY = y;
    const DragRules::Arrangement arrangement{c.mSpos->isChecked(),
                                             c.mRove->isChecked() || c.mTrasp->isChecked()};
    const DragRules::Gesture gesture =
        DragRules::gesture(isPlaced(s, index), button, shift, arrangement);

    switch (gesture) {
    case DragRules::Gesture::Free:
        s.piecePlaced[index] = false;
        s.gamePhase = 3;
        c.ImaCompl->setVisible(false);
        c.mSalva->setEnabled(true);
        enableCommand(c.CmdRaccogli, c.mRaccogli, true);
        return;
    case DragRules::Gesture::Nothing: return;
    default: break;
    }

    s.draggedPiece = index;
    s.pointerX = view->left();
    s.pointerY = view->top();
    placeOutline(game, view);

    if (gesture == DragRules::Gesture::QuarterTurn) {
        turnPiece(game, index, Orientation(s.pieceOrientation[index]).quarterTurned().code(), true);
        return;
    }
    if (gesture == DragRules::Gesture::TurnOver)
        turnPiece(game, index, Orientation(s.pieceOrientation[index]).turnedOver().code(), false);
    view->setPointer(PointerShape::SizeAll);
    // On a big board the piece being dragged passes above all others.
    if (s.draggedPiece == index && GatherPlan::keepsLoosePiecesOnTop(s.pieceCount))
        view->stackUnder(c.liN);
}

void ImA_MouseMove(Game& game, int index, int, int, double x, double y)
{
    GameState& s = game.s;
    Controls& c = game.c;
    // Moves belong to the piece being dragged. The platform's pointer capture
    // ends when that view is hidden, as a gathering does with the button still
    // held, and the moves then reach whatever piece lies under the pointer.
    if (s.draggedPiece == kNoPiece || index != s.draggedPiece || isPlaced(s, index)) return;
    ImageView* view = c.ImA->at(index);
    if (!view) return;

    const double keptX = s.pointerX, keptY = s.pointerY;
    s.pointerX += x - s.grabX;
    s.pointerY += y - s.grabY;

    const DragRules::Scene scene{
        Geometry::boardReach(game.services.screenSizeTwips(), s.gridTop + s.rows() * s.cellHeight,
                             s.cellHeight),
        QRectF(c.ImaOrig->left(), c.ImaOrig->top(), c.ImaOrig->width(), c.ImaOrig->height()),
        !c.RC1->isHidden(), Twips::placed(c.RC1)};
    if (DragRules::refusal(s.pointerX, s.pointerY, {view->width(), view->height()}, scene) !=
        DragRules::Refusal::None) {
        view->setPointer(PointerShape::NoDrop);
        s.pointerX = keptX;
        s.pointerY = keptY;
        return;
    }
    view->setPointer(PointerShape::SizeAll);
    view->move(s.pointerX, s.pointerY);
    // Pieces a gathering lays meanwhile do not cover it either.
    if (GatherPlan::keepsLoosePiecesOnTop(s.pieceCount)) view->stackUnder(c.liN);
    placeOutline(game, view);

    const QPointF home = Geometry::slotPosition(index, {s.gridLeft, s.gridTop},
                                                {s.cellWidth, s.cellHeight}, s.columns());
    if (DragRules::snaps(s.pointerX, s.pointerY, home.x(), home.y(), s.pieceOrientation[index])) {
        view->move(home.x(), home.y());
        HideOutline(game);
        s.piecePlaced[index] = true;
        if (GatherPlan::keepsLoosePiecesOnTop(s.pieceCount)) stackUnderLoosePieces(game, index);
        c.mSalva->setEnabled(true);
        CheckCompletion(game);
    }
}

void ImA_MouseUp(Game& game, int index, int, int, double, double)
{
    game.s.draggedPiece = kNoPiece;
    if (ImageView* view = game.c.ImA->at(index)) view->setPointer(PointerShape::Default);
    HideOutline(game);
}

void CheckCompletion(Game& game)
{
    GameState& s = game.s;
    Controls& c = game.c;
    for (int i = 0; i < s.pieceCount; ++i)
        if (!isPlaced(s, i)) return;
    s.gamePhase = 4;
    c.ImaCompl->setVisible(true);
    c.ImaCompl->raise();
    enableCommand(c.CmdRaccogli, c.mRaccogli, false);
    c.mSalva->setEnabled(false);
    // A game taken up from a saved file is finished: the file has served. It
    // goes by the name it was picked under ("pic.jpg.TSL" is not
    // "pic.jpg.tsl", which may be another game). One that is already gone is
    // no error. A saved file that was picked but refused is not this game's,
    // and stays.
    if (s.resumingGame && !s.resumedSavePath.isEmpty()) game.services.deleteFile(s.resumedSavePath);
}

} // namespace Pieces
