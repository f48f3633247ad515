// Clearing the board: back to the start picture, no grid and no pieces.
#include "board/BoardRoutines.h"
#include "game/Game.h"
#include "game/Records.h"
#include "pieces/PieceRoutines.h"
#include "platform/Services.h"
#include "workflow/WorkflowRoutines.h"

#include <memory>

namespace Workflow {

void clearPuzzle(Game& game)
{
    GameState& s = game.s;
    if (s.phase >= Phase::Playing) {
        s.history.commit(s);
        s.history.recordBoard(std::make_shared<const GameRecord>(
            recordOf(s, s.playClock.elapsed(game.services.clockMilliseconds()))));
    }
    clearBoard(game);
}

void clearBoard(Game& game)
{
    GameState& s = game.s;
    Controls& c = game.c;
    ++s.boardSerial; // a gathering paused under way stops here

    Board::fitReferencePicture(game, FilePicture(c.startPicture->picture()));
    // Nothing shows the picture any more: a big photo's pixels and its turned
    // copy are let go rather than held until the next pick.
    s.picture = FilePicture();
    s.boardPicturePath.clear();
    c.uprightCells.setPicture(FilePicture());
    c.turnedCells.setPicture(FilePicture());
    c.turnedSurface.setImage(QImage());
    c.uprightSurface.setImage(QImage());
    // The fit brings the zoom back to 0, so the panel that belongs to level 0
    // comes back with it.
    Board::showCommandPanel(game);

    Pieces::removePieces(game);
    Board::removeGridLines(game);

    s.phase = Phase::Start;
    s.playClock.reset();
    Pieces::showProgress(game);
    Board::placeGhostPicture(game);
    s.tryGridCaptions = false;
    s.changedSinceSave = false;
    s.viewMenuOffered = false;
    c.completionBadge->setVisible(false);
    Board::actualSize(game);
    c.board->update();
}

} // namespace Workflow
