#include "game/Controls.h"

#include "platform/Twips.h"

QSizeF windowBoardTwips(const Controls& c)
{
    const QSize window = c.boardView->windowSize();
    return {Twips::fromPixels(window.width()), Twips::fromPixels(window.height())};
}

double windowHeightTwips(const Controls& c)
{
    const int statusLine = c.statusLine && c.statusLine->isVisible() ? c.statusLine->height() : 0;
    return Twips::fromPixels(c.window->frameGeometry().height() - statusLine);
}
