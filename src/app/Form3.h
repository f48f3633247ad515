#pragma once

#include "game/Game.h"

#include <QColor>
#include <QMainWindow>
#include <QRectF>
#include <memory>

class QAction;
class QWheelEvent;
class QMenu;
class Services;

// The main window: the reference picture, the grid area, the command panel,
// the pieces and the menus. It owns the game's state and views and wires each
// event to the routine of its subsystem.
class Form3 : public QMainWindow {
    Q_OBJECT
  public:
    explicit Form3(Services& services, QWidget* parent = nullptr);
    ~Form3() override;

    // For tests and the benchmark: the state and the views as the game sees them.
    GameState& state() { return state_; }
    Controls& controls() { return controls_; }
    Game& game() { return game_; }

    // The window's own handlers.
    void Form_Load();
    void Form_KeyPress(int keyCode);
    void Form_MouseDown(int button, int shift, double x, double y);
    // A wheel event anywhere over the window; true when it turned (or was
    // kept by) the piece being dragged.
    bool Form_MouseWheel(const QWheelEvent& wheel);

    // Commands, as the buttons, menu items and keys run them.
    void CmdImma_Click();
    void CmdGriglia_Click();
    void CmdPuzzle_Click();
    void CmdRaccogli_Click();
    void CmdAzze_Click();
    void mGrig_Click();
    void mSalva_Click();
    void mChiudi_Click();
    void mGuida_Click();
    void mInfo_Click();
    void Righe_Click();
    void Colonne_Click();

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    // Closing by the frame or by "Exit": a game with progress not saved asks
    // first.
    void closeEvent(QCloseEvent* event) override;
    // A picture or saved game dragged from the file manager is taken up as
    // if it had been chosen in the open dialog.
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

  private:
    void buildControls();
    void buildGhost();
    void buildPictures();
    void buildCommandPanel();
    void buildLines();
    void buildPieceTemplate();
    void buildOutline();
    ImageView* makeImage(const char* name, QRectF rect, bool visible, bool stretch);
    LineView* makeLine(const char* name, int width, const QColor& colour);
    void buildMenus();
    void buildFileMenu();
    void buildViewMenu();
    void buildActionsMenu();
    void buildArrangementMenu();
    void buildHelpMenu();
    void buildStatusLine();
    QAction* addItem(QMenu* menu, const char* name, const QString& caption);
    ImageView* makePieceView(int index);
    LineView* makeGridLine(const LineView* model);

    Services& services_;
    GameState state_;
    Controls controls_;
    Game game_{controls_, state_, services_};
    std::unique_ptr<ViewSet<ImageView>> pieces_;
    std::unique_ptr<ViewSet<LineView>> rowLines_;
    std::unique_ptr<ViewSet<LineView>> columnLines_;
};
