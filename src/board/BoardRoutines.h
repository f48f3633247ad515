#pragma once

#include "platform/PictureFile.h"

#include <QPoint>
#include <QSizeF>

class QString;

struct Game;

// The routines of the reference picture and the grid area: Picture.cpp,
// Grid.cpp, Ghost.cpp and Magnifying.cpp; the rules they apply as plain
// numbers are in Geometry and GridInput. They know nothing of the pieces.
namespace Board {

// Shows `picture` as the reference picture, fitted from its natural size (the
// size of its file, twips): the zoom goes back to 0 and the command panel and
// the badge are laid out under it.
void fitReferencePicture(Game& game, const FilePicture& picture);

// Shows a loaded picture at its file's natural size, fits it and hands it to
// the splitter; `path` is the file it came from, where the game is saved.
void putPictureOnBoard(Game& game, const FilePicture& picture, const QString& path);

// Loads a picture file for the board: a JPEG at the reduced scale that still
// holds as many pixels as the screen the window stands on can show of it, and
// a big one first as a small decode that fills the reference area, unless
// the picture is cut at once (a game taken up again).
enum class Cut { Later, AtOnce };
PictureFile::Loaded loadPicture(Game& game, const QString& path, Cut cut = Cut::Later);

// "2 - Pick a Grid": the grid of the rows and columns boxes, checked against
// the board's bounds.
void pickGrid(Game& game);
// "2 - Pick a Grid...": asks for rows and columns, puts them in the boxes and
// picks the grid.
void askForGrid(Game& game);
// Lays a grid of `rows` x `columns`, as the boxes held them (`rowsTyped`,
// `columnsTyped`), whoever checked it: the grid command or a saved game.
void layGrid(Game& game, int rows, int columns, const QString& rowsTyped,
             const QString& columnsTyped);
// A click into the rows or columns box: the grid goes, to be tried anew.
void gridBoxClicked(Game& game);
void drawGridLines(Game& game);
void removeGridLines(Game& game);

// The picture shown faintly over the grid's cells, under everything else,
// while "Ghost Picture" is ticked and pieces are dealt; hidden otherwise.
void placeGhostPicture(Game& game);

// The buttons, boxes and labels under the reference picture, which the
// zoom hides while the split between the areas is moved.
void hideCommandPanel(Game& game);
void showCommandPanel(Game& game);

// The board shown larger than actual size, a step at a time: Ctrl + wheel
// about the pointer's `anchor` (viewport pixels), the View menu about the
// middle of the window; back to actual size.
void magnifyAbout(Game& game, int steps, QPoint anchor);
void magnifyStep(Game& game, int steps);
void magnifyTo(Game& game, double magnification);
// A pinch of the touchpad: larger by `factor` about `anchor`, within actual
// size and the largest magnification.
void magnifyBy(Game& game, double factor, QPoint anchor);
void actualSize(Game& game);

} // namespace Board
