// The main window's menus and status line, each item under its historic
// object name and wired to its command.
#include "app/MainWindow.h"

#include "board/BoardRoutines.h"
#include "pieces/PieceRoutines.h"

#include <QAction>
#include <QActionGroup>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QStatusBar>
#include <QTimer>

namespace {
// The period of the refresh timer: the progress line is redrawn every second, even while no
// command runs.
constexpr int kProgressRefreshMs = 1000;
} // namespace

QAction* MainWindow::addItem(QMenu* menu, const char* name, const QString& caption)
{
    // The object name comes from the Latin-1 `name`, so the item can be found by that name
    // whatever language its caption is in.
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

QAction* MainWindow::addCommand(QMenu* menu, const char* name, const QString& caption,
                                Command command)
{
    QAction* a = addItem(menu, name, caption);
    // Each item runs its own command and is listed in commandItems_, which is how showState
    // reaches it to enable or disable it.
    connect(a, &QAction::triggered, this, [this, command] { run(command); });
    commandItems_.emplace_back(a, command);
    return a;
}

// A check item whose tick is the state's `tick`.
QAction* MainWindow::addTick(QMenu* menu, const char* name, const QString& caption,
                             bool MenuTicks::*tick)
{
    QAction* a = addItem(menu, name, caption);
    a->setCheckable(true);
    // The tick starts from the state as it is when the menu is built. Later changes of the state
    // reach the item only through showState.
    a->setChecked(state_.ticks.*tick);
    connect(a, &QAction::toggled, this, [this, tick](bool on) {
        // showState sets these ticks itself. A toggle that arrives while showing_ is true is the
        // state being shown, not the player's click, so it is dropped. This also keeps showState
        // from starting itself again through this handler.
        if (showing_) return;
        state_.ticks.*tick = on;
        // The status bar follows only the progress-and-time flag. The progress and ghost routines
        // then run at once, so any changed tick shows now rather than at the next command.
        statusBar()->setVisible(state_.ticks.progressAndTime);
        Pieces::showProgress(game_);
        Board::placeGhostPicture(game_);
        showState();
    });
    return a;
}

void MainWindow::buildMenus()
{
    // QMenuBar::addMenu appends, so this call order is the order of the menus on the bar.
    buildFileMenu();
    buildViewMenu();
    buildActionsMenu();
    buildArrangementMenu();
    buildHelpMenu();
}

void MainWindow::buildFileMenu()
{
    Controls& c = controls_;
    QMenu* fileMenu = menuBar()->addMenu(tr("File"));
    fileMenu->setObjectName(QStringLiteral("mFile"));
    c.pickImageItem = addCommand(fileMenu, "mImma", tr("1 - Pick an &Image"), Command::PickImage);
    fileMenu->addSeparator();
    c.saveItem = addCommand(fileMenu, "mSalva", tr("&Save as is"), Command::SaveAsIs);
    fileMenu->addSeparator();
    // Exit is kept only in commandItems_; no field of Controls holds it.
    addCommand(fileMenu, "mChiudi", tr("Exit"), Command::Exit);
}

// Also the pop-up of a right click on the background.
void MainWindow::buildViewMenu()
{
    Controls& c = controls_;
    c.viewMenu = menuBar()->addMenu(tr("View"));
    c.viewMenu->setObjectName(QStringLiteral("mVisual"));
    // No shortcut is set on these three items. The bracketed keys are only text in their captions.
    addCommand(c.viewMenu, "mGrande", tr("Enlarge the Grid Area       (+)"),
               Command::EnlargeGridArea);
    addCommand(c.viewMenu, "mPicco", tr("Reduce the Grid Area        (-)"),
               Command::ReduceGridArea);
    addCommand(c.viewMenu, "mNorma", tr("Reset equal Areas          (0)"), Command::ResetAreas);
    c.viewMenu->addSeparator();
    QAction* magnify = addCommand(c.viewMenu, "mMagnify", tr("Magnify"), Command::Magnify);
    QAction* magnifyLess =
        addCommand(c.viewMenu, "mMagnifyLess", tr("Magnify Less"), Command::MagnifyLess);
    QAction* actualSize =
        addCommand(c.viewMenu, "mActualSize", tr("Actual Size"), Command::ActualSize);
    // Ctrl with the keys browsers use: "+", "-" and "0" alone move the split.
    magnify->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    magnifyLess->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    actualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    for (QAction* a : {magnify, magnifyLess, actualSize}) {
        // The keys work also while the View menu is not offered.
        a->setShortcutContext(Qt::WindowShortcut);
        // The actions are added to the window itself as well as to the menu. Together with
        // WindowShortcut, this lets their keys work whenever the main window is active.
        addAction(a);
    }
    c.viewMenu->addSeparator();
    c.progressItem =
        addTick(c.viewMenu, "mProgress", tr("&Progress and Time"), &MenuTicks::progressAndTime);
    c.ghostItem = addTick(c.viewMenu, "mGhost", tr("&Ghost Picture"), &MenuTicks::ghostPicture);
}

// The line at the bottom of the window: how far along the board is. It takes
// its room from the bottom of the client area; nothing is placed from there.
void MainWindow::buildStatusLine()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusLine"));
    bar->setSizeGripEnabled(false);
    auto* line = new QLabel(bar);
    line->setObjectName(QStringLiteral("Progress"));
    line->setIndent(6);
    // A stretch of 1 gives the label the whole free width of the bar.
    bar->addWidget(line, 1);
    controls_.progressLine = line;
    controls_.statusLine = bar;
    auto* refresh = new QTimer(this);
    // The timer is a child of the window and runs for the window's whole life, independent of any
    // command.
    refresh->setInterval(kProgressRefreshMs);
    connect(refresh, &QTimer::timeout, this, [this] { Pieces::showProgress(game_); });
    refresh->start();
}

void MainWindow::buildActionsMenu()
{
    Controls& c = controls_;
    QMenu* actions = menuBar()->addMenu(tr("Actions"));
    actions->setObjectName(QStringLiteral("mAzio"));
    // The menu item runs AskForGrid, while the panel's button with the same caption runs PickGrid.
    c.pickGridItem = addCommand(actions, "mGrig", tr("2 - Pick a &Grid..."), Command::AskForGrid);
    c.makePuzzleItem = addCommand(actions, "mPuzl", tr("3 - Make &Puzzle"), Command::MakePuzzle);
    actions->addSeparator();
    c.gatherItem =
        addCommand(actions, "mRaccogli", tr("Gathe&r all Pieces"), Command::GatherPieces);
    // How every gathering orders the loose pieces, for as long as the game runs.
    c.gatherByColourItem =
        addTick(actions, "mColore", tr("Gather by &Colour"), &MenuTicks::gatherByColour);
    c.edgePiecesFirstItem =
        addTick(actions, "mBordi", tr("&Edge Pieces First"), &MenuTicks::edgePiecesFirst);
    c.clearItem = addCommand(actions, "mAzze", tr("Clear Pu&zzle"), Command::ClearPuzzle);
    actions->addSeparator();
    // Ctrl + Z takes back, as on every desktop; Z alone is "Clear Puzzle".
    c.undoItem = addCommand(actions, "mUndo", tr("&Undo"), Command::Undo);
    c.undoItem->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    c.redoItem = addCommand(actions, "mRedo", tr("Re&do"), Command::Redo);
    // Redo answers both Ctrl+Shift+Z and Ctrl+Y; the Quick Guide names Ctrl+Y.
    c.redoItem->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    for (QAction* a : {c.undoItem, c.redoItem})
        a->setShortcutContext(Qt::WindowShortcut);
}

void MainWindow::buildArrangementMenu()
{
    Controls& c = controls_;
    QMenu* arrangementMenu = menuBar()->addMenu(tr("Arrangement"));
    arrangementMenu->setObjectName(QStringLiteral("mScom"));
    // These are plain items made by addItem, not addCommand. Choosing one runs no command, and
    // only the toggled handler below changes the state.
    c.translateOnlyItem = addItem(arrangementMenu, "mSpos", tr("Translate only"));
    c.rotateItem = addItem(arrangementMenu, "mRuot", tr("... and Rotate"));
    c.upsetItem = addItem(arrangementMenu, "mRove", tr("... and Upset"));
    c.transparentItem = addItem(arrangementMenu, "mTrasp", tr("... and Transparece"));
    // One item always stays ticked: a click ticks its item and unticks the
    // others, and a click on the ticked one leaves it ticked. The ticked one
    // is the state's arrangement.
    auto* group = new QActionGroup(arrangementMenu);
    group->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    arrangementItems_ = {{c.translateOnlyItem, Arrangement::TranslateOnly},
                         {c.rotateItem, Arrangement::Rotate},
                         {c.upsetItem, Arrangement::Upset},
                         {c.transparentItem, Arrangement::Transparent}};
    for (const auto& [item, arrangement] : arrangementItems_) {
        // The items are still listed under ChooseArrangement, so showState enables and disables
        // them together with the command items.
        commandItems_.emplace_back(item, Command::ChooseArrangement);
        item->setCheckable(true);
        // The four arrangements differ, so exactly the item matching the state's arrangement
        // starts ticked.
        item->setChecked(arrangement == state_.arrangement);
        group->addAction(item);
        // The init-capture copies the arrangement into the handler, so each item keeps its own
        // value after the loop ends.
        connect(item, &QAction::toggled, this, [this, arrangement = arrangement](bool ticked) {
            // The exclusive group also sends toggled(false) to the item it unticks, and only the
            // true one may set the state. For example, a click on "... and Rotate" while
            // "Translate only" is ticked unticks "Translate only", which is ignored, and sets
            // Arrangement::Rotate.
            if (ticked && !showing_) state_.arrangement = arrangement;
        });
    }
}

void MainWindow::buildHelpMenu()
{
    QMenu* help = menuBar()->addMenu(tr("Help"));
    help->setObjectName(QStringLiteral("mAiuto"));
    QAction* guide = addCommand(help, "mGuida", tr("Full Guide"), Command::FullGuide);
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    // ApplicationShortcut makes F1 open the guide while any window of the application is active,
    // not only the main one.
    guide->setShortcutContext(Qt::ApplicationShortcut);
    QMenu* quick = help->addMenu(tr("Quick Guide"));
    quick->setObjectName(QStringLiteral("mQuick"));
    // QT_TR_NOOP only marks the lines for translation; tr(line) translates them when the items are
    // added. These items have no handler, so they are text only, and a click on them does nothing.
    for (const char* line :
         {QT_TR_NOOP("Drag: with Left Mouse Button"), QT_TR_NOOP("Rotate: Ctrl + Left MouseClick"),
          QT_TR_NOOP("Upset:  Uppercase + Left MouseClick"),
          QT_TR_NOOP("Cut Free:  Right MouseClick"),
          QT_TR_NOOP("Rotate both ways: Mouse Wheel while dragging"),
          QT_TR_NOOP("Magnify:  Ctrl + Mouse Wheel"),
          QT_TR_NOOP("Move the Board:  Mouse Wheel, Shift + Wheel, Middle Button"),
          QT_TR_NOOP("Carry Many:  Left Button over the Background, then Drag One"),
          QT_TR_NOOP("Undo:  Ctrl + Z     Redo:  Ctrl + Y"),
          QT_TR_NOOP("Keys:  Arrows Choose a Piece, Home the First, Shift + Arrows Move the Board"),
          QT_TR_NOOP(
              "Keys:  Space Takes and Drops, Arrows Carry (Ctrl: 5 Cells), Escape Puts Back"),
          QT_TR_NOOP("Keys:  D and A Rotate, F Upsets, Delete Cuts Free")})
        quick->addAction(tr(line));
    help->addSeparator();
    addCommand(help, "mInfo", tr("In&formation"), Command::Information);
}
