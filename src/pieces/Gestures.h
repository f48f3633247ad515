#pragma once

#include <QPointF>

class ImageView;
struct Game;

// The steps of play that the pointer's gestures and the keys share, inside
// the pieces' routines.
namespace Pieces {

// The drag outline around piece `index`, above everything.
void placeOutline(Game& game, int index);
// Above every other piece, on a board where loose pieces are kept on top.
void raiseIfBigBoard(Game& game, ImageView* view);
// Gives piece `index` the code `code` and draws it.
void drawCode(Game& game, int index, int code, bool parityChanged);
// Carries piece `index` so that its top left corner lies at `to`, with the
// rest of its selection by as much; false, and nothing moves, where one of
// them may not go.
bool carryTo(Game& game, int index, QPointF to);
// An upright piece at the carried position (pointerX, pointerY) drops into
// its home cell when close enough, and is fixed there.
void snapIfHome(Game& game, int index);
// A fixed piece is loose again, and a complete board is played on.
void freePiece(Game& game, int index);

} // namespace Pieces
