// The ghost picture: the board's picture, faint, over the grid's cells. The
// pieces lie above it, so it shows only in the cells no piece covers.
#include "board/BoardRoutines.h"
#include "game/Game.h"

namespace Board {

void placeGhostPicture(Game& game)
{
    const GameState& s = game.s;
    ImageView* ghost = game.c.ghostPicture;
    if (!ghost) return;
    const bool shown = s.ticks.ghostPicture && s.phase >= Phase::Playing && !s.picture.isNull() &&
                       s.rows() > 0 && s.columns() > 0;
    if (!shown) {
        ghost->setVisible(false);
        // A hidden ghost holds no picture, so a cleared board lets a big
        // photo go.
        ghost->setPicture(QImage());
        return;
    }
    ghost->setPicture(s.picture);
    ghost->setRect(s.gridLeft, s.gridTop, s.cellWidth * s.columns(), s.cellHeight * s.rows());
    ghost->setVisible(true);
}

} // namespace Board
