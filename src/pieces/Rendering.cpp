#include "game/Game.h"
#include "pieces/PieceRoutines.h"

#include <QAction>

namespace Pieces {

namespace {
// Paints the view's current picture mirrored through the scratch surface and
// makes the result the view's picture.
void mirrorThroughScratch(Game& game, double x, double y, double w, double h)
{
    ImageView* view = game.c.ImA->at(game.s.currentPiece);
    if (!view) return;
    Surface& box = game.c.pBox;
    box.clear();
    box.paint(view->picture(), x, y, w, h);
    view->setPicture(box.image());
}
} // namespace

void MirrorLeftRightUpright(Game& game)
{
    mirrorThroughScratch(game, game.s.cellWidth, 0, -game.s.cellWidth, game.s.cellHeight);
}
void MirrorLeftRightTurned(Game& game)
{
    mirrorThroughScratch(game, game.s.cellHeight, 0, -game.s.cellHeight, game.s.cellWidth);
}
void MirrorTopBottomUpright(Game& game)
{
    mirrorThroughScratch(game, 0, game.s.cellHeight, game.s.cellWidth, -game.s.cellHeight);
}
void MirrorTopBottomTurned(Game& game)
{
    mirrorThroughScratch(game, 0, game.s.cellWidth, game.s.cellHeight, -game.s.cellWidth);
}

void RenderPiece(Game& game, bool parityChanged)
{
    GameState& s = game.s;
    Controls& c = game.c;
    ImageView* view = c.ImA->at(s.currentPiece);
    if (!view) return;
    const int code = s.pieceOrientation[s.currentPiece];
    const double d = (s.cellWidth - s.cellHeight) / 2;
    const double cw = s.cellWidth, ch = s.cellHeight;

    if (!Orientation(code).isOdd()) {
        c.pBox.setSize(cw, ch);
        view->setPicture(c.PictureClip1.cell(s.currentPiece));
        view->resize(cw, ch);
        if (parityChanged)
            view->move(static_cast<float>(view->left() - d), static_cast<float>(view->top() + d));
    } else {
        c.pBox.setSize(ch, cw);
        view->setPicture(c.PictureClip2.cell(s.turnedCellIndex));
        view->resize(ch, cw);
        if (parityChanged)
            view->move(static_cast<float>(view->left() + d), static_cast<float>(view->top() - d));
    }

    // A turned-over piece that shows its back hides whatever the mirroring
    // would have drawn: skip that work, the view ends the same.
    ImageView* back = code >= 4 && s.scratchOrientation > 3 && !c.mTrasp->isChecked()
                          ? c.Retro[static_cast<size_t>(code)]
                          : nullptr;
    if (!back) {
        switch (code) {
        // Mirrored both ways in one pass through the scratch surface: the
        // picture two passes would give, drawn once.
        case 2:
            mirrorThroughScratch(game, s.cellWidth, s.cellHeight, -s.cellWidth, -s.cellHeight);
            break;
        case 3:
            mirrorThroughScratch(game, s.cellHeight, s.cellWidth, -s.cellHeight, -s.cellWidth);
            break;
        case 4: MirrorTopBottomUpright(game); break;
        case 5: MirrorTopBottomTurned(game); break;
        case 6: MirrorLeftRightUpright(game); break;
        case 7: MirrorLeftRightTurned(game); break;
        default: break;
        }
    } else {
        if (Orientation(code).isOdd())
            view->resize(ch, cw);
        else
            view->resize(cw, ch);
        view->setPicture(back->picture());
    }
    view->setVisible(true);
    view->setEnabledFlag(true);
}

} // namespace Pieces
