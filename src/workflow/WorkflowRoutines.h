#pragma once

class QString;
struct GameRecord;

struct Game;

// The commands that take the whole game along, the picture, the grid and the
// pieces together, standing on the routines of the board, the pieces and
// saved games: picking a picture or a saved game, clearing, and moving the
// split between the reference picture and the grid area.
namespace Workflow {

// "1 - Pick an Image": clears a dealt board, then the open dialog.
void pickImage(Game& game);
// Everything after the dialog: loads the file at picturePath as a picture, or
// resumes it when it is a saved game.
void takeUpChosenFile(Game& game);
// A file dropped on the window, taken up as if chosen in the dialog, while
// "1 - Pick an Image" is enabled; false when it was not taken.
bool takeUpDroppedFile(Game& game, const QString& path);

// "Clear Puzzle": back to the start picture, no grid and no pieces. A dealt
// board is kept, to be put back by "Undo".
void clearPuzzle(Game& game);
// The same, keeping nothing.
void clearBoard(Game& game);

// The split between the reference picture and the grid area, in tenths of
// the fitted size, with the pieces resized and gathered again.
void enlargeGridArea(Game& game);
void reduceGridArea(Game& game);
void resetAreas(Game& game);
// The reference picture, the grid and the pieces at the split the state
// holds.
void showAreas(Game& game);

// "Gather Pieces", one step to take back.
void gather(Game& game);

// "Undo" and "Redo": the last step taken back, or done again. A drag under
// way ends first, as one step.
void undo(Game& game);
void redo(Game& game);

// Puts the game of `record` on the board exactly as it was: its picture, its
// grid, its split between the areas, every piece where it lay, its time.
// False when its picture cannot be loaded; nothing changed then.
bool restoreGame(Game& game, const GameRecord& record);

// At the start: a game left unfinished by a crash or a kill is offered to be
// continued, exactly as it was, or discarded.
void offerGameInProgress(Game& game);

} // namespace Workflow
