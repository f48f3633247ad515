// Selecting loose pieces to carry them together: the rectangle over the
// background, and the rings that show which pieces it took.
#include "game/Game.h"
#include "pieces/PieceRoutines.h"

namespace Pieces {

namespace {
// The loose pieces whose views the rectangle touches.
std::vector<int> piecesTouching(const GameState& s, const QRectF& band)
{
    std::vector<int> touched;
    for (int i = 0; i < s.pieceCount; ++i)
        if (s.hasPiece(i) && !s.isPlaced(i) &&
            QRectF(s.piecePosition[i], pieceSize(s, i)).intersects(band))
            touched.push_back(i);
    return touched;
}

void select(Game& game, std::vector<int> pieces)
{
    GameState& s = game.s;
    std::vector<int> was;
    was.swap(s.selection);
    s.selection = std::move(pieces);
    // Only the pieces whose rings change are drawn again.
    for (int i : was)
        if (!s.isSelected(i)) showMarks(game, i);
    for (int i : s.selection)
        if (!std::binary_search(was.begin(), was.end(), i)) showMarks(game, i);
}
} // namespace

void showMarks(Game& game, int index)
{
    ImageView* view = game.c.pieceViews->at(index);
    if (!view) return;
    const GameState& s = game.s;
    view->setMarks((s.isSelected(index) ? ImageView::kSelected : 0) |
                   (s.focusedPiece == index ? ImageView::kFocused : 0));
}

void showSelectionBand(Game& game, const QRectF& band)
{
    BandView* view = game.c.selectionBand;
    view->setRect(band);
    view->raise();
    view->setVisible(true);
    select(game, piecesTouching(game.s, band));
}

void hideSelectionBand(Game& game)
{
    game.c.selectionBand->setVisible(false);
}

void letSelectionGo(Game& game)
{
    select(game, {});
}

} // namespace Pieces
