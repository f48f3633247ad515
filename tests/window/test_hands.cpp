// Many pieces carried as one, and the pointer's gestures made sound: the
// rectangle that selects loose pieces, the group's move and its refusal, the
// hand that never carries a piece, drags that commands end cleanly, the edge
// that scrolls only for a carried piece, and the touchpad's fine scrolling
// and pinch.
#include "GameFixture.h"

#include "board/BoardRoutines.h"
#include "platform/Twips.h"
#include "rules/Magnification.h"

#include <QApplication>
#include <QNativeGestureEvent>
#include <QPointingDevice>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>
#include <functional>

namespace {

QPointF centre(const ImageView* view)
{
    return {view->left() + view->width() / 2, view->top() + view->height() / 2};
}

// A point of the board (twips) as the board's own pixel, where it is
// magnified and scrolled now.
QPointF onBoard(GameFixture& g, QPointF twips)
{
    const double m = g.c().boardView->magnification();
    return {Twips::toPixels(twips.x(), m), Twips::toPixels(twips.y(), m)};
}

void boardMouse(GameFixture& g, QEvent::Type type, QPointF twips, Qt::MouseButton button,
                Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget* board = g.c().board;
    const QPointF at = onBoard(g, twips);
    QMouseEvent event(type, at, board->mapToGlobal(at), button, buttons, modifiers);
    QApplication::sendEvent(board, &event);
}

// A rectangle drawn over the background from `from` to `to` (twips).
void band(GameFixture& g, QPointF from, QPointF to)
{
    boardMouse(g, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
    boardMouse(g, QEvent::MouseMove, (from + to) / 2, Qt::NoButton, Qt::LeftButton);
    boardMouse(g, QEvent::MouseMove, to, Qt::NoButton, Qt::LeftButton);
    boardMouse(g, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
}

std::vector<int> selectedViews(GameFixture& g)
{
    std::vector<int> marked;
    for (int i = 0; i < g.s().pieceCount; ++i)
        if (g.piece(i)->marks() & ImageView::kSelected) marked.push_back(i);
    return marked;
}

// A 3 x 3 board of upright pieces, every one dealt on its home cell and
// loose, then carried right of the grid, each beside its home: a grid's
// width to the right, in the same order.
void spread(GameFixture& g)
{
    g.services.randoms = {0.0};
    g.dealt(3, 3, 3, 60, 40);
    const double across = 3 * g.s().cellWidth + 900;
    for (int i = 8; i >= 0; --i)
        g.drag(i, g.home(i) + QPointF(across, 0));
    QVERIFY(g.s().selection.empty());
    for (int i = 0; i < 9; ++i)
        QVERIFY(!g.s().piecePlaced[i]);
}

QPointF spot(GameFixture& g, int piece)
{
    return g.s().piecePosition[piece];
}

using Action = std::function<void(GameFixture&)>;

} // namespace

Q_DECLARE_METATYPE(Action)

class TestHands : public QObject {
    Q_OBJECT
  private slots:
    void rectangleSelectsWhatItTouches_data();
    void rectangleSelectsWhatItTouches();
    void groupIsCarriedAsOne();
    void groupMoveIsRefusedWhole();
    void onlyThePieceUnderThePointerSnaps();
    void selectionIsLetGo_data();
    void selectionIsLetGo();
    void middleButtonPansAndMovesNothing();
    void commandsEndADragCleanly_data();
    void commandsEndADragCleanly();
    void edgeScrollsOnlyWhileAPieceIsCarried();
    void touchpadScrollsByItsTrueAmount();
    void pinchMagnifiesAboutItsCentre();
};
void TestHands::rectangleSelectsWhatItTouches_data()
{
    QTest::addColumn<double>("magnification");
    QTest::newRow("actual size") << 1.0;
    QTest::newRow("magnified") << 2.0;
}

void TestHands::rectangleSelectsWhatItTouches()
{
    QFETCH(double, magnification);
    GameFixture g;
    spread(g);
    // Piece 8 goes home: fixed, never selected.
    g.drag(8, g.home(8));
    QVERIFY(g.s().piecePlaced[8]);
    Board::magnifyTo(g.form->game(), magnification);
    const double w = g.s().cellWidth, h = g.s().cellHeight;
    // From the background above and left of the moved pieces to the middle of
    // piece 4: it touches pieces 0, 1, 3 and 4, and covers only piece 0 whole.
    const QPointF from = spot(g, 0) - QPointF(300, 300);
    QVERIFY(!g.c().board->childAt(onBoard(g, from).toPoint()));
    band(g, from, spot(g, 4) + QPointF(w / 2, h / 2));
    QCOMPARE(g.s().selection, (std::vector<int>{0, 1, 3, 4}));
    QCOMPARE(selectedViews(g), (std::vector<int>{0, 1, 3, 4}));
    QVERIFY(!g.c().selectionBand->isVisible());
    QCOMPARE(g.s().draggedPiece, kNoPiece);
    // Over the grid's last cell, the fixed piece there: nothing.
    band(g, g.home(8) + QPointF(w + 200, h + 200), g.home(8) + QPointF(w / 2, h / 2));
    QVERIFY(g.s().selection.empty());
    QVERIFY(selectedViews(g).empty());
}

void TestHands::groupIsCarriedAsOne()
{
    GameFixture g;
    spread(g);
    const double w = g.s().cellWidth, h = g.s().cellHeight;
    band(g, spot(g, 0) - QPointF(300, 300), spot(g, 4) + QPointF(w / 2, h / 2));
    QCOMPARE(g.s().selection, (std::vector<int>{0, 1, 3, 4}));
    std::vector<QPointF> before;
    for (int i = 0; i < 9; ++i)
        before.push_back(spot(g, i));
    const QPointF by(-250, 2200);
    g.drag(4, spot(g, 4) + by);
    for (int i = 0; i < 9; ++i) {
        const bool carried = i == 0 || i == 1 || i == 3 || i == 4;
        QCOMPARE(spot(g, i), carried ? before[size_t(i)] + by : before[size_t(i)]);
        QCOMPARE(QPointF(g.piece(i)->left(), g.piece(i)->top()), spot(g, i));
    }
    // One step to take back.
    g.trigger("mUndo");
    for (int i = 0; i < 9; ++i) {
        QVERIFY(std::abs(spot(g, i).x() - before[size_t(i)].x()) < 0.01);
        QVERIFY(std::abs(spot(g, i).y() - before[size_t(i)].y()) < 0.01);
    }
}

void TestHands::groupMoveIsRefusedWhole()
{
    GameFixture g;
    spread(g);
    const double w = g.s().cellWidth, h = g.s().cellHeight;
    band(g, spot(g, 0) - QPointF(300, 300), spot(g, 1) + QPointF(w / 2, h / 2));
    QCOMPARE(g.s().selection, (std::vector<int>{0, 1}));
    // Carried left by piece 1 until piece 0 would cover the reference
    // picture's corner: piece 1 alone could go, so none goes.
    const QPointF before0 = spot(g, 0), before1 = spot(g, 1);
    const double pictureRight = 120 + g.s().referenceViewWidth;
    const QPointF by(pictureRight - w / 2 - 100 - before0.x(), 0);
    ImageView* p = g.piece(1);
    g.press(p, centre(p), Qt::LeftButton);
    g.moveTo(p, centre(p) + by);
    QCOMPARE(spot(g, 0), before0);
    QCOMPARE(spot(g, 1), before1);
    QCOMPARE(p->pointer(), PointerShape::NoDrop);
    g.release(p, centre(p) + by);
    Q_UNUSED(h);
}

void TestHands::onlyThePieceUnderThePointerSnaps()
{
    GameFixture g;
    spread(g);
    const double w = g.s().cellWidth, h = g.s().cellHeight;
    band(g, spot(g, 0) - QPointF(300, 300), spot(g, 1) + QPointF(w / 2, h / 2));
    QCOMPARE(g.s().selection, (std::vector<int>{0, 1}));
    // Both lie a grid's width right of home: carried home by piece 0, piece 1
    // lands on its own home cell too, but only piece 0 snaps.
    g.drag(0, g.home(0));
    QVERIFY(g.s().piecePlaced[0]);
    QVERIFY(!g.s().piecePlaced[1]);
    QCOMPARE(spot(g, 1), g.home(1));
    QCOMPARE(g.s().selection, (std::vector<int>{1}));
    QCOMPARE(selectedViews(g), (std::vector<int>{1}));
    // The wheel during a group's drag turns only the piece under the pointer.
    g.drag(1, g.home(1) + QPointF(0, 2000));
    band(g, spot(g, 1) - QPointF(300, 300), spot(g, 2) + QPointF(w / 2, h / 2));
    QCOMPARE(g.s().selection, (std::vector<int>{1, 2}));
    ImageView* p = g.piece(2);
    g.press(p, centre(p), Qt::LeftButton);
    QWheelEvent notch(QPointF(5, 5), p->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, 120),
                      Qt::LeftButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(p, &notch);
    g.release(p, centre(p));
    QCOMPARE(g.s().pieceOrientation[2], 1);
    QCOMPARE(g.s().pieceOrientation[1], 0);
}

void TestHands::selectionIsLetGo_data()
{
    QTest::addColumn<Action>("action");
    QTest::newRow("a click on the background") << Action([](GameFixture& g) {
        const QPointF empty = spot(g, 8) + QPointF(0, 3 * g.s().cellHeight);
        boardMouse(g, QEvent::MouseButtonPress, empty, Qt::LeftButton, Qt::LeftButton);
        boardMouse(g, QEvent::MouseButtonRelease, empty, Qt::LeftButton, Qt::NoButton);
    });
    QTest::newRow("Escape") << Action([](GameFixture& g) { g.type(QChar(27)); });
    QTest::newRow("a gathering") << Action([](GameFixture& g) { g.type('r'); });
    QTest::newRow("a zoom step") << Action([](GameFixture& g) { g.type('+'); });
    QTest::newRow("Clear Puzzle") << Action([](GameFixture& g) { g.type('z'); });
}

void TestHands::selectionIsLetGo()
{
    QFETCH(Action, action);
    GameFixture g;
    spread(g);
    band(g, spot(g, 0) - QPointF(300, 300),
         spot(g, 8) + QPointF(g.s().cellWidth / 2, g.s().cellHeight / 2));
    QCOMPARE(g.s().selection.size(), size_t(9));
    std::vector<QPointer<ImageView>> views;
    for (int i = 0; i < 9; ++i)
        views.emplace_back(g.piece(i));
    action(g);
    QVERIFY(g.s().selection.empty());
    for (const QPointer<ImageView>& view : views)
        QVERIFY(!view || view->marks() == 0);
}

void TestHands::middleButtonPansAndMovesNothing()
{
    GameFixture g;
    g.services.randoms = {0.0};
    g.dealt(3, 3, 1, 200, 200);
    BoardView* view = g.c().boardView;
    view->setMagnification(Magnification::kLargest, QPoint(0, 0));
    ImageView* p = g.piece(4);
    view->horizontalScrollBar()->setValue(view->horizontalScrollBar()->maximum() / 2);
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum() / 2);
    const QPoint scrolled(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value());
    const QPointF before = spot(g, 4);
    // Pressed on a loose piece, near its home: the hand, never the piece.
    g.press(p, centre(p), Qt::MiddleButton);
    g.moveTo(p, centre(p) + QPointF(-600, -400), Qt::MiddleButton);
    g.release(p, centre(p) + QPointF(-600, -400), Qt::MiddleButton);
    QCOMPARE(spot(g, 4), before);
    QVERIFY(!g.s().piecePlaced[4]);
    QCOMPARE(g.s().draggedPiece, kNoPiece);
    QVERIFY(!g.c().outlineTop->visible());
    const QPoint moved(Twips::toWholePixels(600, 4), Twips::toWholePixels(400, 4));
    QCOMPARE(QPoint(view->horizontalScrollBar()->value(), view->verticalScrollBar()->value()),
             scrolled + moved);
    // And on the reference picture.
    ImageView* picture = g.c().referencePicture;
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(5, 5), picture->mapToGlobal(QPointF(5, 5)),
                      Qt::MiddleButton, Qt::MiddleButton, Qt::NoModifier);
    QApplication::sendEvent(picture, &press);
    QVERIFY(view->isPanning());
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5),
                        picture->mapToGlobal(QPointF(5, 5)), Qt::MiddleButton, Qt::NoButton,
                        Qt::NoModifier);
    QApplication::sendEvent(picture, &release);
    QVERIFY(!view->isPanning());
}

void TestHands::commandsEndADragCleanly_data()
{
    QTest::addColumn<Action>("command");
    QTest::newRow("a zoom step") << Action([](GameFixture& g) { g.type('+'); });
    QTest::newRow("a gathering") << Action([](GameFixture& g) { g.type('r'); });
    QTest::newRow("a magnification step") << Action([](GameFixture& g) { g.trigger("mMagnify"); });
    QTest::newRow("Ctrl + wheel") << Action([](GameFixture& g) {
        QWidget* viewport = g.c().boardView->viewport();
        QWheelEvent wheel(QPointF(100, 100), viewport->mapToGlobal(QPointF(100, 100)), QPoint(),
                          QPoint(0, 120), Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase,
                          false);
        QApplication::sendEvent(viewport, &wheel);
    });
    QTest::newRow("clearing") << Action([](GameFixture& g) { g.type('z'); });
    QTest::newRow("undo") << Action([](GameFixture& g) { g.trigger("mUndo"); });
}

void TestHands::commandsEndADragCleanly()
{
    QFETCH(Action, command);
    GameFixture g;
    spread(g);
    BoardView* view = g.c().boardView;
    ImageView* p = g.piece(2);
    // Carried to the window's edge, where the board would scroll along.
    g.press(p, centre(p), Qt::LeftButton);
    const QPointF edge = view->toTwips(QPointF(view->viewport()->width() - 5, 200));
    g.moveTo(p, edge);
    QCOMPARE(g.s().draggedPiece, 2);
    command(g);
    QCOMPARE(g.s().draggedPiece, kNoPiece);
    QVERIFY(!g.c().outlineTop->visible());
    QVERIFY(!view->takesTheBoardAlong());
    // The rest of the drag moves nothing.
    if (g.s().phase >= Phase::Playing) {
        const QPointF put = spot(g, 2);
        g.moveTo(p, edge + QPointF(-2000, 500));
        QCOMPARE(spot(g, 2), put);
        g.release(p, edge);
    }
}

void TestHands::edgeScrollsOnlyWhileAPieceIsCarried()
{
    GameFixture g;
    spread(g);
    BoardView* view = g.c().boardView;
    view->setMagnification(Magnification::kLargest, QPoint(0, 0));
    // The board scrolled so that piece 5's home cell lies at the window's
    // right edge.
    const QPointF home = g.home(5);
    const double cellPixels = Twips::toPixels(g.s().cellWidth, 4);
    view->horizontalScrollBar()->setValue(
        qRound(Twips::toPixels(home.x(), 4) + cellPixels / 2 - view->viewport()->width() + 10));
    view->verticalScrollBar()->setValue(qRound(Twips::toPixels(home.y(), 4)) - 100);
    ImageView* p = g.piece(5);
    const QPointF grab(p->width() / 2, p->height() / 2);
    g.press(p, spot(g, 5) + grab, Qt::LeftButton);
    // Near the edge, not yet home: the board goes along.
    g.moveTo(p, home + grab + QPointF(0, 800));
    QVERIFY(view->takesTheBoardAlong());
    // Home: fixed, no longer carried, and the board stays.
    g.moveTo(p, home + grab);
    QVERIFY(g.s().piecePlaced[5]);
    QVERIFY(!view->takesTheBoardAlong());
    g.moveTo(p, home + grab + QPointF(30, 0));
    QVERIFY(!view->takesTheBoardAlong());
    g.release(p, home + grab);
}

void TestHands::touchpadScrollsByItsTrueAmount()
{
    GameFixture g;
    g.dealt(3, 3, 1, 200, 200);
    BoardView* view = g.c().boardView;
    view->setMagnification(Magnification::kLargest, QPoint(0, 0));
    QWidget* viewport = view->viewport();
    QScrollBar* bar = view->verticalScrollBar();
    auto wheel = [&](QPoint angle, QPoint pixels) {
        QWheelEvent event(QPointF(200, 200), viewport->mapToGlobal(QPointF(200, 200)), pixels,
                          angle, Qt::NoButton, Qt::NoModifier, Qt::ScrollUpdate, false);
        QApplication::sendEvent(viewport, &event);
    };
    bar->setValue(bar->maximum() / 2);
    const int start = bar->value();
    wheel({0, -120}, {});
    const int notch = bar->value() - start;
    QVERIFY(notch > 0);
    // Sixty parts of a sixtieth of a notch, and a hundred and twenty of a
    // hundred and twentieth, scroll as far as one notch.
    for (int parts : {60, 120}) {
        const int before = bar->value();
        for (int i = 0; i < parts; ++i)
            wheel({0, -120 / parts}, {});
        QCOMPARE(bar->value() - before, notch);
    }
    // A touchpad that tells pixels scrolls by them, parts of a notch or not.
    const int before = bar->value();
    for (int i = 0; i < 10; ++i)
        wheel({0, -1}, {0, -7});
    QCOMPARE(bar->value() - before, 70);
}

void TestHands::pinchMagnifiesAboutItsCentre()
{
    GameFixture g;
    g.dealt(3, 3, 1, 200, 200);
    BoardView* view = g.c().boardView;
    QWidget* viewport = view->viewport();
    auto pinch = [&](double value, QPointF at) {
        QNativeGestureEvent event(Qt::ZoomNativeGesture, QPointingDevice::primaryPointingDevice(),
                                  2, at, at, viewport->mapToGlobal(at), value, QPointF());
        QApplication::sendEvent(viewport, &event);
    };
    const QPointF at(300, 200);
    const QPointF twipsAt = view->toTwips(at);
    pinch(0.5, at);
    QCOMPARE(g.s().magnification, 1.5);
    QVERIFY((view->toTwips(at) - twipsAt).manhattanLength() < 40);
    for (int i = 0; i < 10; ++i)
        pinch(0.5, at);
    QCOMPARE(g.s().magnification, Magnification::kLargest);
    for (int i = 0; i < 20; ++i)
        pinch(-0.5, at);
    QCOMPARE(g.s().magnification, Magnification::kActualSize);
}

QTEST_MAIN(TestHands)
#include "test_hands.moc"
