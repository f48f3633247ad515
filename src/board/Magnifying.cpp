// Magnifying the board: a view of it, larger than actual size. The rules
// stay in twips and never learn of it.
#include "board/BoardRoutines.h"
#include "game/Game.h"
#include "rules/Magnification.h"

#include <algorithm>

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

void magnifyAbout(Game& game, int steps, QPoint anchor)
{
    show(game, Magnification::stepped(game.s.magnification, steps), &anchor);
}

void magnifyStep(Game& game, int steps)
{
    show(game, Magnification::stepped(game.s.magnification, steps), nullptr);
}

void magnifyTo(Game& game, double magnification)
{
    show(game, Magnification::stepped(magnification, 0), nullptr);
}

void magnifyBy(Game& game, double factor, QPoint anchor)
{
    const double m = std::clamp(game.s.magnification * factor, Magnification::kActualSize,
                                Magnification::kLargest);
    if (m != game.s.magnification) show(game, m, &anchor);
}

void actualSize(Game& game)
{
    const QPoint topLeft(0, 0);
    // A new picture or a cleared board starts from the top left corner.
    show(game, Magnification::kActualSize, game.s.phase == Phase::Start ? &topLeft : nullptr);
}

} // namespace Board
