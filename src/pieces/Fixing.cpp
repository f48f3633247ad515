// Fixing: a piece that snaps into its home cell, one freed again, and the
// board complete once every piece is fixed.
#include "game/Game.h"
#include "pieces/Gestures.h"
#include "pieces/PieceRoutines.h"
#include "platform/Announce.h"
#include "platform/Services.h"
#include "rules/DragRules.h"
#include "rules/GatherPlan.h"
#include "rules/Geometry.h"

namespace Pieces {

namespace {
// A piece fixed or loose again can be moved, or no more: assistive
// technology says so.
void announceFixedOrLoose(Game& game, int index)
{
    ImageView* view = game.c.pieceViews->at(index);
    QAccessible::State movable;
    movable.movable = true;
    Announce::stateChanged(view, movable);
    Announce::nameChanged(view);
}
} // namespace

void snapIfHome(Game& game, int index)
{
    GameState& s = game.s;
    const QPointF home = Geometry::slotPosition(index, {s.gridLeft, s.gridTop},
                                                {s.cellWidth, s.cellHeight}, s.columns());
    if (!DragRules::snaps(s.pointerX, s.pointerY, home.x(), home.y(), s.pieceOrientation[index]))
        return;
    movePiece(game, index, home.x(), home.y());
    hideOutline(game);
    s.piecePlaced[index] = true;
    // Fixed, it is carried no more.
    if (s.isSelected(index)) {
        s.selection.erase(std::find(s.selection.begin(), s.selection.end(), index));
        showMarks(game, index);
    }
    if (GatherPlan::keepsLoosePiecesOnTop(s.pieceCount)) stackUnderLoosePieces(game, index);
    s.markChanged();
    announceFixedOrLoose(game, index);
    checkCompletion(game);
    showProgress(game);
}

void freePiece(Game& game, int index)
{
    GameState& s = game.s;
    s.piecePlaced[index] = false;
    s.markChanged();
    announceFixedOrLoose(game, index);
    settleCompletion(game);
    showProgress(game);
}

void checkCompletion(Game& game)
{
    GameState& s = game.s;
    for (int i = 0; i < s.pieceCount; ++i)
        if (!s.isPlaced(i)) return;
    s.phase = Phase::Complete;
    s.playClock.stop(game.services.clockMilliseconds());
    game.c.completionBadge->setVisible(true);
    game.c.completionBadge->raise();
    QAccessible::State shown;
    shown.invisible = true;
    Announce::stateChanged(game.c.completionBadge, shown);
    // A game taken up from a saved file is finished: the file has served. It
    // goes by the name it was picked under ("pic.jpg.TSL" is not
    // "pic.jpg.tsl", which may be another game). One that is already gone is
    // no error. A saved file that was picked but refused is not this game's,
    // and stays.
    if (s.resumingGame && !s.resumedSavePath.isEmpty()) game.services.deleteFile(s.resumedSavePath);
}

void settleCompletion(Game& game)
{
    GameState& s = game.s;
    for (int i = 0; i < s.pieceCount; ++i)
        if (!s.isPlaced(i)) {
            // A complete board played on: its time runs on from where it stood.
            if (s.phase == Phase::Complete) {
                s.playClock.resume(game.services.clockMilliseconds());
                s.phase = Phase::Playing;
                game.c.completionBadge->setVisible(false);
                QAccessible::State hidden;
                hidden.invisible = true;
                Announce::stateChanged(game.c.completionBadge, hidden);
            }
            return;
        }
    if (s.phase != Phase::Complete) checkCompletion(game);
}

} // namespace Pieces
