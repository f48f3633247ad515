// Magnifying the board: a view of it, larger than actual size. The rules
// stay in twips and never learn of it.
#include "board/BoardRoutines.h"
#include "game/Game.h"
#include "rules/Magnification.h"

namespace Board {

namespace {
void show(Game& game, double magnification, const QPoint* anchor)
{
    game.s.magnification = magnification;
    if (anchor)
        game.c.boardView->setMagnification(magnification, *anchor);
    else
        game.c.boardView->setMagnification(magnification);
}
} // namespace

void Magnify(Game& game, int steps, QPoint anchor)
{
    show(game, Magnification::stepped(game.s.magnification, steps), &anchor);
}

void MagnifyStep(Game& game, int steps)
{
    show(game, Magnification::stepped(game.s.magnification, steps), nullptr);
}

void ActualSize(Game& game)
{
    const QPoint topLeft(0, 0);
    // A new picture or a cleared board starts from the top left corner.
    show(game, Magnification::kActualSize, game.s.gamePhase == 0 ? &topLeft : nullptr);
}

} // namespace Board
