#pragma once

class BusyPointer;
struct Game;

// The cut's steps, shared by a new deal and a saved game put back.
namespace Pieces {

enum class CutFailure { NoMemory, NoBitmapFile };

// Copies the picture on the board upright and turned a quarter, writes the
// two bitmap files and keeps the copies for the pieces to be drawn from;
// false when that failed (see abandonCut).
bool cutPicture(Game& game, BusyPointer& busy);

// The cut cannot go on: the player is told why, and the board is left as it
// was before the cut (the grid drawn, the commands given back) so that
// nothing half made stays, instead of the program ending. `made` piece views
// have been made so far.
void abandonCut(Game& game, BusyPointer& busy, CutFailure failure, int made);

} // namespace Pieces
