// Nothing a player did is lost: every change is progress, each gesture can be
// taken back and done again, the game in progress is kept for a crash and
// continued after it, no saved game is replaced unasked, a folder that takes
// no game offers another, and the time played counts play.
#include "GameFixture.h"
#include "TestFiles.h"

#include "pieces/PieceRoutines.h"
#include "rules/GameRecord.h"
#include "rules/SaveFile.h"
#include "savegame/InProgress.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QWheelEvent>
#include <functional>

namespace {

// The board as the player sees it: each piece's place, code and whether it
// is fixed, the phase, and the split between the areas.
struct Board {
    std::vector<bool> placed;
    std::vector<int> orientation;
    std::vector<QPointF> position;
    Phase phase = Phase::Start;
    int zoomLevel = 0;

    // Reads the fixture's live state once, keeping only what the player can see and what undo must
    // restore, so two snapshots can be compared after a gesture.
    static Board of(GameFixture& g)
    {
        Board b;
        const GameState& s = g.s();
        // Stops at the first index hasPiece rejects, so only the leading run of pieces is
        // recorded; placed, orientation and position are pushed together and always have the same
        // length.
        for (int i = 0; i < s.pieceCount && s.hasPiece(i); ++i) {
            b.placed.push_back(s.piecePlaced[i]);
            b.orientation.push_back(s.pieceOrientation[i]);
            b.position.push_back(s.piecePosition[i]);
        }
        b.phase = s.phase;
        b.zoomLevel = s.zoomLevel;
        return b;
    }
};

// Places kept to a thousandth of a twip.
QString difference(const Board& a, const Board& b)
{
    // Reports the first aspect that differs, in this order, so a failure message names the
    // coarsest change; an empty string means the boards match, and callers test isEmpty.
    if (a.phase != b.phase) return QStringLiteral("the phase");
    if (a.zoomLevel != b.zoomLevel) return QStringLiteral("the zoom");
    if (a.placed != b.placed || a.orientation != b.orientation) return QStringLiteral("the pieces");
    // b is read at every index of a; this is in range because a.placed equal to b.placed was
    // checked above, and the three vectors of a Board share one length.
    for (size_t i = 0; i < a.position.size(); ++i)
        if (std::abs(a.position[i].x() - b.position[i].x()) > 0.01 ||
            std::abs(a.position[i].y() - b.position[i].y()) > 0.01)
            return QStringLiteral("the place of piece %1").arg(i);
    return QString();
}

// Every view lies where the state says, at the size of its code.
QString viewsOffState(GameFixture& g)
{
    const GameState& s = g.s();
    for (int i = 0; i < s.pieceCount; ++i) {
        const ImageView* v = g.piece(i);
        // Odd orientation codes (1, 3, 5, 7) are quarter or three-quarter turns, so the cell's
        // sides swap: with cellWidth 40 and cellHeight 30, code 1 expects a view 30 wide.
        const bool odd = s.pieceOrientation[i] % 2 != 0;
        const QSizeF size =
            odd ? QSizeF(s.cellHeight, s.cellWidth) : QSizeF(s.cellWidth, s.cellHeight);
        // A missing or hidden view, or a left, top or width more than 0.01 from the state, names
        // that piece; only the width is compared against the expected size.
        if (!v || !v->visible() || std::abs(v->left() - s.piecePosition[i].x()) > 0.01 ||
            std::abs(v->top() - s.piecePosition[i].y()) > 0.01 ||
            std::abs(v->width() - size.width()) > 0.01)
            return QStringLiteral("piece %1").arg(i);
    }
    return QString();
}

// Sends a vertical wheel event straight to the widget at its centre; passing the held buttons lets
// a wheel turn arrive in the middle of a drag.
void wheel(QWidget* target, int delta, Qt::MouseButtons buttons)
{
    // The point is in the target's own coordinates and is mapped to global for the event's second
    // position.
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), buttons,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

QPointF centre(const ImageView* view)
{
    // Centre in the coordinates left() and top() use, which is where press and release aim.
    return {view->left() + view->width() / 2, view->top() + view->height() / 2};
}

void activate(GameFixture& g)
{
    // Keys sent with QTest::keyClick reach the shortcuts only while the window is active; QVERIFY
    // here returns from this helper only, but the failure is still recorded for the calling test.
    g.form->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(g.form.get()));
}

// A 3 x 3 "... and Upset" board, every piece dealt upright on its home slot
// and loose, with piece 4 fixed.
void deal(GameFixture& g)
{
    g.services.randoms = {0.0};
    g.dealt(3, 3, 3);
    // A drop 20 units right and 20 below home still snaps, which the check after it confirms; this
    // snap is the only undoable step after the deal.
    g.drag(4, g.home(4) + QPointF(20, 20));
    QVERIFY(g.s().piecePlaced[4]);
}

// A point right of the grid, clear of everything.
QPointF besideTheGrid(GameFixture& g)
{
    // Three cell widths is the right edge of a 3-column grid, so x lies 600 beyond it: with
    // gridLeft 10 and cellWidth 40, the point is (730, gridTop + 200).
    return {g.s().gridLeft + 3 * g.s().cellWidth + 600, g.s().gridTop + 200};
}

using Gesture = std::function<void(GameFixture&)>;

} // namespace

// Lets the std::function alias travel through QTest data columns and QFETCH.
Q_DECLARE_METATYPE(Gesture)

class TestKeep : public QObject {
    Q_OBJECT
  private slots:
    void undoAndRedoEachGesture_data();
    void undoAndRedoEachGesture();
    void everyChangeIsProgress_data();
    void everyChangeIsProgress();
    void undoItemsAndTheirKeys();
    void aNewGestureDropsWhatCouldBeRedone();
    void historyStartsWithTheBoard();
    void gameInProgressIsContinuedAsItWas();
    void gameInProgressGoesWhenTheGameDoes_data();
    void gameInProgressGoesWhenTheGameDoes();
    void discardedOrUnreadableGameInProgress();
    void anotherBoardsSaveIsNotReplacedUnasked();
    void aPictureOffersItsSavedGame();
    void aFolderThatTakesNoGameOffersAnother();
    void timeCountsPlay();
};

void TestKeep::undoAndRedoEachGesture_data()
{
    // setup runs before the "before" snapshot, so only gesture is expected to be one undo step.
    QTest::addColumn<Gesture>("setup");
    QTest::addColumn<Gesture>("gesture");
    // Rows that need no preparation share this empty setup.
    const Gesture none = [](GameFixture&) {};
    QTest::newRow("drag") << none << Gesture([](GameFixture& g) { g.drag(1, besideTheGrid(g)); });
    QTest::newRow("drag with wheel turns") << none << Gesture([](GameFixture& g) {
        ImageView* p = g.piece(2);
        g.press(p, centre(p), Qt::LeftButton);
        g.moveTo(p, besideTheGrid(g));
        // Two wheel notches while the left button is held turn the piece mid-drag; the whole
        // press-to-release sequence must undo as a single step.
        wheel(p, 120, Qt::LeftButton);
        wheel(p, 120, Qt::LeftButton);
        g.moveTo(p, besideTheGrid(g) + QPointF(300, 0));
        g.release(p, besideTheGrid(g) + QPointF(300, 0));
    });
    QTest::newRow("drag that snaps home")
        << Gesture([](GameFixture& g) { g.drag(6, besideTheGrid(g)); })
        << Gesture([](GameFixture& g) {
               g.drag(6, g.home(6));
               QVERIFY(g.s().piecePlaced[6]);
           });
    QTest::newRow("quarter turn") << none << Gesture([](GameFixture& g) {
        ImageView* p = g.piece(0);
        // Ctrl with the left button turns a quarter, Shift turns over, and the right button on
        // piece 4, the one fixed by deal, frees it.
        g.press(p, centre(p), Qt::LeftButton, Qt::ControlModifier);
        g.release(p, centre(p));
    });
    QTest::newRow("turn-over") << none << Gesture([](GameFixture& g) {
        ImageView* p = g.piece(8);
        g.press(p, centre(p), Qt::LeftButton, Qt::ShiftModifier);
        g.release(p, centre(p));
    });
    QTest::newRow("freeing") << none << Gesture([](GameFixture& g) {
        ImageView* p = g.piece(4);
        g.press(p, centre(p), Qt::RightButton);
        g.release(p, centre(p), Qt::RightButton);
    });
    QTest::newRow("gathering") << none
                               << Gesture([](GameFixture& g) { g.click(g.c().gatherButton); });
    // '+' steps the zoom; Board records zoomLevel, so difference sees this change.
    QTest::newRow("zoom step") << none << Gesture([](GameFixture& g) { g.type('+'); });
    QTest::newRow("the snap that completes the board") << Gesture([](GameFixture& g) {
        // Brings home every loose piece among the first eight, then moves piece 8 out, so the
        // gesture's single drag is the one that completes the board.
        for (int i = 0; i < 8; ++i)
            if (!g.s().piecePlaced[i]) g.drag(i, g.home(i));
        g.drag(8, besideTheGrid(g));
    }) << Gesture([](GameFixture& g) {
        g.drag(8, g.home(8));
        QCOMPARE(g.s().phase, Phase::Complete);
    });
    QTest::newRow("Clear Puzzle") << none
                                  << Gesture([](GameFixture& g) { g.click(g.c().clearButton); });
}

void TestKeep::undoAndRedoEachGesture()
{
    QFETCH(Gesture, setup);
    QFETCH(Gesture, gesture);
    GameFixture g;
    deal(g);
    setup(g);
    activate(g);
    const Board before = Board::of(g);
    // Whatever the row does, the board must differ afterwards, or the undo and redo checks below
    // would pass without proving anything.
    gesture(g);
    const Board after = Board::of(g);
    QVERIFY(!difference(before, after).isEmpty());
    QVERIFY(g.c().undoItem->isEnabled());

    QTest::keyClick(g.form.get(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY2(difference(Board::of(g), before).isEmpty(),
             qPrintable(difference(Board::of(g), before)));
    QVERIFY2(viewsOffState(g).isEmpty(), qPrintable(viewsOffState(g)));
    QVERIFY(g.c().redoItem->isEnabled());
    // The completion badge must follow the phase both ways, hiding when the completing snap is
    // undone.
    QCOMPARE(g.c().completionBadge->visible(), before.phase == Phase::Complete);

    QTest::keyClick(g.form.get(), Qt::Key_Y, Qt::ControlModifier);
    QVERIFY2(difference(Board::of(g), after).isEmpty(),
             qPrintable(difference(Board::of(g), after)));
    // Views are compared only when the redone phase is Playing or later; the Clear Puzzle row
    // redoes to a board without dealt pieces.
    if (after.phase >= Phase::Playing)
        QVERIFY2(viewsOffState(g).isEmpty(), qPrintable(viewsOffState(g)));
    QCOMPARE(g.c().completionBadge->visible(), after.phase == Phase::Complete);

    // Ctrl + Shift + Z does it again too, after another Ctrl + Z.
    QTest::keyClick(g.form.get(), Qt::Key_Z, Qt::ControlModifier);
    // The second redo shortcut, after undoing once more, must land on the same "after" board.
    QTest::keyClick(g.form.get(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    QVERIFY(difference(Board::of(g), after).isEmpty());
}

void TestKeep::everyChangeIsProgress_data()
{
    QTest::addColumn<Gesture>("gesture");
    QTest::newRow("move") << Gesture([](GameFixture& g) { g.drag(1, besideTheGrid(g)); });
    QTest::newRow("turn") << Gesture([](GameFixture& g) {
        // Only a press is sent: the turn must already count as progress without a release.
        g.press(g.piece(0), centre(g.piece(0)), Qt::LeftButton, Qt::ControlModifier);
    });
    QTest::newRow("turn-over") << Gesture([](GameFixture& g) {
        g.press(g.piece(0), centre(g.piece(0)), Qt::LeftButton, Qt::ShiftModifier);
    });
    QTest::newRow("gathering") << Gesture([](GameFixture& g) { g.click(g.c().gatherButton); });
}

void TestKeep::everyChangeIsProgress()
{
    QFETCH(Gesture, gesture);
    GameFixture g;
    g.services.randoms = {0.0};
    g.dealt(3, 3, 3);
    // A fresh deal is not progress, so Save starts disabled.
    QVERIFY(!g.c().saveItem->isEnabled());
    gesture(g);
    QVERIFY(g.c().saveItem->isEnabled());
    // Leaving asks, as after a snap.
    g.form->close();
    // Exactly one save question is asked on close, and with no answer queued the window is still
    // shown.
    QCOMPARE(g.services.saveQuestions.size(), size_t(1));
    QVERIFY(g.form->isVisible());
}

void TestKeep::undoItemsAndTheirKeys()
{
    GameFixture g;
    // The Actions menu is found by its object name as it stands.
    const QList<QAction*> actions = g.form->findChild<QMenu*>("mAzio")->actions();
    // At the end of the Actions menu, after a separator, with their keys.
    QCOMPARE(actions.size() >= 3, true);
    QCOMPARE(actions.at(actions.size() - 2), g.c().undoItem);
    QCOMPARE(actions.last(), g.c().redoItem);
    QVERIFY(actions.at(actions.size() - 3)->isSeparator());
    QCOMPARE(g.c().undoItem->text(), QStringLiteral("&Undo"));
    QCOMPARE(g.c().redoItem->text(), QStringLiteral("Re&do"));
    QCOMPARE(g.c().undoItem->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(g.c().redoItem->shortcuts(),
             (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z),
                                  QKeySequence(Qt::CTRL | Qt::Key_Y)}));
    QVERIFY(!g.c().undoItem->isEnabled());
    QVERIFY(!g.c().redoItem->isEnabled());

    // Plain Z is "Clear Puzzle"; Ctrl + Z never clears.
    deal(g);
    activate(g);
    // After deal the only undoable step is the snap of piece 4; the second trigger finds nothing
    // to undo, which disables the item.
    g.c().undoItem->trigger();
    g.c().undoItem->trigger(); // the snap, then nothing more
    QVERIFY(!g.c().undoItem->isEnabled());
    // With nothing to undo, Ctrl+Z leaves the board Playing; only plain 'z' clears it.
    QTest::keyClick(g.form.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(g.s().phase, Phase::Playing);
    g.type('z');
    QCOMPARE(g.s().phase, Phase::Start);
    // Clearing is itself a step, so it can be undone, and undoing it brings back all 9 pieces.
    QVERIFY(g.c().undoItem->isEnabled());
    QTest::keyClick(g.form.get(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(g.s().phase, Phase::Playing);
    QCOMPARE(g.s().pieceCount, 9);
}

void TestKeep::aNewGestureDropsWhatCouldBeRedone()
{
    GameFixture g;
    deal(g);
    g.drag(1, besideTheGrid(g));
    // Actions are triggered by object name; "mUndo" is the Undo item.
    g.trigger("mUndo");
    QVERIFY(g.c().redoItem->isEnabled());
    g.drag(2, besideTheGrid(g));
    QVERIFY(!g.c().redoItem->isEnabled());
    // No limit: every step goes back, in order.
    for (int i = 0; i < 30; ++i)
        g.drag(3, besideTheGrid(g) + QPointF(10 * i, 0));
    // 31 undos take back the 30 drags of piece 3 and the drag of piece 2; piece 1's drag was
    // already undone, so the snap of piece 4 is the one step left.
    for (int i = 0; i < 31; ++i)
        g.trigger("mUndo");
    // Exact comparison: piece 3 was dealt onto its home slot, so every drag is undone back to that
    // same point.
    QCOMPARE(g.s().piecePosition[3], g.home(3));
    QCOMPARE(g.s().piecePosition[2], g.home(2));
    QVERIFY(g.s().piecePlaced[4]);
}

void TestKeep::historyStartsWithTheBoard()
{
    GameFixture g;
    deal(g);
    g.click(g.c().clearButton);
    // A new picture begins a new history: the cleared board is gone for good.
    g.pick(g.writePicture(QStringLiteral("other.bmp"), 2, 2, 30, 30));
    QCOMPARE(g.s().phase, Phase::PictureLoaded);
    QVERIFY(!g.c().undoItem->isEnabled());
    // So does a cut.
    g.click(g.c().pickGridButton);
    // Making the puzzle from a new grid cut also starts with nothing to undo.
    g.click(g.c().makePuzzleButton);
    QVERIFY(!g.c().undoItem->isEnabled());
}

void TestKeep::gameInProgressIsContinuedAsItWas()
{
    GameFixture g;
    deal(g);
    g.drag(1, besideTheGrid(g));
    g.press(g.piece(8), centre(g.piece(8)), Qt::LeftButton, Qt::ShiftModifier);
    g.type('+');
    // The fixture's clock is advanced directly; 65 seconds later shows as 1:05.
    g.services.clock += 65 * 1000;
    const Board before = Board::of(g);
    const QString path = SaveGame::gameInProgressPath(g.services);
    // The in-progress file is written in the background, hence the waiting checks; the second
    // waits until it records the full 65000 ms.
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).isFile(), 2000);
    QTRY_VERIFY(
        GameRecordFile::parse(TestFiles::readAll(path), kMaxPieces).record.playedMilliseconds ==
        65000);

    // The program ends without a word, as a kill ends it; the next one asks.
    g.form.reset();
    QVERIFY(QFileInfo(path).isFile());
    // A new window sharing the same services, and so the same files and clock, stands for the next
    // run of the program.
    g.form = std::make_unique<MainWindow>(g.services);
    g.form->resize(1024, 740);
    g.form->show();
    g.services.yesNoAnswers = {true};
    g.form->offerGameInProgress();
    QCOMPARE(g.services.yesNoQuestions.size(), size_t(1));
    // "1 of 9" counts piece 4, fixed by deal; the other changes leave no piece placed.
    QCOMPARE(g.services.yesNoQuestions[0].prompt,
             QStringLiteral("A game was left unfinished: board.bmp, 1 of 9 pieces placed, 1:05 "
                            "played.\nContinue it?"));
    // Positions, the turned-over piece 8 and the zoom step all come back as they were.
    QVERIFY2(difference(Board::of(g), before).isEmpty(),
             qPrintable(difference(Board::of(g), before)));
    QVERIFY2(viewsOffState(g).isEmpty(), qPrintable(viewsOffState(g)));
    QCOMPARE(g.c().progressLine->text(), QStringLiteral("1 of 9 placed   Time played: 1:05"));
    QVERIFY(g.c().saveItem->isEnabled());
    // A continued game has nothing to undo, yet it counts as unsaved progress.
    QVERIFY(!g.c().undoItem->isEnabled());
}

void TestKeep::gameInProgressGoesWhenTheGameDoes_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("kept");
    QTest::newRow("completed") << "complete" << false;
    QTest::newRow("saved and left") << "save" << false;
    QTest::newRow("left with Don't Save") << "dont" << false;
    QTest::newRow("cleared and left") << "clear" << false;
    // Only a cancelled close keeps the in-progress file; every other way of ending the game
    // removes it.
    QTest::newRow("leaving cancelled") << "cancel" << true;
}

void TestKeep::gameInProgressGoesWhenTheGameDoes()
{
    QFETCH(QString, how);
    QFETCH(bool, kept);
    GameFixture g;
    deal(g);
    g.drag(1, besideTheGrid(g));
    const QString path = SaveGame::gameInProgressPath(g.services);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).isFile(), 2000);
    if (how == "complete") {
        QVERIFY(g.finishBoard());
        // Completion removes the file in the background, so the check waits up to 2 seconds.
        QTRY_VERIFY_WITH_TIMEOUT(!QFileInfo(path).exists(), 2000);
        return;
    }
    if (how == "clear") g.click(g.c().clearButton);
    // The queued answer decides what the save question at close does for this row.
    g.services.saveAnswers = {how == "save"   ? SaveAnswer::Save
                              : how == "dont" ? SaveAnswer::DontSave
                                              : SaveAnswer::Cancel};
    g.form->close();
    QCOMPARE(QFileInfo(path).isFile(), kept);
}

void TestKeep::discardedOrUnreadableGameInProgress()
{
    GameFixture g;
    deal(g);
    g.drag(1, besideTheGrid(g));
    const QString path = SaveGame::gameInProgressPath(g.services);
    QTRY_VERIFY_WITH_TIMEOUT(QFileInfo(path).isFile(), 2000);
    // Ends this window without a close, leaving the in-progress file for the next one.
    g.form.reset();

    // Discarded: gone, and the board stays as at the start.
    g.form = std::make_unique<MainWindow>(g.services);
    // Declining removes the file and leaves the board at Start.
    g.services.yesNoAnswers = {false};
    g.form->offerGameInProgress();
    QCOMPARE(g.s().phase, Phase::Start);
    QVERIFY(!QFileInfo(path).exists());

    // A damaged disk: refused with a message, set aside, never a crash.
    const QByteArray damaged[] = {"", "{", "[1,2]", "{\"format\":\"tessolina game in progress\"}",
                                  QByteArray(3000, '\xff')};
    for (const QByteArray& bytes : damaged) {
        QVERIFY(TestFiles::write(path, bytes));
        g.form.reset();
        g.form = std::make_unique<MainWindow>(g.services);
        // The question count is taken first to show that an unreadable file asks nothing.
        const size_t questions = g.services.yesNoQuestions.size();
        g.form->offerGameInProgress();
        QCOMPARE(g.services.yesNoQuestions.size(), questions);
        QVERIFY(g.services.lastMessage().startsWith("A game was left unfinished, but it cannot be "
                                                    "read"));
        QCOMPARE(g.s().phase, Phase::Start);
        QVERIFY(!QFileInfo(path).exists());
        // The damaged file is moved aside under the ".unreadable" suffix rather than deleted.
        QVERIFY(QFileInfo(path + ".unreadable").isFile());
    }
}

void TestKeep::anotherBoardsSaveIsNotReplacedUnasked()
{
    GameFixture g;
    // savedHalfDone returns the path of a game saved beside its picture.
    const QString saved = g.savedHalfDone();
    const QByteArray first = TestFiles::readAll(saved);
    const QString picture = g.s().boardPicturePath;
    // Another deal of the same picture, as a new game.
    g.click(g.c().clearButton);
    // Different random values make the new deal of the same picture a different board.
    g.services.randoms = {0.9, 0.1, 0.5};
    g.services.yesNoAnswers = {false}; // not the saved game: a new one
    g.pick(picture);
    QCOMPARE(g.s().phase, Phase::PictureLoaded);
    g.click(g.c().pickGridButton);
    g.click(g.c().makePuzzleButton);
    g.drag(1, besideTheGrid(g));
    QVERIFY(g.c().saveItem->isEnabled());

    g.services.yesNoAnswers = {false};
    // "mSalva" is the Save item; a save over another board's game asks first, and No leaves the
    // file untouched and Save still enabled.
    g.trigger("mSalva");
    QCOMPARE(g.services.yesNoQuestions.back().prompt,
             saved + QStringLiteral("\nholds a saved game of another board. Replace it?"));
    QCOMPARE(TestFiles::readAll(saved), first);
    QVERIFY(g.c().saveItem->isEnabled());

    g.services.yesNoAnswers = {true};
    g.trigger("mSalva");
    QVERIFY(TestFiles::readAll(saved) != first);
    QCOMPARE(g.services.lastMessage(), "Game saved in " + saved);
    // Its own game again: no question.
    const size_t questions = g.services.yesNoQuestions.size();
    g.drag(1, besideTheGrid(g) + QPointF(0, 100));
    g.trigger("mSalva");
    QCOMPARE(g.services.yesNoQuestions.size(), questions);
}

void TestKeep::aPictureOffersItsSavedGame()
{
    GameFixture g;
    const QString saved = g.savedHalfDone();
    const QString picture = g.s().boardPicturePath;
    g.click(g.c().clearButton);
    // Yes continues the saved game, and the state remembers which file it came from.
    g.services.yesNoAnswers = {true};
    g.pick(picture);
    QCOMPARE(g.services.yesNoQuestions.back().prompt,
             QStringLiteral("A game of this picture was saved beside it:\n%1\nContinue that game?")
                 .arg(saved));
    QCOMPARE(g.s().phase, Phase::Playing);
    QVERIFY(g.s().piecePlaced[0]);
    QCOMPARE(g.s().resumedSavePath, saved);

    g.click(g.c().clearButton);
    // No loads the picture for a new game, with no resumed game.
    g.services.yesNoAnswers = {false};
    g.pick(picture);
    QCOMPARE(g.s().phase, Phase::PictureLoaded);
    QVERIFY(!g.s().resumingGame);
}

void TestKeep::aFolderThatTakesNoGameOffersAnother()
{
    GameFixture g;
    g.dealt(2, 2, 1);
    // Placing piece 0 is progress, so there is something to save.
    g.drag(0, g.home(0));
    const QString beside = g.s().picturePath + ".tsl";
    // Something that cannot be replaced by a file stands in the game's way,
    // as a folder that cannot be written would (a test may run as root).
    QVERIFY(QDir().mkpath(beside));
    QVERIFY(QDir().mkpath(g.services.documents));
    const QString chosen = QDir(g.services.documents).filePath("my game.tsl");
    g.services.saveDialogAnswers = {chosen};
    g.trigger("mSalva");
    QCOMPARE(g.services.saveDialogs.size(), size_t(1));
    // The dialog opens in the documents folder, proposing the picture's name with ".tsl" added.
    QCOMPARE(g.services.saveDialogs[0].initialDirectory,
             QDir(g.services.documents).filePath("board.bmp.tsl"));
    QCOMPARE(g.services.lastMessage(), "Game saved in " + chosen);
    QVERIFY(SaveFile::parse(TestFiles::readAll(chosen), kMaxPieces).ok());
    // A successful save disables Save until the next change.
    QVERIFY(!g.c().saveItem->isEnabled());
    // The next save goes there again, unasked.
    g.drag(1, g.home(1));
    g.trigger("mSalva");
    // The chosen path is remembered, so the second save opens no dialog.
    QCOMPARE(g.services.saveDialogs.size(), size_t(1));
    QCOMPARE(g.services.lastMessage(), "Game saved in " + chosen);

    // Leaving: its Save offers the dialog as well; cancelled, the game stays
    // and the player is told why.
    GameFixture h;
    h.dealt(2, 2, 1);
    h.drag(0, h.home(0));
    QVERIFY(QDir().mkpath(h.s().picturePath + ".tsl"));
    // No dialog answer is queued for h, so its dialog is cancelled.
    h.services.saveAnswers = {SaveAnswer::Save};
    h.form->close();
    QCOMPARE(h.services.saveDialogs.size(), size_t(1));
    QVERIFY(h.form->isVisible());
    QVERIFY(h.services.lastMessage().startsWith("The game could not be saved in "));
}

void TestKeep::timeCountsPlay()
{
    GameFixture g;
    g.dealt(2, 2, 1);
    activate(g);
    QLabel* line = g.c().progressLine;
    // Refreshes the status line and returns only the text after "Time played: ".
    auto time = [&] {
        Pieces::showProgress(g.form->game());
        return line->text().section(QStringLiteral("Time played: "), 1);
    };
    g.services.clock += 3000;
    QCOMPARE(time(), QStringLiteral("0:03"));
    // Another window active (another program's, or a dialog in front of the
    // game's): the clock stands.
    QWidget other;
    other.show();
    other.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&other));
    g.services.clock += 60 * 1000;
    // The 60 seconds while inactive are not counted.
    QCOMPARE(time(), QStringLiteral("0:03"));
    activate(g);
    g.services.clock += 2000;
    QCOMPARE(time(), QStringLiteral("0:05"));
    // Minimised: it stands too.
    g.form->setWindowState(Qt::WindowMinimized);
    // The window-state change is also sent as an event directly, so the window handles it at once;
    // the same event is reused for the restore.
    QEvent minimised(QEvent::WindowStateChange);
    QApplication::sendEvent(g.form.get(), &minimised);
    g.services.clock += 60 * 1000;
    QCOMPARE(time(), QStringLiteral("0:05"));
    g.form->setWindowState(Qt::WindowNoState);
    QApplication::sendEvent(g.form.get(), &minimised);
    activate(g);
    g.services.clock += 1000;
    // 3 + 2 + 1 seconds of active play give 0:06; the two idle minutes are left out.
    QCOMPARE(time(), QStringLiteral("0:06"));
}

// Supplies main(), which creates the QApplication the window tests need and runs every private
// slot.
QTEST_MAIN(TestKeep)
#include "test_keep.moc"
