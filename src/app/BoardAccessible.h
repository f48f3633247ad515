#pragma once

#include <QString>

struct GameState;

// The board as assistive technology sees it: a table of the grid's cells,
// each holding the piece fixed there, and a list of the loose pieces, each
// with a name a screen reader can say; the piece the keys' focus is on is
// the focused one, and the status line's count is a value.
namespace BoardAccessible {

// Installs, once for the program, the interfaces that describe the board,
// its pieces and the status line of every main window.
void install();

// What a screen reader says of piece `index`: "piece 12 of 999: row 1,
// column 12; loose; turned a quarter", in the player's language.
QString pieceName(const GameState& s, int index);

} // namespace BoardAccessible
