// The main window as a player meets it: controls and menus, keys, picking a
// picture, the grid, the zoom, clearing, saving and resuming.
#include "GameFixture.h"
#include "TestFiles.h"

#include "pieces/PieceRoutines.h"
#include "platform/Twips.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

// Qt Test runs each private slot below as a test case, and a slot whose name ends in _data fills
// the table that the slot of the same name then runs once per row. Every test builds its own
// GameFixture, so no window, file or recorded message carries over from one test into the next.
class TestMainWindow : public QObject {
    Q_OBJECT
  private slots:
    // Checked while the resume is still running, not after it has finished.
    void commandsShowTheStateWhileTheResumeGathers();
    void initialControls_data();
    void initialControls();
    void initialMenus_data();
    void initialMenus();
    void startPictureAndPanelLayout();
    void viewKeepsFractionalTwips();
    void disabledLetterDoesNothing_data();
    void disabledLetterDoesNothing();
    void popupOnlyInPhasesOneToFour();

    void pickPictureFitsAndEnablesGrid();
    void cancelledDialogKeepsPicture();
    void unreadableFileLeavesViewAsItWas();
    void pathClassification_data();
    void pathClassification();
    void secondDialogOpensInFirstFolder();
    void pickInPhaseTwoClearsFirst();

    void gridLinesAndCells_data();
    void gridLinesAndCells();
    void gridRefusals_data();
    void gridRefusals();
    void gridBoundAtNineHundredNinetyNine_data();
    void gridBoundAtNineHundredNinetyNine();
    void boxesTakeDigitsButLettersStillRunCommands();
    void menuGridReplacesFirstAndCancelAsksNoMore();
    void boxClickTakesGridAway();

    void zoomPlusMinusEndsInReset();
    void zoomKeysBeforeAPicture();
    void reduceBeepsNearScreenSize();
    void quarterTurnedPieceKeepsProportionsThroughZoom();

    void clearingRemovesEverything();

    void saveAndResumeRoundTrip();
    void resumeRefusesBrokenFiles_data();
    void resumeRefusesBrokenFiles();
    void completingDeletesOnlyAResumedGamesFile();
    void completingDeletesTheFileItWasResumedFrom();
    void resumedGameIsSavedBackBesideItsPicture_data();
    void resumedGameIsSavedBackBesideItsPicture();
    void resumesAGridFinerThanThePicture();
    void resumedGameGetsAnArrangementThatFinishesIt_data();
    void resumedGameGetsAnArrangementThatFinishesIt();
    void saveFailureIsReported();
};

// The resume gathers the loose pieces, letting the player act between them:
// by then the commands offer what a game under way offers, not what the pick
// before it did.
void TestMainWindow::commandsShowTheStateWhileTheResumeGathers()
{
    // Each test starts from a fresh window, so the picture, the arrangement ticks and the file
    // dialog's folder are those the window opens with.
    GameFixture g;
    // A saved game of a board already under way, which the pick below resumes into phase Playing.
    const QString saved = g.savedHalfDone();
    // Cleared first, so before the pick the commands are those of phase Start; the hook then shows
    // that they have changed while the pieces are still being gathered.
    g.click(g.c().clearButton);
    bool seen = false;
    // The hook runs each time the game lets pending events through. A failed QCOMPARE or QVERIFY
    // returns from the lambda rather than from the test, but Qt Test still records the failure.
    g.services.onPendingEvents = [&] {
        seen = true;
        QCOMPARE(g.s().phase, Phase::Playing);
        QVERIFY(!g.c().pickImageButton->isEnabled());
        QVERIFY(!g.c().makePuzzleButton->isEnabled());
        QVERIFY(g.c().gatherButton->isEnabled());
        QVERIFY(!g.c().translateOnlyItem->isEnabled());
        // While the resume runs, the arrangement items are locked, with the game's item shown
        // ticked.
        QVERIFY(g.c().translateOnlyItem->isChecked());
    };
    g.pick(saved);
    // Without this flag the test would pass even if the hook were never called.
    QVERIFY(seen);
}

// Left and width are in twips, as Twips::placed reports them. An "&" in a caption marks the letter
// Qt underlines and uses as the mnemonic key, so the expected texts must include it.
void TestMainWindow::initialControls_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<double>("left");
    QTest::addColumn<double>("width");
    // The label's spaces line "Rows" up over the rows box and "Columns" over the columns box: both
    // start at 3240, and the columns box starts at 4200.
    QTest::newRow("RC1") << "RC1"
                         << "Rows       Columns" << true << 3240.0 << 1335.0;
    // The rows and columns boxes show 3 and 4 but stay disabled until a picture has been picked.
    QTest::newRow("Righe") << "Righe"
                           << "3" << false << 3240.0 << 375.0;
    QTest::newRow("RC2") << "RC2"
                         << "x" << true << 3840.0 << 255.0;
    QTest::newRow("Colonne") << "Colonne"
                             << "4" << false << 4200.0 << 375.0;
    QTest::newRow("CmdImma") << "CmdImma"
                             << "1 - Pick an &Image" << true << 120.0 << 1575.0;
    QTest::newRow("CmdGriglia") << "CmdGriglia"
                                << "2 - Pick a &Grid" << false << 1800.0 << 1335.0;
    QTest::newRow("CmdPuzzle") << "CmdPuzzle"
                               << "3 - Make &Puzzle" << false << 120.0 << 1575.0;
    QTest::newRow("CmdRaccogli") << "CmdRaccogli"
                                 << "Gathe&r Pieces" << false << 1800.0 << 1335.0;
    QTest::newRow("CmdAzze") << "CmdAzze"
                             << "Clear Pu&zzle" << false << 3240.0 << 1335.0;
}

void TestMainWindow::initialControls()
{
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(bool, enabled);
    QFETCH(double, left);
    QFETCH(double, width);
    GameFixture g;
    // Rows name widgets by objectName, the name used to find them here.
    auto* w = g.form->findChild<QWidget*>(name);
    QVERIFY(w);
    // At most one of the three casts succeeds. A widget of any other type leaves the text empty,
    // so its row fails unless it expects an empty text.
    QString shown;
    if (auto* b = qobject_cast<QPushButton*>(w)) shown = b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) shown = l->text();
    if (auto* e = qobject_cast<QLineEdit*>(w)) shown = e->text();
    QCOMPARE(shown, text);
    QCOMPARE(w->isEnabled(), enabled);
    QVERIFY(w->isVisible());
    // Exact comparisons of doubles: each expected value is a whole number of twips.
    QCOMPARE(Twips::placed(w).left(), left);
    QCOMPARE(Twips::placed(w).width(), width);
}

// Menu captions include their padding and the key in brackets, which the comparison checks
// character for character. Only mRove, the "... and Upset" arrangement, starts ticked, and saving
// is off until there is a game.
void TestMainWindow::initialMenus_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<bool>("enabled");
    QTest::addColumn<bool>("ticked");
    QTest::newRow("mImma") << "mImma"
                           << "1 - Pick an &Image" << true << false;
    QTest::newRow("mSalva") << "mSalva"
                            << "&Save as is" << false << false;
    QTest::newRow("mChiudi") << "mChiudi"
                             << "Exit" << true << false;
    QTest::newRow("mGrande") << "mGrande"
                             << "Enlarge the Grid Area       (+)" << true << false;
    QTest::newRow("mPicco") << "mPicco"
                            << "Reduce the Grid Area        (-)" << true << false;
    QTest::newRow("mNorma") << "mNorma"
                            << "Reset equal Areas          (0)" << true << false;
    QTest::newRow("mGrig") << "mGrig"
                           << "2 - Pick a &Grid..." << false << false;
    QTest::newRow("mPuzl") << "mPuzl"
                           << "3 - Make &Puzzle" << false << false;
    QTest::newRow("mRaccogli") << "mRaccogli"
                               << "Gathe&r all Pieces" << false << false;
    QTest::newRow("mAzze") << "mAzze"
                           << "Clear Pu&zzle" << false << false;
    QTest::newRow("mSpos") << "mSpos"
                           << "Translate only" << true << false;
    QTest::newRow("mRuot") << "mRuot"
                           << "... and Rotate" << true << false;
    QTest::newRow("mRove") << "mRove"
                           << "... and Upset" << true << true;
    QTest::newRow("mTrasp") << "mTrasp"
                            << "... and Transparece" << true << false;
    QTest::newRow("mGuida") << "mGuida"
                            << "Full Guide" << true << false;
    QTest::newRow("mInfo") << "mInfo"
                           << "In&formation" << true << false;
}

void TestMainWindow::initialMenus()
{
    QFETCH(QString, name);
    QFETCH(QString, caption);
    QFETCH(bool, enabled);
    QFETCH(bool, ticked);
    GameFixture g;
    // The temporary QByteArray from toLatin1 lives until the end of the full statement, so the
    // pointer passed to item stays valid during the call.
    QAction* a = g.item(name.toLatin1().constData());
    QVERIFY(a);
    QCOMPARE(a->text(), caption);
    QCOMPARE(a->isEnabled(), enabled);
    QCOMPARE(a->isChecked(), ticked);
}

// The window as it opens: title, icon, help key, the quick help menu and the twip positions of the
// start picture and of the panel under it.
void TestMainWindow::startPictureAndPanelLayout()
{
    GameFixture g;
    QVERIFY(g.form->windowTitle().endsWith(QStringLiteral("Tessolina ...!")));
    QVERIFY(!g.form->windowIcon().isNull());
    QCOMPARE(g.item("mGuida")->shortcut(), QKeySequence(Qt::Key_F1));
    // The view menu stays disabled until a picture has been picked.
    QVERIFY(!g.c().viewMenu->menuAction()->isEnabled());
    // The lambda is called on the spot, so the list of captions can be const.
    const QStringList quick = [&] {
        QStringList texts;
        for (QAction* a : g.form->findChild<QMenu*>(QStringLiteral("mQuick"))->actions())
            texts << a->text();
        return texts;
    }();
    // The four gestures come first, as they always have; the aids follow.
    QCOMPARE(
        quick,
        (QStringList{"Drag: with Left Mouse Button", "Rotate: Ctrl + Left MouseClick",
                     "Upset:  Uppercase + Left MouseClick", "Cut Free:  Right MouseClick",
                     "Rotate both ways: Mouse Wheel while dragging", "Magnify:  Ctrl + Mouse Wheel",
                     "Move the Board:  Mouse Wheel, Shift + Wheel, Middle Button",
                     "Carry Many:  Left Button over the Background, then Drag One",
                     "Undo:  Ctrl + Z     Redo:  Ctrl + Y",
                     "Keys:  Arrows Choose a Piece, Home the First, Shift + Arrows Move the Board",
                     "Keys:  Space Takes and Drops, Arrows Carry (Ctrl: 5 Cells), Escape Puts Back",
                     "Keys:  D and A Rotate, F Upsets, Delete Cuts Free"}));

    // The 362 x 252 start picture fits a 1024 x 768 screen unscaled.
    ImageView* ref = g.c().referencePicture;
    // At 15 twips to the pixel the 362 x 252 start picture is 5430 x 3780 twips, placed 120 twips
    // in from the top and left edges.
    QCOMPARE(ref->left(), 120.0);
    QCOMPARE(ref->top(), 120.0);
    QCOMPARE(ref->width(), 5430.0);
    QCOMPARE(ref->height(), 3780.0);
    QCOMPARE(g.s().phase, Phase::Start);
    // The largest reference area in twips; a picked picture wider than 7530 twips is shrunk to
    // this width, as pickPictureFitsAndEnablesGrid shows.
    QCOMPARE(g.s().referenceMaxWidth, 7530);
    QCOMPARE(g.s().referenceMaxHeight, 9120);
    // 100 twips under the picture's bottom edge, which is at 120 + 3780 = 3900.
    QCOMPARE(Twips::placed(g.c().rowsColumnsLabel).top(), 3900.0 + 100);
    // Casts give the braced list a single element type, since the five controls are of different
    // widget classes.
    for (QWidget* w :
         {(QWidget*)g.c().pickImageButton, (QWidget*)g.c().pickGridButton, (QWidget*)g.c().rowsBox,
          (QWidget*)g.c().timesLabel, (QWidget*)g.c().columnsBox})
        QCOMPARE(Twips::placed(w).top(), 4000.0 + 240);
    for (QWidget* w : {g.c().makePuzzleButton, g.c().gatherButton, g.c().clearButton})
        QCOMPARE(Twips::placed(w).top(), 4000.0 + 720);
    QVERIFY(!g.c().completionBadge->visible());
    // 11520 twips is 768 pixels at 15 twips each, the screen height used elsewhere in these tests;
    // the badge's top is 11520 - 1485 - 900 = 9135.
    QCOMPARE(g.c().completionBadge->top(), 11520.0 - 1485 - 900);
    // Even with no game there is one piece view, at index 999, hidden.
    QCOMPARE(g.c().pieceViews->count(), 1);
    QVERIFY(!g.c().pieceViews->at(999)->visible());
}

// An ImageView stores its rectangle in fractional twips and only rounds when it places the widget
// on screen.
void TestMainWindow::viewKeepsFractionalTwips()
{
    // Global: every conversion between twips and pixels in this test divides by 15.
    Twips::setPerPixel(15);
    QWidget parent;
    ImageView view(&parent);
    // With stretch on, the picture is scaled to the rectangle, so width and height are free to
    // take any value.
    view.setStretch(true);
    view.setRect(100.3, 200.7, 1234.56, 789.01);
    // The move adds to the stored fractions with no rounding, which the checks after it compare
    // exactly.
    view.move(view.left() + 0.1, view.top() - 0.2);
    QCOMPARE(view.left(), 100.3 + 0.1);
    QCOMPARE(view.top(), 200.7 - 0.2);
    QCOMPARE(view.width(), 1234.56);
    QCOMPARE(view.height(), 789.01);
    // The screen shows the nearest pixels: edges rounded, not the size.
    QCOMPARE(view.geometry(), QRect(7, 13, 82, 53));
}

// Each key is the mnemonic letter of a command that is still disabled, in lower and upper case:
// Make &Puzzle, Gathe&r and Clear Pu&zzle.
void TestMainWindow::disabledLetterDoesNothing_data()
{
    QTest::addColumn<QChar>("key");
    QTest::newRow("p before a grid") << QChar('p');
    QTest::newRow("P before a grid") << QChar('P');
    QTest::newRow("r before a deal") << QChar('r');
    QTest::newRow("Z on a fresh window") << QChar('Z');
}

void TestMainWindow::disabledLetterDoesNothing()
{
    QFETCH(QChar, key);
    GameFixture g;
    g.type(key);
    QCOMPARE(g.s().phase, Phase::Start);
    // A disabled command opens no dialog and shows no message, and the phase stays Start.
    QVERIFY(g.services.dialogs.empty());
    QVERIFY(g.services.messages.empty());

    // During a game "i" and "I" no longer pick a picture.
    g.dealt(2, 2, 1);
    g.type('i');
    g.type('I');
    // The one dialog recorded is the picture pick made while dealing; "i" and "I" open no second
    // one.
    QCOMPARE(g.services.dialogs.size(), size_t(1));
    QCOMPARE(g.s().phase, Phase::Playing);
}

// The view menu pops up on a right click on the board's background only once a picture is loaded,
// and never on a left click.
void TestMainWindow::popupOnlyInPhasesOneToFour()
{
    GameFixture g;
    QWidget* client = g.c().board;
    // The position is in board coordinates, away from the picture and the panel's controls.
    QTest::mouseClick(client, Qt::RightButton, {}, QPoint(900, 600));
    QVERIFY(!g.c().viewMenu->isVisible());
    g.pick(g.writePicture("a.bmp", 2, 2, 10, 10));
    QCOMPARE(g.s().phase, Phase::PictureLoaded);
    QTest::mouseClick(client, Qt::LeftButton, {}, QPoint(900, 600));
    QVERIFY(!g.c().viewMenu->isVisible());
    QTest::mouseClick(client, Qt::RightButton, {}, QPoint(900, 600));
    QVERIFY(g.c().viewMenu->isVisible());
    // Hidden, so the checks on the controls start with the menu closed.
    g.c().viewMenu->hide();
    // A right press on a control of the panel is no press on the background.
    for (QWidget* control :
         {static_cast<QWidget*>(g.c().pickImageButton),
          static_cast<QWidget*>(g.c().rowsColumnsLabel), static_cast<QWidget*>(g.c().timesLabel)}) {
        // With no position given, QTest clicks the middle of the control.
        QTest::mouseClick(control, Qt::RightButton);
        QVERIFY2(!g.c().viewMenu->isVisible(), qPrintable(control->objectName()));
    }
}

// Picking a picture that is too wide shrinks it to the width limit, keeping its proportions, and
// opens the grid commands and the view menu.
void TestMainWindow::pickPictureFitsAndEnablesGrid()
{
    GameFixture g;
    // 1200 x 300 pixels is 18000 x 4500 twips: too wide, so it shrinks to 7530 wide.
    const QString path = g.writePicture("wide.bmp", 1, 4, 300, 300);
    g.pick(path);
    // Dialogs are recorded by the fixture's services, and the picked path comes back as the
    // dialog's answer.
    QCOMPARE(g.services.dialogs.size(), size_t(1));
    const auto& d = g.services.dialogs.front();
    QCOMPARE(d.title, QStringLiteral("Choose the file to open"));
    // The classic kinds and saved games are among those listed (test_aids
    // checks every kind).
    const QStringList patterns = d.patterns.split(';');
    for (const char* pattern : {"*.bmp", "*.gif", "*.jpg", "*.jpeg", "*.tsl"})
        QVERIFY2(patterns.contains(QLatin1String(pattern)), pattern);
    QCOMPARE(g.s().phase, Phase::PictureLoaded);
    QCOMPARE(g.s().pictureNaturalWidth, 18000.0);
    QCOMPARE(g.c().referencePicture->width(), 7530.0);
    // Height 4500 x 7530 / 18000 = 1882.5 twips.
    QCOMPARE(g.c().referencePicture->height(), 4500.0 * 7530 / 18000);
    QCOMPARE(g.s().zoomLevel, 0);
    // The label moves up with the shorter picture: 120 + 1882.5 + 100 = 2102.5.
    QCOMPARE(Twips::placed(g.c().rowsColumnsLabel).top(), 120 + 4500.0 * 7530 / 18000 + 100);
    QVERIFY(g.c().pickGridButton->isEnabled() && g.c().pickGridItem->isEnabled());
    QVERIFY(g.c().rowsBox->isEnabled() && g.c().columnsBox->isEnabled());
    QVERIFY(g.c().clearButton->isEnabled() && g.c().clearItem->isEnabled());
    QVERIFY(g.c().viewMenu->menuAction()->isEnabled());
    // The cells are cut from the picture's own pixels, not from its shrunk view.
    QCOMPARE(g.c().uprightCells.picture().pixels().size(), QSize(1200, 300));
}

// A cancelled dialog after a picture returns to phase Start but keeps the picture shown and the
// grid command open, and shows no message.
void TestMainWindow::cancelledDialogKeepsPicture()
{
    GameFixture g;
    g.pick(g.writePicture("a.bmp", 2, 2, 50, 50));
    g.pick(QString()); // cancel
    QCOMPARE(g.s().phase, Phase::Start);
    // 2 x 2 cells of 50 pixels.
    QCOMPARE(g.c().referencePicture->picture().size(), QSize(100, 100));
    QVERIFY(g.c().pickGridButton->isEnabled());
    QVERIFY(g.services.messages.empty());
}

// A file that is not a picture brings back phase Start and leaves the reference view where and as
// large as it was.
void TestMainWindow::unreadableFileLeavesViewAsItWas()
{
    GameFixture g;
    g.pick(g.writePicture("a.bmp", 2, 2, 50, 50));
    const QRectF before(g.c().referencePicture->left(), g.c().referencePicture->top(),
                        g.c().referencePicture->width(), g.c().referencePicture->height());
    const QString bad = g.dir.filePath("broken.jpg");
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("this is no picture");
    f.close();
    g.pick(bad);
    QCOMPARE(g.services.lastMessage(), QStringLiteral("Immage not accepted"));
    // The message has no buttons code (0), unlike the refusals of a grid, which use 16.
    QCOMPARE(g.services.messages.back().buttons, 0);
    QCOMPARE(g.s().phase, Phase::Start);
    QCOMPARE(QRectF(g.c().referencePicture->left(), g.c().referencePicture->top(),
                    g.c().referencePicture->width(), g.c().referencePicture->height()),
             before);
    // The view still scales the kept picture.
    QVERIFY(g.c().referencePicture->stretch());
}

// The extension is stored in lower case whatever its case in the name, and only a ".tsl" name
// marks a resume. Picture rows expect phase 1, and the saved game, whose picture is missing,
// expects 0.
void TestMainWindow::pathClassification_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<int>("phase");
    QTest::newRow("x.jpeg") << "x.jpeg"
                            << "jpeg" << 1;
    QTest::newRow("X.JPG") << "X.JPG"
                           << "jpg" << 1;
    QTest::newRow("x.TSL") << "x.TSL"
                           << "tsl" << 0;
    // The dot in the folder's name must not be taken for the extension.
    QTest::newRow("dotted folder") << "my.pics/sea.gif"
                                   << "gif" << 1;
}

void TestMainWindow::pathClassification()
{
    QFETCH(QString, name);
    QFETCH(QString, extension);
    QFETCH(int, phase);
    GameFixture g;
    QDir(g.dir.path()).mkpath("my.pics");
    const QString path = g.dir.filePath(name);
    // Qt writes no GIF; the loader goes by content, so a BMP inside serves.
    const char* format = extension == "jpeg" || extension == "jpg" ? "JPEG" : "BMP";
    if (extension == "tsl") {
        // A saved game's first lines: the picture's path in quotes, then rows and columns in
        // quotes and the arrangement, each line ending in CR LF.
        QFile f(path); // a saved game naming a missing picture
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write("\"nowhere.bmp\"\r\n\"2\",\"2\",1\r\n");
    } else {
        QVERIFY(TestPictures::blocks(2, 2, 8, 8).save(path, format));
    }
    g.pick(path);
    QCOMPARE(g.s().pictureExtension, extension);
    // The file counts as a resume even though the missing picture sends the game back to Start.
    QCOMPARE(g.s().resumingGame, extension == "tsl");
    QCOMPARE(int(g.s().phase), phase);
}

// The first dialog opens in the fixture's folder and the next one in the folder of the file picked
// last, even when that second dialog is cancelled.
void TestMainWindow::secondDialogOpensInFirstFolder()
{
    GameFixture g;
    QDir(g.dir.path()).mkpath("sub");
    const QString path = g.dir.filePath("sub/a.bmp");
    QVERIFY(TestPictures::blocks(2, 2, 8, 8).save(path));
    g.pick(path);
    g.pick(QString());
    QCOMPARE(g.services.dialogs.size(), size_t(2));
    QCOMPARE(g.services.dialogs[0].initialDirectory, g.dir.path());
    QCOMPARE(g.services.dialogs[1].initialDirectory, g.dir.filePath("sub"));
}

// In phase GridDrawn a pick clears the board first, so even a cancelled dialog leaves the start
// picture and a single row line.
void TestMainWindow::pickInPhaseTwoClearsFirst()
{
    GameFixture g;
    g.pictureAndGrid(2, 3);
    QCOMPARE(g.s().phase, Phase::GridDrawn);
    // A grid of 2 rows has 3 row lines; with no grid one line remains.
    QCOMPARE(g.c().rowLines->count(), 3);
    g.pick(QString());
    QCOMPARE(g.s().phase, Phase::Start);
    QCOMPARE(g.c().rowLines->count(), 1);
    QCOMPARE(g.c().referencePicture->picture().size(), QSize(362, 252));
    QVERIFY(g.c().viewMenu->menuAction()->isEnabled());
}

// A grid of r x c draws r + 1 row lines and c + 1 column lines, 30 twips right of the reference
// picture.
void TestMainWindow::gridLinesAndCells_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::newRow("2 x 2") << 2 << 2;
    QTest::newRow("3 x 4") << 3 << 4;
    QTest::newRow("9 x 11") << 9 << 11;
}

void TestMainWindow::gridLinesAndCells()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    GameFixture g;
    // Cells of 30 x 20 pixels, so each grid cut matches the cells the picture was painted with.
    g.pictureAndGrid(rows, columns, 30, 20);
    const double w = g.c().referencePicture->width(), h = g.c().referencePicture->height();
    QCOMPARE(g.s().phase, Phase::GridDrawn);
    QCOMPARE(g.s().pieceCount, rows * columns);
    QCOMPARE(g.c().rowLines->count(), rows + 1);
    QCOMPARE(g.c().columnLines->count(), columns + 1);
    QCOMPARE(g.s().cellWidth, w / columns);
    QCOMPARE(g.s().cellHeight, h / rows);
    // The grid starts 30 twips to the right of the picture's right edge.
    const double left = 120 + w + 30;
    LineView* bottom = g.c().rowLines->at(rows);
    QCOMPARE(bottom->x1(), left);
    // rows * (h / rows) need not equal h in floating point, so the expected value is formed like
    // the cell size the code stores.
    QCOMPARE(bottom->y1(), 120 + rows * (h / rows));
    QCOMPARE(bottom->x2(), left + columns * (w / columns));
    LineView* right = g.c().columnLines->at(columns);
    QCOMPARE(right->x1(), left + columns * (w / columns));
    QCOMPARE(right->y2(), 120 + rows * (h / rows));
    QVERIFY(bottom->visible() && right->visible() && g.c().rowLines->at(0)->visible());
    // The grid button is spent, but the menu item stays on to replace the grid (see
    // menuGridReplacesFirstAndCancelAsksNoMore).
    QVERIFY(!g.c().pickGridButton->isEnabled());
    QVERIFY(g.c().pickGridItem->isEnabled());
    QVERIFY(g.c().makePuzzleButton->isEnabled() && g.c().makePuzzleItem->isEnabled());
    QCOMPARE(g.c().uprightCells.cell(0).size(), QSize(30, 20));
}

// Each refused pair leaves phase PictureLoaded, no grid and Make Puzzle off, with one message
// titled "Attention !".
void TestMainWindow::gridRefusals_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<QString>("message");
    const QString atLeast = QStringLiteral("2 Rows and 2 Columns at least");
    QTest::newRow("one row") << "1"
                             << "4" << atLeast;
    QTest::newRow("empty columns") << "3"
                                   << "" << atLeast;
    // "3a" is not read as 3; any text that is not a whole number gets the same message as too few
    // rows.
    QTest::newRow("pasted text") << "3a"
                                 << "4" << atLeast;
    // 40 x 25 = 1000 pieces, one more than the limit.
    QTest::newRow("too many pieces") << "40"
                                     << "25"
                                     << "999 pieces at most: choose fewer Rows or Columns";
    // The picture is 40 x 40 pixels: a cell for each of them at most.
    const QString tooSmall =
        QStringLiteral("The picture is too small for this grid: choose fewer Rows or Columns");
    // 2 x 2 cells of 20 pixels make a 40 x 40 picture, so 41 rows or columns would leave a cell
    // less than a pixel across.
    QTest::newRow("more rows than pixels") << "41"
                                           << "2" << tooSmall;
    QTest::newRow("more columns than pixels") << "3"
                                              << "41" << tooSmall;
}

void TestMainWindow::gridRefusals()
{
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QFETCH(QString, message);
    GameFixture g;
    g.pick(g.writePicture("a.bmp", 2, 2, 20, 20));
    g.c().rowsBox->setText(rows);
    g.c().columnsBox->setText(columns);
    g.click(g.c().pickGridButton);
    QCOMPARE(g.services.messages.size(), size_t(1));
    QCOMPARE(g.services.lastMessage(), message);
    QCOMPARE(g.services.messages[0].title, QStringLiteral("Attention !"));
    QCOMPARE(g.services.messages[0].buttons, 16);
    QCOMPARE(g.s().phase, Phase::PictureLoaded);
    QCOMPARE(g.c().rowLines->count(), 1);
    QCOMPARE(g.s().gridRows, 0);
    QVERIFY(!g.c().makePuzzleButton->isEnabled());
}

// The limit holds at 999 pieces through both the boxes and the menu: 27 x 37 and 3 x 333 are
// exactly 999, while 40 x 25 and 2 x 500 are 1000.
void TestMainWindow::gridBoundAtNineHundredNinetyNine_data()
{
    QTest::addColumn<QString>("rows");
    QTest::addColumn<QString>("columns");
    QTest::addColumn<bool>("fromMenu");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("27 x 37, boxes") << "27"
                                    << "37" << false << true;
    QTest::newRow("37 x 27, menu") << "37"
                                   << "27" << true << true;
    QTest::newRow("3 x 333, boxes") << "3"
                                    << "333" << false << true;
    QTest::newRow("333 x 3, menu") << "333"
                                   << "3" << true << true;
    QTest::newRow("10 x 10, boxes") << "10"
                                    << "10" << false << true;
    QTest::newRow("40 x 25, boxes") << "40"
                                    << "25" << false << false;
    QTest::newRow("40 x 25, menu") << "40"
                                   << "25" << true << false;
    QTest::newRow("2 x 500, menu") << "2"
                                   << "500" << true << false;
    QTest::newRow("1000 x 2, boxes") << "1000"
                                     << "2" << false << false;
    QTest::newRow("65536 x 2, boxes") << "65536"
                                      << "2" << false << false;
    // 99999 x 99999 is past the range of a 32-bit int; like 65536 x 2 it must still be refused
    // with the same message.
    QTest::newRow("99999 x 99999, menu") << "99999"
                                         << "99999" << true << false;
}

void TestMainWindow::gridBoundAtNineHundredNinetyNine()
{
    QFETCH(QString, rows);
    QFETCH(QString, columns);
    QFETCH(bool, fromMenu);
    QFETCH(bool, accepted);
    GameFixture g;
    // A grid already drawn, which a refused one must leave as it is, on a
    // picture with a pixel for every cell of the largest grids.
    g.pictureAndGrid(3, 4, 120, 120);
    if (fromMenu) {
        g.services.inputAnswers = {rows, columns};
        g.trigger("mGrig");
    } else {
        g.click(g.c().rowsBox); // takes the grid away and offers "2 - Try the Grid"
        g.c().rowsBox->setText(rows);
        g.c().columnsBox->setText(columns);
        g.click(g.c().pickGridButton);
    }
    // The product is computed only after the accepted check has passed, from values up to 999.
    const int r = rows.toInt(), c = columns.toInt();
    if (accepted) {
        QVERIFY(g.services.messages.empty());
        QCOMPARE(g.s().phase, Phase::GridDrawn);
        QCOMPARE(g.s().pieceCount, r * c);
        QCOMPARE(g.c().rowLines->count(), r + 1);
        QCOMPARE(g.c().columnLines->count(), c + 1);
        QCOMPARE(g.c().uprightCells.rows(), r);
        QCOMPARE(g.c().uprightCells.columns(), c);
        QVERIFY(g.c().makePuzzleButton->isEnabled());
        return;
    }
    QCOMPARE(g.services.messages.size(), size_t(1));
    QCOMPARE(g.services.lastMessage(),
             QStringLiteral("999 pieces at most: choose fewer Rows or Columns"));
    QCOMPARE(g.services.messages[0].title, QStringLiteral("Attention !"));
    QCOMPARE(g.services.messages[0].buttons, 16);
    // Nothing changed: the grid of 3 x 4 and its numbers stay.
    QCOMPARE(g.s().phase, Phase::GridDrawn);
    QCOMPARE(g.s().gridRows, 3);
    QCOMPARE(g.s().gridColumns, 4);
    QCOMPARE(g.s().pieceCount, 12);
    QCOMPARE(g.c().uprightCells.rows(), 3);
    QCOMPARE(g.c().uprightCells.columns(), 4);
    // Through the menu nothing was taken away before the refusal, so the 3 x 4 grid's 4 + 5 lines
    // and Make Puzzle stay.
    if (fromMenu) {
        QCOMPARE(g.c().rowLines->count(), 4);
        QCOMPARE(g.c().columnLines->count(), 5);
        QVERIFY(g.c().makePuzzleButton->isEnabled());
    }
}

// The rows box takes digits only, yet a command's letter typed into it still runs that command.
void TestMainWindow::boxesTakeDigitsButLettersStillRunCommands()
{
    GameFixture g;
    g.pick(g.writePicture("a.bmp", 2, 2, 20, 20));
    QLineEdit* rows = g.c().rowsBox;
    rows->clear();
    // "x" is dropped and "5" is kept.
    g.type('x', rows);
    g.type('5', rows);
    QCOMPARE(rows->text(), QStringLiteral("5"));
    // Delete edits the box as in any text box.
    rows->setText("35");
    rows->setCursorPosition(0);
    // The cursor is before "3", so Delete takes the "3" away and leaves "5".
    QTest::keyClick(rows, Qt::Key_Delete);
    QCOMPARE(rows->text(), QStringLiteral("5"));
    // Cursor to the end without selecting, so the next digit is appended.
    rows->end(false);
    // "g" runs the enabled grid command, and still never lands in the box.
    g.type('g', rows);
    QCOMPARE(rows->text(), QStringLiteral("5"));
    QCOMPARE(g.s().phase, Phase::GridDrawn);
    // 5 rows by the columns box's 4 make 20 pieces.
    QCOMPARE(g.s().pieceCount, 20);
    // "0" resets the areas and lands in the box too.
    g.type('0', rows);
    // "0" both resets the areas and is appended, giving "50".
    QCOMPARE(rows->text(), QStringLiteral("50"));
}

// The menu asks for rows, then columns, and replaces a drawn grid with the answers; a cancel at
// the first question asks nothing more.
void TestMainWindow::menuGridReplacesFirstAndCancelAsksNoMore()
{
    GameFixture g;
    g.pictureAndGrid(4, 4);
    g.services.inputAnswers = {"2", "3"};
    g.trigger("mGrig");
    // The answers "2" and "3" replace the 4 x 4 grid: 3 row lines, 4 column lines, 6 pieces.
    QCOMPARE(g.services.questions.size(), size_t(2));
    QCOMPARE(g.services.questions[0].prompt, QStringLiteral("How many Rows ?"));
    QCOMPARE(g.services.questions[1].prompt, QStringLiteral("How many Columns ?"));
    QCOMPARE(g.services.questions[1].title, QStringLiteral("Answer here"));
    QCOMPARE(g.c().rowLines->count(), 3);
    QCOMPARE(g.c().columnLines->count(), 4);
    QCOMPARE(g.s().pieceCount, 6);

    g.services.questions.clear();
    // An empty answer counts as Cancel.
    g.services.inputAnswers = {""}; // Cancel
    g.trigger("mGrig");
    QCOMPARE(g.services.questions.size(), size_t(1));
    QCOMPARE(g.c().rowsBox->text(), QStringLiteral("2"));

    // A fraction is refused rather than half-used.
    g.services.inputAnswers = {"3.5"};
    g.trigger("mGrig");
    QCOMPARE(g.services.lastMessage(), QStringLiteral("Rows and Columns are whole numbers"));
    QCOMPARE(g.c().rowsBox->text(), QStringLiteral("2"));
    QCOMPARE(g.s().pieceCount, 6);
}

// A click in a box takes the grid away, leaving one hidden line and the Try caption, yet the phase
// stays GridDrawn.
void TestMainWindow::boxClickTakesGridAway()
{
    GameFixture g;
    g.pictureAndGrid(3, 3);
    QTest::mouseClick(g.c().columnsBox, Qt::LeftButton);
    QCOMPARE(g.c().rowLines->count(), 1);
    QVERIFY(!g.c().rowLines->at(0)->visible());
    QCOMPARE(g.c().pickGridButton->text(), QStringLiteral("2 - Try the &Grid"));
    QCOMPARE(g.c().pickGridItem->text(), QStringLiteral("2 - Try the &Grid..."));
    QVERIFY(!g.c().makePuzzleButton->isEnabled());
    QCOMPARE(g.s().phase, Phase::GridDrawn);
    g.click(g.c().pickGridButton);
    // Drawn again from the boxes: 3 rows give 4 row lines.
    QCOMPARE(g.c().rowLines->count(), 4);
}

// "+" enlarges the grid area by a tenth of the reference width and hides the panel, "-" returns to
// level 0, and "0" there still deals again.
void TestMainWindow::zoomPlusMinusEndsInReset()
{
    GameFixture g;
    g.dealt(3, 4, 3, 40, 30);
    const double w = g.s().referenceWidth, h = g.s().referenceHeight;
    g.type('+');
    QCOMPARE(g.s().zoomLevel, -1);
    // The picture loses w / 10 and each of the 4 columns gains a quarter of that, so a cell is (w
    // + w / 10) / 4 wide.
    QCOMPARE(g.c().referencePicture->width(), w - w / 10);
    QCOMPARE(g.s().cellWidth, (w + w / 10) / 4);
    // The grid follows the narrower picture, still 30 twips to its right.
    QCOMPARE(g.s().gridLeft, 120 + w - w / 10 + 30);
    QVERIFY(g.c().rowsColumnsLabel->isHidden());
    QVERIFY(g.c().clearButton->isHidden());
    g.type('-');
    QCOMPARE(g.s().zoomLevel, 0);
    QCOMPARE(g.c().referencePicture->width(), w);
    QCOMPARE(g.c().referencePicture->height(), h);
    QVERIFY(!g.c().rowsColumnsLabel->isHidden());
    QCOMPARE(g.s().cellWidth, w / 4);
    // "0" at level 0 still redraws and gathers again.
    const int draws = g.services.randomDraws;
    g.type('0');
    // 12 more random draws, one for each of the 3 x 4 pieces.
    QCOMPARE(g.services.randomDraws, draws + 12);
}

// The area keys work in phase Start too, on the 5430 twips wide start picture: a tenth of it is
// 543.
void TestMainWindow::zoomKeysBeforeAPicture()
{
    GameFixture g;
    g.type('+');
    QCOMPARE(g.s().zoomLevel, -1);
    QCOMPARE(g.c().referencePicture->width(), 5430.0 - 543);
    QVERIFY(g.c().pickImageButton->isHidden());
    g.type('0');
    QCOMPARE(g.s().zoomLevel, 0);
    QCOMPARE(g.c().referencePicture->width(), 5430.0);
    QVERIFY(!g.c().pickImageButton->isHidden());
}

// Each "-" enlarges the reference area until a further step would pass the screen's limits, and
// that refusal beeps once.
void TestMainWindow::reduceBeepsNearScreenSize()
{
    GameFixture g;
    int steps = 0;
    // Capped at 50 steps, so a beep that never comes fails the test rather than looping on.
    while (g.services.beeps == 0 && steps < 50) {
        g.type('-');
        ++steps;
    }
    QCOMPARE(g.services.beeps, 1);
    // The last accepted step left the picture within reach of the limits.
    const double w = g.c().referencePicture->width(), h = g.c().referencePicture->height();
    // 15360 x 11520 twips is 1024 x 768 pixels at 15 each; the limits keep 300 twips across and
    // 1200 down free.
    QVERIFY(w >= 15360 - 300 || h >= 11520 - 1200);
    // One step smaller would be under both limits, so the steps stopped at the first size that
    // reached one of them.
    QVERIFY(w - g.s().zoomStepX < 15360 - 300 && h - g.s().zoomStepY < 11520 - 1200);
}

// A quarter turned piece swaps its cell's width and height, and keeps that swap through every
// change of the areas.
void TestMainWindow::quarterTurnedPieceKeepsProportionsThroughZoom()
{
    GameFixture g;
    g.services.randoms = {0.0, 0.3}; // slot draw, then code floor(4 x 0.3) = 1
    g.dealt(2, 2, 2, 60, 30);
    ImageView* p = g.piece(0);
    QCOMPARE(g.s().pieceOrientation[0], 1);
    // After each key the cells are resized, and the piece must take the new sizes the other way
    // round.
    for (const char key : {'+', '+', '-', '0', '-'}) {
        g.type(QChar(key));
        QCOMPARE(p->width(), g.s().cellHeight);
        QCOMPARE(p->height(), g.s().cellWidth);
    }
}

// Clearing after a change of areas returns everything to the window's opening state.
void TestMainWindow::clearingRemovesEverything()
{
    GameFixture g;
    g.dealt(4, 5, 3);
    // 4 x 5 = 20 pieces plus the hidden view at index 999.
    QCOMPARE(g.c().pieceViews->count(), 21);
    g.type('+');
    g.click(g.c().clearButton);
    // The second pass follows the disabled Clear item and a direct call to gatherPieces, neither
    // of which may change the cleared board.
    for (int pass = 0; pass < 2; ++pass) {
        QCOMPARE(g.c().pieceViews->count(), 1);
        QVERIFY(g.c().pieceViews->exists(999));
        QCOMPARE(g.c().rowLines->count(), 1);
        QCOMPARE(g.c().columnLines->count(), 1);
        QCOMPARE(g.s().phase, Phase::Start);
        QCOMPARE(g.s().zoomLevel, 0);
        QCOMPARE(g.c().referencePicture->picture().size(), QSize(362, 252));
        QVERIFY(!g.c().rowsColumnsLabel->isHidden()); // the panel comes back with level 0
        QVERIFY(g.c().pickImageButton->isEnabled() && g.c().pickImageItem->isEnabled());
        for (QAction* a : {g.c().pickGridItem, g.c().makePuzzleItem, g.c().gatherItem,
                           g.c().clearItem, g.c().saveItem})
            QVERIFY(!a->isEnabled());
        QVERIFY(!g.c().viewMenu->menuAction()->isEnabled());
        for (QAction* a :
             {g.c().translateOnlyItem, g.c().rotateItem, g.c().upsetItem, g.c().transparentItem})
            QVERIFY(a->isEnabled());
        QCOMPARE(g.c().pickGridButton->text(), QStringLiteral("2 - Pick a &Grid"));
        g.trigger("mAzze"); // disabled: nothing more happens
        Pieces::gatherPieces(g.form->game());
    }
}

// A saved game comes back with the same placed pieces, turns and slots, the loose pieces dealt
// below the grid, and the arrangement it was saved with.
void TestMainWindow::saveAndResumeRoundTrip()
{
    GameFixture g;
    g.services.randoms = {0.0, 0.99, 0.5, 0.2, 0.7, 0.1};
    g.dealt(2, 3, 4, 30, 30);
    // Those draws deal codes 7, 1, 0, 7, 1, 0: pieces 2 and 5 are upright.
    QCOMPARE(g.s().pieceOrientation, (std::vector<int>{7, 1, 0, 7, 1, 0, 0}));
    g.drag(2, g.home(2));
    g.drag(5, g.home(5));
    QVERIFY(g.s().piecePlaced[2] && g.s().piecePlaced[5]);
    const std::vector<bool> placed = g.s().piecePlaced;
    const std::vector<int> codes = g.s().pieceOrientation;
    const std::vector<int> dealtSlots = g.s().pieceSlot;
    g.trigger("mSalva");
    const QString saved = g.s().picturePath + ".tsl";
    QCOMPARE(g.services.lastMessage(), "Game saved in " + saved);
    QCOMPARE(g.services.messages.back().title, QStringLiteral("Save the Game"));
    QVERIFY(!g.c().saveItem->isEnabled());
    // Two heading lines and one line for each of the 6 pieces: 8 line ends.
    QCOMPARE(TestFiles::readAll(saved).count("\r\n"), 8);

    g.click(g.c().clearButton);
    g.c().translateOnlyItem->trigger(); // a different tick, which the resume must replace
    g.pick(saved);
    QCOMPARE(g.s().phase, Phase::Playing);
    // The game was dealt with arrangement 4, so the resume ticks Transparent whatever was ticked
    // before it.
    QVERIFY(g.c().transparentItem->isChecked() && !g.c().translateOnlyItem->isChecked());
    QCOMPARE(g.s().piecePlaced, placed);
    QCOMPARE(g.s().pieceOrientation, codes);
    QCOMPARE(g.s().pieceSlot, dealtSlots);
    for (int i = 0; i < 6; ++i) {
        if (placed[i]) {
            QCOMPARE(g.piece(i)->left(), g.home(i).x());
            QCOMPARE(g.piece(i)->top(), g.home(i).y());
        } else {
            // Loose pieces are laid out below the grid's two rows.
            QVERIFY(g.piece(i)->top() > g.s().gridTop + 2 * g.s().cellHeight);
        }
        QVERIFY(g.piece(i)->visible());
    }
    QVERIFY(!g.c().saveItem->isEnabled());
    QVERIFY(g.c().gatherButton->isEnabled() && g.c().clearButton->isEnabled());
    // Freed and saved again, the resumed game overwrites the same file.
    g.press(g.piece(2), g.home(2) + QPointF(10, 10), Qt::RightButton);
    g.trigger("mSalva");
    QCOMPARE(g.services.lastMessage(), "Game saved in " + saved);
    // Piece lines read placed flag, code and slot, as the rows of resumeRefusesBrokenFiles name
    // them; the freed piece is now #FALSE#.
    QVERIFY(TestFiles::readAll(saved).contains("\r\n#FALSE#,0,4\r\n"));
}

// Each row breaks one rule of the file: too few piece lines, code 9, slot 4 among 4 pieces, 1 row,
// a missing picture, or a path that is not a picture.
void TestMainWindow::resumeRefusesBrokenFiles_data()
{
    QTest::addColumn<QByteArray>("contents");
    // A 2 x 2 grid with arrangement 3; the three lines below cover slots 0 to 2, and each row adds
    // a fourth or not.
    const QByteArray head = "\"PICTURE\"\r\n\"2\",\"2\",3\r\n";
    const QByteArray lines = "#FALSE#,0,0\r\n#FALSE#,1,1\r\n#FALSE#,2,2\r\n";
    QTest::newRow("empty") << QByteArray();
    QTest::newRow("truncated") << head + lines;
    QTest::newRow("code 9") << head + lines + "#FALSE#,9,3\r\n";
    QTest::newRow("slot out of range") << head + lines + "#FALSE#,3,4\r\n";
    QTest::newRow("rows 1") << QByteArray("\"PICTURE\"\r\n\"1\",\"4\",3\r\n") + lines +
                                   "#FALSE#,3,3\r\n";
    QTest::newRow("missing picture")
        << QByteArray("\"nowhere/none.bmp\"\r\n\"2\",\"2\",3\r\n") + lines + "#FALSE#,3,3\r\n";
    QTest::newRow("path with commas, not a picture")
        << QByteArray("\"a,b,c.bmp\"\r\n\"2\",\"2\",3\r\n") + lines + "#FALSE#,3,3\r\n";
}

void TestMainWindow::resumeRefusesBrokenFiles()
{
    QFETCH(QByteArray, contents);
    GameFixture g;
    g.pick(g.writePicture("pic.bmp", 2, 2, 20, 20));
    const QString picture = g.s().picturePath;
    // The real picture's path is put in, so only the fault the row adds makes the file fail.
    contents.replace("PICTURE", picture.toLocal8Bit());
    const QString file = g.dir.filePath("broken.tsl");
    QFile f(file);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write(contents);
    f.close();
    const QSizeF before(g.c().referencePicture->width(), g.c().referencePicture->height());
    g.pick(file);
    QCOMPARE(g.services.lastMessage(), QStringLiteral("Immage not accepted"));
    QCOMPARE(g.s().phase, Phase::Start);
    QCOMPARE(g.c().pieceViews->count(), 1);
    QCOMPARE(g.c().rowLines->count(), 1);
    QCOMPARE(QSizeF(g.c().referencePicture->width(), g.c().referencePicture->height()), before);
    // The ticks stay as they were: Upset, ticked when the window opens.
    QVERIFY(g.c().upsetItem->isChecked());
}

// A finished game deletes a saved file only when it was resumed from it.
void TestMainWindow::completingDeletesOnlyAResumedGamesFile()
{
    GameFixture g;
    g.dealt(2, 2, 1);
    // A saved file exists for this picture, but this game came from the picture.
    const QString saved = g.s().picturePath + ".tsl";
    g.drag(0, g.home(0));
    g.trigger("mSalva");
    QVERIFY(QFile::exists(saved));
    for (int i = 1; i < 4; ++i)
        g.drag(i, g.home(i));
    QCOMPARE(g.s().phase, Phase::Complete);
    // The fixture's services record every deletion.
    QVERIFY(g.services.deleted.empty());
    QVERIFY(QFile::exists(saved));

    // Resumed from that file, the finished game deletes it.
    g.click(g.c().clearButton);
    g.pick(saved);
    QCOMPARE(g.s().phase, Phase::Playing);
    QVERIFY(g.s().piecePlaced[0]);
    for (int i = 1; i < 4; ++i)
        g.drag(i, g.home(i));
    QCOMPARE(g.s().phase, Phase::Complete);
    QCOMPARE(g.services.deleted, std::vector<QString>{saved});
    QVERIFY(!QFile::exists(saved));
}

// The file deleted on finishing is the very one picked, even when another file's name differs only
// in letter case.
void TestMainWindow::completingDeletesTheFileItWasResumedFrom()
{
    GameFixture g;
    // The same game under a name in capitals, beside another saved game whose
    // name differs only in case.
    const QString lower = g.savedHalfDone();
    const QString upper = g.s().picturePath + ".TSL";
    // Where the file system ignores case, the copy would overwrite the same file.
    if (TestFiles::ignoresCase(g.dir.path()))
        QSKIP("The file system takes both names for one file");
    QVERIFY(QFile::copy(lower, upper));

    g.click(g.c().clearButton);
    g.pick(upper);
    QCOMPARE(g.s().phase, Phase::Playing);
    QVERIFY(g.finishBoard());
    QCOMPARE(g.services.deleted, std::vector<QString>{upper});
    QVERIFY(!QFile::exists(upper));
    QVERIFY(QFile::exists(lower));

    // Finished again after the file has gone: no error, nothing else deleted.
    g.press(g.piece(1), g.home(1) + QPointF(10, 10), Qt::RightButton);
    g.drag(1, g.home(1));
    QCOMPARE(g.s().phase, Phase::Complete);
    QVERIFY(g.services.messages.size() == 1); // "Game saved in" only
    QVERIFY(QFile::exists(lower));
}

// A resume beside its picture saves back into the same file whatever the case of its extension;
// one moved elsewhere saves to picture + ".tsl".
void TestMainWindow::resumedGameIsSavedBackBesideItsPicture_data()
{
    // The saved game's folder (beside the picture or in a folder of its own)
    // and the extension of its name; whether saving again writes that file.
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("extension");
    QTest::addColumn<bool>("savedBack");
    QTest::newRow("beside, .tsl") << QString() << ".tsl" << true;
    QTest::newRow("beside, .TSL") << QString() << ".TSL" << true;
    QTest::newRow("beside, .Tsl") << QString() << ".Tsl" << true;
    // Moved away from its picture: saved beside the picture, where the game
    // saves a picture's game.
    QTest::newRow("elsewhere, .tsl") << QStringLiteral("kept") << ".tsl" << false;
    QTest::newRow("elsewhere, .TSL") << QStringLiteral("kept") << ".TSL" << false;
}

void TestMainWindow::resumedGameIsSavedBackBesideItsPicture()
{
    QFETCH(QString, folder);
    QFETCH(QString, extension);
    QFETCH(bool, savedBack);
    GameFixture g;
    const QString first = g.savedHalfDone();
    const QString picture = g.s().picturePath;
    const QDir besidePicture = QFileInfo(picture).dir();
    const QString name = QFileInfo(picture).fileName() + extension;
    QString resumed = besidePicture.filePath(name);
    if (!folder.isEmpty()) {
        QVERIFY(besidePicture.mkdir(folder));
        resumed = besidePicture.filePath(folder + '/' + name);
    }
    // Beside the picture with ".tsl", the first save already has the name.
    if (resumed != first) QVERIFY(QFile::rename(first, resumed));

    g.click(g.c().clearButton);
    g.pick(resumed);
    QCOMPARE(g.s().phase, Phase::Playing);
    g.press(g.piece(0), g.home(0) + QPointF(10, 10), Qt::RightButton);
    g.trigger("mSalva");
    const QString saved = savedBack ? resumed : picture + ".tsl";
    QCOMPARE(g.services.lastMessage(), "Game saved in " + saved);
    QVERIFY(TestFiles::readAll(saved).contains("\r\n#FALSE#,0,"));

    // Finishing deletes the file the game came from; saved back into it, no
    // other saved game is left of this board.
    QVERIFY(g.finishBoard());
    QCOMPARE(g.services.deleted, std::vector<QString>{resumed});
    QVERIFY(!QFile::exists(resumed));
    QCOMPARE(QFile::exists(picture + ".tsl"), !savedBack);
    // The pattern matches files named after the picture plus an extension, not the picture itself:
    // none are left when saved back, one otherwise.
    QCOMPARE(besidePicture.entryList({QFileInfo(picture).fileName() + ".*"}, QDir::Files).size(),
             savedBack ? 0 : 1);
}

// The check on a grid's size applies to new grids only, not to files being resumed.
void TestMainWindow::resumesAGridFinerThanThePicture()
{
    // Saved before the grid command refused more rows than the picture has
    // pixels: the board comes back, each cell a pixel high.
    GameFixture g;
    // Two rows of 3 pixels: 6 pixels high, so the saved 8 rows are finer than a pixel each.
    const QString picture = g.writePicture("thin.bmp", 2, 2, 20, 3); // 40 x 6 pixels
    QByteArray file = '"' + picture.toLocal8Bit() + "\"\r\n\"8\",\"2\",1\r\n";
    for (int i = 0; i < 16; ++i)
        file +=
            QByteArray(i == 5 ? "#TRUE#" : "#FALSE#") + ",0," + QByteArray::number(15 - i) + "\r\n";
    const QString path = picture + ".tsl";
    QVERIFY(TestFiles::write(path, file));

    g.pick(path);
    QVERIFY(g.services.messages.empty());
    QCOMPARE(g.s().phase, Phase::Playing);
    QCOMPARE(g.s().pieceCount, 16);
    // 8 rows give 9 row lines.
    QCOMPARE(g.c().rowLines->count(), 9);
    for (int i = 0; i < 16; ++i) {
        const QImage shown = g.piece(i)->picture();
        QVERIFY2(!shown.isNull() && shown.height() >= 1, qPrintable(QString::number(i)));
    }
    QCOMPARE(g.piece(5)->left(), g.home(5).x());
    QVERIFY(g.finishBoard());
    QCOMPARE(g.s().phase, Phase::Complete);
    QCOMPARE(g.services.deleted, std::vector<QString>{path});

    // A new grid as fine as that is still refused.
    g.click(g.c().clearButton);
    g.pick(picture);
    g.c().rowsBox->setText("8");
    g.c().columnsBox->setText("2");
    g.click(g.c().pickGridButton);
    QCOMPARE(
        g.services.lastMessage(),
        QStringLiteral("The picture is too small for this grid: choose fewer Rows or Columns"));
    QCOMPARE(g.s().phase, Phase::PictureLoaded);
}

// In these rows codes 1 to 3 need at least Rotate and codes 4 to 7 at least Upset; a saved mode
// that allows its codes is ticked as it is.
void TestMainWindow::resumedGameGetsAnArrangementThatFinishesIt_data()
{
    QTest::addColumn<int>("tickBefore");
    QTest::addColumn<int>("savedMode");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("ticked");
    // As the game writes them: the saved arrangement allows what its pieces need.
    QTest::newRow("Upset, as saved") << 1 << 3 << QList<int>{0, 5, 2, 7} << 3;
    QTest::newRow("Transparent, as saved") << 1 << 4 << QList<int>{4, 0, 3, 6} << 4;
    QTest::newRow("Translate only, upright") << 3 << 1 << QList<int>{0, 0, 0, 0} << 1;
    QTest::newRow("Rotate, turned") << 3 << 2 << QList<int>{1, 2, 3, 0} << 2;
    // A game dealt with no item ticked was saved as Translate only.
    QTest::newRow("Translate only, turned") << 3 << 1 << QList<int>{0, 1, 2, 3} << 2;
    QTest::newRow("Translate only, turned over") << 3 << 1 << QList<int>{0, 4, 1, 0} << 3;
    QTest::newRow("Rotate, turned over") << 1 << 2 << QList<int>{6, 0, 0, 0} << 3;
    // Another mode leaves the ticks as they are, unless the pieces need more.
    QTest::newRow("mode 9, tick kept") << 4 << 9 << QList<int>{7, 0, 0, 0} << 4;
    QTest::newRow("mode 0, tick widened") << 1 << 0 << QList<int>{0, 3, 0, 0} << 2;
}

void TestMainWindow::resumedGameGetsAnArrangementThatFinishesIt()
{
    QFETCH(int, tickBefore);
    QFETCH(int, savedMode);
    QFETCH(QList<int>, codes);
    QFETCH(int, ticked);
    GameFixture g;
    g.setArrangement(tickBefore);
    const QString picture = g.writePicture("saved.bmp", 2, 2, 50, 30);
    // The heading line ends with the saved mode, and the pieces follow with slots dealt in
    // reverse.
    QByteArray file =
        '"' + picture.toLocal8Bit() + "\"\r\n\"2\",\"2\"," + QByteArray::number(savedMode) + "\r\n";
    for (int i = 0; i < 4; ++i)
        file +=
            "#FALSE#," + QByteArray::number(codes[i]) + "," + QByteArray::number(3 - i) + "\r\n";
    const QString path = picture + ".tsl";
    QVERIFY(TestFiles::write(path, file));

    g.pick(path);
    QCOMPARE(g.s().phase, Phase::Playing);
    // Ordered so the item for mode m sits at index m - 1.
    QAction* items[] = {g.c().translateOnlyItem, g.c().rotateItem, g.c().upsetItem,
                        g.c().transparentItem};
    for (int mode = 1; mode <= 4; ++mode)
        QCOMPARE(items[mode - 1]->isChecked(), mode == ticked);
    // The ticked arrangement must be enough to finish the board, and finishing deletes the file.
    QVERIFY(g.finishBoard());
    QCOMPARE(g.services.deleted, std::vector<QString>{path});
}

// A file that cannot be written is reported with its path, and the save command stays on for
// another try.
void TestMainWindow::saveFailureIsReported()
{
    GameFixture g;
    g.dealt(2, 2, 1);
    g.drag(0, g.home(0));
    const QString saved = g.s().picturePath + ".tsl";
    // A folder with the save file's name makes opening the file for writing fail.
    QDir().mkpath(saved); // a folder in the way: the file cannot be written
    g.trigger("mSalva");
    QVERIFY(g.services.lastMessage().startsWith("The game could not be saved in " + saved));
    QCOMPARE(g.services.messages.back().buttons, 16);
    QVERIFY(g.c().saveItem->isEnabled());
}

// QTEST_MAIN provides main, which runs every slot; the .moc include brings in the meta-object code
// for this Q_OBJECT class, which is defined in a .cpp file.
QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
