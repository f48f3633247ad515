#pragma once

#include "game/Game.h"
#include "rules/Commands.h"

#include <QColor>
#include <QMainWindow>
#include <QRectF>
#include <memory>
#include <utility>
#include <vector>

class InputDispatcher;
class QAction;
class QLockFile;
class QTimer;
class QMenu;
class QPushButton;
class Services;

// The main window: the reference picture, the grid area, the command panel,
// the pieces and the menus. It owns the game's state and views, runs each
// command's routine and then shows the state: which commands are enabled,
// the captions, the ticks and the boxes. Pointer, wheel and key events come
// in through its InputDispatcher.
class MainWindow : public QMainWindow {
    Q_OBJECT
  public:
    explicit MainWindow(Services& services, QWidget* parent = nullptr);
    ~MainWindow() override;

    // For tests and the benchmark: the state and the views as the game sees them.
    GameState& state() { return state_; }
    Controls& controls() { return controls_; }
    Game& game() { return game_; }

    // Runs a command's routine, then shows the state.
    void run(Command command);
    // At the start, once the window shows: a game a crash or a kill left
    // unfinished is offered to be continued.
    void offerGameInProgress();
    // The one place where the state is shown on the buttons, menu items and
    // boxes: enabled as the command table says, with their captions and
    // ticks. Runs after every command.
    void showState();

  protected:
    // Closing by the frame or by "Exit": a game with progress not saved asks
    // first.
    void closeEvent(QCloseEvent* event) override;
    // The time played stands while the window is minimised or not the active
    // one (a dialog in front of it, another program's window).
    void changeEvent(QEvent* event) override;
    // A picture or saved game dragged from the file manager is taken up as
    // if it had been chosen in the open dialog.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    // The start: the largest reference size and the start picture fitted.
    void load();
    void exit();
    void showGuide();
    void showInformation();

    // The views, in MainWindowViews.cpp.
    void buildControls();
    void buildGhost();
    void buildPictures();
    void buildCommandPanel();
    void buildLines();
    void buildPieceTemplate();
    void buildOutline();
    ImageView* makeImage(const char* name, QRectF rect, bool visible, bool stretch);
    LineView* makeLine(const char* name, int width, const QColor& colour);
    ImageView* makePieceView(int index);
    LineView* makeGridLine(const LineView* model);

    // The menus and the status line, in MainWindowMenus.cpp.
    void buildMenus();
    void buildFileMenu();
    void buildViewMenu();
    void buildActionsMenu();
    void buildArrangementMenu();
    void buildHelpMenu();
    void buildStatusLine();
    QAction* addItem(QMenu* menu, const char* name, const QString& caption);
    QAction* addCommand(QMenu* menu, const char* name, const QString& caption, Command command);
    QAction* addTick(QMenu* menu, const char* name, const QString& caption, bool MenuTicks::*tick);

    void showEnabling();
    void showCaptionsAndTicks();
    // The game in progress is kept within a second or so of any change.
    void keepGameInProgressSoon();
    void keepGameInProgress();

    Services& services_;
    GameState state_;
    Controls controls_;
    Game game_{controls_, state_, services_, {}};
    std::unique_ptr<ViewSet<ImageView>> pieces_;
    std::unique_ptr<ViewSet<LineView>> rowLines_;
    std::unique_ptr<ViewSet<LineView>> columnLines_;
    std::unique_ptr<InputDispatcher> dispatcher_;
    // The buttons and menu items of the commands, enabled as the command table
    // says, and the Arrangement menu's items.
    std::vector<std::pair<QPushButton*, Command>> commandButtons_;
    std::vector<std::pair<QAction*, Command>> commandItems_;
    std::vector<std::pair<QAction*, Arrangement>> arrangementItems_;
    // While the state is being shown, the ticks it sets are not news.
    bool showing_ = false;
    // Only the first game window of the player keeps its game in progress,
    // and offers one left by a crash.
    std::unique_ptr<QLockFile> inProgressLock_;
    QTimer* keepTimer_ = nullptr;
    quint64 keptChanges_ = 0;
};
