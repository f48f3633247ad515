// The whole game from the keyboard, and the board as assistive technology
// sees it: boards finished without a pointer event, the focus and its ring,
// carrying and putting back, the keys refused where the arrangement refuses
// the gesture, the magnified board kept in view, and the pieces' names,
// states and announcements.
#include "GameFixture.h"

#include "app/BoardAccessible.h"
#include "board/BoardRoutines.h"
#include "pieces/PieceRoutines.h"
#include "platform/Announce.h"
#include "rules/Magnification.h"

#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <cmath>

namespace {

// A key as the player types it: to whichever control has the focus.
void press(GameFixture& g, Qt::Key key, Qt::KeyboardModifiers held = Qt::NoModifier)
{
    QWidget* focused = g.form->focusWidget();
    QTest::keyClick(focused ? focused : g.form.get(), key, held);
}

bool near(QPointF a, QPointF b)
{
    return std::abs(a.x() - b.x()) < 0.01 && std::abs(a.y() - b.y()) < 0.01;
}

// Counts every pointer event that reaches the application.
class PointerWatch : public QObject {
  public:
    PointerWatch() { qApp->installEventFilter(this); }
    ~PointerWatch() override { qApp->removeEventFilter(this); }
    int events = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonRelease:
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::Wheel: ++events; break;
        default: break;
        }
        return false;
    }
};

// A picture picked, a grid laid and the puzzle made with the keys: I, the
// boxes typed into, G and P.
void dealByKeys(GameFixture& g, int rows, int columns, int arrangement)
{
    g.setArrangement(arrangement);
    g.services.openAnswers.push_back(g.writePicture("board.bmp", rows, columns, 40, 40));
    g.type('i');
    for (auto [box, count] :
         {std::pair{g.c().rowsBox, rows}, std::pair{g.c().columnsBox, columns}}) {
        box->setFocus();
        box->selectAll();
        QTest::keyClicks(box, QString::number(count));
    }
    g.type('g');
    g.type('p');
}

// Each piece brought home as a player at the keyboard would: Home to the
// first loose piece, F and D to bring it upright, Space to pick it up, the
// arrows to its cell, Space to put it down. False when a piece does not go
// home.
bool finishByKeys(GameFixture& g)
{
    GameState& s = g.s();
    for (int round = 0; round < s.pieceCount && s.phase != Phase::Complete; ++round) {
        press(g, Qt::Key_Home);
        const int piece = s.focusedPiece;
        if (!s.hasPiece(piece) || s.isPlaced(piece)) return false;
        if (s.pieceOrientation[piece] >= 4) press(g, Qt::Key_F);
        for (int turn = 0; turn < 4 && s.pieceOrientation[piece] != 0; ++turn)
            press(g, Qt::Key_D);
        if (s.pieceOrientation[piece] != 0) return false;
        press(g, Qt::Key_Space);
        const QPointF home = g.home(piece);
        for (int step = 0; step < 40 && !near(s.piecePosition[piece], home); ++step) {
            const QPointF d = home - s.piecePosition[piece];
            press(g, std::abs(d.x()) >= 0.01 ? (d.x() > 0 ? Qt::Key_Right : Qt::Key_Left)
                                             : (d.y() > 0 ? Qt::Key_Down : Qt::Key_Up));
        }
        press(g, Qt::Key_Space);
        if (!s.isPlaced(piece)) return false;
    }
    return s.phase == Phase::Complete;
}

int focusedViews(GameFixture& g)
{
    int rings = 0;
    for (int i = 0; i < g.s().pieceCount; ++i)
        rings += g.piece(i)->marks() & ImageView::kFocused ? 1 : 0;
    return rings;
}

// What assistive technology was told, as the platform's bridge gets it.
struct Heard {
    QAccessible::Event type;
    QObject* object;
    QAccessible::State changed;
    QVariant value;
};
std::vector<Heard> heard;
void hear(QAccessibleEvent* event)
{
    Heard h{event->type(), event->object(), {}, {}};
    if (event->type() == QAccessible::StateChanged)
        h.changed = static_cast<QAccessibleStateChangeEvent*>(event)->changedStates();
    if (event->type() == QAccessible::ValueChanged)
        h.value = static_cast<QAccessibleValueChangeEvent*>(event)->value();
    heard.push_back(h);
}
bool wasHeard(QAccessible::Event type, QObject* object)
{
    return std::any_of(heard.begin(), heard.end(),
                       [&](const Heard& h) { return h.type == type && h.object == object; });
}

} // namespace

class TestKeys : public QObject {
    Q_OBJECT
  private slots:
    void boardFinishedWithoutAPointer_data();
    void boardFinishedWithoutAPointer();
    void keysReachTheBoardWhereverTheFocusIs_data();
    void keysReachTheBoardWhereverTheFocusIs();
    void focusStartsTopLeftAndFollowsTheArrows();
    void escapePutsBackWhatWasPickedUp_data();
    void escapePutsBackWhatWasPickedUp();
    void keysRefusedWhereTheGestureIs_data();
    void keysRefusedWhereTheGestureIs();
    void magnifiedBoardKeepsTheCarriedPieceInView();
    void piecesAsAssistiveTechnologySeesThem();
    void focusAndSnapAreAnnounced();
};

void TestKeys::boardFinishedWithoutAPointer_data()
{
    QTest::addColumn<int>("arrangement");
    QTest::newRow("Translate only") << 1;
    QTest::newRow("... and Rotate") << 2;
    QTest::newRow("... and Upset") << 3;
    QTest::newRow("... and Transparece") << 4;
}

void TestKeys::boardFinishedWithoutAPointer()
{
    QFETCH(int, arrangement);
    GameFixture g;
    PointerWatch pointer;
    g.services.randoms = {0.71, 0.13, 0.52, 0.94, 0.38, 0.27};
    dealByKeys(g, 2, 3, arrangement);
    QCOMPARE(g.s().phase, Phase::Playing);
    // Pieces are turned in every arrangement but the first.
    if (arrangement > 1)
        QVERIFY(std::any_of(g.s().pieceOrientation.begin(), g.s().pieceOrientation.end() - 1,
                            [](int code) { return code != 0; }));
    QVERIFY(finishByKeys(g));
    QVERIFY(g.c().completionBadge->isVisible());
    QCOMPARE(pointer.events, 0);
}

void TestKeys::keysReachTheBoardWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("Clear Puzzle") << "CmdAzze";
    QTest::newRow("Gather Pieces") << "CmdRaccogli";
    QTest::newRow("the board's view") << "board";
    QTest::newRow("nothing") << "";
}

void TestKeys::keysReachTheBoardWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    GameFixture g;
    g.dealt(3, 3, 2);
    if (focus == "board")
        g.c().boardView->setFocus();
    else if (!focus.isEmpty())
        g.form->findChild<QWidget*>(focus)->setFocus();
    else if (g.form->focusWidget())
        g.form->focusWidget()->clearFocus();
    const QString rows = g.c().rowsBox->text();
    press(g, Qt::Key_Down);
    QVERIFY(g.s().hasPiece(g.s().focusedPiece));
    // Space picks the piece up: it presses no button, "Clear Puzzle" least of
    // all.
    press(g, Qt::Key_Space);
    QCOMPARE(g.s().phase, Phase::Playing);
    QVERIFY(g.s().carriedByKeys);
    press(g, Qt::Key_Space);
    QVERIFY(!g.s().carriedByKeys);
    // No box takes a key during play; the commands' keys keep their meaning.
    QTest::keyClick(g.form->focusWidget() ? g.form->focusWidget() : g.form.get(), '7');
    QCOMPARE(g.c().rowsBox->text(), rows);
    g.type('r');
    QVERIFY(!g.s().gatherOrder.empty());
}

void TestKeys::focusStartsTopLeftAndFollowsTheArrows()
{
    GameFixture g;
    g.services.randoms = {0.5};
    g.dealt(3, 4, 1);
    GameState& s = g.s();
    // Dealt onto the grid: the piece on the top left cell has the focus first.
    press(g, Qt::Key_Right);
    QCOMPARE(s.piecePosition[size_t(s.focusedPiece)], g.home(0));
    QCOMPARE(g.piece(s.focusedPiece)->marks(), int(ImageView::kFocused));
    QCOMPARE(focusedViews(g), 1);
    // On along the first row to its end, then down.
    for (int column = 1; column < 4; ++column) {
        press(g, Qt::Key_Right);
        QCOMPARE(s.piecePosition[size_t(s.focusedPiece)], g.home(column));
    }
    press(g, Qt::Key_Right);
    QCOMPARE(s.piecePosition[size_t(s.focusedPiece)], g.home(3)); // nothing further
    press(g, Qt::Key_Down);
    QCOMPARE(s.piecePosition[size_t(s.focusedPiece)], g.home(7));
    QCOMPARE(focusedViews(g), 1);
    // Home: the first piece the last gathering laid.
    g.type('r');
    QVERIFY(!s.gatherOrder.empty());
    press(g, Qt::Key_Home);
    QCOMPARE(s.focusedPiece, s.gatherOrder.front());
    // Put home, it keeps the focus; Home goes on to the next loose one.
    const int first = s.focusedPiece;
    g.drag(first, g.home(first));
    QVERIFY(s.isPlaced(first));
    QCOMPARE(s.focusedPiece, first);
    press(g, Qt::Key_Home);
    QCOMPARE(s.focusedPiece, s.gatherOrder[1]);
}

void TestKeys::escapePutsBackWhatWasPickedUp_data()
{
    QTest::addColumn<bool>("selection");
    QTest::newRow("one piece") << false;
    QTest::newRow("a selection") << true;
}

void TestKeys::escapePutsBackWhatWasPickedUp()
{
    QFETCH(bool, selection);
    GameFixture g;
    g.dealt(3, 3, 2);
    GameState& s = g.s();
    press(g, Qt::Key_Right);
    const int piece = s.focusedPiece;
    if (selection) {
        // The focused piece, on the first cell, and the one on the next.
        const int next =
            int(std::find(s.pieceSlot.begin(), s.pieceSlot.end(), 1) - s.pieceSlot.begin());
        const QPointF middle(s.cellWidth / 2, s.cellHeight / 2);
        Pieces::showSelectionBand(g.form->game(),
                                  QRectF(s.piecePosition[size_t(piece)] + middle,
                                         s.piecePosition[size_t(next)] + middle + QPointF(0, 1)));
        Pieces::hideSelectionBand(g.form->game());
        QCOMPARE(s.selection.size(), size_t(2));
    }
    const std::vector<QPointF> places = s.piecePosition;
    const std::vector<int> codes = s.pieceOrientation;
    const bool couldUndo = s.history.canUndo();
    press(g, Qt::Key_Space);
    press(g, Qt::Key_Down, Qt::ControlModifier);
    press(g, Qt::Key_D);
    press(g, Qt::Key_Right);
    QVERIFY(!near(s.piecePosition[size_t(piece)], places[size_t(piece)]));
    if (selection)
        for (int other : s.selection)
            QVERIFY(!near(s.piecePosition[size_t(other)], places[size_t(other)]));
    press(g, Qt::Key_Escape);
    QVERIFY(!s.carriedByKeys);
    for (int i = 0; i < s.pieceCount; ++i) {
        QVERIFY(near(s.piecePosition[size_t(i)], places[size_t(i)]));
        QCOMPARE(s.pieceOrientation[size_t(i)], codes[size_t(i)]);
        QVERIFY(near(QPointF(g.piece(i)->left(), g.piece(i)->top()), places[size_t(i)]));
    }
    QCOMPARE(s.history.canUndo(), couldUndo); // nothing to take back
    // A carry put down is one step to take back.
    press(g, Qt::Key_Space);
    press(g, Qt::Key_Down);
    press(g, Qt::Key_Space);
    QVERIFY(s.history.canUndo());
    g.trigger("mUndo");
    QVERIFY(near(s.piecePosition[size_t(piece)], places[size_t(piece)]));
}

void TestKeys::keysRefusedWhereTheGestureIs_data()
{
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("quarters"); // the turn it makes, or -9 for a turn-over
    QTest::addColumn<bool>("freed");
    const int d = Qt::Key_D, a = Qt::Key_A, f = Qt::Key_F, del = Qt::Key_Delete;
    QTest::newRow("Translate only: D") << 1 << false << d << 0 << false;
    QTest::newRow("Translate only: A") << 1 << false << a << 0 << false;
    QTest::newRow("Translate only: F") << 1 << false << f << 0 << false;
    QTest::newRow("Rotate: D") << 2 << false << d << 1 << false;
    QTest::newRow("Rotate: A") << 2 << false << a << -1 << false;
    QTest::newRow("Rotate: F") << 2 << false << f << 0 << false;
    QTest::newRow("Upset: F") << 3 << false << f << -9 << false;
    QTest::newRow("Transparece: F") << 4 << false << f << -9 << false;
    QTest::newRow("a loose piece: Delete") << 2 << false << del << 0 << false;
    QTest::newRow("a fixed piece: D") << 3 << true << d << 0 << false;
    QTest::newRow("a fixed piece: F") << 3 << true << f << 0 << false;
    QTest::newRow("a fixed piece: Space") << 3 << true << int(Qt::Key_Space) << 0 << false;
    QTest::newRow("a fixed piece: Delete") << 1 << true << del << 0 << true;
}

void TestKeys::keysRefusedWhereTheGestureIs()
{
    QFETCH(int, arrangement);
    QFETCH(bool, fixed);
    QFETCH(int, key);
    QFETCH(int, quarters);
    QFETCH(bool, freed);
    GameFixture g;
    g.dealt(2, 2, arrangement);
    GameState& s = g.s();
    press(g, Qt::Key_Right);
    const int piece = s.focusedPiece;
    if (fixed) {
        // Brought upright and home by the pointer: the focus stays on it.
        g.finishBoard();
        QVERIFY(s.isPlaced(piece));
    }
    const int code = s.pieceOrientation[size_t(piece)];
    press(g, Qt::Key(key));
    QVERIFY(!s.carriedByKeys);
    const Orientation before(code);
    const int expected =
        quarters == -9 ? before.turnedOver().code() : before.quarterTurns(quarters).code();
    QCOMPARE(s.pieceOrientation[size_t(piece)], expected);
    QCOMPARE(s.isPlaced(piece), fixed && !freed);
    if (freed) QCOMPARE(s.phase, Phase::Playing);
}

void TestKeys::magnifiedBoardKeepsTheCarriedPieceInView()
{
    GameFixture g;
    g.dealt(3, 4, 1);
    Board::magnifyTo(g.form->game(), Magnification::kLargest);
    Controls& c = g.c();
    QScrollBar* across = c.boardView->horizontalScrollBar();
    across->setValue(0);
    // With nothing carried, Shift + arrows scroll.
    press(g, Qt::Key_Right, Qt::ShiftModifier);
    QVERIFY(across->value() > 0);
    across->setValue(0);
    press(g, Qt::Key_Home);
    press(g, Qt::Key_Space);
    const int piece = g.s().focusedPiece;
    QWidget* viewport = c.boardView->viewport();
    for (int step = 0; step < 6; ++step) {
        press(g, Qt::Key_Right, Qt::ControlModifier);
        const QRect shown(g.piece(piece)->mapTo(viewport, QPoint(0, 0)), g.piece(piece)->size());
        QVERIFY2(viewport->rect().contains(shown),
                 qPrintable(QStringLiteral("step %1: the piece is out of sight").arg(step)));
    }
    QVERIFY(across->value() > 0);
}

void TestKeys::piecesAsAssistiveTechnologySeesThem()
{
    GameFixture g;
    g.dealt(3, 4, 1);
    GameState& s = g.s();
    // The names, as the pieces lie.
    const std::vector<std::pair<int, QString>> names{
        {0, "upright"},         {1, "turned a quarter"},
        {2, "turned half way"}, {3, "turned three quarters"},
        {4, "turned over"},     {7, "turned three quarters; turned over"},
    };
    for (const auto& [code, turn] : names) {
        s.pieceOrientation[6] = code;
        QCOMPARE(BoardAccessible::pieceName(s, 6),
                 "piece 7 of 12: row 2, column 3; loose; " + turn);
    }
    s.pieceOrientation[6] = 0;
    g.drag(6, g.home(6));
    QVERIFY(s.isPlaced(6));
    QCOMPARE(BoardAccessible::pieceName(s, 6), "piece 7 of 12: row 2, column 3; fixed; upright");

    // The board: a table of cells, the fixed piece in its cell, and a list of
    // the loose pieces.
    QAccessibleInterface* board = QAccessible::queryAccessibleInterface(g.c().board);
    QVERIFY(board && board->childCount() >= 2);
    QAccessibleInterface* grid = board->child(0);
    QAccessibleInterface* loose = board->child(1);
    QCOMPARE(grid->role(), QAccessible::Table);
    QCOMPARE(grid->tableInterface()->rowCount(), 3);
    QCOMPARE(grid->tableInterface()->columnCount(), 4);
    QAccessibleInterface* cell = grid->tableInterface()->cellAt(1, 2);
    QCOMPARE(cell->text(QAccessible::Name), QStringLiteral("row 2, column 3: piece 7"));
    QCOMPARE(grid->tableInterface()->cellAt(0, 0)->text(QAccessible::Name),
             QStringLiteral("row 1, column 1: empty"));
    QAccessibleInterface* fixed = QAccessible::queryAccessibleInterface(g.piece(6));
    QCOMPARE(cell->child(0), fixed);
    QCOMPARE(fixed->parent(), cell);
    QVERIFY(!fixed->state().movable);
    QCOMPARE(loose->role(), QAccessible::List);
    QCOMPARE(loose->childCount(), 11);
    QAccessibleInterface* first = loose->child(0);
    QCOMPARE(first->object(), g.piece(0));
    QCOMPARE(first->parent(), loose);
    QCOMPARE(loose->indexOfChild(QAccessible::queryAccessibleInterface(g.piece(7))), 6);
    QVERIFY(first->text(QAccessible::Name).startsWith("piece 1 of 12: row 1, column 1; loose; "));
    QVERIFY(first->state().movable && first->state().focusable && !first->state().focused);
    // The focus and the selection are the pieces' states.
    press(g, Qt::Key_Home);
    QAccessibleInterface* focused = QAccessible::queryAccessibleInterface(g.piece(s.focusedPiece));
    QVERIFY(focused->state().focused);
    QCOMPARE(board->focusChild(), focused);
    QVERIFY(!focused->state().selected);
    press(g, Qt::Key_Space);
    QVERIFY(focused->text(QAccessible::Name).contains("; picked up; "));
    // The status line's count is its value.
    QAccessibleInterface* progress = QAccessible::queryAccessibleInterface(g.c().progressLine);
    QVERIFY(progress->valueInterface());
    QCOMPARE(progress->valueInterface()->currentValue().toInt(), 1);
    QCOMPARE(progress->valueInterface()->maximumValue().toInt(), 12);
}

void TestKeys::focusAndSnapAreAnnounced()
{
    GameFixture g;
    g.dealt(2, 2, 1);
    GameState& s = g.s();
    heard.clear();
    Announce::listen(hear);
    struct Uninstall {
        ~Uninstall() { Announce::listen({}); }
    } uninstall;
    press(g, Qt::Key_Home);
    const int piece = s.focusedPiece;
    QVERIFY(wasHeard(QAccessible::Focus, g.piece(piece)));
    // Carried home and put down: it snaps, and is fixed.
    press(g, Qt::Key_Space);
    const QPointF home = g.home(piece);
    for (int step = 0; step < 10 && !near(s.piecePosition[size_t(piece)], home); ++step) {
        const QPointF d = home - s.piecePosition[size_t(piece)];
        press(g, std::abs(d.x()) >= 0.01 ? (d.x() > 0 ? Qt::Key_Right : Qt::Key_Left)
                                         : (d.y() > 0 ? Qt::Key_Down : Qt::Key_Up));
    }
    heard.clear();
    press(g, Qt::Key_Space);
    QVERIFY(s.isPlaced(piece));
    const auto snap = std::find_if(heard.begin(), heard.end(), [&](const Heard& h) {
        return h.type == QAccessible::StateChanged && h.object == g.piece(piece);
    });
    QVERIFY(snap != heard.end());
    QVERIFY(snap->changed.movable);
    const auto count = std::find_if(heard.begin(), heard.end(), [](const Heard& h) {
        return h.type == QAccessible::ValueChanged;
    });
    QVERIFY(count != heard.end());
    QCOMPARE(count->object, g.c().progressLine);
    QCOMPARE(count->value.toInt(), 1);
    // The last piece: the board's completion is heard.
    heard.clear();
    QVERIFY(g.finishBoard());
    QVERIFY(wasHeard(QAccessible::StateChanged, g.c().completionBadge));
}

QTEST_MAIN(TestKeys)
#include "test_keys.moc"
