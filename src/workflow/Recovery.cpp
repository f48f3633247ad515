// At the start: the game a crash or a kill left unfinished, offered to be
// continued exactly as it was.
#include "game/Game.h"
#include "platform/Services.h"
#include "rules/PlayClock.h"
#include "savegame/InProgress.h"
#include "workflow/WorkflowRoutines.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace Workflow {

namespace {
QString title()
{
    return QCoreApplication::translate("Recovery", "Continue the Game");
}

void tellError(Game& game, const QString& text)
{
    game.services.messageBox(game.c.window, text, MessageCode::kError, title());
}
} // namespace

// Reads what the last run left behind and takes one of four paths. When nothing was left, it
// returns without a word. When the record cannot be read, it reports the error and sets the record
// aside. When the player declines, it forgets the record. When the player accepts, it restores the
// game.
void offerGameInProgress(Game& game)
{
    const SaveGame::LeftGame left = SaveGame::gameLeftInProgress(game);
    if (!left.found) return;
    if (!left.error.isEmpty()) {
        tellError(game, QCoreApplication::translate("Recovery",
                                                    "A game was left unfinished, but it cannot be "
                                                    "read (%1). It is set aside.")
                            .arg(left.error));
        SaveGame::setAsideGameInProgress(game);
        return;
    }
    const GameRecord& r = left.record;
    const QString question =
        QCoreApplication::translate("Recovery", "A game was left unfinished: %1, %2 of %3 pieces "
                                                "placed, %4 played.\nContinue it?")
            .arg(QFileInfo(r.picturePath).fileName())
            .arg(r.placedCount())
            .arg(r.pieceCount())
            .arg(playTimeText(r.playedMilliseconds));
    // A "no" forgets the recorded game, so it is not offered again. With scripted services, an
    // empty answer queue counts as "no".
    if (!game.services.askYesNo(game.c.window, question, title(),
                                QCoreApplication::translate("Recovery", "Continue"),
                                QCoreApplication::translate("Recovery", "Discard"))) {
        SaveGame::forgetGameInProgress(game);
        return;
    }
    if (!restoreGame(game, r)) {
        // Its picture may come back (a card put in again): the game is kept.
        tellError(game, QCoreApplication::translate("Recovery",
                                                    "The game cannot be continued: its picture %1 "
                                                    "cannot be read.")
                            .arg(r.picturePath));
        return;
    }
    // A successful restore also reaches this line when the cut fails, because restoreGame still
    // returns true then. Clearing the history keeps Undo from reaching any step from before the
    // restored game.
    game.s.history.clear();
}

} // namespace Workflow
