#pragma once

#include "platform/PictureFile.h"

#include <QPoint>

class QString;

struct Controls;
struct Game;

// The routines of the reference picture and the grid area, one file per
// family: Picking.cpp, Grid.cpp, Zoom.cpp and Clearing.cpp; the rules they
// apply as plain numbers are in Geometry and GridInput.
namespace Board {

void FitReferencePicture(Game& game);

void CmdImma_Click(Game& game);
void PickPicture(Game& game);
// Everything after the dialog: loads the file at picturePath as a picture, or
// resumes it when it is a saved game.
void TakeUpChosenFile(Game& game);
// A file dropped on the window, taken up as if chosen in the dialog, while
// "1 - Pick an Image" is enabled; false when it was not taken.
bool DropFile(Game& game, const QString& path);

// Shows a loaded picture at its file's natural size, fits it and hands it to
// the splitter; `path` is the file it came from, where the game is saved.
void PutPictureOnBoard(Game& game, const FilePicture& picture, const QString& path);

// Loads a picture file for the board: a JPEG at the reduced scale that still
// holds as many pixels as the screen the window stands on can show of it, and
// a big one first as a small decode that fills the reference area, unless a
// saved game is being resumed.
PictureFile::Loaded LoadPicture(Game& game, const QString& path);

// Whose grid the grid command lays: the player's, from the boxes, or the one a
// saved game was played on. Only a new grid is refused for having more rows or
// columns than the picture has pixels; games saved before that refusal have
// such grids, and their cells still take a pixel each.
enum class GridFrom { kPlayer, kSavedGame };
void CmdGriglia_Click(Game& game, GridFrom from = GridFrom::kPlayer);
void mGrig_Click(Game& game);
void BoxClick(Game& game); // Righe_Click and Colonne_Click
void DrawGridLines(Game& game);
void RemoveGridLines(Game& game);
// The grid command's own captions, which a box click changes to "2 - Try the
// Grid"; picking a picture and clearing put them back.
void setPickGridCaptions(Controls& c);

// The picture shown faintly over the grid's cells, under everything else,
// while "Ghost Picture" is ticked and pieces are dealt; hidden otherwise.
void PlaceGhostPicture(Game& game);

void EnlargeGridArea(Game& game);
void ReduceGridArea(Game& game);
void ResetAreas(Game& game);
void HideCommandPanel(Game& game);
void ShowCommandPanel(Game& game);

void CmdAzze_Click(Game& game);

// The board shown larger than actual size, a step at a time: Ctrl + wheel
// about the pointer's `anchor` (viewport pixels), the View menu about the
// middle of the window; back to actual size.
void Magnify(Game& game, int steps, QPoint anchor);
void MagnifyStep(Game& game, int steps);
void ActualSize(Game& game);

} // namespace Board
