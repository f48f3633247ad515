// Gathering: the loose pieces laid out again, as a cascade or, on a big
// board, in rows.
#include "game/Game.h"
#include "pieces/PieceRoutines.h"
#include "platform/RepaintBatch.h"
#include "platform/Services.h"
#include "rules/ColourOrder.h"
#include "rules/GatherPlan.h"
#include "rules/Geometry.h"

#include <algorithm>

namespace Pieces {

namespace {
// Points read on each side of a piece's picture for its colour: enough to
// tell its colour, few enough for a thousand pieces in a few milliseconds.
constexpr int kColourSamples = 16;

// A gathering that paused for pending events finds that other commands took
// over its pieces: a newer gathering, a clear or a new cut.
struct Claim {
    quint64 gathering, board;
    bool lost(const GameState& s) const
    {
        return s.gatherSerial != gathering || s.boardSerial != board;
    }
};

// The loose pieces, in ascending order, each hidden until it is laid.
std::vector<int> hideLoosePieces(Game& game)
{
    GameState& s = game.s;
    std::vector<int> loose;
    RepaintBatch hiding(game.c.board);
    for (int i = 0; i < s.pieceCount; ++i) {
        if (s.isPlaced(i)) continue;
        if (ImageView* view = game.c.pieceViews->at(i)) view->setVisible(false);
        loose.push_back(i);
    }
    return loose;
}

// The colour a piece shows: the mean of its picture, or none of the picture's
// when it shows its back.
ColourOrder::Key shownColour(const Game& game, int piece)
{
    const bool showsBack = Orientation(game.s.pieceOrientation[piece]).isTurnedOver() &&
                           Arrangements::showsBacks(game.s.arrangement);
    const ImageView* view = game.c.pieceViews->at(piece);
    if (showsBack || !view || view->picture().isNull()) return ColourOrder::backKey();
    const QImage& picture = view->picture();
    long long red = 0, green = 0, blue = 0, count = 0;
    for (int j = 0; j < kColourSamples; ++j) {
        const int y = (2 * j + 1) * picture.height() / (2 * kColourSamples);
        for (int i = 0; i < kColourSamples; ++i) {
            const QRgb rgb = picture.pixel((2 * i + 1) * picture.width() / (2 * kColourSamples), y);
            red += qRed(rgb);
            green += qGreen(rgb);
            blue += qBlue(rgb);
            ++count;
        }
    }
    return ColourOrder::key(int(red / count), int(green / count), int(blue / count));
}

// Whether the player asked for an order other than the drawn one.
bool ordered(const GameState& s)
{
    return s.ticks.gatherByColour || s.ticks.edgePiecesFirst;
}

// Every loose piece drawn as the cascade draws them, then put in the order
// the player asked for.
std::vector<int> layOrder(Game& game, const std::vector<int>& loose)
{
    GatherPlan::TokenPool pool(loose);
    std::vector<int> drawn;
    drawn.reserve(loose.size());
    while (pool.size() > 0)
        drawn.push_back(pool.take(pool.drawPosition(game.services.random())));
    std::vector<bool> border;
    std::vector<ColourOrder::Key> colours;
    const GameState& s = game.s;
    if (s.ticks.edgePiecesFirst) {
        const int rows = s.rows(), columns = s.columns();
        border.resize(static_cast<size_t>(s.pieceCount));
        for (int i = 0; i < s.pieceCount; ++i)
            border[i] = GatherPlan::onBorder(i, rows, columns);
    }
    if (s.ticks.gatherByColour) {
        colours.resize(static_cast<size_t>(s.pieceCount));
        for (int piece : loose)
            colours[piece] = shownColour(game, piece);
    }
    return GatherPlan::layOrder(std::move(drawn), border, colours);
}

GatherPlan::Input cascadeInput(const Game& game, int remaining)
{
    const GameState& s = game.s;
    GatherPlan::Input in{};
    in.remaining = remaining;
    in.zoomLevel = s.zoomLevel;
    in.cellWidth = s.cellWidth;
    in.cellHeight = s.cellHeight;
    in.referenceLeft = Geometry::kReferenceLeft;
    in.referenceTop = Geometry::kReferenceTop;
    in.referenceWidth = s.referenceViewWidth;
    in.referenceHeight = s.referenceViewHeight;
    in.gridLeft = s.gridLeft;
    // The grid's lines as they were drawn.
    in.gridBottom = s.gridTop + s.cellHeight * s.rows();
    in.gridWidth = (s.gridLeft + s.cellWidth * s.columns()) - s.gridLeft;
    in.clearButtonVisible = s.commandPanelShown;
    const QRectF clear = Geometry::clearButtonRect(s.referenceHeight);
    in.clearButtonRight = clear.left() + clear.width();
    in.windowHeight = windowBoardTwips(game.c).height();
    in.templateHeight = s.templateHeight;
    return in;
}

// Shows a laid piece; on a big board it lies above every piece laid before it.
void showLaid(Game& game, ImageView* view)
{
    if (GatherPlan::keepsLoosePiecesOnTop(game.s.pieceCount)) view->stackUnder(game.c.outlineTop);
    view->setVisible(true);
}

// The diagonal cascade, one piece after another, each after a pause for
// pending events. Unless the player asked for an order, each piece is drawn
// at its turn, the highest loose piece always last.
void layCascade(Game& game, const std::vector<int>& loose, const Claim& claim)
{
    GameState& s = game.s;
    const GatherPlan::Plan plan = GatherPlan::plan(cascadeInput(game, int(loose.size())));
    s.gatherX = plan.startX;
    s.gatherY = plan.startY;

    game.services.reseedFromClock();
    GatherPlan::TokenPool pool(loose);
    std::vector<int> order;
    if (ordered(s)) order = layOrder(game, loose);
    s.gatherOrder.clear();
    for (size_t laid = 0; laid < loose.size(); ++laid) {
        game.services.processPendingEvents();
        if (claim.lost(s)) return;
        const int piece =
            order.empty() ? pool.take(pool.drawPosition(game.services.random())) : order[laid];
        s.gatherOrder.push_back(piece);
        ImageView* view = game.c.pieceViews->at(piece);
        if (!view) continue;
        movePiece(game, piece, s.gatherX, s.gatherY);
        showLaid(game, view);
        s.gatherX = GatherPlan::roundTwip(s.gatherX + plan.stepX);
        s.gatherY = GatherPlan::roundTwip(s.gatherY + plan.stepY);
    }
}

GatherPlan::RowsInput rowsInput(const Game& game, const std::vector<int>& order)
{
    const GameState& s = game.s;
    GatherPlan::RowsInput in{};
    in.window = windowBoardTwips(game.c);
    in.grid = QRectF(s.gridLeft, s.gridTop, s.columns() * s.cellWidth, s.rows() * s.cellHeight);
    in.reference = QRectF(Geometry::kReferenceLeft, Geometry::kReferenceTop, s.referenceViewWidth,
                          s.referenceViewHeight);
    in.panelVisible = s.commandPanelShown;
    const QRectF label = Geometry::rowsColumnsLabelRect(s.referenceHeight);
    const QRectF clear = Geometry::clearButtonRect(s.referenceHeight);
    in.panelTop = label.top();
    in.panelRight = std::max(label.right(), clear.right());
    for (int piece : order)
        in.pieces.push_back(pieceSize(s, piece));
    return in;
}

// The rows, one row after another, each after a pause for pending events:
// a thousand pauses would cost more than laying the pieces.
void layRows(Game& game, const std::vector<int>& loose, const Claim& claim)
{
    GameState& s = game.s;
    game.services.reseedFromClock();
    const std::vector<int> order = layOrder(game, loose);
    const GatherPlan::RowsPlan plan = GatherPlan::rows(rowsInput(game, order));
    // The rows hold every piece, however small the window; should they not,
    // the cascade lays them rather than leave any hidden.
    if (plan.places.size() != order.size()) {
        layCascade(game, loose, claim);
        return;
    }
    game.s.gatherOrder = order;
    const size_t rowCount = plan.rowStarts.size();
    for (size_t row = 0; row < rowCount; ++row) {
        game.services.processPendingEvents();
        if (claim.lost(s)) return;
        const size_t end = row + 1 < rowCount ? size_t(plan.rowStarts[row + 1]) : order.size();
        for (size_t k = size_t(plan.rowStarts[row]); k < end; ++k) {
            ImageView* view = game.c.pieceViews->at(order[k]);
            if (!view) continue;
            const QPointF at = plan.places[k];
            movePiece(game, order[k], at.x(), at.y());
            showLaid(game, view);
            s.gatherX = at.x();
            s.gatherY = at.y();
        }
    }
}
} // namespace

void gatherPieces(Game& game)
{
    GameState& s = game.s;
    if (s.phase < Phase::Playing) return;
    // A drag under way ends where it is; the gathering lays every loose piece.
    endDrag(game);
    letSelectionGo(game);
    const Claim claim{++s.gatherSerial, s.boardSerial};
    const std::vector<int> loose = hideLoosePieces(game);
    if (loose.empty()) return;
    s.markChanged();
    // The player may act while the pieces are laid: what is enabled shows.
    if (game.showState) game.showState();
    if (GatherPlan::laysRows(int(loose.size())))
        layRows(game, loose, claim);
    else
        layCascade(game, loose, claim);
}

} // namespace Pieces
