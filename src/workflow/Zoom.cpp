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
// A step, once its size is set: the areas shown, the pieces gathered again.
// Taken back as one step, when pieces are dealt.
template <typename Change> void zoomStep(Game& game, Change change)
{
    GameState& s = game.s;
    const bool kept = s.phase >= Phase::Playing;
    Pieces::endDrag(game);
    Pieces::letSelectionGo(game);
    if (kept) s.history.begin(s);
    if (change()) {
        showAreas(game);
        Pieces::gatherPieces(game);
    }
    if (kept) s.history.commit(s);
}
} // namespace

void showAreas(Game& game)
{
    const GameState& s = game.s;
    game.c.referencePicture->resize(s.referenceViewWidth, s.referenceViewHeight);
    if (s.phase >= Phase::GridDrawn) Board::drawGridLines(game);
    Board::placeGhostPicture(game);
    if (s.commandPanelShown)
        Board::showCommandPanel(game);
    else
        Board::hideCommandPanel(game);
    if (s.phase >= Phase::Playing) Pieces::fitPiecesToCells(game);
}

namespace {
// The steps' sizes; each false when it is refused.
bool reset(Game& game)
{
    GameState& s = game.s;
    s.referenceViewWidth = s.referenceWidth;
    s.referenceViewHeight = s.referenceHeight;
    s.zoomLevel = 0;
    s.commandPanelShown = true;
    return true;
}

bool enlarge(Game& game)
{
    GameState& s = game.s;
    if (s.referenceViewWidth < s.zoomStepX || s.referenceViewHeight < s.zoomStepY ||
        s.cellHeight >= s.referenceViewWidth) {
        game.services.beep();
        return false;
    }
    s.zoomLevel -= 1;
    if (s.zoomLevel == 0) return reset(game);
    s.referenceViewWidth -= s.zoomStepX;
    s.referenceViewHeight -= s.zoomStepY;
    s.commandPanelShown = false;
    return true;
}

bool reduce(Game& game)
{
    GameState& s = game.s;
    const QSizeF screen = game.services.screenSizeTwips();
    if (s.referenceViewWidth >= screen.width() - Geometry::kZoomScreenMarginX ||
        s.referenceViewHeight >= screen.height() - Geometry::kZoomScreenMarginY) {
        game.services.beep();
        return false;
    }
    s.zoomLevel += 1;
    if (s.zoomLevel == 0) return reset(game);
    s.referenceViewWidth += s.zoomStepX;
    s.referenceViewHeight += s.zoomStepY;
    s.commandPanelShown = false;
    return true;
}
} // namespace

void enlargeGridArea(Game& game)
{
    zoomStep(game, [&game] { return enlarge(game); });
}

void reduceGridArea(Game& game)
{
    zoomStep(game, [&game] { return reduce(game); });
}

void resetAreas(Game& game)
{
    zoomStep(game, [&game] { return reset(game); });
}

} // namespace Workflow
