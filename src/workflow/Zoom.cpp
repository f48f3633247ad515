// Moving the split between the reference picture and the grid area in tenths
// of the fitted size, with the pieces resized and gathered again.
#include "board/BoardRoutines.h"
#include "game/Game.h"
#include "pieces/PieceRoutines.h"
#include "platform/Services.h"
#include "rules/Geometry.h"
#include "workflow/WorkflowRoutines.h"

namespace Workflow {

namespace {
// The rest of a zoom step once the reference view has its new size.
void afterZoomStep(Game& game)
{
    game.c.referencePicture->resize(game.s.referenceViewWidth, game.s.referenceViewHeight);
    if (game.s.phase >= Phase::GridDrawn) Board::drawGridLines(game);
    Board::placeGhostPicture(game);
    Board::hideCommandPanel(game);
    if (game.s.phase >= Phase::Playing) Pieces::fitPiecesToCells(game);
    Pieces::gatherPieces(game);
}

} // namespace

void enlargeGridArea(Game& game)
{
    GameState& s = game.s;
    if (s.referenceViewWidth < s.zoomStepX || s.referenceViewHeight < s.zoomStepY ||
        s.cellHeight >= s.referenceViewWidth) {
        game.services.beep();
        return;
    }
    s.zoomLevel -= 1;
    if (s.zoomLevel == 0) {
        resetAreas(game);
        return;
    }
    s.referenceViewWidth -= s.zoomStepX;
    s.referenceViewHeight -= s.zoomStepY;
    afterZoomStep(game);
}

void reduceGridArea(Game& game)
{
    GameState& s = game.s;
    const QSizeF screen = game.services.screenSizeTwips();
    if (s.referenceViewWidth >= screen.width() - Geometry::kZoomScreenMarginX ||
        s.referenceViewHeight >= screen.height() - Geometry::kZoomScreenMarginY) {
        game.services.beep();
        return;
    }
    s.zoomLevel += 1;
    if (s.zoomLevel == 0) {
        resetAreas(game);
        return;
    }
    s.referenceViewWidth += s.zoomStepX;
    s.referenceViewHeight += s.zoomStepY;
    afterZoomStep(game);
}

void resetAreas(Game& game)
{
    GameState& s = game.s;
    s.referenceViewWidth = s.referenceWidth;
    s.referenceViewHeight = s.referenceHeight;
    game.c.referencePicture->resize(s.referenceViewWidth, s.referenceViewHeight);
    s.zoomLevel = 0;
    if (s.phase >= Phase::GridDrawn) Board::drawGridLines(game);
    Board::placeGhostPicture(game);
    Board::showCommandPanel(game);
    if (s.phase >= Phase::Playing) Pieces::fitPiecesToCells(game);
    Pieces::gatherPieces(game);
}

} // namespace Workflow
