// The play aids, as a player meets them: turning a dragged piece both ways
// with the mouse wheel, the ghost picture under the grid, the status line with
// the pieces placed and the time played, the question before leaving a game
// not saved, and the open dialog that lists every kind of picture.
#include "GameFixture.h"
#include "TestFiles.h"

#include "pieces/PieceRoutines.h"
#include "platform/QtServices.h"
#include "platform/Twips.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <QTimer>
#include <QWheelEvent>
#include <cmath>

Q_DECLARE_METATYPE(SaveAnswer)

namespace {

struct DialogSeen {
    QStringList listed; // the files it offers to open
    QString chosen;     // what it answered when `choose` was picked
};

// The open dialog the game shows, on `folder` with the filter the game gave:
// the files it offers once it has read the folder, and its answer when the
// player picks `choose` in it.
DialogSeen throughTheGamesDialog(const QString& folder, const QString& filterName,
                                 const QString& patterns, const QString& choose)
{
    DialogSeen seen;
    QTimer poll;
    QElapsedTimer waited;
    waited.start();
    int steady = 0;
    poll.callOnTimeout([&] {
        QFileDialog* dialog = nullptr;
        for (QWidget* window : QApplication::topLevelWidgets())
            if (auto* shown = qobject_cast<QFileDialog*>(window); shown && shown->isVisible())
                dialog = shown;
        auto* model = dialog ? dialog->findChild<QFileSystemModel*>() : nullptr;
        if (!model) return;
        // The folder is read on a thread of the model's own: its rows are
        // all in once they stop changing.
        const QModelIndex root = model->index(folder);
        QStringList listed;
        for (int row = 0; row < model->rowCount(root); ++row) {
            const QModelIndex file = model->index(row, 0, root);
            // Some desktops show the files the filter leaves out, greyed.
            if (model->flags(file) & Qt::ItemIsEnabled) listed << model->fileName(file);
        }
        steady = listed == seen.listed && !listed.isEmpty() ? steady + 1 : 0;
        seen.listed = listed;
        if (steady < 5 && waited.elapsed() < 5000) return;
        poll.stop();
        // The name typed in, then Open.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (!name) {
            dialog->reject();
            return;
        }
        name->setText(choose);
        static_cast<QDialog*>(dialog)->accept();
    });
    poll.start(20);
    QtServices services;
    seen.chosen = services.openFileDialog(nullptr, QStringLiteral("Choose the file to open"),
                                          filterName, patterns, folder);
    return seen;
}

// Counts the wheel events that reach the object it watches.
class WheelProbe : public QObject {
  public:
    explicit WheelProbe(QObject* watched) : watched_(watched) { watched->installEventFilter(this); }
    ~WheelProbe() override
    {
        if (watched_) watched_->removeEventFilter(this);
    }
    int seen = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Wheel) ++seen;
        return false;
    }

  private:
    QPointer<QObject> watched_;
};

// A turn of the wheel as the platform delivers it to the widget under the
// pointer, in eighths of a degree (120 a notch, positive away from the player).
void wheel(QWidget* target, int delta, Qt::MouseButtons buttons, bool inverted = false)
{
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), buttons,
                      Qt::NoModifier, Qt::NoScrollPhase, inverted);
    QApplication::sendEvent(target, &event);
}

QPointF centre(const ImageView* view)
{
    return {view->left() + view->width() / 2, view->top() + view->height() / 2};
}

// Gives piece `index` the code `code` in place, whatever the deal gave it.
void setCode(GameFixture& g, int index, int code)
{
    g.s().pieceOrientation[index] = code;
    Pieces::renderPiece(g.form->game(), index, false);
}

// The colour of the client area at a point in twips, as the player sees it.
QColor shownAt(const QImage& shot, QPointF twips)
{
    return shot.pixelColor(Twips::toWholePixels(twips.x()), Twips::toWholePixels(twips.y()));
}

QColor blend(const QColor& under, const QColor& over, double opacity)
{
    auto mix = [opacity](int a, int b) { return qRound(a * (1 - opacity) + b * opacity); };
    return QColor(mix(under.red(), over.red()), mix(under.green(), over.green()),
                  mix(under.blue(), over.blue()));
}

QRectF gridRect(GameFixture& g)
{
    const GameState& s = g.s();
    return {s.gridLeft, s.gridTop, s.cellWidth * s.columns(), s.cellHeight * s.rows()};
}

QRectF rectOf(const ImageView* view)
{
    return {view->left(), view->top(), view->width(), view->height()};
}

QString progress(int placed, int of, const QString& time)
{
    return QStringLiteral("%1 of %2 placed   Time played: %3").arg(placed).arg(of).arg(time);
}

} // namespace

class TestAids : public QObject {
    Q_OBJECT
  private slots:
    // A closed window must not end the test run.
    void initTestCase() { QApplication::setQuitOnLastWindowClosed(false); }

    void wheelTurnsTheDraggedPiece_data();
    void wheelTurnsTheDraggedPiece();
    void wheelAnywhereOverTheWindow_data();
    void wheelAnywhereOverTheWindow();
    void wheelPassesOnWithoutADrag_data();
    void wheelPassesOnWithoutADrag();
    void dragGoesOnAfterAWheelTurn();
    void wheelTurnToUprightSnapsAtHome();

    void ghostShowsFaintlyInUncoveredCells();
    void ghostLiesUnderEverythingButLetsPressesThrough();
    void ghostFollowsTheGridAndTheGame();

    void progressThroughTheGame();
    void timeRunsOnTheStatusLine();
    void statusLineHidesAndShows();

    void leavingAsksWhenProgressIsNotSaved_data();
    void leavingAsksWhenProgressIsNotSaved();

    void openDialogListsEveryReadableKind();
};

void TestAids::wheelTurnsTheDraggedPiece_data()
{
    QTest::addColumn<int>("arrangement");
    QTest::addColumn<int>("startCode");
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<bool>("inverted");
    QTest::addColumn<int>("expectedCode");
    QTest::newRow("a notch away: as Ctrl + click") << 2 << 0 << QList<int>{120} << false << 1;
    QTest::newRow("a notch away from 3") << 2 << 3 << QList<int>{120} << false << 0;
    QTest::newRow("a notch towards: the other way") << 2 << 0 << QList<int>{-120} << false << 3;
    QTest::newRow("a notch towards from 2") << 2 << 2 << QList<int>{-120} << false << 1;
    QTest::newRow("two notches at once") << 2 << 1 << QList<int>{240} << false << 3;
    QTest::newRow("notch by notch") << 2 << 0 << QList<int>{120, 120, 120} << false << 3;
    QTest::newRow("eighths of a notch add up")
        << 2 << 0 << QList<int>{15, 15, 15, 15, 15, 15, 15, 15} << false << 1;
    QTest::newRow("seven eighths do nothing")
        << 2 << 0 << QList<int>{15, 15, 15, 15, 15, 15, 15} << false << 0;
    QTest::newRow("parts both ways") << 2 << 0 << QList<int>{60, -30, 90} << false << 1;
    QTest::newRow("parts towards") << 2 << 0 << QList<int>{-100, -20} << false << 3;
    QTest::newRow("turned over stays turned over") << 3 << 7 << QList<int>{120} << false << 4;
    QTest::newRow("turned over, towards") << 3 << 4 << QList<int>{-120} << false << 7;
    QTest::newRow("the system reverses the wheel") << 2 << 0 << QList<int>{120} << true << 3;
    QTest::newRow("translate only: no turn") << 1 << 0 << QList<int>{120, -120, 240} << false << 0;
}

void TestAids::wheelTurnsTheDraggedPiece()
{
    QFETCH(int, arrangement);
    QFETCH(int, startCode);
    QFETCH(QList<int>, deltas);
    QFETCH(bool, inverted);
    QFETCH(int, expectedCode);
    GameFixture g;
    g.setArrangement(arrangement);
    g.pictureAndGrid(2, 2, 90, 40); // cells wider than high: a turn shows
    g.click(g.c().makePuzzleButton);
    setCode(g, 1, startCode);
    ImageView* p = g.piece(1);
    const QPointF middle = centre(p);
    const QSizeF size(p->width(), p->height());
    g.press(p, middle, Qt::LeftButton);
    QCOMPARE(g.s().draggedPiece, 1);
    WheelProbe probe(p);
    for (int delta : deltas)
        wheel(p, delta, Qt::LeftButton, inverted);

    QCOMPARE(g.s().pieceOrientation[1], expectedCode);
    QCOMPARE(probe.seen, 0); // the drag's, not the board's
    // Still carried, turned about its centre, the outline round it.
    QCOMPARE(g.s().draggedPiece, 1);
    QCOMPARE(p->pointer(), PointerShape::SizeAll);
    QVERIFY(std::abs(centre(p).x() - middle.x()) < 0.01);
    QVERIFY(std::abs(centre(p).y() - middle.y()) < 0.01);
    const bool sidesSwapped = (expectedCode - startCode) % 2 != 0;
    QCOMPARE(QSizeF(p->width(), p->height()), sidesSwapped ? size.transposed() : size);
    QVERIFY(g.c().outlineTop->visible() && g.c().outlineRight->visible());
    QCOMPARE(g.c().outlineTop->y1(), p->top());
    QCOMPARE(g.c().outlineLeft->x1(), p->left());
    QCOMPARE(g.c().outlineRight->x1(), p->left() + p->width());
    QCOMPARE(g.c().outlineBottom->y1(), p->top() + p->height());
}

void TestAids::wheelAnywhereOverTheWindow_data()
{
    QTest::addColumn<QString>("target");
    for (const char* name : {"ImA(1)", "ImA(0)", "client", "CmdImma", "StatusLine"})
        QTest::newRow(name) << name;
    QTest::newRow("menu bar") << "";
}

void TestAids::wheelAnywhereOverTheWindow()
{
    QFETCH(QString, target);
    GameFixture g;
    g.services.randoms = {0.0};
    g.dealt(2, 2, 2);
    ImageView* p = g.piece(1);
    g.press(p, centre(p), Qt::LeftButton);
    QWidget* under = target.isEmpty() ? g.form->menuBar() : g.form->findChild<QWidget*>(target);
    QVERIFY(under);
    WheelProbe probe(under);
    wheel(under, -120, Qt::LeftButton);
    QCOMPARE(g.s().pieceOrientation[1], 3);
    QCOMPARE(g.s().pieceOrientation[0], 0);
    QCOMPARE(probe.seen, 0);
}

void TestAids::wheelPassesOnWithoutADrag_data()
{
    QTest::addColumn<QString>("before");
    QTest::newRow("nothing pressed") << "";
    QTest::newRow("after the release") << "release";
    QTest::newRow("no button held any more") << "no button";
    QTest::newRow("the piece snapped home") << "snap";
    QTest::newRow("a turning press") << "ctrl";
    QTest::newRow("a freeing press") << "free";
}

void TestAids::wheelPassesOnWithoutADrag()
{
    QFETCH(QString, before);
    GameFixture g;
    g.services.randoms = {0.0};
    g.dealt(2, 2, 2);
    ImageView* p = g.piece(1);
    Qt::MouseButtons held = Qt::LeftButton;
    if (before == "release" || before == "no button") {
        g.press(p, centre(p), Qt::LeftButton);
        if (before == "release") g.release(p, centre(p));
        held = before == "no button" ? Qt::NoButton : Qt::LeftButton;
    } else if (before == "snap") {
        g.drag(1, g.home(1), false);
        QVERIFY(g.s().piecePlaced[1]);
    } else if (before == "ctrl") {
        g.press(p, centre(p), Qt::LeftButton, Qt::ControlModifier);
    } else if (before == "free") {
        g.drag(1, g.home(1));
        g.press(p, centre(p), Qt::RightButton);
        QVERIFY(!g.s().piecePlaced[1]);
        held = Qt::RightButton;
    }
    const int code = g.s().pieceOrientation[1];
    WheelProbe probe(p);
    wheel(p, 120, held);
    QCOMPARE(probe.seen, 1);
    QCOMPARE(g.s().pieceOrientation[1], code);
}

void TestAids::dragGoesOnAfterAWheelTurn()
{
    GameFixture g;
    g.services.randoms = {0.0};
    g.setArrangement(2);
    g.pictureAndGrid(2, 2, 90, 40);
    g.click(g.c().makePuzzleButton);
    ImageView* p = g.piece(3);
    const QPointF grab = centre(p) + QPointF(300, 100); // off the centre
    g.press(p, grab, Qt::LeftButton);
    wheel(p, 120, Qt::LeftButton);
    QCOMPARE(g.s().pieceOrientation[3], 1);
    const QPointF turned = centre(p);
    // The pointer goes on from where it was: the piece follows it, its
    // centre keeping its distance from the pointer.
    g.moveTo(p, grab + QPointF(2000, 0));
    QCOMPARE(g.s().draggedPiece, 3);
    QCOMPARE(p->pointer(), PointerShape::SizeAll);
    QVERIFY(std::abs(centre(p).x() - (turned.x() + 2000)) < 0.01);
    QVERIFY(std::abs(centre(p).y() - turned.y()) < 0.01);
    QCOMPARE(g.c().outlineTop->y1(), p->top());
    // Another notch on the way, then the release.
    wheel(p, 120, Qt::LeftButton);
    g.moveTo(p, grab + QPointF(2500, 300));
    QCOMPARE(g.s().pieceOrientation[3], 2);
    QVERIFY(std::abs(centre(p).x() - (turned.x() + 2500)) < 0.01);
    QVERIFY(std::abs(centre(p).y() - (turned.y() + 300)) < 0.01);
    g.release(p, grab + QPointF(2500, 300));
    QCOMPARE(g.s().draggedPiece, kNoPiece);
    QVERIFY(!g.c().outlineTop->visible());
}

void TestAids::wheelTurnToUprightSnapsAtHome()
{
    GameFixture g;
    g.services.randoms = {0.0};
    g.setArrangement(2);
    g.pictureAndGrid(2, 2, 90, 40);
    g.click(g.c().makePuzzleButton);
    setCode(g, 0, 1);
    ImageView* p = g.piece(0);
    // Turned a quarter, its centre over its home cell's centre: close enough
    // to snap, but not upright.
    const QPointF home = g.home(0);
    const QPointF homeCentre(home.x() + g.s().cellWidth / 2, home.y() + g.s().cellHeight / 2);
    g.drag(0, homeCentre - QPointF(p->width() / 2, p->height() / 2), false);
    QVERIFY(!g.s().piecePlaced[0]);
    QVERIFY(g.c().saveItem->isEnabled()); // a move is progress too
    wheel(p, -120, Qt::LeftButton);
    QCOMPARE(g.s().pieceOrientation[0], 0);
    QVERIFY(g.s().piecePlaced[0]);
    QCOMPARE(QPointF(p->left(), p->top()), home);
    QVERIFY(!g.c().outlineTop->visible());
    QVERIFY(g.c().saveItem->isEnabled());
    QCOMPARE(g.c().progressLine->text(), progress(1, 4, "0:00"));
    // Fixed: the wheel is no longer the drag's.
    WheelProbe probe(p);
    wheel(p, 120, Qt::LeftButton);
    QCOMPARE(g.s().pieceOrientation[0], 0);
    QCOMPARE(probe.seen, 1);
}

void TestAids::ghostShowsFaintlyInUncoveredCells()
{
    GameFixture g;
    g.dealt(2, 2, 1);            // 40 x 40 pixel cells, every piece upright
    g.click(g.c().gatherButton); // the loose pieces leave the grid
    g.drag(0, g.home(0));
    QVERIFY(g.s().piecePlaced[0]);
    const QRectF grid = gridRect(g);
    auto cellCentre = [&](int cell) {
        return grid.topLeft() +
               QPointF((cell % 2 + 0.5) * g.s().cellWidth, (cell / 2 + 0.5) * g.s().cellHeight);
    };
    for (int i = 1; i < 4; ++i)
        QVERIFY(!rectOf(g.piece(i)).intersects(grid));
    const QColor background = g.c().board->palette().color(QPalette::Window);

    QImage shot = g.c().board->grab().toImage();
    QVERIFY(TestPictures::near(shownAt(shot, cellCentre(3)), background, 3));
    g.trigger("mGhost");
    QVERIFY(g.c().ghostItem->isChecked());
    shot = g.c().board->grab().toImage();
    for (int cell = 1; cell < 4; ++cell) {
        const QColor shown = shownAt(shot, cellCentre(cell));
        const QColor expected = blend(background, TestPictures::cellColour(cell), 0.25);
        QVERIFY2(
            TestPictures::near(shown, expected, 6),
            qPrintable(
                QStringLiteral("cell %1: %2 for %3").arg(cell).arg(shown.name(), expected.name())));
    }
    // Where a piece lies, the piece shows as it is.
    QVERIFY(TestPictures::near(shownAt(shot, cellCentre(0)), TestPictures::cellColour(0), 3));
    // Outside the grid, nothing changes.
    QVERIFY(TestPictures::near(shownAt(shot, grid.topRight() + QPointF(300, 300)), background, 3));
    g.trigger("mGhost");
    shot = g.c().board->grab().toImage();
    QVERIFY(TestPictures::near(shownAt(shot, cellCentre(3)), background, 3));
}

void TestAids::ghostLiesUnderEverythingButLetsPressesThrough()
{
    GameFixture g;
    g.dealt(2, 2, 1);
    g.click(g.c().gatherButton);
    g.trigger("mGhost");
    const Controls& c = g.c();
    QVERIFY(c.ghostPicture->isVisible());
    QWidgetList stack;
    for (QObject* child : c.board->children())
        if (auto* w = qobject_cast<QWidget*>(child)) stack << w;
    const qsizetype ghost = stack.indexOf(c.ghostPicture);
    QCOMPARE(ghost, 0);
    // The grid lines over it, and under everything the game placed before.
    for (ViewSet<LineView>* lines : {c.rowLines, c.columnLines})
        for (int i = 0; i < lines->count(); ++i) {
            const qsizetype line = stack.indexOf(lines->at(i));
            QVERIFY(line > ghost);
            if (i > 0) QVERIFY(line < stack.indexOf(c.referencePicture));
        }
    for (int i = 0; i < 4; ++i)
        QVERIFY(stack.indexOf(g.piece(i)) > stack.indexOf(c.columnLines->at(2)));
    // A right press in an empty cell is a press on the background.
    const QRectF grid = gridRect(g);
    const QPoint inCell = Twips::toPixelRect(grid).bottomRight() - QPoint(10, 10);
    QTest::mouseClick(c.board, Qt::RightButton, {}, inCell);
    QVERIFY(c.viewMenu->isVisible());
    c.viewMenu->hide();
}

void TestAids::ghostFollowsTheGridAndTheGame()
{
    GameFixture g;
    g.setArrangement(1);
    g.pictureAndGrid(2, 3);
    g.trigger("mGhost"); // ticked before the cut: nothing yet
    QVERIFY(!g.c().ghostPicture->isVisible());
    g.click(g.c().makePuzzleButton);
    ImageView* ghost = g.c().ghostPicture;
    QVERIFY(ghost->isVisible());
    QCOMPARE(rectOf(ghost), gridRect(g));
    QCOMPARE(ghost->picture().cacheKey(), g.s().picture.pixels().cacheKey());
    const QRectF atStart = gridRect(g);
    for (QChar key : {QChar('+'), QChar('+'), QChar('-'), QChar('0'), QChar('-')}) {
        g.type(key);
        QCOMPARE(rectOf(ghost), gridRect(g));
        QVERIFY(ghost->isVisible());
    }
    QVERIFY(rectOf(ghost) != atStart);
    // The rules take no notice: the pieces still snap into their cells.
    g.type('0');
    g.drag(4, g.home(4));
    QVERIFY(g.s().piecePlaced[4]);

    g.trigger("mSalva");
    const QString saved = g.s().picturePath + ".tsl";
    g.click(g.c().clearButton);
    QVERIFY(!ghost->isVisible());
    QVERIFY(ghost->picture().isNull()); // the cleared board's picture is let go
    g.pick(saved);
    QCOMPARE(g.s().phase, Phase::Playing);
    QVERIFY(ghost->isVisible());
    QCOMPARE(rectOf(ghost), gridRect(g));
}

void TestAids::progressThroughTheGame()
{
    GameFixture g;
    QLabel* line = g.c().progressLine;
    QCOMPARE(line->text(), QString());
    g.pictureAndGrid(2, 2);
    QCOMPARE(line->text(), QString());
    g.services.clock = 5000;
    g.setArrangement(1);
    g.click(g.c().makePuzzleButton);
    QCOMPARE(line->text(), progress(0, 4, "0:00"));

    g.services.clock += 65 * 1000;
    g.drag(0, g.home(0)); // snap
    QCOMPARE(line->text(), progress(1, 4, "1:05"));
    g.press(g.piece(0), centre(g.piece(0)), Qt::RightButton); // free
    QCOMPARE(line->text(), progress(0, 4, "1:05"));
    g.release(g.piece(0), centre(g.piece(0)), Qt::RightButton);

    g.services.clock += 3600 * 1000;
    QVERIFY(g.finishBoard());
    QCOMPARE(line->text(), progress(4, 4, "1:01:05"));
    // A complete board's time stands ...
    g.services.clock += 10 * 60 * 1000;
    Pieces::showProgress(g.form->game()); // as the status line's refresh does
    QCOMPARE(line->text(), progress(4, 4, "1:01:05"));
    // ... and runs on from there when a piece is freed.
    g.press(g.piece(2), centre(g.piece(2)), Qt::RightButton);
    QCOMPARE(line->text(), progress(3, 4, "1:01:05"));
    g.services.clock += 7000;
    Pieces::showProgress(g.form->game());
    QCOMPARE(line->text(), progress(3, 4, "1:01:12"));

    // Saved, cleared, resumed: the count comes back, and the time goes on
    // from where it stood when the game was saved.
    g.trigger("mSalva");
    const QString saved = g.s().picturePath + ".tsl";
    g.click(g.c().clearButton);
    QCOMPARE(line->text(), QString());
    g.services.clock += 1000;
    g.pick(saved);
    QCOMPARE(g.s().phase, Phase::Playing);
    QCOMPARE(line->text(), progress(3, 4, "1:01:12"));
    g.services.clock += 2000;
    Pieces::showProgress(g.form->game());
    QCOMPARE(line->text(), progress(3, 4, "1:01:14"));
}

void TestAids::timeRunsOnTheStatusLine()
{
    GameFixture g;
    g.dealt(2, 2, 1);
    QCOMPARE(g.c().progressLine->text(), progress(0, 4, "0:00"));
    g.services.clock += 3000;
    QTRY_COMPARE(g.c().progressLine->text(), progress(0, 4, "0:03"));
}

void TestAids::statusLineHidesAndShows()
{
    GameFixture g;
    g.dealt(2, 2, 1);
    QStatusBar* bar = g.form->statusBar();
    QCOMPARE(g.c().progressLine->parentWidget(), bar);
    QVERIFY(bar->isVisible());
    QVERIFY(g.c().progressItem->isChecked());
    const QRect client = g.c().board->geometry();
    // Beside the ghost, the View menu's last two items.
    const QList<QAction*> items = g.c().viewMenu->actions();
    QCOMPARE(items.last(), g.c().ghostItem);
    QCOMPARE(items[items.size() - 2], g.c().progressItem);
    QVERIFY(items[items.size() - 3]->isSeparator());
    QVERIFY(!g.c().ghostItem->isChecked());

    g.trigger("mProgress");
    QVERIFY(!bar->isVisible());
    g.trigger("mProgress");
    QVERIFY(bar->isVisible());
    // The client area keeps its top left: nothing the game placed moves.
    QCOMPARE(g.c().board->geometry().topLeft(), client.topLeft());
}

void TestAids::leavingAsksWhenProgressIsNotSaved_data()
{
    QTest::addColumn<bool>("byExit");  // or by the window's frame
    QTest::addColumn<QString>("game"); // "unsaved", "saved" or "unsaveable"
    QTest::addColumn<SaveAnswer>("answer");
    QTest::addColumn<bool>("ends");
    QTest::addColumn<bool>("written"); // the game saved on the way out
    for (bool byExit : {true, false}) {
        const QString how = byExit ? "Exit" : "frame";
        QTest::newRow(qPrintable(how + ": Save"))
            << byExit << "unsaved" << SaveAnswer::Save << true << true;
        QTest::newRow(qPrintable(how + ": Don't Save"))
            << byExit << "unsaved" << SaveAnswer::DontSave << true << false;
        QTest::newRow(qPrintable(how + ": Cancel"))
            << byExit << "unsaved" << SaveAnswer::Cancel << false << false;
        QTest::newRow(qPrintable(how + ": nothing to lose"))
            << byExit << "saved" << SaveAnswer::Cancel << true << false;
        QTest::newRow(qPrintable(how + ": the save fails"))
            << byExit << "unsaveable" << SaveAnswer::Save << false << false;
    }
}

void TestAids::leavingAsksWhenProgressIsNotSaved()
{
    QFETCH(bool, byExit);
    QFETCH(QString, game);
    QFETCH(SaveAnswer, answer);
    QFETCH(bool, ends);
    QFETCH(bool, written);
    GameFixture g;
    g.dealt(2, 2, 1);
    g.drag(0, g.home(0));
    const QString path = g.s().picturePath + ".tsl";
    if (game == "saved") {
        g.trigger("mSalva");
        QVERIFY(QFile::remove(path)); // so that a second save would show
    }
    if (game == "unsaveable") QDir().mkpath(path); // a folder in the way
    const size_t messages = g.services.messages.size();
    g.services.saveAnswers = {answer};

    if (byExit)
        g.trigger("mChiudi");
    else
        g.form->close();

    if (game == "saved") {
        QVERIFY(g.services.saveQuestions.empty());
    } else {
        QCOMPARE(g.services.saveQuestions.size(), size_t(1));
        QCOMPARE(g.services.saveQuestions.front().prompt,
                 QStringLiteral("Save the game before leaving?"));
    }
    QCOMPARE(!g.form->isVisible(), ends);
    QCOMPARE(QFileInfo(path).isFile(), written);
    if (written) {
        QCOMPARE(g.services.lastMessage(), "Game saved in " + path);
        QCOMPARE(TestFiles::readAll(path).count('\n'), 6);
    }
    if (game == "unsaveable") {
        QVERIFY(g.services.lastMessage().startsWith("The game could not be saved in " + path));
        QVERIFY(g.c().saveItem->isEnabled()); // still to be saved
    }
    if (!ends) QCOMPARE(g.s().phase, Phase::Playing); // the game goes on as it was
    if (answer == SaveAnswer::Cancel || answer == SaveAnswer::DontSave)
        QCOMPARE(g.services.messages.size(), messages);
}

void TestAids::openDialogListsEveryReadableKind()
{
    GameFixture g;
    g.click(g.c().pickImageButton); // cancelled
    QCOMPARE(g.services.dialogs.size(), size_t(1));
    const FakeServices::Dialog& dialog = g.services.dialogs.front();
    const QStringList patterns = dialog.patterns.split(';');
    QStringList kinds;
    for (const QByteArray& format : QImageReader::supportedImageFormats())
        kinds << "*." + QString::fromLatin1(format).toLower();
    for (const QString& kind : kinds)
        QVERIFY2(patterns.contains(kind), qPrintable(kind));
    QCOMPARE(patterns.last(), QStringLiteral("*.tsl"));
    QCOMPARE(patterns.size(), QSet<QString>(kinds.begin(), kinds.end()).size() + 1);
    // The player reads what it holds.
    QCOMPARE(dialog.filterName, "Pictures and saved games (" + patterns.join(' ') + ")");
    // A file of every kind Qt writes here shows in the game's own dialog,
    // given the filter as the game gives it, whatever the letter case of its
    // name; a saved game too, and nothing else.
    const QImage picture = TestPictures::blocks(2, 2, 10, 10);
    QStringList pictures;
    for (const QByteArray& format : QImageWriter::supportedImageFormats()) {
        if (!QImageReader::supportedImageFormats().contains(format)) continue;
        const QString name = "photo." + QString::fromLatin1(format).toUpper();
        if (picture.save(g.dir.filePath(name), format.constData())) pictures << name;
    }
    QVERIFY(pictures.size() >= 3);
    QVERIFY(TestFiles::write(g.dir.filePath("game.jpg.TSL"), "\"x.jpg\"\n"));
    QVERIFY(TestFiles::write(g.dir.filePath("notes.txt"), "not a picture\n"));
    const QString cwd = QDir::currentPath();
    const DialogSeen seen =
        throughTheGamesDialog(g.dir.path(), dialog.filterName, dialog.patterns, "game.jpg.TSL");
    QDir::setCurrent(cwd);
    for (const QString& name : pictures)
        QVERIFY2(seen.listed.contains(name), qPrintable(name + " is not listed"));
    QVERIFY(seen.listed.contains("game.jpg.TSL"));
    QVERIFY(!seen.listed.contains("notes.txt"));
    QCOMPARE(seen.chosen, QDir::toNativeSeparators(g.dir.filePath("game.jpg.TSL")));
    // Each picture is taken up when chosen.
    for (const QString& name : pictures) {
        g.pick(g.dir.filePath(name));
        QVERIFY2(g.s().phase == Phase::PictureLoaded, qPrintable(name));
    }
}

QTEST_MAIN(TestAids)
#include "test_aids.moc"
