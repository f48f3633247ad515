#pragma once

#include "rules/GameRecord.h"

#include <QString>

struct Game;
class Services;

// The game in progress, kept in the program's own data folder while it is
// played, so that a crash, a power cut or a kill loses nothing: written
// whole beside the old file and swapped in, never half written, and off the
// interface's thread.
namespace SaveGame {

QString gameInProgressPath(Services& services);

// Keeps the game on the board: written while it is played, gone once it is
// complete. A board with no game on it (cleared, or not yet dealt) leaves the
// last one kept as it is.
void keepGameInProgress(Game& game);
// The game is over by the player's choice: nothing to keep.
void forgetGameInProgress(Game& game);

struct LeftGame {
    bool found = false;
    GameRecord record;
    QString error; // empty when the file was read whole
};
// The game a crash or a kill left in the data folder, if any. What a write
// cut short by the crash left beside it goes.
LeftGame gameLeftInProgress(Game& game);
// A file that could not be read is set aside, so that it is not offered again
// and nothing is lost that a player might still want.
void setAsideGameInProgress(Game& game);

} // namespace SaveGame
