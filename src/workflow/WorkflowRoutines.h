#pragma once

class QString;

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

// "Clear Puzzle": back to the start picture, no grid and no pieces.
void clearPuzzle(Game& game);

// The split between the reference picture and the grid area, in tenths of
// the fitted size, with the pieces resized and gathered again.
void enlargeGridArea(Game& game);
void reduceGridArea(Game& game);
void resetAreas(Game& game);

} // namespace Workflow
