#pragma once

#include "rules/KeyPlay.h"

#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QtGlobal>

struct Game;
struct GameState;

// The routines of the pieces: cutting and dealing, drawing a piece for its
// code, the gestures of play, completion and gathering.
namespace Pieces {

// Where the cut writes its two bitmap files.
QString tempBitmapPath();
QString tempTurnedBitmapPath();

// "3 - Make Puzzle": cuts the picture on the board and deals a new game, or
// puts a saved game's pieces back when its own cut failed.
void makePuzzle(Game& game);
// Cuts the picture on the board into the pieces the state holds (a saved
// game's, put in place, or a whole game put back), shows each and starts
// play. False when the memory for it could not be had: the player has been
// told, and the board is left as it was before the cut.
enum class Placing {
    OnHomeCells, // each piece on its home cell, as a saved game is dealt
    WhereTheyLay // each piece where the state says its view lies
};
bool cutAndShowPieces(Game& game, Placing placing);

// Piece `index` where a piece dealt onto `slot` lies before it is drawn: on
// the slot, in single precision, as views were first given their places.
void putOnSlot(GameState& s, int index, int slot);

// Every piece takes the size of its code at the present cell size (the grid
// area has changed); fixed pieces go back into their cells.
void fitPiecesToCells(Game& game);
// Takes every piece's view off the board (the template stays), and the drag
// with them.
void removePieces(Game& game);

// The size of piece `index`'s view: the cell, turned for an odd code.
QSizeF pieceSize(const GameState& s, int index);
// Puts piece `index`'s view where the state says it lies.
void showPieceAt(Game& game, int index);
// Piece `index` to (left, top), in the state and on its view.
void movePiece(Game& game, int index, double left, double top);

// Draws piece `index` for its code. `parityChanged` tells whether the view's
// sides swap, so that it turns about its centre: the piece moves by half the
// difference of the cell's sides.
void renderPiece(Game& game, int index, bool parityChanged);

// The pointer's gestures on a piece (button 1 left, 2 right, 4 middle; shift
// the sum of 1 Shift, 2 Ctrl, 4 Alt; x and y in twips from the piece's top
// left corner): a press frees, turns, turns over or starts a drag; a move
// carries the piece being dragged; a release ends the drag.
void pressPiece(Game& game, int index, int button, int shift, double x, double y);
void dragPiece(Game& game, int index, double x, double y);
void releasePiece(Game& game, int index);
// Whether a loose piece is being carried: the pointer's button is held on it.
bool isCarrying(const Game& game);
// Turns the carried piece `quarters` quarters (away from the player as Ctrl +
// left click turns it, negative the other way); the drag goes on.
void turnCarriedPiece(Game& game, int quarters);
void checkCompletion(Game& game);
// The board complete or not, as its pieces are: complete once every piece is
// fixed, played on again once one is loose.
void settleCompletion(Game& game);
void hideOutline(Game& game);
// On a big board every loose piece lies above every fixed one, in the order of
// their numbers.
void raiseLoosePieces(Game& game);
// On a big board a fixed piece lies beneath every loose piece, so none
// disappears under it; it stays above the grid lines and whatever else lies
// under the pieces.
void stackUnderLoosePieces(Game& game, int index);

// The selection: loose pieces carried together. A rectangle drawn over the
// background selects every loose piece it touches, as it is drawn.
void showSelectionBand(Game& game, const QRectF& band);
void hideSelectionBand(Game& game);
void letSelectionGo(Game& game);
// Piece `index`'s rings, as the state has it selected or not.
void showMarks(Game& game, int index);
// A drag under way, or a piece picked up by the keys, ends where it is, as
// one step to take back: no outline, no board taken along at the window's
// edge.
void endDrag(Game& game);

// Play with the keys. The focus goes to the loose piece nearest the top left
// of what the window shows, then from loose piece to loose piece; Home takes
// it to the first loose piece of the last gathering's order. The focused
// piece is picked up and put down (snapping home as a drop does), carried
// cell by cell and put back where it was picked up; it turns and turns over,
// or is freed, where the arrangement lets the pointer's gesture do the same.
// The window scrolls to show it.
void moveFocus(Game& game, KeyPlay::Direction direction);
void focusFirstInGatheringOrder(Game& game);
void pickUpOrPutDown(Game& game);
bool isCarriedByKeys(const Game& game);
void carryByKeys(Game& game, KeyPlay::Direction direction, int cells);
void putBack(Game& game);
// `quarters` quarter turns, away from the player as Ctrl + click turns.
void turnByKeys(Game& game, int quarters);
void turnOverByKeys(Game& game);
void freeByKeys(Game& game);

// The status line: the pieces placed of all and the time played since the cut
// or the resume; empty while no board is dealt.
void showProgress(Game& game);

// "Gather Pieces": lays the loose pieces out again.
void gatherPieces(Game& game);

} // namespace Pieces
