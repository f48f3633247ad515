#pragma once

struct Game;

namespace SaveGame {

// "&Save as is": writes picturePath + ".tsl" for the game under way.
void mSalva_Click(Game& game);

// Takes up the saved game at picturePath. The whole file is checked before the
// board changes; false means it was refused and nothing changed.
bool ResumeSavedGame(Game& game);

} // namespace SaveGame
