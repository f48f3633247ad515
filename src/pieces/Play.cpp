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

// Gives piece `index` the code `code` and draws it.
void drawCode(Game& game, int index, int code, bool parityChanged)
{
    GameState& s = game.s;
    s.scratchOrientation = code;
    s.currentPiece = index;
    s.pieceOrientation[index] = code;
    s.turnedCellIndex = turnedCellIndex(index, s.rows(), s.columns());
    RenderPiece(game, parityChanged);
}

// A turning press: the piece turns in place and is not dragged.
void turnPiece(Game& game, int index, int code, bool parityChanged)
{
    game.s.draggedPiece = kNoPiece;
    drawCode(game, index, code, parityChanged);
    game.c.ImA->at(index)->setPointer(PointerShape::Default);
    HideOutline(game);
}

// An upright piece at the drag position drops into its home cell when close
// enough, and is fixed there.
void snapIfHome(Game& game, int index, ImageView* view)
{
    GameState& s = game.s;
    const QPointF home = Geometry::slotPosition(index, {s.gridLeft, s.gridTop},
                                                {s.cellWidth, s.cellHeight}, s.columns());
    if (!DragRules::snaps(s.pointerX, s.pointerY, home.x(), home.y(), s.pieceOrientation[index]))
        return;
    view->move(home.x(), home.y());
    HideOutline(game);
    s.piecePlaced[index] = true;
    if (GatherPlan::keepsLoosePiecesOnTop(s.pieceCount)) stackUnderLoosePieces(game, index);
    game.c.mSalva->setEnabled(true);
    CheckCompletion(game);
    ShowProgress(game);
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
        // A complete board played on: its time runs on from where it stood.
        if (s.gamePhase == 4) s.playClock.resume(game.services.clockMilliseconds());
        s.gamePhase = 3;
        c.ImaCompl->setVisible(false);
        c.mSalva->setEnabled(true);
        enableCommand(c.CmdRaccogli, c.mRaccogli, true);
        ShowProgress(game);
        return;
    case DragRules::Gesture::Nothing: return;
    default: break;
    }

    s.draggedPiece = index;
    s.pointerX = view->left();
    s.pointerY = view->top();
    s.wheelRemainder = 0;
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
    snapIfHome(game, index, view);
}

bool WheelTurn(Game& game, int buttons, int angleDelta)
{
    GameState& s = game.s;
    Controls& c = game.c;
    // A drag lasts while a button is held: a piece whose release went
    // elsewhere (its view was hidden under the pointer) is not dragged.
    const int index = s.draggedPiece;
    if (buttons == 0 || index == kNoPiece || isPlaced(s, index) ||
        index >= static_cast<int>(s.pieceOrientation.size()))
        return false;
    ImageView* view = c.ImA->at(index);
    if (!view || !view->visible()) return false;
    // The wheel belongs to the drag, also where it cannot turn the piece.
    if (c.mSpos->isChecked()) return true;
    const int notches = DragRules::wheelNotches(s.wheelRemainder, angleDelta);
    if (notches == 0) return true;

    const double left = view->left(), top = view->top();
    const Orientation turned = Orientation(s.pieceOrientation[index]).quarterTurns(notches);
    drawCode(game, index, turned.code(), notches % 2 != 0);
    // The piece turned about its centre and is still carried: the point
    // grabbed moves with the view, so the pointer's next move carries the
    // piece from where it now lies.
    s.grabX += left - view->left();
    s.grabY += top - view->top();
    s.pointerX = view->left();
    s.pointerY = view->top();
    placeOutline(game, view);
    snapIfHome(game, index, view);
    return true;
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
    s.playClock.stop(game.services.clockMilliseconds());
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
