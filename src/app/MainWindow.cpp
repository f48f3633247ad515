/*
 * The game's main window builds its controls, menus and status line, and lets the routines refresh
 * it through game_.showState. An InputDispatcher turns the input into routine calls, and run()
 * does the same for commands; both end in showState. showState sets enabling, captions and ticks
 * from state_ through CommandTable, then schedules keeping the game in progress. That keeping,
 * offering and forgetting happen only while this window holds the lock file in the data directory,
 * so a second window that cannot take it never writes that game.
 */
#include "app/MainWindow.h"

#include "app/BoardAccessible.h"
#include "app/HelpWindow.h"
#include "app/InformationWindow.h"
#include "app/InputDispatcher.h"
#include "board/BoardRoutines.h"
#include "game/CommandTable.h"
#include "pieces/PieceRoutines.h"
#include "platform/Fonts.h"
#include "platform/Services.h"
#include "rules/Geometry.h"
#include "savegame/InProgress.h"
#include "savegame/SaveGame.h"
#include "workflow/WorkflowRoutines.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QLineEdit>
#include <QLockFile>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>

namespace {
// The game in progress is written this long after the change that starts
// the wait, whatever follows it: within two seconds of any change.
constexpr int kKeepGameAfterMs = 1000;
} // namespace

MainWindow::MainWindow(Services& services, QWidget* parent)
    : QMainWindow(parent), services_(services)
{
    // Before the views exist, so that assistive technology meets the board,
    // its pieces and the status line through the game's own descriptions.
    BoardAccessible::install();
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("The Tessolina Team  -  Tessolina ...!"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    buildControls();
    buildMenus();
    buildStatusLine();
    // Routines call this to refresh the window after changing the state.
    game_.showState = [this] { showState(); };
    // Created after the controls, which its handlers look up while filtering events.
    dispatcher_ = std::make_unique<InputDispatcher>(*this, game_);
    setAcceptDrops(true);
    const QString data = services_.dataDirectory();
    if (!data.isEmpty()) {
        // tryLock(0) gives up at once; when the lock is held elsewhere, or there is no data
        // directory, inProgressLock_ stays empty and every step that keeps the game in progress
        // does nothing.
        inProgressLock_ =
            std::make_unique<QLockFile>(QDir(data).filePath(QStringLiteral("game.lock")));
        if (!inProgressLock_->tryLock(0)) inProgressLock_.reset();
    }
    // Single shot, and started only when idle: the first unkept change starts one second of
    // waiting, and any changes made during it are written together when the time runs out.
    keepTimer_ = new QTimer(this);
    keepTimer_->setSingleShot(true);
    keepTimer_->setInterval(kKeepGameAfterMs);
    connect(keepTimer_, &QTimer::timeout, this, &MainWindow::keepGameInProgress);
    // Loaded before the first showState, so the controls start out enabled for the Start phase.
    load();
    showState();
}

MainWindow::~MainWindow() = default;

void MainWindow::offerGameInProgress()
{
    if (!inProgressLock_) return;
    Workflow::offerGameInProgress(game_);
    // Whatever the offer leaves behind counts as kept, so no write follows for it alone.
    keptChanges_ = state_.changeCount;
    showState();
}

void MainWindow::keepGameInProgressSoon()
{
    if (inProgressLock_ && state_.changeCount != keptChanges_ && !keepTimer_->isActive())
        keepTimer_->start();
}

void MainWindow::keepGameInProgress()
{
    // The count is noted before writing, so a change made later starts a new wait.
    keptChanges_ = state_.changeCount;
    SaveGame::keepGameInProgress(game_);
}

void MainWindow::changeEvent(QEvent* event)
{
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange && event->type() != QEvent::WindowStateChange)
        return;
    // The play clock is marked away while the window is inactive or minimised.
    state_.playClock.setAway(!isActiveWindow() || isMinimized(), services_.clockMilliseconds());
}

void MainWindow::load()
{
    GameState& s = state_;
    const Geometry::Maxima maxima = Geometry::referenceMaxima(services_.screenSizeTwips());
    s.referenceMaxWidth = maxima.width;
    s.referenceMaxHeight = maxima.height;
    s.phase = Phase::Start;
    Board::fitReferencePicture(game_, FilePicture(controls_.startPicture->picture()));
}

void MainWindow::run(Command command)
{
    // A command ends a drag under way: the piece stays where the command
    // puts it.
    if (command != Command::TypeGrid && command != Command::ChooseArrangement &&
        command != Command::OpenViewMenu)
        Pieces::endDrag(game_);
    // TypeGrid, ChooseArrangement and OpenViewMenu keep a drag going and do nothing here but
    // refresh.
    switch (command) {
    case Command::PickImage: Workflow::pickImage(game_); break;
    case Command::PickGrid: Board::pickGrid(game_); break;
    case Command::AskForGrid: Board::askForGrid(game_); break;
    case Command::MakePuzzle: Pieces::makePuzzle(game_); break;
    case Command::GatherPieces: Workflow::gather(game_); break;
    case Command::ClearPuzzle: Workflow::clearPuzzle(game_); break;
    case Command::SaveAsIs: SaveGame::saveAsIs(game_); break;
    case Command::Undo: Workflow::undo(game_); break;
    case Command::Redo: Workflow::redo(game_); break;
    case Command::EnlargeGridArea: Workflow::enlargeGridArea(game_); break;
    case Command::ReduceGridArea: Workflow::reduceGridArea(game_); break;
    case Command::ResetAreas: Workflow::resetAreas(game_); break;
    case Command::Magnify: Board::magnifyStep(game_, 1); break;
    case Command::MagnifyLess: Board::magnifyStep(game_, -1); break;
    case Command::ActualSize: Board::actualSize(game_); break;
    case Command::FullGuide: showGuide(); break;
    case Command::Information: showInformation(); break;
    // Returns without showState, since the window may be closing.
    case Command::Exit: exit(); return;
    case Command::TypeGrid:
    case Command::ChooseArrangement:
    case Command::OpenViewMenu: break;
    }
    showState();
}

void MainWindow::showState()
{
    // showing_ is true only while the controls are being set from the state.
    showing_ = true;
    showEnabling();
    showCaptionsAndTicks();
    showing_ = false;
    keepGameInProgressSoon();
}

void MainWindow::showEnabling()
{
    const Controls& c = controls_;
    auto enabled = [this](Command command) { return CommandTable::isEnabled(command, state_); };
    for (const auto& [button, command] : commandButtons_)
        button->setEnabled(enabled(command));
    for (const auto& [item, command] : commandItems_)
        item->setEnabled(enabled(command));
    for (QLineEdit* box : {c.rowsBox, c.columnsBox})
        box->setEnabled(enabled(Command::TypeGrid));
    const bool viewMenu = enabled(Command::OpenViewMenu);
    // The menu and its action are both set, so its entry in the bar greys as well.
    c.viewMenu->setEnabled(viewMenu);
    c.viewMenu->menuAction()->setEnabled(viewMenu);
}

void MainWindow::showCaptionsAndTicks()
{
    const Controls& c = controls_;
    const GameState& s = state_;
    // A click into a box offers to try the grid anew.
    const QString button = s.tryGridCaptions ? tr("2 - Try the &Grid") : tr("2 - Pick a &Grid");
    if (c.pickGridButton->text() != button) Fonts::setCaption(c.pickGridButton, button);
    c.pickGridItem->setText(s.tryGridCaptions ? tr("2 - Try the &Grid...")
                                              : tr("2 - Pick a &Grid..."));
    // Only the item of the current arrangement is set checked here.
    for (const auto& [item, arrangement] : arrangementItems_)
        if (arrangement == s.arrangement) item->setChecked(true);
    c.progressItem->setChecked(s.ticks.progressAndTime);
    c.ghostItem->setChecked(s.ticks.ghostPicture);
    c.gatherByColourItem->setChecked(s.ticks.gatherByColour);
    c.edgePiecesFirstItem->setChecked(s.ticks.edgePiecesFirst);
    statusBar()->setVisible(s.ticks.progressAndTime);
    // Setting equal text would still reset the box's cursor and undo history while the player
    // types.
    if (c.rowsBox->text() != s.rowsBox) c.rowsBox->setText(s.rowsBox);
    if (c.columnsBox->text() != s.columnsBox) c.columnsBox->setText(s.columnsBox);
}

void MainWindow::exit()
{
    // Through the window's own closing, which asks first when there is a game
    // to lose.
    if (close()) QApplication::quit();
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    // When the player chooses to stay, the close is refused and the window is refreshed.
    if (!SaveGame::mayLeave(game_)) {
        event->ignore();
        showState();
        return;
    }
    event->accept();
    // Saved, not to be saved, or no game: nothing is left to keep.
    keepTimer_->stop();
    // With the lock held, the kept game in progress is dropped, since nothing of it needs keeping.
    if (inProgressLock_) SaveGame::forgetGameInProgress(game_);
}

namespace {
// The one local file a drop carries, or nothing.
QString droppedFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls()) return QString();
    const QList<QUrl> urls = mime->urls();
    // Several files or a remote address give nothing, so the drop is refused.
    if (urls.size() != 1 || !urls.first().isLocalFile()) return QString();
    return QDir::toNativeSeparators(urls.first().toLocalFile());
}
} // namespace

void MainWindow::dragEnterEvent(QDragEnterEvent* event)
{
    // A drop is offered only while picking an image is allowed.
    if (CommandTable::isEnabled(Command::PickImage, state_) &&
        !droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void MainWindow::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    // Checked again, since the state can change between entering and dropping.
    if (path.isEmpty() || !CommandTable::isEnabled(Command::PickImage, state_)) return;
    event->acceptProposedAction();
    // Taken up once the drop is over, so the file manager is not kept waiting
    // while the picture loads or a message is read.
    QMetaObject::invokeMethod(
        this,
        [this, path] {
            Workflow::takeUpDroppedFile(game_, path);
            showState();
        },
        Qt::QueuedConnection);
}

void MainWindow::showGuide()
{
    // The dialog lives only on the stack; when load() fails it has already told the player and is
    // never shown.
    HelpWindow help(this, services_);
    if (help.load()) services_.showModal(help);
}

void MainWindow::showInformation()
{
    InformationWindow info(this, services_);
    info.load();
    services_.showModal(info);
}
