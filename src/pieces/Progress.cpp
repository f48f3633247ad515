// The status line: how far along the board is, and for how long it has been
// played.
#include "game/Game.h"
#include "pieces/PieceRoutines.h"
#include "platform/Announce.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QLabel>

namespace Pieces {

void showProgress(Game& game)
{
    const GameState& s = game.s;
    QLabel* line = game.c.progressLine;
    if (!line) return;
    QString text;
    int placed = -1;
    if (s.phase >= Phase::Playing) {
        placed = 0;
        for (int i = 0; i < s.pieceCount; ++i)
            placed += s.isPlaced(i) ? 1 : 0;
        const qint64 played = s.playClock.elapsed(game.services.clockMilliseconds());
        text = QCoreApplication::translate("Progress", "%1 of %2 placed   Time played: %3")
                   .arg(placed)
                   .arg(s.pieceCount)
                   .arg(playTimeText(played));
    }
    // The line is refreshed every second; a label given its own text again
    // does nothing.
    line->setText(text);
    // Assistive technology hears the count when it changes, not each second.
    const char* const kAnnounced = "placedAnnounced";
    if (line->property(kAnnounced).toInt() != placed + 1) {
        line->setProperty(kAnnounced, placed + 1);
        if (placed >= 0) Announce::valueChanged(line, placed);
    }
}

} // namespace Pieces
