// Gathering many pieces, played on the main window: the rows in the window's
// free space, the orders of colour and of border pieces, and how pieces stack
// on boards of more than 99 pieces.
#include "GameFixture.h"
#include "InSight.h"

#include "platform/Twips.h"
#include "rules/ColourOrder.h"
#include "rules/GatherPlan.h"

#include <QAction>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>
#include <set>

namespace {

// 27 x 37 gives 999 pieces, well above the 99-piece limit where gathering switches from the
// cascade to rows.
constexpr int kBigRows = 27, kBigColumns = 37, kBigCount = kBigRows * kBigColumns;

// The piece views from the lowest to the highest.
std::vector<int> stacking(GameFixture& g)
{
    std::vector<int> order;
    for (QObject* child : g.c().board->children()) {
        const QString name = child->objectName();
        // Only views named "ImA(n)" are pieces; grid lines and other children are skipped.
        if (!name.startsWith(QStringLiteral("ImA("))) continue;
        // A removed view lingers until the event loop deletes it.
        const int index = name.mid(4, name.size() - 5).toInt();
        // Comparing with g.piece(index) drops views that were removed but not yet deleted.
        if (index != 999 && g.piece(index) == child) order.push_back(index);
    }
    return order;
}

// Where a view lies among its siblings, the lowest at 0.
int stackPlace(GameFixture& g, const QObject* view)
{
    // The order of the board's children is taken as the stacking order, as stacking() also
    // assumes.
    return int(g.c().board->children().indexOf(const_cast<QObject*>(view)));
}

QRectF rectOf(const ImageView* v)
{
    return {v->left(), v->top(), v->width(), v->height()};
}

// Records the order in which a gathering lays the pieces: at each pause for
// pending events, the pieces that appeared since the last one, left to right.
class LayWatch {
  public:
    explicit LayWatch(GameFixture& g) : g_(g)
    {
        // The hook is set again on each call, so it fires at every pause rather than only the
        // first.
        next_ = [this] {
            collect();
            ++pauses;
            g_.services.onPendingEvents = next_;
        };
        g_.services.onPendingEvents = next_;
    }
    // After the gathering: the last pieces laid, and the whole order.
    std::vector<int> finish()
    {
        // The hook is cleared before the last collect so that no later pause adds pieces.
        g_.services.onPendingEvents = nullptr;
        collect();
        return laid;
    }
    int pauses = 0;
    std::vector<int> laid;

  private:
    void collect()
    {
        std::vector<int> fresh;
        // Fixed pieces, hidden ones still waiting and pieces already recorded are left out.
        for (int i = 0; i < g_.s().pieceCount; ++i)
            if (!g_.s().piecePlaced[i] && g_.piece(i)->visible() && !seen_.count(i))
                fresh.push_back(i);
        // Sorting by top, then left, reads each batch row by row, left to right.
        std::sort(fresh.begin(), fresh.end(), [this](int a, int b) {
            return std::make_pair(g_.piece(a)->top(), g_.piece(a)->left()) <
                   std::make_pair(g_.piece(b)->top(), g_.piece(b)->left());
        });
        for (int i : fresh) {
            seen_.insert(i);
            laid.push_back(i);
        }
    }
    GameFixture& g_;
    std::function<void()> next_;
    std::set<int> seen_;
};

// Runs one gathering from the button and returns the lay order; pauses, if asked for, receives how
// many pending-event pauses occurred.
std::vector<int> gatherWatched(GameFixture& g, int* pauses = nullptr)
{
    LayWatch watch(g);
    g.click(g.c().gatherButton);
    const std::vector<int> laid = watch.finish();
    if (pauses) *pauses = watch.pauses;
    return laid;
}

ColourOrder::Key colourShown(GameFixture& g, int piece)
{
    // Orientation codes 4 and up show the back unless the transparent item is ticked, so such
    // pieces sort by the back's key.
    if (g.s().pieceOrientation[piece] >= 4 && !g.c().transparentItem->isChecked())
        return ColourOrder::backKey();
    const QColor c = TestPictures::cellColour(piece);
    return ColourOrder::key(c.red(), c.green(), c.blue());
}

void checkColourOrder(GameFixture& g, const std::vector<int>& laid)
{
    // Equal keys may follow each other; only a key strictly before its predecessor fails.
    for (size_t k = 1; k < laid.size(); ++k)
        QVERIFY2(
            !ColourOrder::before(colourShown(g, laid[k]), colourShown(g, laid[k - 1])),
            qPrintable(QStringLiteral("piece %1 laid after %2").arg(laid[k]).arg(laid[k - 1])));
}

// Drags one piece home in every n-th cell: the board has fixed pieces.
void fixEvery(GameFixture& g, int n)
{
    // Fixes pieces 0, n, 2n and so on; on the 999-piece board with n = 50 that is the 20 pieces 0
    // to 950.
    for (int i = 0; i < g.s().pieceCount; i += n)
        g.drag(i, g.home(i));
}

// Every loose piece lies in the window's free space, above every fixed one,
// with a third of itself in sight.
void checkRows(GameFixture& g)
{
    const Controls& c = g.c();
    const GameState& s = g.s();
    // Bounds used below: the window's board area, the grid, the reference picture and the
    // rows-and-columns panel.
    const QSizeF window = windowBoardTwips(c);
    const QRectF grid(s.gridLeft, s.gridTop, s.columns() * s.cellWidth, s.rows() * s.cellHeight);
    const QRectF reference = rectOf(c.referencePicture);
    const QRectF panel = Twips::placed(c.rowsColumnsLabel);
    // Sentinels: -1 below any stack place, 1 << 30 above any.
    int highestFixed = -1, lowestLoose = 1 << 30;
    for (int i = 0; i < s.pieceCount; ++i) {
        const ImageView* v = g.piece(i);
        QVERIFY(v->visible());
        if (s.piecePlaced[i]) {
            // A resumed board deals in single precision.
            QVERIFY(std::abs(v->left() - g.home(i).x()) < 0.01 &&
                    std::abs(v->top() - g.home(i).y()) < 0.01);
            highestFixed = std::max(highestFixed, stackPlace(g, v));
            continue;
        }
        lowestLoose = std::min(lowestLoose, stackPlace(g, v));
        const QRectF r = rectOf(v);
        const QString where =
            QStringLiteral("piece %1 at (%2, %3)").arg(i).arg(r.left()).arg(r.top());
        // Each loose piece lies wholly inside the window's board area.
        QVERIFY2(r.left() >= 0 && r.top() >= 0 && r.right() <= window.width() &&
                     r.bottom() <= window.height(),
                 qPrintable(where + " outside the window"));
        QVERIFY2(!r.intersects(grid), qPrintable(where + " on the grid"));
        QVERIFY2(!r.intersects(reference), qPrintable(where + " on the picture"));
        // With the panel shown, a loose piece must lie right of it or wholly above it.
        QVERIFY2(c.rowsColumnsLabel->isHidden() || r.left() >= panel.right() ||
                     r.bottom() <= panel.top(),
                 qPrintable(where + " in or under the panel"));
    }
    // Every fixed piece lies lower in the stack than every loose one.
    QVERIFY(highestFixed < lowestLoose);
    std::vector<QRectF> stacked;
    std::vector<int> order = stacking(g);
    for (int i : order)
        stacked.push_back(rectOf(g.piece(i)));
    // Loose pieces are judged by how much of them the views above them leave in sight; 1e-9 allows
    // for rounding.
    for (size_t k = 0; k < order.size(); ++k)
        if (!s.piecePlaced[order[k]])
            QVERIFY2(InSight::share(stacked, k) >= 1.0 / 3 - 1e-9,
                     qPrintable(QStringLiteral("piece %1 hidden").arg(order[k])));
}

// A grid of cells of 24 x 16 pixels: the pieces are not square, so turned
// ones stand taller than upright ones.
void bigBoard(GameFixture& g, int arrangement, int rows = kBigRows, int columns = kBigColumns)
{
    // Draws spread over [0, 1): every orientation code is dealt.
    g.services.randoms.clear();
    // Fractional parts of successive multiples of this constant never repeat and spread evenly
    // over [0, 1).
    for (int i = 1; i <= 997; ++i)
        g.services.randoms.push_back(std::fmod(i * 0.6180339887498949, 1.0));
    // Cells of 24 x 16 pixels; arrangement picks how pieces are dealt, as in the data rows.
    g.dealt(rows, columns, arrangement, 24, 16);
}

} // namespace

class TestGather : public QObject {
    Q_OBJECT
  private slots:
    void actionsMenuOffersTheOrders();
    void rowsOnABigBoard_data();
    void rowsOnABigBoard();
    void cascadeUpTo99LoosePieces_data();
    void cascadeUpTo99LoosePieces();
    void rowsInterruptedByOtherCommands_data();
    void rowsInterruptedByOtherCommands();
    void byColour_data();
    void byColour();
    void edgePiecesFirst_data();
    void edgePiecesFirst();
    void snappedPieceStacking_data();
    void snappedPieceStacking();
    void draggedPieceStacking_data();
    void draggedPieceStacking();
};

void TestGather::actionsMenuOffersTheOrders()
{
    GameFixture g;
    QStringList items;
    // Object names are read in menu order so that the adjacency of the three items can be checked.
    for (QAction* a : g.form->findChild<QMenu*>(QStringLiteral("mAzio"))->actions())
        items << a->objectName();
    const qsizetype gather = items.indexOf(QStringLiteral("mRaccogli"));
    // The gather item is followed directly by the colour and edge items.
    QCOMPARE(items.mid(gather, 3), (QStringList{"mRaccogli", "mColore", "mBordi"}));
    for (const char* name : {"mColore", "mBordi"}) {
        QAction* a = g.item(name);
        QVERIFY(a->isCheckable() && !a->isChecked() && a->isEnabled());
    }
    QCOMPARE(g.c().gatherByColourItem->text(), QStringLiteral("Gather by &Colour"));
    QCOMPARE(g.c().edgePiecesFirstItem->text(), QStringLiteral("&Edge Pieces First"));

    // Ticked, they stay so through clearing and a new game, and the saved
    // game knows nothing of them.
    g.trigger("mColore");
    g.trigger("mBordi");
    const QString saved = g.savedHalfDone();
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The saved game has the same six CRLF-ended lines whatever the two items' state.
    QCOMPARE(file.readAll().count("\r\n"), 6);
    g.click(g.c().clearButton);
    g.dealt(2, 3, 1);
    // The ticks survive both the clear and the new deal.
    QVERIFY(g.c().gatherByColourItem->isChecked() && g.c().edgePiecesFirstItem->isChecked());
}

void TestGather::rowsOnABigBoard_data()
{
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<bool>("resume");
    // Keys are typed after dealing; each row checks the rows of loose pieces after its own keys.
    QTest::newRow("gathered") << 1 << "r" << false;
    QTest::newRow("turned pieces gathered") << 3 << "r" << false;
    QTest::newRow("two steps enlarged") << 3 << "++" << false;
    QTest::newRow("one step reduced") << 1 << "-" << false;
    QTest::newRow("enlarged and reset") << 3 << "+0" << false;
    QTest::newRow("resumed") << 1 << "" << true;
}

void TestGather::rowsOnABigBoard()
{
    QFETCH(int, arrangement);
    QFETCH(QString, keys);
    QFETCH(bool, resume);
    GameFixture g;
    bigBoard(g, arrangement);
    fixEvery(g, 50);
    if (resume) {
        g.trigger("mSalva");
        // The save lies beside the picture, its name the picture path with ".tsl" appended.
        const QString saved = g.s().picturePath + ".tsl";
        g.click(g.c().clearButton);
        g.pick(saved);
        // The resumed board has all 999 pieces again.
        QCOMPARE(g.s().pieceCount, kBigCount);
    }
    for (QChar key : keys)
        g.type(key);
    checkRows(g);
}

void TestGather::cascadeUpTo99LoosePieces_data()
{
    QTest::addColumn<int>("fixed");
    QTest::addColumn<bool>("rows");
    // 100 loose pieces are gathered in rows; one fixed piece leaves 99, which cascade.
    QTest::newRow("100 loose: rows") << 0 << true;
    QTest::newRow("99 loose: the cascade") << 1 << false;
}

void TestGather::cascadeUpTo99LoosePieces()
{
    QFETCH(int, fixed);
    QFETCH(bool, rows);
    GameFixture g;
    g.dealt(10, 10, 1);
    for (int i = 0; i < fixed; ++i)
        g.drag(i, g.home(i));
    int pauses = 0;
    const std::vector<int> laid = gatherWatched(g, &pauses);
    // Every loose piece is laid, and no fixed one.
    QCOMPARE(laid.size(), size_t(100 - fixed));
    std::set<double> lefts, tops;
    for (int i : laid) {
        lefts.insert(g.piece(i)->left());
        tops.insert(g.piece(i)->top());
    }
    if (rows) {
        checkRows(g);
        // Rows lay many pieces per pause: fewer than 20 pauses, and for 100 pieces fewer than 20
        // distinct tops.
        QVERIFY(pauses < 20);
        QVERIFY(tops.size() < laid.size() / 5);
    } else {
        // One piece after each pause, each a step right of the one before,
        // the highest loose piece last; each later one above the earlier.
        QCOMPARE(pauses, 99);
        QCOMPARE(lefts.size(), size_t(99));
        // Piece 0 is fixed, so the cascade ends with piece 99.
        QCOMPARE(laid.back(), 99);
        for (size_t k = 1; k < laid.size(); ++k) {
            QVERIFY(g.piece(laid[k])->left() > g.piece(laid[k - 1])->left());
            // Each later cascade piece is stacked above the one before.
            QVERIFY(stackPlace(g, g.piece(laid[k])) > stackPlace(g, g.piece(laid[k - 1])));
        }
    }
}

void TestGather::rowsInterruptedByOtherCommands_data()
{
    QTest::addColumn<QString>("interruption");
    QTest::newRow("clear") << "clear";
    QTest::newRow("zoom") << "zoom";
    QTest::newRow("gather again") << "gather";
    QTest::newRow("drag a laid piece") << "drag";
}

void TestGather::rowsInterruptedByOtherCommands()
{
    QFETCH(QString, interruption);
    GameFixture g;
    bigBoard(g, 1, 10, 12);
    int pause = 0;
    // The handler sets itself again until the second pause, then interrupts the gathering from
    // inside it.
    std::function<void()> act = [&] {
        // The second pause: one row lies laid, the others wait hidden.
        if (++pause < 2) {
            g.services.onPendingEvents = act;
            return;
        }
        if (interruption == "clear") g.click(g.c().clearButton);
        if (interruption == "zoom") g.type('+');
        if (interruption == "gather") g.click(g.c().gatherButton);
        if (interruption == "drag") {
            // Drags the first visible piece home, which must snap it in place.
            for (int i = 0; i < g.s().pieceCount; ++i)
                if (g.piece(i)->visible()) {
                    g.drag(i, g.home(i));
                    QVERIFY(g.s().piecePlaced[i]);
                    break;
                }
        }
    };
    g.services.onPendingEvents = act;
    g.click(g.c().gatherButton);
    // The gathering must have paused at least twice for the interruption to have run.
    QVERIFY(pause >= 2);
    if (interruption == "clear") {
        // After clearing, one piece view is left.
        QCOMPARE(g.c().pieceViews->count(), 1);
        return;
    }
    checkRows(g);
}

void TestGather::byColour_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("arrangement");
    // Arrangements 3 and 4 deal pieces with other orientations, so backs or mirrored faces take
    // part in the order.
    QTest::newRow("rows") << kBigRows << kBigColumns << 1;
    QTest::newRow("rows, backs last") << kBigRows << kBigColumns << 3;
    QTest::newRow("rows, turned over and mirrored") << kBigRows << kBigColumns << 4;
    QTest::newRow("cascade") << 4 << 6 << 1;
    QTest::newRow("cascade, backs last") << 4 << 6 << 3;
}

void TestGather::byColour()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, arrangement);
    GameFixture g;
    g.trigger("mColore");
    bigBoard(g, arrangement, rows, columns);
    const std::vector<int> laid = gatherWatched(g);
    // Every piece is laid once.
    QCOMPARE(laid.size(), size_t(rows * columns));
    checkColourOrder(g, laid);
    // The colours of the board's cells run through many families; gathered
    // again, the order is the same for them.
    std::set<int> hues;
    for (int i : laid)
        hues.insert(colourShown(g, i).hue);
    // More than three hues show the order was tested across several colour families.
    QVERIFY(hues.size() > 3);
    g.type('+');
    // Rows are checked only on the big board; the 24-piece cascade has no rows to check.
    if (rows * columns > 99) checkRows(g);
}

void TestGather::edgePiecesFirst_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("byColour");
    QTest::newRow("rows") << kBigRows << kBigColumns << false;
    QTest::newRow("rows, by colour") << kBigRows << kBigColumns << true;
    QTest::newRow("cascade") << 5 << 6 << false;
    QTest::newRow("cascade, by colour") << 5 << 6 << true;
}

void TestGather::edgePiecesFirst()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(bool, byColour);
    GameFixture g;
    g.trigger("mBordi");
    if (byColour) g.trigger("mColore");
    bigBoard(g, 1, rows, columns);
    const std::vector<int> laid = gatherWatched(g);
    // Border cells: 2 * (27 + 37) - 4 = 124 on the big board, 2 * (5 + 6) - 4 = 18 on the small
    // one.
    const int border = 2 * (rows + columns) - 4;
    QCOMPARE(laid.size(), size_t(rows * columns));
    for (int k = 0; k < rows * columns; ++k)
        QVERIFY2(GatherPlan::onBorder(laid[k], rows, columns) == (k < border),
                 qPrintable(QStringLiteral("piece %1 laid %2th").arg(laid[k]).arg(k + 1)));
    if (byColour) {
        // The colour order holds within the border group and within the rest, not across the two.
        checkColourOrder(g, std::vector<int>(laid.begin(), laid.begin() + border));
        checkColourOrder(g, std::vector<int>(laid.begin() + border, laid.end()));
    }
}

void TestGather::snappedPieceStacking_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<bool>("beneathLoose");
    // At 99 pieces snapping leaves the stacking as dealt; at 100 the snapped piece goes beneath
    // every loose one.
    QTest::newRow("99 pieces: as dealt") << 9 << 11 << false;
    QTest::newRow("100 pieces: beneath every loose piece") << 10 << 10 << true;
}

void TestGather::snappedPieceStacking()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(bool, beneathLoose);
    GameFixture g;
    g.dealt(rows, columns, 1);
    // Before any gathering every home cell holds a dealt piece: find one
    // whose home holds a lower-numbered piece, dealt before it, under it.
    int snapping = -1, covered = -1;
    // pieceSlot[a] == b means piece a lies in piece b's home cell; the search stops at the first
    // such b.
    for (int b = 0; b < g.s().pieceCount && snapping < 0; ++b)
        for (int a = 0; a < b; ++a)
            if (g.s().pieceSlot[a] == b) {
                snapping = b;
                covered = a;
                break;
            }
    QVERIFY(snapping >= 0);
    const std::vector<int> before = stacking(g);
    g.drag(snapping, g.home(snapping));
    QVERIFY(g.s().piecePlaced[snapping]);
    const int snapped = stackPlace(g, g.piece(snapping));
    if (beneathLoose) {
        for (int i = 0; i < g.s().pieceCount; ++i)
            if (!g.s().piecePlaced[i]) QVERIFY(stackPlace(g, g.piece(i)) > snapped);
        // The covered piece, still loose, now lies above the snapped one.
        QVERIFY(stackPlace(g, g.piece(covered)) > snapped);
    } else {
        // The whole order is unchanged and the snapped piece stays above the one it covers.
        QCOMPARE(stacking(g), before);
        QVERIFY(snapped > stackPlace(g, g.piece(covered)));
    }
    // Above the grid lines either way.
    g.c().rowLines->forEach([&](int, LineView* line) { QVERIFY(stackPlace(g, line) < snapped); });
    g.c().columnLines->forEach(
        [&](int, LineView* line) { QVERIFY(stackPlace(g, line) < snapped); });
}

void TestGather::draggedPieceStacking_data()
{
    snappedPieceStacking_data();
}

void TestGather::draggedPieceStacking()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(bool, beneathLoose);
    GameFixture g;
    g.dealt(rows, columns, 1);
    const std::vector<int> before = stacking(g);
    // before.front() is the lowest piece view on the board.
    ImageView* lowest = g.piece(before.front());
    // Grabbing at the centre keeps the press within the piece.
    const QPointF grab(lowest->width() / 2, lowest->height() / 2);
    const QPointF start(lowest->left() + grab.x(), lowest->top() + grab.y());
    g.press(lowest, start, Qt::LeftButton);
    // The stacking is checked while the button is still held, mid-drag.
    g.moveTo(lowest, start + QPointF(300, 200));
    QVERIFY(!g.s().piecePlaced[before.front()]);
    if (beneathLoose) {
        // On 100 pieces the dragged piece rises to the top of the pieces, yet stays below the top
        // outline view.
        QCOMPARE(stacking(g).back(), before.front());
        QVERIFY(stackPlace(g, lowest) < stackPlace(g, g.c().outlineTop));
    } else {
        QCOMPARE(stacking(g), before);
    }
    // Releasing ends the drag begun above.
    g.release(lowest, start + QPointF(300, 200));
}

QTEST_MAIN(TestGather)
#include "test_gather.moc"
