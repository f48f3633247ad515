#pragma once

struct Game;

namespace SaveGame {

// "Save as is": writes the game under way beside its picture, as the
// picture's path + ".tsl", or back into the file beside the picture that it
// was taken up from when that file's extension is in other letter case;
// false when it could not be written (the player has been told why).
bool saveAsIs(Game& game);

// Before the program ends: with progress not saved ("Save as is" enabled)
// the player is asked to save, not to save, or to play on. True when the
// program may end: nothing to lose, saved, or the player's choice.
bool mayLeave(Game& game);

// Takes up the saved game at picturePath. The whole file is checked before the
// board changes; false means it was refused and nothing changed. The game is
// put in place as the file has it, then shown.
bool resumeSavedGame(Game& game);

} // namespace SaveGame
