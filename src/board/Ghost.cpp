// The ghost picture: the board's picture, faint, over the grid's cells. The
// pieces lie above it, so it shows only in the cells no piece covers.
#include "board/BoardRoutines.h"
#include "game/Game.h"

#include <QAction>

namespace Board {

void PlaceGhostPicture(Game& game)
{
    const GameState& s = game.s;
    Controls& c = game.c;
    ImageView* ghost = c.ImaGhost;
    if (!ghost) return;
    const bool shown = c.mGhost && c.mGhost->isChecked() && s.gamePhase >= 3 &&
                       !s.picture.isNull() && s.rows() > 0 && s.columns() > 0;
    if (!shown) {
        ghost->setVisible(false);
        // A hidden ghost holds no picture, so a cleared board lets a big
        // photo go.
        if (!ghost->picture().isNull()) ghost->setPicture(QImage());
        return;
    }
    if (ghost->picture().cacheKey() != s.picture.pixels().cacheKey()) ghost->setPicture(s.picture);
    ghost->setRect(s.gridLeft, s.gridTop, s.cellWidth * s.columns(), s.cellHeight * s.rows());
    ghost->setVisible(true);
}

} // namespace Board
