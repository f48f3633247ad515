// Cutting, drawing, dragging, the gestures, completion and gathering, played
// through mouse events on the piece views.
#include "GameFixture.h"

#include "board/BoardRoutines.h"
#include "pieces/PieceRoutines.h"
#include "platform/PixelMemory.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStyle>
#include <QTemporaryDir>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <set>

class TestPlay : public QObject {
    Q_OBJECT
  private slots:
    void translateOnlyDealsUprightPiecesOnEverySlot();
    void cutDisablesCommandsAndWritesBitmaps();
    void turnedPieceIsCentredOnItsSlot();
    void codesLookAsTheyShould_data();
    void codesLookAsTheyShould();

    void snapDistance_data();
    void snapDistance();
    void grabbedPointStaysUnderPointer();
    void refusalsKeepPieceAndShowNoDrop_data();
    void refusalsKeepPieceAndShowNoDrop();
    void panelRefusalOnlyWhileShown();
    void turnedPieceSnapsOnlyWhenUpright();
    void lastSnapCompletesAndRightPressFrees();
    void gesturesByArrangement_data();
    void gesturesByArrangement();
    void quarterTurnKeepsCentre();
    void oneArrangementAlwaysTicked();
    void clickingTheTickedArrangementDealsAFinishableBoard();

    void cutWithoutMemoryKeepsTheGrid();
    void cutWithoutBitmapFilesKeepsTheGrid();

    void oneLoosePieceLiesAtStartPoint();
    void cascadeEndsWithHighestPiece();
    void cascadeEndsAboveTheStatusLine_data();
    void cascadeEndsAboveTheStatusLine();
    void gatheringInterruptedByOtherCommands_data();
    void gatheringInterruptedByOtherCommands();

    void bigBoardDealsDrawsAndTurnsEveryPiece();
    void bigBoardGathersZoomsSavesAndCompletes();
};

void TestPlay::translateOnlyDealsUprightPiecesOnEverySlot()
{
    GameFixture g;
    // Slot draws alternate with code draws: slots by 0, just below 1, 0, just below 1.
    g.services.randoms = {0.0, 0.0, 0.9999999, 0.0};
    g.dealt(2, 2, 1);
    QCOMPARE(g.s().phase, Phase::Playing);
    std::set<std::pair<double, double>> places;
    for (int i = 0; i < 4; ++i) {
        ImageView* p = g.piece(i);
        QCOMPARE(g.s().pieceOrientation[i], 0);
        QCOMPARE(p->width(), g.s().cellWidth);
        QCOMPARE(p->height(), g.s().cellHeight);
        const QPointF slot = g.home(g.s().pieceSlot[i]);
        QCOMPARE(p->left(), slot.x());
        QCOMPARE(p->top(), slot.y());
        places.insert({p->left(), p->top()});
        QVERIFY(p->visible() && p->enabled());
    }
    QCOMPARE(places.size(), size_t(4));
    // Draw 0 took the first slot of the pool, a draw just below 1 the last.
    QCOMPARE(g.s().pieceSlot, (std::vector<int>{0, 3, 1, 2, 0}));
    QCOMPARE(g.services.reseeds, 4);
}

void TestPlay::cutDisablesCommandsAndWritesBitmaps()
{
    GameFixture g;
    QFile::remove(Pieces::tempBitmapPath());
    g.dealt(3, 4, 3);
    for (QWidget* w :
         {(QWidget*)g.c().pickImageButton, (QWidget*)g.c().pickGridButton,
          (QWidget*)g.c().makePuzzleButton, (QWidget*)g.c().rowsBox, (QWidget*)g.c().columnsBox})
        QVERIFY(!w->isEnabled());
    for (QAction* a :
         {g.c().pickImageItem, g.c().pickGridItem, g.c().makePuzzleItem, g.c().translateOnlyItem,
          g.c().rotateItem, g.c().upsetItem, g.c().transparentItem, g.c().saveItem})
        QVERIFY(!a->isEnabled());
    QVERIFY(g.c().gatherButton->isEnabled() && g.c().gatherItem->isEnabled());
    QVERIFY(g.c().clearButton->isEnabled());
    QCOMPARE(QImage(Pieces::tempBitmapPath()).size(), QSize(160, 120));
    QCOMPARE(QImage(Pieces::tempTurnedBitmapPath()).size(), QSize(120, 160));
    QCOMPARE(g.c().pieceViews->count(), 13);
}

void TestPlay::turnedPieceIsCentredOnItsSlot()
{
    GameFixture g;
    // 2 x 2 cells of 80 x 53.33 pixels: cells 1200 x 800 twips once fitted.
    g.services.randoms = {0.0, 0.3}; // slot 0 first, then code floor(4 x 0.3) = 1
    g.setArrangement(2);
    g.pick(g.writePicture("r.bmp", 1, 1, 160, 107));
    g.c().rowsBox->setText("2");
    g.c().columnsBox->setText("2");
    g.click(g.c().pickGridButton);
    const double cw = g.s().cellWidth, ch = g.s().cellHeight;
    QCOMPARE(cw, 1200.0);
    g.click(g.c().makePuzzleButton);
    ImageView* p = g.piece(0);
    QCOMPARE(g.s().pieceOrientation[0], 1);
    const QPointF slot = g.home(g.s().pieceSlot[0]);
    const double d = (cw - ch) / 2;
    QCOMPARE(p->width(), ch);
    QCOMPARE(p->height(), cw);
    QCOMPARE(p->left(), double(float(slot.x() + d)));
    QCOMPARE(p->top(), double(float(slot.y() - d)));
}

namespace {
// The colour at the middle of a region of the view's picture, as fractions.
QColor at(const ImageView* view, double fx, double fy)
{
    const QImage& img = view->picture();
    return img.pixelColor(int(fx * (img.width() - 1)), int(fy * (img.height() - 1)));
}
// A piece's picture is scaled to its view.
constexpr int kScaledTolerance = 12;
} // namespace

void TestPlay::codesLookAsTheyShould_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("arrangement");
    // Which block of the picture shows in the view's top left, top right and
    // bottom left quarters. Piece 0 is blocks 0 1 over 4 5; -1 means the back.
    QTest::addColumn<int>("topLeft");
    QTest::addColumn<int>("topRight");
    QTest::addColumn<int>("bottomLeft");
    QTest::newRow("0 as cut") << 0 << 2 << 0 << 1 << 4;
    QTest::newRow("1 quarter turn") << 1 << 2 << 4 << 0 << 5;
    QTest::newRow("2 half turn") << 2 << 2 << 5 << 4 << 1;
    QTest::newRow("3 three quarters") << 3 << 2 << 1 << 5 << 0;
    QTest::newRow("4 transparent") << 4 << 4 << 4 << 5 << 0;
    QTest::newRow("5 transparent") << 5 << 4 << 5 << 1 << 4;
    QTest::newRow("6 transparent") << 6 << 4 << 1 << 0 << 5;
    QTest::newRow("7 transparent") << 7 << 4 << 0 << 4 << 1;
    QTest::newRow("4 back") << 4 << 3 << -1 << -1 << -1;
    QTest::newRow("5 back") << 5 << 3 << -1 << -1 << -1;
    QTest::newRow("6 back") << 6 << 3 << -1 << -1 << -1;
    QTest::newRow("7 back") << 7 << 3 << -1 << -1 << -1;
}

void TestPlay::codesLookAsTheyShould()
{
    QFETCH(int, code);
    QFETCH(int, arrangement);
    QFETCH(int, topLeft);
    QFETCH(int, topRight);
    QFETCH(int, bottomLeft);
    GameFixture g;
    // A 4 x 4 block picture under a 2 x 2 grid: each piece is 2 x 2 blocks.
    g.setArrangement(arrangement);
    g.pictureAndGrid(4, 4, 20, 20);
    g.c().rowsBox->setText("2");
    g.c().columnsBox->setText("2");
    g.trigger("mGrig"); // no answers: nothing changes
    QTest::mouseClick(g.c().rowsBox, Qt::LeftButton);
    g.click(g.c().pickGridButton);
    g.click(g.c().makePuzzleButton);
    g.s().pieceOrientation[0] = code;
    Pieces::renderPiece(g.form->game(), 0, false);
    const ImageView* p = g.piece(0);
    const bool odd = code % 2;
    QCOMPARE(p->width(), odd ? g.s().cellHeight : g.s().cellWidth);
    QCOMPARE(p->height(), odd ? g.s().cellWidth : g.s().cellHeight);
    if (topLeft < 0) {
        QCOMPARE(p->picture(), g.c().pieceBacks[size_t(code)]->picture());
        return;
    }
    QVERIFY(
        TestPictures::near(at(p, 0.25, 0.25), TestPictures::cellColour(topLeft), kScaledTolerance));
    QVERIFY(TestPictures::near(at(p, 0.75, 0.25), TestPictures::cellColour(topRight),
                               kScaledTolerance));
    QVERIFY(TestPictures::near(at(p, 0.25, 0.75), TestPictures::cellColour(bottomLeft),
                               kScaledTolerance));
}

void TestPlay::snapDistance_data()
{
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<bool>("snaps");
    QTest::newRow("99.9 off on both axes") << 99.9 << -99.9 << true;
    QTest::newRow("100 off horizontally") << 100.0 << 0.0 << false;
    QTest::newRow("100 off vertically") << 0.0 << -100.0 << false;
    QTest::newRow("exactly home") << 0.0 << 0.0 << true;
}

void TestPlay::snapDistance()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(bool, snaps);
    GameFixture g;
    g.dealt(2, 2, 1);
    // Move piece 3 (bottom right home) to a neutral place first, then near home.
    const QPointF home = g.home(3);
    g.drag(3, home + QPointF(dx, dy));
    QCOMPARE(bool(g.s().piecePlaced[3]), snaps);
    ImageView* p = g.piece(3);
    if (snaps) {
        QCOMPARE(p->left(), home.x());
        QCOMPARE(p->top(), home.y());
        QVERIFY(g.c().saveItem->isEnabled());
        QVERIFY(!g.c().outlineTop->visible());
    } else {
        QCOMPARE(p->left(), home.x() + dx);
        QCOMPARE(p->top(), home.y() + dy);
    }
}

void TestPlay::grabbedPointStaysUnderPointer()
{
    GameFixture g;
    g.dealt(3, 3, 1);
    ImageView* p = g.piece(4);
    const QPointF start(p->left() + 37.5, p->top() + 22.25);
    g.press(p, start, Qt::LeftButton);
    QVERIFY(g.c().outlineTop->visible());
    QCOMPARE(p->pointer(), PointerShape::SizeAll);
    // A long drag in fractional twips never drifts.
    QPointF pointer = start;
    for (int step = 0; step < 40; ++step) {
        pointer += QPointF(17.3, 11.1);
        g.moveTo(p, pointer);
    }
    QCOMPARE(p->left() + 37.5, pointer.x());
    QCOMPARE(p->top() + 22.25, pointer.y());
    QCOMPARE(g.c().outlineTop->x1(), p->left());
    QCOMPARE(g.c().outlineRight->y2(), p->top() + p->height());
    g.release(p, pointer);
    QVERIFY(!g.c().outlineTop->visible());
    QCOMPARE(p->pointer(), PointerShape::Default);
    // Moving over a piece with no button held moves nothing.
    const double left = p->left();
    g.moveTo(p, pointer + QPointF(300, 300), Qt::NoButton);
    QCOMPARE(p->left(), left);
}

void TestPlay::refusalsKeepPieceAndShowNoDrop_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<bool>("refused");
    QTest::newRow("half off the left") << "left" << false;
    QTest::newRow("more than half off the left") << "left+" << true;
    QTest::newRow("half off the right") << "right" << false;
    QTest::newRow("more than half off the right") << "right+" << true;
    QTest::newRow("half off the top") << "top" << false;
    QTest::newRow("more than half off the top") << "top+" << true;
    QTest::newRow("bottom edge on the screen's") << "bottom" << false;
    QTest::newRow("past the bottom") << "bottom+" << true;
    QTest::newRow("centre over the reference picture") << "reference" << true;
}

void TestPlay::refusalsKeepPieceAndShowNoDrop()
{
    QFETCH(QString, where);
    QFETCH(bool, refused);
    GameFixture g;
    g.dealt(3, 3, 1);
    g.type('+'); // hide the command panel, which has a refusal of its own
    ImageView* p = g.piece(0);
    const double w = p->width(), h = p->height();
    const double sw = g.services.screen.width(), sh = g.services.screen.height();
    const double belowReference =
        g.c().referencePicture->top() + g.c().referencePicture->height() + 200;
    const double freeX = 12000;
    QPointF target;
    if (where == "left") target = {-w / 2, belowReference};
    if (where == "left+") target = {-w / 2 - 0.5, belowReference};
    if (where == "right") target = {sw - w / 2, belowReference};
    if (where == "right+") target = {sw - w / 2 + 0.5, belowReference};
    if (where == "top") target = {freeX, -h / 2};
    if (where == "top+") target = {freeX, -h / 2 - 0.5};
    if (where == "bottom") target = {freeX, sh - h};
    if (where == "bottom+") target = {freeX, sh - h + 0.5};
    if (where == "reference") target = {200, 200};
    const double startLeft = p->left(), startTop = p->top();
    g.drag(0, target, false);
    if (refused) {
        QCOMPARE(p->pointer(), PointerShape::NoDrop);
        QCOMPARE(p->left(), startLeft);
        QCOMPARE(p->top(), startTop);
    } else {
        QCOMPARE(p->pointer(), PointerShape::SizeAll);
        QCOMPARE(p->left(), target.x());
        QCOMPARE(p->top(), target.y());
    }
}

void TestPlay::panelRefusalOnlyWhileShown()
{
    GameFixture g;
    g.dealt(3, 3, 1);
    ImageView* p = g.piece(0);
    const QRectF rc1 = Twips::placed(g.c().rowsColumnsLabel);
    // Left of the panel's right edge, bottom edge below its top: refused.
    const QPointF into(rc1.left() + rc1.width() - p->width(), rc1.top() - p->height() + 10);
    g.drag(0, into, true);
    QVERIFY(p->left() != into.x());
    g.type('+'); // the panel hides
    const QPointF again(into.x(),
                        g.c().referencePicture->top() + g.c().referencePicture->height() + 400);
    g.drag(0, again, true);
    QCOMPARE(p->left(), again.x());
    QCOMPARE(p->top(), again.y());
}

void TestPlay::turnedPieceSnapsOnlyWhenUpright()
{
    GameFixture g;
    g.services.randoms = {0.0, 0.3}; // every piece: first free slot, code 1
    g.dealt(2, 2, 2);
    QCOMPARE(g.s().pieceOrientation[0], 1);
    // Quarter turns bring it to 0 only after three more.
    g.drag(0, g.home(0) + QPointF(-200, 0));
    QVERIFY(!g.s().piecePlaced[0]);
    ImageView* p = g.piece(0);
    for (int turn = 0; turn < 3; ++turn)
        g.press(p, QPointF(p->left() + 10, p->top() + 10), Qt::LeftButton, Qt::ControlModifier),
            g.release(p, QPointF(p->left() + 10, p->top() + 10));
    QCOMPARE(g.s().pieceOrientation[0], 0);
    QVERIFY(!g.s().piecePlaced[0]);
    g.drag(0, g.home(0) + QPointF(50, 50));
    QVERIFY(g.s().piecePlaced[0]);
    // Later moves of the same press leave the fixed piece where it is.
    g.moveTo(p, g.home(0) + QPointF(2000, 2000));
    QCOMPARE(p->left(), g.home(0).x());
}

void TestPlay::lastSnapCompletesAndRightPressFrees()
{
    GameFixture g;
    g.dealt(2, 2, 1);
    for (int i = 0; i < 3; ++i)
        g.drag(i, g.home(i));
    QCOMPARE(g.s().phase, Phase::Playing);
    QVERIFY(!g.c().completionBadge->visible());
    g.drag(3, g.home(3));
    QCOMPARE(g.s().phase, Phase::Complete);
    QVERIFY(g.c().completionBadge->visible());
    QVERIFY(!g.c().gatherButton->isEnabled() && !g.c().gatherItem->isEnabled());
    QVERIFY(!g.c().saveItem->isEnabled());
    // Left and middle presses on a complete board do nothing.
    ImageView* p = g.piece(2);
    g.press(p, g.home(2) + QPointF(5, 5), Qt::LeftButton, Qt::ControlModifier);
    g.press(p, g.home(2) + QPointF(5, 5), Qt::MiddleButton);
    QCOMPARE(g.s().pieceOrientation[2], 0);
    QVERIFY(!g.c().outlineTop->visible());
    // A right press (with Shift held too) frees the piece and reopens the game.
    g.press(p, g.home(2) + QPointF(5, 5), Qt::RightButton, Qt::ShiftModifier);
    QCOMPARE(g.s().phase, Phase::Playing);
    QVERIFY(!g.s().piecePlaced[2]);
    QVERIFY(!g.c().completionBadge->visible());
    QVERIFY(g.c().saveItem->isEnabled() && g.c().gatherButton->isEnabled());
    QCOMPARE(p->left(), g.home(2).x());
    g.moveTo(p, g.home(2) + QPointF(800, 800), Qt::RightButton);
    QCOMPARE(p->left(), g.home(2).x());
}

void TestPlay::gesturesByArrangement_data()
{
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<int>("modifiers");
    QTest::addColumn<int>("expectedCode"); // starting from 0; -1 means a drag
    const int ctrl = Qt::ControlModifier, shift = Qt::ShiftModifier, alt = Qt::AltModifier;
    QTest::newRow("translate ctrl drags") << 1 << ctrl << -1;
    QTest::newRow("rotate ctrl turns") << 2 << ctrl << 1;
    QTest::newRow("rotate shift drags") << 2 << shift << -1;
    QTest::newRow("upset shift turns over") << 3 << shift << 4;
    QTest::newRow("transparent shift turns over") << 4 << shift << 4;
    QTest::newRow("upset ctrl+shift drags") << 3 << (ctrl | shift) << -1;
    QTest::newRow("upset ctrl+alt drags") << 3 << (ctrl | alt) << -1;
}

void TestPlay::gesturesByArrangement()
{
    QFETCH(int, arrangement);
    QFETCH(int, modifiers);
    QFETCH(int, expectedCode);
    GameFixture g;
    g.setArrangement(arrangement);
    g.pictureAndGrid(2, 2, 200, 100); // a grid right of the command panel
    g.click(g.c().makePuzzleButton);
    // Whatever was dealt, start from an upright loose piece.
    g.s().pieceOrientation[1] = 0;
    Pieces::renderPiece(g.form->game(), 1, false);
    ImageView* p = g.piece(1);
    const QPointF at(p->left() + 20, p->top() + 20);
    g.press(p, at, Qt::LeftButton, Qt::KeyboardModifiers(modifiers));
    g.moveTo(p, at + QPointF(0, 2000));
    if (expectedCode < 0) {
        QCOMPARE(g.s().pieceOrientation[1], 0);
        QCOMPARE(g.s().draggedPiece, 1);
        QCOMPARE(p->top(), at.y() - 20 + 2000);
    } else {
        QCOMPARE(g.s().pieceOrientation[1], expectedCode);
        QCOMPARE(g.s().draggedPiece, kNoPiece);
        QVERIFY(!g.c().outlineTop->visible());
        QCOMPARE(p->pointer(), expectedCode == 4 ? PointerShape::SizeAll : PointerShape::Default);
        QVERIFY(p->top() < at.y() + 1000);
    }
}

void TestPlay::quarterTurnKeepsCentre()
{
    GameFixture g;
    g.services.randoms = {0.0, 0.0};
    g.setArrangement(2);
    g.pictureAndGrid(2, 2, 90, 40);
    g.click(g.c().makePuzzleButton);
    ImageView* p = g.piece(0);
    const QPointF centre(p->left() + p->width() / 2, p->top() + p->height() / 2);
    const QSizeF size(p->width(), p->height());
    for (int turn = 1; turn <= 4; ++turn) {
        g.press(p, centre, Qt::LeftButton, Qt::ControlModifier);
        g.release(p, centre);
        QCOMPARE(g.s().pieceOrientation[0], turn % 4);
        QVERIFY(std::abs(p->left() + p->width() / 2 - centre.x()) < 0.01);
        QVERIFY(std::abs(p->top() + p->height() / 2 - centre.y()) < 0.01);
        QCOMPARE(QSizeF(p->width(), p->height()), turn % 2 ? size.transposed() : size);
    }
    // A turn-over keeps size and place.
    g.c().upsetItem->setEnabled(true);
    g.c().upsetItem->setChecked(true);
    g.c().rotateItem->setChecked(false);
    const QRectF before(p->left(), p->top(), p->width(), p->height());
    g.press(p, centre, Qt::LeftButton, Qt::ShiftModifier);
    QCOMPARE(g.s().pieceOrientation[0], 4);
    QCOMPARE(QRectF(p->left(), p->top(), p->width(), p->height()), before);
}

void TestPlay::oneArrangementAlwaysTicked()
{
    GameFixture g;
    QAction* items[] = {g.c().translateOnlyItem, g.c().rotateItem, g.c().upsetItem,
                        g.c().transparentItem};
    auto ticked = [&items] {
        QList<QAction*> on;
        for (QAction* a : items)
            if (a->isChecked()) on << a;
        return on;
    };
    QCOMPARE(ticked(), QList<QAction*>{g.c().upsetItem});
    // A click ticks its item and unticks the others; a click on the ticked
    // item leaves it ticked rather than none.
    for (QAction* a : items) {
        a->trigger();
        QCOMPARE(ticked(), QList<QAction*>{a});
        a->trigger();
        QCOMPARE(ticked(), QList<QAction*>{a});
    }
}

void TestPlay::clickingTheTickedArrangementDealsAFinishableBoard()
{
    GameFixture g;
    // Slots in pool order; codes 7, 5, 6, 3 ... from "... and Upset".
    g.services.randoms = {0.0, 0.99, 0.0, 0.7, 0.0, 0.8, 0.0, 0.4};
    g.dealt(2, 2, 3);
    g.click(g.c().clearButton);
    g.pick(g.writePicture(QStringLiteral("again.bmp"), 2, 2, 60, 40));
    g.c().upsetItem->trigger(); // the ticked item, clicked again
    QVERIFY(g.c().upsetItem->isChecked());
    g.click(g.c().pickGridButton);
    g.click(g.c().makePuzzleButton);
    QCOMPARE(g.s().phase, Phase::Playing);
    QCOMPARE(g.s().pieceOrientation, (std::vector<int>{7, 5, 6, 3, 0}));
    QVERIFY(g.finishBoard());

    // Saved half done and taken up again, it can still be finished.
    g.press(g.piece(1), g.home(1) + QPointF(10, 10), Qt::RightButton);
    g.press(g.piece(2), g.home(2) + QPointF(10, 10), Qt::RightButton);
    g.press(g.piece(2), g.home(2) + QPointF(10, 10), Qt::LeftButton, Qt::ShiftModifier);
    g.trigger("mSalva");
    g.click(g.c().clearButton);
    g.pick(g.s().picturePath + QStringLiteral(".tsl"));
    QCOMPARE(g.s().phase, Phase::Playing);
    QVERIFY(g.c().upsetItem->isChecked());
    QVERIFY(g.finishBoard());
}

namespace {
// A cut that cannot go on leaves the board as the grid command left it.
void checkCutAbandoned(GameFixture& g, const QString& message, int rows, int columns)
{
    QCOMPARE(g.services.messages.size(), size_t(1));
    QCOMPARE(g.services.messages.front().prompt, message);
    QCOMPARE(g.services.messages.front().title, QStringLiteral("Error bmp"));
    QCOMPARE(g.services.messages.front().buttons, 0);
    QCOMPARE(g.s().phase, Phase::GridDrawn);
    QCOMPARE(g.c().pieceViews->count(), 1); // the template alone
    QCOMPARE(g.c().rowLines->count(), rows + 1);
    QCOMPARE(g.c().columnLines->count(), columns + 1);
    QVERIFY(g.c().rowLines->at(rows)->visible());
    for (QWidget* w :
         {(QWidget*)g.c().pickImageButton, (QWidget*)g.c().makePuzzleButton,
          (QWidget*)g.c().rowsBox, (QWidget*)g.c().columnsBox, (QWidget*)g.c().clearButton})
        QVERIFY(w->isEnabled());
    QVERIFY(!g.c().pickGridButton->isEnabled() && !g.c().gatherButton->isEnabled());
    for (QAction* a : {g.c().pickImageItem, g.c().pickGridItem, g.c().makePuzzleItem,
                       g.c().translateOnlyItem, g.c().upsetItem})
        QVERIFY(a->isEnabled());
    QVERIFY(!g.c().gatherItem->isEnabled());
    QVERIFY(g.c().turnedSurface.image().isNull() && g.c().turnedCells.picture().isNull());
}

// Every piece of a dealt board shows a picture of its own size.
void checkBoardDealt(GameFixture& g, int count)
{
    QCOMPARE(g.s().phase, Phase::Playing);
    QCOMPARE(g.c().pieceViews->count(), count + 1);
    for (int i = 0; i < count; ++i) {
        QVERIFY(!g.piece(i)->picture().isNull());
        QVERIFY(g.piece(i)->visible());
    }
}
} // namespace

void TestPlay::cutWithoutMemoryKeepsTheGrid()
{
    GameFixture g;
    // Every piece comes first in the pool with code 1: the surface the pieces
    // are drawn through is made anew, turned, while the first is dealt.
    g.services.randoms = {0.0, 0.2};
    g.setArrangement(3);
    // An 8-bit picture: the cut makes a 32-bit copy of it first.
    const QImage picture =
        TestPictures::blocks(2, 3, 40, 20).convertToFormat(QImage::Format_Indexed8);
    g.pick(TestPictures::save(g.dir, QStringLiteral("indexed.png"), picture));
    QCOMPARE(g.s().picture.pixels().format(), QImage::Format_Indexed8);
    g.c().rowsBox->setText(QStringLiteral("2"));
    g.c().columnsBox->setText(QStringLiteral("3"));
    g.click(g.c().pickGridButton);

    // The copy, the turned copy, the surface, the surface turned: each in turn
    // cannot be had, and the cut stops there.
    int failed = 0;
    for (int n = 1; n <= 8; ++n) {
        g.services.messages.clear();
        PixelMemory::failNthForTesting(n);
        g.click(g.c().makePuzzleButton);
        PixelMemory::failNthForTesting(0);
        if (g.services.messages.empty()) break;
        ++failed;
        checkCutAbandoned(
            g, QStringLiteral("Impossible to create the Device Context for the immage's bmp"), 2,
            3);
    }
    QCOMPARE(failed, 4);
    checkBoardDealt(g, 6);
    QVERIFY(g.finishBoard());

    // A resumed game whose cut fails keeps its saved pieces for the next try.
    g.press(g.piece(0), g.home(0) + QPointF(10, 10), Qt::RightButton);
    g.press(g.piece(0), g.home(0) + QPointF(10, 10), Qt::LeftButton, Qt::ControlModifier);
    g.trigger("mSalva");
    g.click(g.c().clearButton);
    g.services.messages.clear();
    PixelMemory::failNthForTesting(2);
    g.pick(g.s().picturePath + QStringLiteral(".tsl"));
    PixelMemory::failNthForTesting(0);
    checkCutAbandoned(
        g, QStringLiteral("Impossible to create the Device Context for the immage's bmp"), 2, 3);
    g.click(g.c().makePuzzleButton);
    checkBoardDealt(g, 6);
    QCOMPARE(g.s().pieceOrientation[0], 1);
    for (int i = 1; i < 6; ++i)
        QVERIFY(g.s().piecePlaced[i]);
    QVERIFY(g.finishBoard());
}

void TestPlay::cutWithoutBitmapFilesKeepsTheGrid()
{
    GameFixture g;
    g.pictureAndGrid(3, 4);
    // The bitmap files go to the temporary folder, which is a file here.
    QTemporaryDir scratch;
    const QString notAFolder = scratch.filePath(QStringLiteral("plain-file"));
    QFile file(notAFolder);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.close();
    const QByteArray kept = qgetenv("TMPDIR");
    qputenv("TMPDIR", notAFolder.toLocal8Bit());
    g.click(g.c().makePuzzleButton);
    qputenv("TMPDIR", kept);
    checkCutAbandoned(g, QStringLiteral("Impossible to load the image's bmp"), 3, 4);
    g.services.messages.clear();
    g.click(g.c().makePuzzleButton);
    checkBoardDealt(g, 12);
}

void TestPlay::oneLoosePieceLiesAtStartPoint()
{
    GameFixture g;
    g.dealt(2, 2, 1);
    for (int i = 0; i < 3; ++i)
        g.drag(i, g.home(i));
    g.click(g.c().gatherButton);
    const double startY = g.c().columnLines->at(0)->y2() + 50;
    double startX = g.s().gridLeft;
    const QRectF clear = Twips::placed(g.c().clearButton);
    if (clear.left() + clear.width() > startX) startX = clear.left() + clear.width() + 50;
    QCOMPARE(g.piece(3)->left(), std::nearbyint(startX));
    QCOMPARE(g.piece(3)->top(), std::nearbyint(startY));
    for (int i = 0; i < 3; ++i)
        QCOMPARE(g.piece(i)->left(), g.home(i).x());
}

void TestPlay::cascadeEndsWithHighestPiece()
{
    GameFixture g;
    g.services.randoms = {0.99, 0.0, 0.5, 0.99, 0.2};
    g.dealt(3, 4, 1);
    g.drag(11, g.home(11)); // the highest loose piece is then 10
    g.click(g.c().gatherButton);
    double lastTop = -1e9;
    int last = -1;
    for (int i = 0; i < 12; ++i) {
        if (g.s().piecePlaced[i]) continue;
        if (g.piece(i)->top() > lastTop) {
            lastTop = g.piece(i)->top();
            last = i;
        }
    }
    QCOMPARE(last, 10);
}

void TestPlay::cascadeEndsAboveTheStatusLine_data()
{
    QTest::addColumn<bool>("statusLine");
    QTest::addColumn<QSize>("window");
    QTest::addColumn<int>("zoomSteps");
    QTest::newRow("status line shown") << true << QSize(1024, 740) << 0;
    QTest::newRow("status line hidden") << false << QSize(1024, 740) << 0;
    QTest::newRow("a short window") << true << QSize(1024, 520) << 0;
    QTest::newRow("a + step in a narrow window: a scroll bar under the board")
        << true << QSize(400, 740) << 1;
}

void TestPlay::cascadeEndsAboveTheStatusLine()
{
    // The last piece of a cascade ends 700 twips above the foot of what the
    // window shows of the board: above the status line and any scroll bar,
    // whatever the frame and the menu bar take.
    QFETCH(bool, statusLine);
    QFETCH(QSize, window);
    QFETCH(int, zoomSteps);
    GameFixture g;
    g.form->resize(window);
    g.dealt(9, 11, 1, 40, 40);
    if (!statusLine) g.trigger("mProgress");
    QApplication::processEvents(); // the window lays itself out anew
    QCOMPARE(g.c().statusLine->isVisible(), statusLine);
    for (int step = 0; step < zoomSteps; ++step)
        g.type('+'); // a step gathers
    g.click(g.c().gatherButton);
    Controls& c = g.c();
    c.boardView->updateExtent();
    QApplication::processEvents();
    double lowest = 0;
    for (int i = 0; i < 99; ++i)
        lowest = std::max(lowest, g.piece(i)->top() + g.piece(i)->height());
    QWidget* viewport = c.boardView->viewport();
    const int bar = c.boardView->style()->pixelMetric(QStyle::PM_ScrollBarExtent);
    const double foot = Twips::fromPixels(c.boardView->maximumViewportSize().height() - bar);
    // Each of the 98 steps is taken to a whole twip on the way. The cascade
    // leaves room for a piece of the size the cut gave, which a zoom step
    // has since changed.
    if (zoomSteps == 0)
        QVERIFY2(qAbs(lowest - (foot - 700)) <= 49,
                 qPrintable(QStringLiteral("%1, foot %2").arg(lowest).arg(foot)));
    // Every piece shows whole in the viewport, which ends above the
    // horizontal scroll bar when there is one, and above the status line.
    const double bottom = c.boardView->toViewport(QPointF(0, lowest)).y();
    QVERIFY2(bottom <= viewport->height(),
             qPrintable(QStringLiteral("%1 below %2").arg(bottom).arg(viewport->height())));
    const int viewportBottom = viewport->mapTo(g.form.get(), QPoint(0, viewport->height())).y();
    if (statusLine) QVERIFY(viewportBottom <= c.statusLine->mapTo(g.form.get(), QPoint(0, 0)).y());
    QCOMPARE(c.boardView->horizontalScrollBar()->isVisible(), zoomSteps > 0);
}

void TestPlay::gatheringInterruptedByOtherCommands_data()
{
    QTest::addColumn<QString>("interruption");
    QTest::newRow("clear") << "clear";
    QTest::newRow("clear and cut anew") << "recut";
    QTest::newRow("zoom") << "zoom";
    QTest::newRow("gather again") << "gather";
}

void TestPlay::gatheringInterruptedByOtherCommands()
{
    QFETCH(QString, interruption);
    GameFixture g;
    g.dealt(3, 3, 3);
    g.services.onPendingEvents = [&] {
        if (interruption == "clear") g.click(g.c().clearButton);
        if (interruption == "recut") {
            g.click(g.c().clearButton);
            g.dealt(2, 2, 1);
        }
        if (interruption == "zoom") g.type('+');
        if (interruption == "gather") g.click(g.c().gatherButton);
    };
    g.click(g.c().gatherButton);
    // Whatever ran in the pause, every piece that exists is shown, and a
    // finished board is consistent.
    g.c().pieceViews->forEach([](int index, ImageView* view) {
        if (index != 999) QVERIFY(view->visible());
    });
    if (interruption == "clear") QCOMPARE(g.c().pieceViews->count(), 1);
    if (interruption == "recut") QCOMPARE(g.c().pieceViews->count(), 5);
}

namespace {
// A spread of draws over [0, 1), so that deals and cascades take every turn.
std::vector<double> spreadDraws()
{
    std::vector<double> draws;
    for (int i = 1; i <= 997; ++i)
        draws.push_back(std::fmod(i * 0.6180339887498949, 1.0));
    return draws;
}

constexpr int kBigRows = 27, kBigColumns = 37, kBigCount = kBigRows * kBigColumns;
} // namespace

void TestPlay::bigBoardDealsDrawsAndTurnsEveryPiece()
{
    GameFixture g;
    g.services.randoms = spreadDraws();
    // One block of a colour of its own per cell, 4 x 4 pixels each.
    g.dealt(kBigRows, kBigColumns, 3, 4, 4);
    QCOMPARE(g.s().phase, Phase::Playing);
    QCOMPARE(g.s().pieceCount, 999);
    QCOMPARE(g.c().pieceViews->count(), 1000);
    QVERIFY(g.c().pieceViews->exists(999) && !g.c().pieceViews->at(999)->visible());
    QVERIFY(!g.c().pieceViews->exists(kNoPiece));

    const double cw = g.s().cellWidth, ch = g.s().cellHeight, d = (cw - ch) / 2;
    std::set<int> slotsTaken;
    std::set<int> codes;
    for (int i = 0; i < kBigCount; ++i) {
        const ImageView* p = g.piece(i);
        const int code = g.s().pieceOrientation[i];
        codes.insert(code);
        slotsTaken.insert(g.s().pieceSlot[i]);
        QVERIFY(p->visible() && p->enabled());
        // Each view lies on the slot it was dealt, centred there when turned.
        const QPointF slot = g.home(g.s().pieceSlot[i]);
        const bool odd = code % 2;
        QCOMPARE(p->width(), odd ? ch : cw);
        QCOMPARE(p->height(), odd ? cw : ch);
        QCOMPARE(p->left(), double(float(odd ? slot.x() + d : slot.x())));
        QCOMPARE(p->top(), double(float(odd ? slot.y() - d : slot.y())));
        // Face up, every code shows the piece's own block; turned over, the back.
        if (code >= 4) {
            QCOMPARE(p->picture(), g.c().pieceBacks[size_t(code)]->picture());
        } else {
            QVERIFY2(
                TestPictures::near(at(p, 0.5, 0.5), TestPictures::cellColour(i), kScaledTolerance),
                qPrintable(QStringLiteral("piece %1 (code %2)").arg(i).arg(code)));
        }
    }
    QCOMPARE(slotsTaken.size(), size_t(kBigCount));
    QCOMPARE(*slotsTaken.rbegin(), kBigCount - 1);
    QCOMPARE(codes.size(), size_t(8));

    // The highest pieces turn a quarter and over as any other.
    for (int piece : {998, 500, 100, 99}) {
        ImageView* p = g.piece(piece);
        const int before = g.s().pieceOrientation[piece];
        const QPointF centre(p->left() + p->width() / 2, p->top() + p->height() / 2);
        g.press(p, centre, Qt::LeftButton, Qt::ControlModifier);
        g.release(p, centre);
        const int turned = Orientation(before).quarterTurned().code();
        QCOMPARE(g.s().pieceOrientation[piece], turned);
        QCOMPARE(g.s().draggedPiece, kNoPiece);
        QCOMPARE(p->width(), turned % 2 ? ch : cw);
        g.press(p, centre, Qt::LeftButton, Qt::ShiftModifier);
        g.release(p, centre);
        const int over = Orientation(turned).turnedOver().code();
        QCOMPARE(g.s().pieceOrientation[piece], over);
        QCOMPARE(g.s().draggedPiece, kNoPiece);
        if (over >= 4)
            QCOMPARE(p->picture(), g.c().pieceBacks[size_t(over)]->picture());
        else
            QVERIFY(TestPictures::near(at(p, 0.5, 0.5), TestPictures::cellColour(piece),
                                       kScaledTolerance));
    }

    // Every piece is dragged by its own press, the highest too: the number
    // that means no piece is dragged is none of theirs. A move with no press
    // before it takes no piece along.
    const QPointF step(30, 30);
    for (int i = 0; i < kBigCount; ++i) {
        ImageView* p = g.piece(i);
        const QPointF dealtAt(p->left(), p->top());
        const QPointF centre = dealtAt + QPointF(p->width() / 2, p->height() / 2);
        g.moveTo(p, centre + step);
        QCOMPARE(QPointF(p->left(), p->top()), dealtAt);
        g.press(p, centre, Qt::LeftButton);
        QCOMPARE(g.s().draggedPiece, i);
        g.moveTo(p, centre + step);
        // Upright on its own slot, it snaps home at once.
        const QPointF expected = g.s().piecePlaced[i] ? g.home(i) : dealtAt + step;
        QCOMPARE(QPointF(p->left(), p->top()), expected);
        g.release(p, centre + step);
        QCOMPARE(g.s().draggedPiece, kNoPiece);
    }
}

void TestPlay::bigBoardGathersZoomsSavesAndCompletes()
{
    GameFixture g;
    g.services.randoms = spreadDraws();
    g.dealt(kBigRows, kBigColumns, 1, 4, 4);
    QCOMPARE(g.s().pieceCount, 999);

    // A drag of a piece numbered above 99 snaps it home; the drag is its own.
    ImageView* high = g.piece(998);
    const QPointF grab(high->width() / 2, high->height() / 2);
    g.press(high, QPointF(high->left(), high->top()) + grab, Qt::LeftButton);
    QCOMPARE(g.s().draggedPiece, 998);
    g.moveTo(high, g.home(998) + grab + QPointF(60, -60));
    QVERIFY(g.s().piecePlaced[998]);
    QCOMPARE(QPointF(high->left(), high->top()), g.home(998));
    g.release(high, g.home(998) + grab);
    QCOMPARE(g.s().draggedPiece, kNoPiece);
    for (int piece : {100, 500, 997})
        g.drag(piece, g.home(piece));

    // More than 99 loose pieces lie in rows, a row after each pause for
    // pending events: each piece once, the highest loose one (996) last.
    std::vector<int> hiddenAtLastPause;
    std::vector<size_t> hiddenCounts;
    std::function<void()> watch = [&] {
        std::vector<int> hidden;
        for (int i = 0; i < kBigCount; ++i)
            if (!g.s().piecePlaced[i] && !g.piece(i)->visible()) hidden.push_back(i);
        hiddenCounts.push_back(hidden.size());
        hiddenAtLastPause = hidden;
        g.services.onPendingEvents = watch;
    };
    g.services.onPendingEvents = watch;
    g.click(g.c().gatherButton);
    g.services.onPendingEvents = nullptr;
    QVERIFY(hiddenCounts.size() > 1 && hiddenCounts.size() < 100);
    QCOMPARE(hiddenCounts.front(), size_t(kBigCount - 4));
    for (size_t k = 1; k < hiddenCounts.size(); ++k)
        QVERIFY(hiddenCounts[k] < hiddenCounts[k - 1]);
    QVERIFY(std::count(hiddenAtLastPause.begin(), hiddenAtLastPause.end(), 996) == 1);
    std::set<std::pair<double, double>> places;
    double lowestTop = -1;
    for (int i = 0; i < kBigCount; ++i) {
        QVERIFY(g.piece(i)->visible());
        if (g.s().piecePlaced[i])
            QCOMPARE(QPointF(g.piece(i)->left(), g.piece(i)->top()), g.home(i));
        else
            places.insert({g.piece(i)->top(), g.piece(i)->left()});
        if (!g.s().piecePlaced[i]) lowestTop = std::max(lowestTop, g.piece(i)->top());
    }
    QCOMPARE(places.size(), size_t(kBigCount - 4)); // a place of its own in the rows
    // The last piece laid ends the lowest row.
    QCOMPARE(std::make_pair(g.piece(996)->top(), g.piece(996)->left()), *places.rbegin());
    QCOMPARE(g.piece(996)->top(), lowestTop);

    // Each zoom step sizes every piece to the new cells and keeps the fixed ones home.
    for (QChar key : {QChar('+'), QChar('+'), QChar('-'), QChar('-'), QChar('-'), QChar('0')}) {
        g.type(key);
        for (int i = 0; i < kBigCount; ++i) {
            QCOMPARE(g.piece(i)->width(), g.s().cellWidth);
            QCOMPARE(g.piece(i)->height(), g.s().cellHeight);
            QVERIFY(g.piece(i)->visible());
        }
        for (int piece : {100, 500, 997, 998})
            QCOMPARE(QPointF(g.piece(piece)->left(), g.piece(piece)->top()), g.home(piece));
    }
    QCOMPARE(g.s().zoomLevel, 0);

    // Saved: the path, the grid and one line per piece.
    g.trigger("mSalva");
    const QString saved = g.s().picturePath + ".tsl";
    QCOMPARE(g.services.lastMessage(), "Game saved in " + saved);
    QFile file(saved);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    file.close();
    QCOMPARE(bytes.count("\r\n"), 1001);
    QVERIFY(bytes.contains("\r\n\"27\",\"37\",1\r\n"));
    QVERIFY(bytes.endsWith("#TRUE#,0," + QByteArray::number(g.s().pieceSlot[998]) + "\r\n"));
    const std::vector<bool> placed = g.s().piecePlaced;
    const std::vector<int> dealtSlots = g.s().pieceSlot;

    // Resumed, it is the same game, which the player can finish.
    g.click(g.c().clearButton);
    QCOMPARE(g.c().pieceViews->count(), 1);
    QVERIFY(g.c().pieceViews->exists(999));
    g.pick(saved);
    QCOMPARE(g.s().phase, Phase::Playing);
    QCOMPARE(g.s().pieceCount, 999);
    QCOMPARE(g.c().pieceViews->count(), 1000);
    QCOMPARE(g.s().piecePlaced, placed);
    QCOMPARE(g.s().pieceSlot, dealtSlots);
    for (int i = 0; i < kBigCount; ++i)
        if (!g.s().piecePlaced[i]) g.drag(i, g.home(i));
    QCOMPARE(g.s().phase, Phase::Complete);
    QVERIFY(g.c().completionBadge->visible());
    QCOMPARE(g.services.deleted, std::vector<QString>{saved});
    // A right press frees a piece again.
    ImageView* p = g.piece(998);
    g.press(p, g.home(998) + QPointF(5, 5), Qt::RightButton);
    QCOMPARE(g.s().phase, Phase::Playing);
    QVERIFY(!g.s().piecePlaced[998]);
    QVERIFY(!g.c().completionBadge->visible());
}

QTEST_MAIN(TestPlay)
#include "test_play.moc"
