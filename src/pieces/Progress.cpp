// The status line: how far along the board is, and for how long it has been
// played.
#include "game/Game.h"
#include "pieces/PieceRoutines.h"
#include "platform/Services.h"

#include <QCoreApplication>
#include <QLabel>

namespace Pieces {

void ShowProgress(Game& game)
{
    const GameState& s = game.s;
    QLabel* line = game.c.Progress;
    if (!line) return;
    QString text;
    if (s.gamePhase >= 3) {
        int placed = 0;
        const int count = qMin(s.pieceCount, static_cast<int>(s.piecePlaced.size()));
        for (int i = 0; i < count; ++i)
            placed += s.piecePlaced[i] ? 1 : 0;
        const qint64 played = s.playClock.elapsed(game.services.clockMilliseconds());
        text = QCoreApplication::translate("Progress", "%1 of %2 placed   Time played: %3")
                   .arg(placed)
                   .arg(s.pieceCount)
                   .arg(playTimeText(played));
    }
    // Set only when it changes: the line is refreshed every second.
    if (line->text() != text) line->setText(text);
}

} // namespace Pieces
