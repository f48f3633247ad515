// The board magnified and panned: what the player sees grows and moves, while
// every rule stays in twips of the board.
#include "GameFixture.h"
#include "TestFiles.h"

#include "board/BoardRoutines.h"
#include "platform/Twips.h"
#include "rules/Geometry.h"
#include "rules/Magnification.h"

#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

namespace {

BoardView* boardView(GameFixture& g)
{
    return g.c().boardView;
}
QPoint scroll(GameFixture& g)
{
    return {boardView(g)->horizontalScrollBar()->value(),
            boardView(g)->verticalScrollBar()->value()};
}

void wheel(GameFixture& g, QPoint at, int notches, Qt::KeyboardModifiers modifiers)
{
    QWidget* viewport = boardView(g)->viewport();
    QWheelEvent event(at, viewport->mapToGlobal(at), QPoint(), QPoint(0, notches * 120),
                      Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
    QApplication::sendEvent(viewport, &event);
}

void mouse(QWidget* widget, QEvent::Type type, QPointF at, Qt::MouseButton button,
           Qt::MouseButtons buttons)
{
    QMouseEvent event(type, at, widget->mapToGlobal(at), button, buttons, Qt::NoModifier);
    QApplication::sendEvent(widget, &event);
}

QPointF centre(const ImageView* view)
{
    return {view->left() + view->width() / 2, view->top() + view->height() / 2};
}

// The share of a view's pixels that are clearly dark or clearly light: high
// where a fine pattern is drawn sharp, low where it is blurred to grey.
double contrast(QWidget* view)
{
    const QImage shown = view->grab().toImage().convertToFormat(QImage::Format_RGB32);
    qint64 clear = 0;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x) {
            const int grey = qGray(shown.pixel(x, y));
            if (grey < 64 || grey > 192) ++clear;
        }
    return double(clear) / (qint64(shown.width()) * shown.height());
}

// Black and white squares of two pixels, too fine to see at actual size once
// the picture is shrunk into the reference area.
QImage checker(int width, int height)
{
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(picture.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = ((x / 2 + y / 2) % 2) ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
    }
    return picture;
}

} // namespace

class TestMagnify : public QObject {
    Q_OBJECT
  private slots:
    void mapsTwipsToTheViewportAndBack_data();
    void mapsTwipsToTheViewportAndBack();
    void rulesStayInTwips_data();
    void rulesStayInTwips();
    void magnifiedPiecesAreDrawnFromThePicture_data();
    void magnifiedPiecesAreDrawnFromThePicture();
    void bottomRowIsReachableAfterTenEnlargements();
    void savedBytesDoNotDependOnMagnification();
    void wheelAndHandPanTheBoard();
    void ctrlWheelKeepsThePointUnderThePointer();
    void carriedPieceScrollsTheBoardAtTheEdge();
    void keysAndMenuItems();
    void newPictureAndClearingShowActualSize();
};

void TestMagnify::mapsTwipsToTheViewportAndBack_data()
{
    QTest::addColumn<double>("magnification");
    QTest::addColumn<QPoint>("scroll"); // pixels, as the scroll bars hold them
    QTest::addColumn<QPointF>("twips");
    QTest::newRow("actual size") << 1.0 << QPoint(0, 0) << QPointF(3000, 1500);
    QTest::newRow("actual size, origin") << 1.0 << QPoint(0, 0) << QPointF(0, 0);
    QTest::newRow("125 %, not scrolled") << 1.25 << QPoint(0, 0) << QPointF(7777.5, 333.25);
    QTest::newRow("2 x, scrolled across") << 2.0 << QPoint(300, 0) << QPointF(9000, 4000);
    QTest::newRow("2 x, scrolled both ways") << 2.0 << QPoint(150, 200) << QPointF(12.5, 8000);
    QTest::newRow("3.2 x, far") << 3.2 << QPoint(1500, 700) << QPointF(10000, 5000);
    QTest::newRow("4 x, far") << 4.0 << QPoint(2600, 1100) << QPointF(14999.9, 7000.1);
}

void TestMagnify::mapsTwipsToTheViewportAndBack()
{
    QFETCH(double, magnification);
    QFETCH(QPoint, scroll);
    QFETCH(QPointF, twips);
    GameFixture g;
    g.dealt(3, 4, 1, 200, 200);
    BoardView* view = boardView(g);
    view->setMagnification(magnification, QPoint(0, 0));
    view->horizontalScrollBar()->setValue(scroll.x());
    view->verticalScrollBar()->setValue(scroll.y());
    QCOMPARE(::scroll(g), scroll); // the board is large enough to scroll so far

    const QPointF expected(twips.x() / 15 * magnification - scroll.x(),
                           twips.y() / 15 * magnification - scroll.y());
    const QPointF shown = view->toViewport(twips);
    QVERIFY(qAbs(shown.x() - expected.x()) < 1e-9 && qAbs(shown.y() - expected.y()) < 1e-9);
    const QPointF back = view->toTwips(shown);
    QVERIFY(qAbs(back.x() - twips.x()) < 1e-6 && qAbs(back.y() - twips.y()) < 1e-6);

    // The views are where the mapping says: within the pixel their edges are
    // rounded to.
    for (ImageView* piece : {g.piece(0), g.piece(11), g.c().referencePicture}) {
        const QPointF at = view->toViewport({piece->left(), piece->top()});
        const QPoint drawn = piece->mapTo(view->viewport(), QPoint(0, 0));
        QVERIFY(qAbs(drawn.x() - at.x()) <= 0.5 && qAbs(drawn.y() - at.y()) <= 0.5);
        QCOMPARE(piece->QWidget::width(),
                 Twips::toWholePixels(piece->left() + piece->width(), magnification) -
                     Twips::toWholePixels(piece->left(), magnification));
    }
}

void TestMagnify::rulesStayInTwips_data()
{
    QTest::addColumn<double>("magnification");
    QTest::newRow("actual size") << 1.0;
    QTest::newRow("125 %") << 1.25;
    QTest::newRow("250 %") << 2.5;
    QTest::newRow("400 %") << 4.0;
}

void TestMagnify::rulesStayInTwips()
{
    QFETCH(double, magnification);
    GameFixture g;
    // Pieces dealt upright and half turned in turn.
    g.services.randoms = {0.3, 0.0, 0.3, 0.6};
    // Cells 1.5 times as wide as high, so a quarter turn moves the view.
    g.dealt(3, 4, 2, 60, 40);
    boardView(g)->setMagnification(magnification, QPoint(40, 40));
    const GameState& s = g.s();
    QCOMPARE(s.pieceOrientation[0], 0);
    QCOMPARE(s.pieceOrientation[1], 2);

    // Snapping: 99.9 twips off on both axes snaps, 100 off does not.
    g.drag(2, g.home(2) + QPointF(100, 0));
    QVERIFY(!s.piecePlaced[2]);
    QCOMPARE(g.piece(2)->left(), g.home(2).x() + 100);
    g.drag(0, g.home(0) + QPointF(99.9, -99.9));
    QVERIFY(s.piecePlaced[0]);
    QCOMPARE(g.piece(0)->left(), g.home(0).x());
    QCOMPARE(g.piece(0)->top(), g.home(0).y());

    // A move over the reference picture is refused: the piece stays put.
    ImageView* turned = g.piece(1);
    const QPointF before(turned->left(), turned->top());
    g.drag(1, {200, 200});
    QCOMPARE(QPointF(turned->left(), turned->top()), before);

    // A quarter turn keeps the centre, to the twip.
    const QPointF middle = centre(turned);
    g.press(turned, middle, Qt::LeftButton, Qt::ControlModifier);
    g.release(turned, middle);
    QCOMPARE(s.pieceOrientation[1], 3);
    QCOMPARE(centre(turned), middle);
    QCOMPARE(turned->width(), s.cellHeight);
}

void TestMagnify::magnifiedPiecesAreDrawnFromThePicture_data()
{
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<int>("code");
    QTest::newRow("upright, drawn from its cell") << 1 << 0;
    QTest::newRow("half turned, mirrored through the scratch surface") << 2 << 2;
}

void TestMagnify::magnifiedPiecesAreDrawnFromThePicture()
{
    QFETCH(int, arrangement);
    QFETCH(int, code);
    GameFixture g;
    // Every piece drawn on slot 0's draw with the code asked for.
    g.services.randoms = {0.0, code / 4.0};
    g.setArrangement(arrangement);
    // Four times the reference area's width: shrunk four times at actual size.
    g.pick(TestPictures::save(g.dir, QStringLiteral("fine.png"), checker(2048, 1536)));
    g.c().rowsBox->setText(QStringLiteral("2"));
    g.c().columnsBox->setText(QStringLiteral("2"));
    g.click(g.c().pickGridButton);
    g.click(g.c().makePuzzleButton);
    QCOMPARE(g.s().pieceOrientation[0], code);
    ImageView* piece = g.piece(0);

    // At actual size the squares are far finer than a pixel: grey.
    QVERIFY2(contrast(piece) < 0.2, qPrintable(QString::number(contrast(piece))));
    // Four times larger the picture's own pixels show, not an enlarged grey.
    Board::magnifyStep(g.form->game(), 99);
    QCOMPARE(g.s().magnification, Magnification::kLargest);
    QVERIFY(piece->QWidget::width() >= 0.95 * 1024);
    QVERIFY2(contrast(piece) > 0.4, qPrintable(QString::number(contrast(piece))));
}

void TestMagnify::bottomRowIsReachableAfterTenEnlargements()
{
    GameFixture g;
    g.dealt(4, 3, 1, 100, 150);
    for (int step = 0; step < 10; ++step)
        g.type('+');
    // The board is measured once the views have moved, as the window goes on.
    QApplication::processEvents();
    const GameState& s = g.s();
    const double gridBottom = s.gridTop + s.rows() * s.cellHeight;
    BoardView* view = boardView(g);
    QVERIFY(Twips::toPixels(gridBottom) > view->viewport()->height()); // past the window's bottom

    // Scrolled down as far as it goes, the bottom row shows whole.
    view->verticalScrollBar()->setValue(view->verticalScrollBar()->maximum());
    const int last = s.pieceCount - 1;
    const QPointF home = g.home(last);
    const QRectF cell(view->toViewport(home),
                      view->toViewport(home + QPointF(s.cellWidth, s.cellHeight)));
    QVERIFY2(QRectF(view->viewport()->rect()).contains(cell),
             qPrintable(QStringLiteral("cell %1,%2 to %3,%4 in %5 x %6")
                            .arg(cell.left())
                            .arg(cell.top())
                            .arg(cell.right())
                            .arg(cell.bottom())
                            .arg(view->viewport()->width())
                            .arg(view->viewport()->height())));
    // And a piece carried there snaps home.
    g.drag(last, home);
    QVERIFY(s.piecePlaced[last]);
}

void TestMagnify::savedBytesDoNotDependOnMagnification()
{
    GameFixture g;
    // One draw for every slot and code: each deal of the same grid is the same.
    g.services.randoms = {0.3};
    const QString picture = g.writePicture(QStringLiteral("same.bmp"), 3, 4, 50, 40);
    auto playAndSave = [&g, &picture](double magnification) {
        g.pick(picture);
        g.c().rowsBox->setText(QStringLiteral("3"));
        g.c().columnsBox->setText(QStringLiteral("4"));
        g.click(g.c().pickGridButton);
        g.click(g.c().makePuzzleButton);
        boardView(g)->setMagnification(magnification, QPoint(100, 100));
        boardView(g)->scrollByPixels(120, 80);
        g.drag(0, g.home(0));
        g.drag(7, g.home(7));
        g.trigger("mSalva");
        return TestFiles::readAll(picture + QStringLiteral(".tsl"));
    };
    g.setArrangement(1);
    const QByteArray actual = playAndSave(1.0);
    QVERIFY(actual.contains("#TRUE#"));
    g.click(g.c().clearButton);
    QCOMPARE(playAndSave(3.2), actual);

    // Resumed while magnified: the board comes back at actual size, the
    // fixed pieces in their cells.
    boardView(g)->setMagnification(2.5);
    g.click(g.c().clearButton);
    boardView(g)->setMagnification(2.5);
    g.pick(picture + QStringLiteral(".tsl"));
    QCOMPARE(g.s().phase, Phase::Playing);
    QCOMPARE(boardView(g)->magnification(), 1.0);
    QCOMPARE(g.piece(7)->left(), g.home(7).x());
    QCOMPARE(g.piece(7)->top(), g.home(7).y());
}

void TestMagnify::wheelAndHandPanTheBoard()
{
    GameFixture g;
    g.dealt(3, 4, 1, 200, 200);
    BoardView* view = boardView(g);
    view->setMagnification(2.5, QPoint(0, 0));
    view->horizontalScrollBar()->setValue(400);
    view->verticalScrollBar()->setValue(300);
    const int notch = QApplication::wheelScrollLines() * 20;

    // The wheel towards the player shows what lies below; with Shift, a
    // notch away from the player moves the view to the left.
    wheel(g, {300, 300}, -1, Qt::NoModifier);
    QCOMPARE(scroll(g), QPoint(400, 300 + notch));
    wheel(g, {300, 300}, 2, Qt::NoModifier);
    QCOMPARE(scroll(g), QPoint(400, 300 - notch));
    wheel(g, {300, 300}, 1, Qt::ShiftModifier);
    QCOMPARE(scroll(g), QPoint(400 - notch, 300 - notch));
    wheel(g, {300, 300}, -1, Qt::ShiftModifier);
    QCOMPARE(scroll(g), QPoint(400, 300 - notch));

    // The middle button on the background moves the board with the hand:
    // grabbed below the reference picture, right of the panel.
    QWidget* board = g.c().board;
    const ImageView* reference = g.c().referencePicture;
    const QPointF spot(reference->left() + reference->width() - 300,
                       reference->top() + reference->height() + 300);
    view->horizontalScrollBar()->setValue(qRound(Twips::toPixels(spot.x(), 2.5)) - 500);
    view->verticalScrollBar()->setValue(qRound(Twips::toPixels(spot.y(), 2.5)) - 300);
    const QPoint before = scroll(g);
    const QPointF background =
        QPointF(board->mapFrom(view->viewport(), QPoint(0, 0))) + view->toViewport(spot);
    QVERIFY(!board->childAt(background.toPoint()));
    mouse(board, QEvent::MouseButtonPress, background, Qt::MiddleButton, Qt::MiddleButton);
    mouse(board, QEvent::MouseMove, background + QPointF(120, 70), Qt::NoButton, Qt::MiddleButton);
    mouse(board, QEvent::MouseButtonRelease, background + QPointF(120, 70), Qt::MiddleButton,
          Qt::NoButton);
    // Dragged right and down, the board shows more of its left and top.
    QCOMPARE(scroll(g), before - QPoint(120, 70));
    QVERIFY(g.services.messages.empty());
}

void TestMagnify::ctrlWheelKeepsThePointUnderThePointer()
{
    GameFixture g;
    g.dealt(3, 4, 1, 200, 200);
    BoardView* view = boardView(g);
    const QPoint pointer(700, 250);
    wheel(g, pointer, 1, Qt::ControlModifier);
    QCOMPARE(g.s().magnification, 1.25);
    wheel(g, pointer, 2, Qt::ControlModifier);
    QCOMPARE(g.s().magnification, 2.0);
    // Once the board reaches past the window on every side of the point.
    const QPointF under = view->toTwips(pointer);
    wheel(g, pointer, 1, Qt::ControlModifier);
    QCOMPARE(g.s().magnification, 2.5);
    // Within a pixel of where it was: scroll positions are whole pixels.
    const QPointF now = view->toViewport(under);
    QVERIFY2(qAbs(now.x() - pointer.x()) <= 1 && qAbs(now.y() - pointer.y()) <= 1,
             qPrintable(QStringLiteral("%1, %2").arg(now.x()).arg(now.y())));
    // Towards the player: smaller, and never below actual size.
    wheel(g, pointer, -10, Qt::ControlModifier);
    QCOMPARE(g.s().magnification, 1.0);
    QCOMPARE(g.s().zoomLevel, 0); // the split between the areas never moved
}

void TestMagnify::carriedPieceScrollsTheBoardAtTheEdge()
{
    GameFixture g;
    // Every piece dealt half turned: none may snap, wherever it is carried.
    g.dealt(3, 4, 2, 200, 200);
    BoardView* view = boardView(g);
    // Magnified about a piece, which stays in sight, and carried to the
    // viewport's right edge and held there.
    const int index = 5;
    const int dealtCode = g.s().pieceOrientation[index];
    QVERIFY(dealtCode != 0);
    ImageView* piece = g.piece(index);
    view->setMagnification(3.2, view->toViewport(centre(piece)).toPoint());
    QVERIFY(view->viewport()
                ->rect()
                .adjusted(60, 60, -60, -60)
                .contains(view->toViewport(centre(piece)).toPoint()));
    const QPointF grab = centre(piece);
    g.press(piece, grab, Qt::LeftButton);
    const QPoint start = scroll(g);
    const double edge = view->toTwips(QPointF(view->viewport()->width() - 4, 0)).x();
    const QPointF pointer(edge, grab.y());
    g.moveTo(piece, pointer);
    const double leftAtEdge = piece->left();
    QTRY_VERIFY(scroll(g).x() > start.x() + 40);
    // The piece went along: its grabbed point is still under the pointer,
    // which is where it was in the window.
    QVERIFY(piece->left() > leftAtEdge);
    const QPointF underPointer =
        view->toTwips(view->toViewport(pointer) + QPointF(scroll(g).x() - start.x(), 0));
    QVERIFY(qAbs(piece->left() + piece->width() / 2 - underPointer.x()) < 20);
    g.release(piece, {piece->left() + piece->width() / 2, grab.y()});
    const QPoint stopped = scroll(g);
    QTest::qWait(100);
    QCOMPARE(scroll(g), stopped);
    // Carried along, the piece kept its turn, and a turned piece stays loose.
    QCOMPARE(g.s().pieceOrientation[index], dealtCode);
    QVERIFY(!g.s().piecePlaced[index]);
}

void TestMagnify::keysAndMenuItems()
{
    GameFixture g;
    g.dealt(3, 4, 1, 200, 200);
    g.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(g.form.get()));
    // Magnification comes right after the three split items, one step at a time.
    const QList<QAction*> items = g.c().viewMenu->actions();
    QStringList names;
    for (QAction* a : items)
        names << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    QCOMPARE(names.mid(0, 7), QStringList({"mGrande", "mPicco", "mNorma", "-", "mMagnify",
                                           "mMagnifyLess", "mActualSize"}));
    QTest::keyClick(g.form.get(), Qt::Key_Plus, Qt::ControlModifier);
    QCOMPARE(g.s().magnification, 1.25);
    QTest::keyClick(g.form.get(), Qt::Key_Equal, Qt::ControlModifier);
    QCOMPARE(g.s().magnification, 1.6);
    QTest::keyClick(g.form.get(), Qt::Key_Minus, Qt::ControlModifier);
    QCOMPARE(g.s().magnification, 1.25);
    g.trigger("mMagnify");
    QCOMPARE(g.s().magnification, 1.6);
    auto* shown = boardView(g)->findChild<QLabel*>(QStringLiteral("magnification"));
    QVERIFY(shown && shown->isVisible() && shown->text().contains(QStringLiteral("160")));
    QTest::keyClick(g.form.get(), Qt::Key_0, Qt::ControlModifier);
    QCOMPARE(g.s().magnification, 1.0);
    QVERIFY(!shown->isVisible());
    // "+", "-" and "0" alone still move the split, not the magnification.
    g.type('+');
    QCOMPARE(g.s().zoomLevel, -1);
    QCOMPARE(g.s().magnification, 1.0);
    g.type('0');
    QCOMPARE(g.s().zoomLevel, 0);
}

void TestMagnify::newPictureAndClearingShowActualSize()
{
    GameFixture g;
    g.dealt(3, 4, 1, 200, 200);
    Board::magnifyStep(g.form->game(), 3);
    QCOMPARE(g.s().magnification, 2.0);
    g.click(g.c().clearButton);
    QCOMPARE(g.s().magnification, 1.0);
    QCOMPARE(scroll(g), QPoint(0, 0));
    Board::magnifyStep(g.form->game(), 2);
    g.pick(g.writePicture(QStringLiteral("other.bmp"), 2, 2, 30, 30));
    QCOMPARE(g.s().phase, Phase::PictureLoaded);
    QCOMPARE(boardView(g)->magnification(), 1.0);
    // At actual size the board fits the window: no scroll bar.
    QVERIFY(!boardView(g)->horizontalScrollBar()->isVisible());
    QVERIFY(!boardView(g)->verticalScrollBar()->isVisible());
}

QTEST_MAIN(TestMagnify)
#include "test_magnify.moc"
