/*
 * Converts the size of the board view's window from pixels into twips.
 */
#include "game/Controls.h"

#include "platform/Twips.h"

QSizeF windowBoardTwips(const Controls& c)
{
    const QSize window = c.boardView->windowSize();
    return {Twips::fromPixels(window.width()), Twips::fromPixels(window.height())};
}
