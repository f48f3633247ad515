// Moving the split between the reference picture and the grid area in tenths
// of the fitted size, with the pieces resized and gathered again.
#include "board/BoardRoutines.h"
#include "game/Game.h"
#include "pieces/PieceRoutines.h"
#include "platform/RepaintBatch.h"
#include "platform/Services.h"
#include "rules/Geometry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace Board {

namespace {
// Every piece takes the size of its code at the current cell size; fixed
// pieces go back into their cells.
void resizePieces(Game& game)
{
    GameState& s = game.s;
    const int columns = s.columns();
    // Walks every cell of the grid, and skips any number that has no view or no orientation entry
    // instead of touching it.
    const int count = s.rows() * columns;
    const QPointF origin(s.gridLeft, s.gridTop);
    const QSizeF cell(s.cellWidth, s.cellHeight);
    RepaintBatch batch(game.c.client);
    for (int i = 0; i < count; ++i) {
        ImageView* view = game.c.ImA->at(i);
        if (!view || i >= static_cast<int>(s.pieceOrientation.size())) continue;
        view->setVisible(false);
        // A piece with an odd orientation code swaps width and height: with 600 by 400 twip cells,
        // such a piece becomes 400 by 600.
        if (Orientation(s.pieceOrientation[i]).isOdd())
            view->resize(s.cellHeight, s.cellWidth);
        else
            view->resize(s.cellWidth, s.cellHeight);
        // Only fixed pieces move, to the slot their number gives at the new cell size; loose
        // pieces wait for the gather that follows.
        if (i < static_cast<int>(s.piecePlaced.size()) && s.piecePlaced[i]) {
            const QPointF home = Geometry::slotPosition(i, origin, cell, columns);
            view->move(home.x(), home.y());
        }
        view->setVisible(true);
    }
}

// The rest of a zoom step once the reference view has its new size.
void afterZoomStep(Game& game)
{
    // Grid lines exist only from phase 2 and pieces from phase 3; the panel stays hidden at every
    // level but zero.
    if (game.s.gamePhase >= 2) DrawGridLines(game);
    PlaceGhostPicture(game);
    HideCommandPanel(game);
    if (game.s.gamePhase >= 3) resizePieces(game);
    Pieces::CmdRaccogli_Click(game);
}
void setPanelVisible(Controls& c, bool visible)
{
    for (QWidget* w : {static_cast<QWidget*>(c.CmdAzze), static_cast<QWidget*>(c.CmdRaccogli),
                       static_cast<QWidget*>(c.CmdImma), static_cast<QWidget*>(c.CmdGriglia),
                       static_cast<QWidget*>(c.CmdPuzzle), static_cast<QWidget*>(c.RC1),
                       static_cast<QWidget*>(c.RC2), static_cast<QWidget*>(c.Righe),
                       static_cast<QWidget*>(c.Colonne)})
        w->setVisible(visible);
}
} // namespace

void EnlargeGridArea(Game& game)
{
    GameState& s = game.s;
    ImageView* ref = game.c.ImaOrig;
    // A beep refuses the step when the view is smaller than one step either way, or when its width
    // is no more than a cell's height.
    if (ref->width() < s.zoomStepX || ref->height() < s.zoomStepY || s.cellHeight >= ref->width()) {
        game.services.beep();
        return;
    }
    s.zoomLevel -= 1;
    // A return to level zero goes through ResetAreas, which restores the fitted size exactly and
    // shows the panel again; from level 1, one enlargement ends there.
    if (s.zoomLevel == 0) {
        ResetAreas(game);
        return;
    }
    ref->resize(ref->width() - s.zoomStepX, ref->height() - s.zoomStepY);
    afterZoomStep(game);
}

void ReduceGridArea(Game& game)
{
    GameState& s = game.s;
    ImageView* ref = game.c.ImaOrig;
    const QSizeF screen = game.services.screenSizeTwips();
    // The reference view may grow only while it stays short of the screen's size less the margins.
    if (ref->width() >= screen.width() - Geometry::kZoomScreenMarginX ||
        ref->height() >= screen.height() - Geometry::kZoomScreenMarginY) {
        game.services.beep();
        return;
    }
    s.zoomLevel += 1;
    if (s.zoomLevel == 0) {
        ResetAreas(game);
        return;
    }
    ref->resize(ref->width() + s.zoomStepX, ref->height() + s.zoomStepY);
    afterZoomStep(game);
}

void ResetAreas(Game& game)
{
    GameState& s = game.s;
    // Undoes every zoom step at once, whatever the level was, and takes the same later steps as a
    // single zoom step.
    game.c.ImaOrig->resize(s.referenceWidth, s.referenceHeight);
    s.zoomLevel = 0;
    if (s.gamePhase >= 2) DrawGridLines(game);
    PlaceGhostPicture(game);
    ShowCommandPanel(game);
    if (s.gamePhase >= 3) resizePieces(game);
    Pieces::CmdRaccogli_Click(game);
}

void HideCommandPanel(Game& game)
{
    setPanelVisible(game.c, false);
}
void ShowCommandPanel(Game& game)
{
    setPanelVisible(game.c, true);
}

} // namespace Board
