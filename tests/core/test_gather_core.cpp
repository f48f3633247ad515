// The gathering of many pieces as plain values: the rows laid in the window's
// free space, the order of colours and the order in which pieces are laid.
#include "InSight.h"
#include "rules/ColourOrder.h"
#include "rules/DragRules.h"
#include "rules/GatherPlan.h"
#include "rules/Geometry.h"

#include <QColor>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The density pixels() assumes, so the pixel sizes below turn into twips.
constexpr double kTwipsPerPixel = 15;
// The least share of each piece the rows must keep in sight in most rows below.
constexpr double kThird = 1.0 / 3;
// The command panel's label RC1 and the clear button end here.
constexpr double kPanelLeft = 3240, kPanelWidth = 1335;

// Example: 1920 x 1080 pixels gives 28800 x 16200 twips.
QSizeF pixels(double w, double h)
{
    return {w * kTwipsPerPixel, h * kTwipsPerPixel};
}

// A board as the game lays it out on a screen: the picture fitted, the split
// moved by the zoom level, the grid beside it.
struct Board {
    // All sizes are in twips. The window is the client area, shorter than the screen by the title
    // bar and menu bar.
    QSizeF screen, window, picture; // twips; the window's client area
    // zoomLevel counts zoom steps. A negative level shrinks the picture and widens the grid area,
    // a positive one does the reverse, and 0 is the fit.
    int rows, columns, zoomLevel;
};

// Lays out board b as the game does and returns the input for GatherPlan::rows. It fits the
// picture to the screen, moves the view by zoomLevel steps, sizes the cells, places the grid
// beside the view, and then adds `loose` pieces of cell size. Every turnedEach-th piece, counted
// from index 0, is turned with its sides swapped. Example: loose 5 and turnedEach 2 turn pieces 0,
// 2 and 4.
GatherPlan::RowsInput inputFor(const Board& b, int loose, int turnedEach)
{
    // The screen's maxima bound the picture. fitReference shrinks only a picture that is too large
    // and leaves a smaller one at its natural size.
    const Geometry::Fit fit =
        Geometry::fitReference(b.picture, Geometry::referenceMaxima(b.screen));
    // Example: a fit of 7530 x 5647.5 with steps 753 x 564.75 gives a view of 6024 x 4518 at level
    // -2.
    const QSizeF view(fit.width + b.zoomLevel * fit.zoomStepX,
                      fit.height + b.zoomLevel * fit.zoomStepY);
    const QSizeF cell =
        Geometry::cellSize(view, b.zoomLevel, fit.zoomStepX, fit.zoomStepY, b.rows, b.columns);
    // The grid's left edge follows the view's width, so a narrower view pulls the grid left.
    const QPointF origin =
        Geometry::gridOrigin(Geometry::kReferenceLeft, Geometry::kReferenceTop, view.width());
    // Value-initialised, so any field not set here starts zeroed or empty.
    GatherPlan::RowsInput in{};
    in.window = b.window;
    // The grid spans `columns` cells across and `rows` cells down from its origin.
    in.grid = QRectF(origin, QSizeF(cell.width() * b.columns, cell.height() * b.rows));
    in.reference = QRectF(QPointF(Geometry::kReferenceLeft, Geometry::kReferenceTop), view);
    // Every zoom step hides the panel; a fit lays it out under the picture.
    in.panelVisible = b.zoomLevel == 0;
    // The label's top under the view marks where the panel begins, so the panel rises and falls
    // with the view's height.
    in.panelTop = Geometry::panelTops(Geometry::kReferenceTop, view.height()).label;
    // Right of this edge, pieces may lie beside the panel even while it shows.
    in.panelRight = kPanelLeft + kPanelWidth;
    for (int i = 0; i < loose; ++i)
        in.pieces.push_back(turnedEach > 0 && i % turnedEach == 0 ? cell.transposed() : cell);
    return in;
}

// Pairs each planned top-left with the size of the piece at the same index, giving the rectangles
// in laying order. places must not be longer than pieces.
std::vector<QRectF> laidRects(const GatherPlan::RowsInput& in, const GatherPlan::RowsPlan& plan)
{
    std::vector<QRectF> rects;
    for (size_t k = 0; k < plan.places.size(); ++k)
        rects.emplace_back(plan.places[k], in.pieces[k]);
    return rects;
}

// Each piece lies off the grid, the reference picture and the panel, where a
// drag may take it.
void checkClearOfTheBoard(const GatherPlan::RowsInput& in, const QSizeF& screen,
                          const std::vector<QRectF>& rects)
{
    // The drag rules see the panel as a band 255 twips high that starts at kPanelLeft and the
    // label's top.
    const DragRules::Scene scene{screen, in.reference, in.panelVisible,
                                 QRectF(kPanelLeft, in.panelTop, kPanelWidth, 255)};
    for (const QRectF& r : rects) {
        const QString where = QStringLiteral("piece at (%1, %2)").arg(r.left()).arg(r.top());
        QVERIFY2(!r.intersects(in.grid), qPrintable(where + " on the grid"));
        QVERIFY2(!r.intersects(in.reference), qPrintable(where + " on the picture"));
        // The check counts any piece left of the panel's right edge that reaches below its top, so
        // a piece lying under the panel fails as well as one on it.
        QVERIFY2(!(in.panelVisible && r.left() < in.panelRight && r.bottom() > in.panelTop),
                 qPrintable(where + " in or under the panel"));
        // The piece's top-left and size must draw no refusal, so a drag could really have left it
        // there.
        QVERIFY2(DragRules::refusal(r.left(), r.top(), r.size(), scene) == DragRules::Refusal::None,
                 qPrintable(where + " where no drag could take it"));
    }
}

// Turns a braced list into a vector, so a data row can stream it as one std::vector<QRgb> cell.
std::vector<QRgb> rgbs(std::initializer_list<QRgb> list)
{
    return list;
}

} // namespace

// These registrations let Board and Family serve as data columns that QFETCH can read.
Q_DECLARE_METATYPE(Board)
Q_DECLARE_METATYPE(ColourOrder::Family)

class GatherCoreTest : public QObject {
    Q_OBJECT

  private slots:
    void rowsKeepEveryPieceInSight_data();
    void rowsKeepEveryPieceInSight();
    void windowSmallerThanTheBoard();
    void rowsOfNothing();
    void cascadeBound_data();
    void cascadeBound();

    void colourFamilies_data();
    void colourFamilies();
    void coloursSorted_data();
    void coloursSorted();
    void onBorder_data();
    void onBorder();
    void layOrder_data();
    void layOrder();
};

// Each row gives a board, the number of loose pieces, how often a piece is turned, whether every
// piece must stay wholly uncovered, and the least share each piece must show.
void GatherCoreTest::rowsKeepEveryPieceInSight_data()
{
    QTest::addColumn<Board>("board");
    QTest::addColumn<int>("loose");
    QTest::addColumn<int>("turnedEach"); // every n-th piece turned a quarter (0: none)
    QTest::addColumn<bool>("allWhole");
    QTest::addColumn<double>("inSight"); // the least share of each piece

    const QSizeF hd = pixels(1920, 1080), wuxga = pixels(1920, 1200), xga = pixels(1024, 768);
    // Maximized under a title bar and the menu bar.
    const QSizeF hdWindow = pixels(1920, 1010), wuxgaWindow = pixels(1920, 1130),
                 xgaWindow = pixels(1024, 710);
    // Picture sizes are given in pixels and turned into twips like the screens; fitReference then
    // brings them within the screen's maxima.
    const QSizeF photo = pixels(6000, 4000), portrait = pixels(3000, 4500),
                 panorama = pixels(40000, 2500), small = pixels(640, 480);

    // Only the taller 1920 x 1200 screen at the fit leaves room for rows in which no piece covers
    // another, so allWhole is true.
    QTest::newRow("1920 x 1200, 27 x 37, 999 loose")
        << Board{wuxga, wuxgaWindow, photo, 27, 37, 0} << 999 << 2 << true << kThird;
    QTest::newRow("1920 x 1200, 27 x 37, 999 upright")
        << Board{wuxga, wuxgaWindow, photo, 27, 37, 0} << 999 << 0 << true << kThird;
    QTest::newRow("1920 x 1200, 27 x 37, 500 loose")
        << Board{wuxga, wuxgaWindow, photo, 27, 37, 0} << 500 << 3 << true << kThird;
    // The shorter 1080 screen forces rows to overlap, so only a third of each piece has to show.
    QTest::newRow("1920 x 1080, 27 x 37, 999 loose")
        << Board{hd, hdWindow, photo, 27, 37, 0} << 999 << 2 << false << kThird;
    QTest::newRow("1920 x 1200, two steps enlarged")
        << Board{wuxga, wuxgaWindow, photo, 27, 37, -2} << 999 << 2 << false << kThird;
    QTest::newRow("1920 x 1080, two steps enlarged")
        << Board{hd, hdWindow, photo, 27, 37, -2} << 999 << 2 << false << kThird;
    // So large a grid leaves room for too few rows to show a third of each
    // piece: the rows overlap further, and evenly still.
    QTest::newRow("1920 x 1080, five steps enlarged")
        << Board{hd, hdWindow, photo, 27, 37, -5} << 999 << 2 << false << kThird / 2;
    // Reduced: the picture grows by two steps and the grid area shrinks.
    QTest::newRow("1920 x 1200, two steps reduced")
        << Board{wuxga, wuxgaWindow, photo, 27, 37, 2} << 999 << 2 << false << kThird;
    QTest::newRow("1920 x 1080, portrait photo")
        << Board{hd, hdWindow, portrait, 37, 27, 0} << 999 << 2 << false << kThird;
    // A very wide picture gives a short grid with 200 columns and leaves a tall free space below
    // it.
    QTest::newRow("1920 x 1080, panorama 4 x 200")
        << Board{hd, hdWindow, panorama, 4, 200, 0} << 800 << 2 << false << kThird;
    QTest::newRow("1024 x 768, 10 x 10, 100 loose")
        << Board{xga, xgaWindow, small, 10, 10, 0} << 100 << 2 << false << kThird;
    // The same 999 pieces on the small screen, with the small picture fitted at its natural size.
    QTest::newRow("1024 x 768, 27 x 37, 999 loose")
        << Board{xga, xgaWindow, small, 27, 37, 0} << 999 << 2 << false << kThird;
    QTest::newRow("1024 x 768, 27 x 37, three steps enlarged")
        << Board{xga, xgaWindow, small, 27, 37, -3} << 999 << 2 << false << kThird;
}

void GatherCoreTest::rowsKeepEveryPieceInSight()
{
    QFETCH(Board, board);
    QFETCH(int, loose);
    QFETCH(int, turnedEach);
    QFETCH(bool, allWhole);
    QFETCH(double, inSight);
    const GatherPlan::RowsInput in = inputFor(board, loose, turnedEach);
    const GatherPlan::RowsPlan plan = GatherPlan::rows(in);
    // Every loose piece gets a place, and none is dropped.
    QCOMPARE(plan.places.size(), size_t(loose));
    const std::vector<QRectF> rects = laidRects(in, plan);

    // Each rectangle must lie within the client area, from (0, 0) to the window's width and
    // height.
    for (const QRectF& r : rects)
        QVERIFY2(
            r.left() >= 0 && r.top() >= 0 && r.right() <= in.window.width() &&
                r.bottom() <= in.window.height(),
            qPrintable(
                QStringLiteral("piece at (%1, %2) outside the window").arg(r.left()).arg(r.top())));
    checkClearOfTheBoard(in, board.screen, rects);

    // Laid in order, later pieces above earlier ones: each shows a third of
    // itself at least.
    double least = 1;
    int whole = 0;
    for (size_t i = 0; i < rects.size(); ++i) {
        // share takes later pieces as lying on top, which matches laying order.
        const double seen = InSight::share(rects, i);
        least = std::min(least, seen);
        // The margin of 1e-9 absorbs rounding in the summed cell areas.
        whole += seen > 1 - 1e-9 ? 1 : 0;
    }
    QVERIFY2(least >= inSight - 1e-9, qPrintable(QStringLiteral("a piece shows %1").arg(least)));
    if (allWhole) QCOMPARE(whole, loose);

    // Row after row, evenly: each row's pieces share its top and go left to
    // right; rows lie whole pitches apart.
    QVERIFY(plan.rowPitch > 0);
    // rowStarts holds the index of each row's first piece, so the first is 0, and the last row
    // runs to the end of the rectangles.
    QCOMPARE(plan.rowStarts.front(), 0);
    for (size_t row = 0; row < plan.rowStarts.size(); ++row) {
        const size_t begin = size_t(plan.rowStarts[row]);
        const size_t end =
            row + 1 < plan.rowStarts.size() ? size_t(plan.rowStarts[row + 1]) : rects.size();
        // No row may be empty, so the starts must rise strictly.
        QVERIFY(begin < end);
        for (size_t k = begin + 1; k < end; ++k) {
            QCOMPARE(plan.places[k].y(), plan.places[begin].y());
            // Apart, so that each piece's edges show, while a third shows.
            const double prevRight = plan.places[k - 1].x() + in.pieces[k - 1].width();
            // When a third must show, each piece starts right of the previous piece's right edge.
            // When less must show, pieces may overlap but must still move right.
            QVERIFY(plan.places[k].x() > (inSight < kThird ? plan.places[k - 1].x() : prevRight));
        }
        if (row == 0) continue;
        // Rows lie a whole number of pitches apart and at least one pitch. Example: rows 2.0
        // pitches apart pass, and rows 1.5 pitches apart fail.
        const double steps =
            (plan.places[begin].y() - plan.places[size_t(plan.rowStarts[row - 1])].y()) /
            plan.rowPitch;
        QVERIFY(steps > 0.5 && std::abs(steps - std::round(steps)) < 1e-6);
    }
}

void GatherCoreTest::windowSmallerThanTheBoard()
{
    // A window left smaller than the grid beside the picture: no free space
    // in it. The pieces still lie each in a place of its own, clear of the
    // board, in a row below it.
    const Board board{pixels(1920, 1200), pixels(800, 600), pixels(6000, 4000), 27, 37, 0};
    // Half the pieces are turned, so both sides of a cell must fit in the row below.
    const GatherPlan::RowsInput in = inputFor(board, 999, 2);
    const GatherPlan::RowsPlan plan = GatherPlan::rows(in);
    QCOMPARE(plan.places.size(), size_t(999));
    const std::vector<QRectF> rects = laidRects(in, plan);
    checkClearOfTheBoard(in, board.screen, rects);
    // Every piece starts at or below the grid's bottom, the only free band left.
    for (const QRectF& r : rects)
        QVERIFY(r.top() >= in.grid.bottom());
}

// With no loose pieces the plan has no places and no rows.
void GatherCoreTest::rowsOfNothing()
{
    GatherPlan::RowsInput in =
        inputFor(Board{pixels(1024, 768), pixels(1024, 710), pixels(640, 480), 10, 10, 0}, 0, 0);
    const GatherPlan::RowsPlan plan = GatherPlan::rows(in);
    QVERIFY(plan.places.empty() && plan.rowStarts.empty());
}

void GatherCoreTest::cascadeBound_data()
{
    QTest::addColumn<int>("count");
    QTest::addColumn<bool>("beyond");
    // The bound lies between 99 and 100 pieces.
    QTest::newRow("4") << 4 << false;
    QTest::newRow("99") << 99 << false;
    QTest::newRow("100") << 100 << true;
    QTest::newRow("999") << 999 << true;
}

void GatherCoreTest::cascadeBound()
{
    QFETCH(int, count);
    QFETCH(bool, beyond);
    // One bound decides both whether pieces are laid in rows and whether loose pieces are kept on
    // top, so the two must agree at every count.
    QCOMPARE(GatherPlan::laysRows(count), beyond);
    QCOMPARE(GatherPlan::keepsLoosePiecesOnTop(count), beyond);
}

// Each colour is given with its family and, for Hue, the named hue. Every other family reports hue
// 0.
void GatherCoreTest::colourFamilies_data()
{
    using F = ColourOrder::Family;
    QTest::addColumn<QRgb>("colour");
    QTest::addColumn<ColourOrder::Family>("family");
    QTest::addColumn<int>("hue");
    QTest::newRow("red") << qRgb(255, 0, 0) << F::Hue << int(ColourOrder::Red);
    QTest::newRow("crimson, near 360 degrees")
        << qRgb(255, 0, 60) << F::Hue << int(ColourOrder::Red);
    QTest::newRow("orange") << qRgb(255, 128, 0) << F::Hue << int(ColourOrder::Orange);
    QTest::newRow("beige") << qRgb(200, 170, 120) << F::Hue << int(ColourOrder::Orange);
    QTest::newRow("yellow") << qRgb(255, 255, 0) << F::Hue << int(ColourOrder::Yellow);
    QTest::newRow("chartreuse") << qRgb(128, 255, 0) << F::Hue << int(ColourOrder::Chartreuse);
    QTest::newRow("green") << qRgb(0, 255, 0) << F::Hue << int(ColourOrder::Green);
    QTest::newRow("dark green") << qRgb(20, 90, 30) << F::Hue << int(ColourOrder::Green);
    QTest::newRow("spring green") << qRgb(0, 255, 128) << F::Hue << int(ColourOrder::SpringGreen);
    QTest::newRow("cyan") << qRgb(0, 255, 255) << F::Hue << int(ColourOrder::Cyan);
    QTest::newRow("azure") << qRgb(0, 128, 255) << F::Hue << int(ColourOrder::Azure);
    QTest::newRow("sky") << qRgb(120, 170, 230) << F::Hue << int(ColourOrder::Azure);
    QTest::newRow("blue") << qRgb(0, 0, 255) << F::Hue << int(ColourOrder::Blue);
    QTest::newRow("violet") << qRgb(128, 0, 255) << F::Hue << int(ColourOrder::Violet);
    QTest::newRow("magenta") << qRgb(255, 0, 255) << F::Hue << int(ColourOrder::Magenta);
    QTest::newRow("rose") << qRgb(255, 0, 128) << F::Hue << int(ColourOrder::Rose);
    QTest::newRow("black") << qRgb(0, 0, 0) << F::NearBlack << 0;
    QTest::newRow("very dark red") << qRgb(40, 8, 8) << F::NearBlack << 0;
    QTest::newRow("dark grey") << qRgb(60, 52, 55) << F::Grey << 0;
    QTest::newRow("mid grey") << qRgb(128, 128, 128) << F::Grey << 0;
    QTest::newRow("greenish grey") << qRgb(100, 115, 105) << F::Grey << 0;
    QTest::newRow("light warm grey") << qRgb(210, 190, 185) << F::Grey << 0;
    QTest::newRow("white") << qRgb(255, 255, 255) << F::NearWhite << 0;
    QTest::newRow("pale pink") << qRgb(252, 224, 228) << F::NearWhite << 0;
    // Close to pale pink, yet it stays in the Hue family as red.
    QTest::newRow("faint pink is still a colour")
        << qRgb(255, 200, 210) << F::Hue << int(ColourOrder::Red);
}

void GatherCoreTest::colourFamilies()
{
    QFETCH(QRgb, colour);
    QFETCH(ColourOrder::Family, family);
    QFETCH(int, hue);
    const ColourOrder::Key key = ColourOrder::key(qRed(colour), qGreen(colour), qBlue(colour));
    QCOMPARE(int(key.family), int(family));
    QCOMPARE(key.hue, hue);
    // Lightness is (max + min) / 510, running from 0 to 1. Example: mid grey 128 gives 256 / 510.
    QCOMPARE(key.lightness, (std::max({qRed(colour), qGreen(colour), qBlue(colour)}) +
                             std::min({qRed(colour), qGreen(colour), qBlue(colour)})) /
                                510.0);
}

void GatherCoreTest::coloursSorted_data()
{
    QTest::addColumn<std::vector<QRgb>>("colours");
    QTest::addColumn<std::vector<QRgb>>("sorted");
    const QRgb darkRed = qRgb(150, 0, 0), red = qRgb(255, 0, 0), pink = qRgb(255, 120, 120),
               orange = qRgb(255, 140, 0), yellow = qRgb(240, 230, 20), green = qRgb(0, 160, 0),
               blue = qRgb(0, 0, 200), navy = qRgb(0, 0, 90), black = qRgb(10, 10, 10),
               nearBlack = qRgb(40, 40, 40), grey = qRgb(128, 128, 128),
               silver = qRgb(190, 190, 190), white = qRgb(250, 250, 250);
    // Hues sort in spectrum order: red, orange, yellow, green, blue.
    QTest::newRow("a spectrum, shuffled")
        << rgbs({blue, yellow, red, green, orange}) << rgbs({red, orange, yellow, green, blue});
    // Within one hue, darker comes first: dark red, red, pink, and navy before blue.
    QTest::newRow("dark to light within a hue")
        << rgbs({pink, darkRed, red, blue, navy}) << rgbs({darkRed, red, pink, navy, blue});
    // Colours without a hue come after all hues, ordered from near black to near white.
    QTest::newRow("blacks, greys and whites after the hues, dark to light")
        << rgbs({white, grey, black, green, silver, nearBlack, red})
        << rgbs({red, green, black, nearBlack, grey, silver, white});
}

void GatherCoreTest::coloursSorted()
{
    QFETCH(std::vector<QRgb>, colours);
    QFETCH(std::vector<QRgb>, sorted);
    // std::sort needs before to be a strict weak ordering over these keys.
    auto keyOf = [](QRgb c) { return ColourOrder::key(qRed(c), qGreen(c), qBlue(c)); };
    std::sort(colours.begin(), colours.end(),
              [&](QRgb a, QRgb b) { return ColourOrder::before(keyOf(a), keyOf(b)); });
    QCOMPARE(colours, sorted);
    // A piece that shows its back comes after every colour.
    for (QRgb c : sorted)
        QVERIFY(ColourOrder::before(keyOf(c), ColourOrder::backKey()));
}

// Indices run row by row across `columns`. "inside" lists those in neither the first or last row
// nor the first or last column. Example: on 3 x 4, pieces 5 and 6 sit in row 1, columns 1 and 2.
void GatherCoreTest::onBorder_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QList<int>>("inside"); // the pieces off the border
    QTest::newRow("3 x 4") << 3 << 4 << QList<int>{5, 6};
    QTest::newRow("4 x 3") << 4 << 3 << QList<int>{4, 7};
    // With only two rows, every piece lies in the first or last row.
    QTest::newRow("2 x 5: all on the border") << 2 << 5 << QList<int>{};
    QTest::newRow("5 x 5") << 5 << 5 << QList<int>{6, 7, 8, 11, 12, 13, 16, 17, 18};
}

void GatherCoreTest::onBorder()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QList<int>, inside);
    QList<int> actual;
    // Indices are gathered in rising order, matching the expected list.
    for (int i = 0; i < rows * columns; ++i)
        if (!GatherPlan::onBorder(i, rows, columns)) actual << i;
    QCOMPARE(actual, inside);
}

void GatherCoreTest::layOrder_data()
{
    // A 3 x 4 board: pieces 5 and 6 lie inside, the others on the border.
    QTest::addColumn<std::vector<int>>("drawn");
    QTest::addColumn<bool>("borderFirst");
    QTest::addColumn<bool>("byColour");
    QTest::addColumn<std::vector<int>>("laid");
    // Piece colours: 0 blue, 3 red, 5 green, 6 red, 8 grey, 11 dark red.
    const std::vector<int> drawn{6, 8, 3, 5, 0, 11};
    QTest::newRow("as drawn") << drawn << false << false << drawn;
    // Border pieces 8, 3, 0 and 11 keep their drawn order, and then come the inside pieces 6 and
    // 5.
    QTest::newRow("border first, drawn order kept")
        << drawn << true << false << std::vector<int>{8, 3, 0, 11, 6, 5};
    // Dark red 11 is darkest in the red hue and comes first. Reds 6 and 3 follow in drawn order,
    // then green 5 and blue 0, and grey 8 comes last as it has no hue.
    QTest::newRow("by colour, equal colours as drawn")
        << drawn << false << true << std::vector<int>{11, 6, 3, 5, 0, 8};
    QTest::newRow("border first, each part by colour")
        << drawn << true << true << std::vector<int>{11, 3, 0, 8, 6, 5};
}

void GatherCoreTest::layOrder()
{
    QFETCH(std::vector<int>, drawn);
    QFETCH(bool, borderFirst);
    QFETCH(bool, byColour);
    QFETCH(std::vector<int>, laid);
    // An empty border list lays pieces without a border split, and an empty colour list lays them
    // without a colour sort.
    std::vector<bool> border;
    if (borderFirst)
        for (int i = 0; i < 12; ++i)
            border.push_back(GatherPlan::onBorder(i, 3, 4));
    std::vector<ColourOrder::Key> colours;
    if (byColour) {
        // Undrawn pieces get the back key, so that only the six drawn pieces carry colours.
        colours.assign(12, ColourOrder::backKey());
        colours[0] = ColourOrder::key(0, 0, 220);
        colours[3] = colours[6] = ColourOrder::key(230, 10, 10);
        colours[5] = ColourOrder::key(0, 180, 0);
        colours[8] = ColourOrder::key(120, 120, 120);
        colours[11] = ColourOrder::key(120, 0, 0);
    }
    QCOMPARE(GatherPlan::layOrder(drawn, border, colours), laid);
}

// Runs without a GUI application object, so the test needs no display.
QTEST_GUILESS_MAIN(GatherCoreTest)
#include "test_gather_core.moc"
