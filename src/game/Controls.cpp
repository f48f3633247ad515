#include "game/Controls.h"

#include "platform/Twips.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

void enableCommand(QPushButton* button, QAction* item, bool enabled)
{
    if (button) button->setEnabled(enabled);
    if (item) item->setEnabled(enabled);
}

void setViewMenuEnabled(Controls& c, bool enabled)
{
    c.mVisual->setEnabled(enabled);
    c.mVisual->menuAction()->setEnabled(enabled);
}

QSizeF windowBoardTwips(const Controls& c)
{
    const QSize window = c.boardView->windowSize();
    return {Twips::fromPixels(window.width()), Twips::fromPixels(window.height())};
}

double windowHeightTwips(const Controls& c)
{
    const int statusLine = c.StatusLine && c.StatusLine->isVisible() ? c.StatusLine->height() : 0;
    return Twips::fromPixels(c.window->frameGeometry().height() - statusLine);
}
