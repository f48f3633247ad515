#include "app/Form3.h"

#include "app/FormA.h"
#include "app/FormI.h"
#include "board/BoardRoutines.h"
#include "pieces/PieceRoutines.h"
#include "platform/Fonts.h"
#include "platform/Services.h"
#include "platform/StartPicture.h"
#include "platform/Twips.h"
#include "rules/Geometry.h"
#include "rules/GridInput.h"
#include "savegame/SaveGame.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDir>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QStatusBar>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

namespace {

constexpr int kDeleteCharacter = 127;
const double kControlFontPoints = 8.25;
// The ghost picture: a quarter of its colour over the window's background,
// enough to find a place by, too little to take for a piece.
constexpr double kGhostOpacity = 0.25;
constexpr int kProgressRefreshMs = 1000;

QImage picture(const char* resource)
{
    return QImage(QString::fromLatin1(resource));
}

} // namespace

Form3::Form3(Services& services, QWidget* parent) : QMainWindow(parent), services_(services)
{
    setObjectName(QStringLiteral("Form3"));
    setWindowTitle(tr("The Tessolina Team  -  Tessolina ...!"));
    setWindowIcon(QIcon(QStringLiteral(":/pictures/icon.png")));
    buildControls();
    buildMenus();
    buildStatusLine();
    qApp->installEventFilter(this);
    setAcceptDrops(true);
    Form_Load();
}

Form3::~Form3()
{
    qApp->removeEventFilter(this);
}

void Form3::buildControls()
{
    auto* boardView = new BoardView(this);
    setCentralWidget(boardView);
    controls_.window = this;
    controls_.boardView = boardView;
    controls_.client = boardView->board();
    connect(boardView->board(), &BoardArea::backgroundPressed, this, &Form3::Form_MouseDown);
    connect(boardView, &BoardView::magnifyRequested, this,
            [this](int steps, QPoint anchor) { Board::Magnify(game_, steps, anchor); });
    // Only a carried piece takes the board along at the window's edge.
    boardView->setCarrying([this] { return state_.draggedPiece != kNoPiece; });
    // Views are made in stacking order: the ghost picture under everything,
    // then the reference picture, the badge over everything.
    buildGhost();
    buildPictures();
    buildCommandPanel();
    buildLines();
    buildPieceTemplate();
    buildOutline();
    controls_.ImaCompl = makeImage("ImaCompl", {6000, 0, 2295, 1485}, false, true);
    controls_.ImaCompl->setPicture(picture(":/pictures/badge.png"));
    controls_.pBox.setDevicePixelRatio(devicePixelRatioF());
}

ImageView* Form3::makeImage(const char* name, QRectF rect, bool visible, bool stretch)
{
    auto* view = new ImageView(controls_.client);
    view->setObjectName(QString::fromLatin1(name));
    view->setStretch(stretch);
    view->setRect(rect.x(), rect.y(), rect.width(), rect.height());
    view->setVisible(visible);
    return view;
}

LineView* Form3::makeLine(const char* name, int width, const QColor& colour)
{
    auto* l = new LineView(controls_.client);
    l->setObjectName(QString::fromLatin1(name));
    l->setLineWidth(width);
    l->setColor(colour);
    l->setVisible(false);
    return l;
}

// The faint picture under the grid: hidden until it is asked for, and never
// in the way of a press on the background.
void Form3::buildGhost()
{
    controls_.ImaGhost = makeImage("ImaGhost", {0, 0, 0, 0}, false, true);
    controls_.ImaGhost->setOpacity(kGhostOpacity);
    controls_.ImaGhost->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The reference picture, the start picture it begins with, and the backs of
// turned-over pieces.
void Form3::buildPictures()
{
    Controls& c = controls_;
    c.ImaOrig = makeImage("ImaOrig", {120, 120, 5430, 3780}, true, false);
    c.CopiaImIni = makeImage("CopiaImIni", {8880, 5280, 1320, 900}, false, true);
    c.CopiaImIni->setPicture(
        StartPicture::paint(tr("1 - Pick an &Image"), {tr("File"), tr("1 - Pick an &Image")}));
    const double backLong = 1485, backShort = 1035;
    for (int code = 4; code <= 7; ++code) {
        const bool upright = code % 2 == 0;
        ImageView* back = makeImage(
            QStringLiteral("Retro(%1)").arg(code).toLatin1().constData(),
            {0, 0, upright ? backShort : backLong, upright ? backLong : backShort}, false, true);
        back->setPicture(
            picture(QStringLiteral(":/pictures/back%1.png").arg(code).toLatin1().constData()));
        c.Retro[static_cast<size_t>(code)] = back;
    }
}

// The labels, boxes and buttons under the reference picture. Their tops are
// laid out by the fit; these are the design places.
void Form3::buildCommandPanel()
{
    Controls& c = controls_;
    QWidget* client = c.client;
    const QFont font = Fonts::msSansSerif(kControlFontPoints);
    auto button = [client, &font](const char* name, const QString& caption, QRectF rect,
                                  bool enabled) {
        auto* b = new QPushButton(caption, client);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(font);
        b->setEnabled(enabled);
        Twips::place(b, rect);
        Fonts::setCaption(b, caption);
        return b;
    };
    auto label = [client](const char* name, const QString& text, QRectF rect, const QFont& f) {
        auto* l = new QLabel(text, client);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(f);
        Twips::place(l, rect);
        Fonts::fitFont(l, text, 0);
        return l;
    };
    auto box = [client, &font](const char* name, const QString& text, QRectF rect) {
        auto* e = new QLineEdit(text, client);
        e->setObjectName(QString::fromLatin1(name));
        e->setFont(font);
        e->setEnabled(false);
        e->setAlignment(Qt::AlignCenter);
        Twips::place(e, rect);
        return e;
    };
    c.RC1 = label("RC1", tr("Rows       Columns"), {3240, 0, 1335, 255}, font);
    c.Righe = box("Righe", QStringLiteral("3"), {3240, 0, 375, 375});
    c.RC2 = label("RC2", QStringLiteral("x"), {3840, 0, 255, 255}, Fonts::msSansSerif(9.75));
    c.RC2->setAlignment(Qt::AlignCenter);
    c.Colonne = box("Colonne", QStringLiteral("4"), {4200, 0, 375, 375});
    c.CmdImma = button("CmdImma", tr("1 - Pick an &Image"), {120, 0, 1575, 375}, true);
    c.CmdGriglia = button("CmdGriglia", tr("2 - Pick a &Grid"), {1800, 0, 1335, 375}, false);
    c.CmdPuzzle = button("CmdPuzzle", tr("3 - Make &Puzzle"), {120, 0, 1575, 375}, false);
    c.CmdRaccogli = button("CmdRaccogli", tr("Gathe&r Pieces"), {1800, 0, 1335, 375}, false);
    c.CmdAzze = button("CmdAzze", tr("Clear Pu&zzle"), {3240, 0, 1335, 375}, false);
    connect(c.CmdImma, &QPushButton::clicked, this, &Form3::CmdImma_Click);
    connect(c.CmdGriglia, &QPushButton::clicked, this, &Form3::CmdGriglia_Click);
    connect(c.CmdPuzzle, &QPushButton::clicked, this, &Form3::CmdPuzzle_Click);
    connect(c.CmdRaccogli, &QPushButton::clicked, this, &Form3::CmdRaccogli_Click);
    connect(c.CmdAzze, &QPushButton::clicked, this, &Form3::CmdAzze_Click);
}

// The grid's two line sets, each starting with its element 0, hidden.
void Form3::buildLines()
{
    const QColor lineColour = palette().color(QPalette::WindowText);
    LineView* firstRowLine = makeLine("liO(0)", 1, lineColour);
    LineView* firstColumnLine = makeLine("Liv(0)", 1, lineColour);
    rowLines_ = std::make_unique<ViewSet<LineView>>([this, firstRowLine](int i) {
        LineView* l = makeGridLine(firstRowLine);
        l->setObjectName(QStringLiteral("liO(%1)").arg(i));
        return l;
    });
    columnLines_ = std::make_unique<ViewSet<LineView>>([this, firstColumnLine](int i) {
        LineView* l = makeGridLine(firstColumnLine);
        l->setObjectName(QStringLiteral("Liv(%1)").arg(i));
        return l;
    });
    rowLines_->adopt(0, firstRowLine);
    columnLines_->adopt(0, firstColumnLine);
    controls_.liO = rowLines_.get();
    controls_.Liv = columnLines_.get();
}

// The piece views' set, holding only its template until a cut.
void Form3::buildPieceTemplate()
{
    pieces_ = std::make_unique<ViewSet<ImageView>>([this](int i) { return makePieceView(i); });
    ImageView* templ = makeImage("ImA(999)", {600, 4320, 495, 975}, false, false);
    templ->setEnabledFlag(false);
    pieces_->adopt(kTemplatePiece, templ);
    controls_.ImA = pieces_.get();
}

// The drag outline: dark top and left edges, background-coloured bottom and
// right ones.
void Form3::buildOutline()
{
    Controls& c = controls_;
    const QColor lineColour = palette().color(QPalette::WindowText);
    const QColor background = palette().color(QPalette::Window);
    c.liN = makeLine("liN", 1, lineColour);
    c.liOv = makeLine("liOv", 1, lineColour);
    c.liS = makeLine("liS", 2, background);
    c.liE = makeLine("liE", 2, background);
}

LineView* Form3::makeGridLine(const LineView* model)
{
    auto* l = new LineView(controls_.client);
    l->setLineWidth(model->lineWidth());
    l->setColor(model->color());
    // Grid lines lie under the pieces and every other view, but over the
    // ghost picture.
    l->stackUnder(controls_.ImaOrig);
    return l;
}

ImageView* Form3::makePieceView(int index)
{
    const ImageView* templ = controls_.ImA->at(kTemplatePiece);
    auto* view = new ImageView(controls_.client);
    view->setObjectName(QStringLiteral("ImA(%1)").arg(index));
    view->setStretch(true);
    view->setRect(templ->left(), templ->top(), templ->width(), templ->height());
    // New pieces go on top of the pieces dealt before them, under the badge and
    // the drag outline.
    view->stackUnder(controls_.liN);
    connect(view, &ImageView::pressed, this, [this, index](int b, int s, double x, double y) {
        Pieces::ImA_MouseDown(game_, index, b, s, x, y);
    });
    connect(view, &ImageView::moved, this, [this, index](int b, int s, double x, double y) {
        Pieces::ImA_MouseMove(game_, index, b, s, x, y);
    });
    connect(view, &ImageView::released, this, [this, index](int b, int s, double x, double y) {
        Pieces::ImA_MouseUp(game_, index, b, s, x, y);
    });
    return view;
}

QAction* Form3::addItem(QMenu* menu, const char* name, const QString& caption)
{
    QAction* a = menu->addAction(caption);
    a->setObjectName(QString::fromLatin1(name));
    return a;
}

void Form3::buildMenus()
{
    buildFileMenu();
    buildViewMenu();
    buildActionsMenu();
    buildArrangementMenu();
    buildHelpMenu();
}

void Form3::buildFileMenu()
{
    Controls& c = controls_;
    QMenu* mFile = menuBar()->addMenu(tr("File"));
    mFile->setObjectName(QStringLiteral("mFile"));
    c.mImma = addItem(mFile, "mImma", tr("1 - Pick an &Image"));
    mFile->addSeparator();
    c.mSalva = addItem(mFile, "mSalva", tr("&Save as is"));
    c.mSalva->setEnabled(false);
    mFile->addSeparator();
    QAction* mChiudi = addItem(mFile, "mChiudi", tr("Exit"));
    connect(c.mImma, &QAction::triggered, this, &Form3::CmdImma_Click);
    connect(c.mSalva, &QAction::triggered, this, &Form3::mSalva_Click);
    connect(mChiudi, &QAction::triggered, this, &Form3::mChiudi_Click);
}

// Also the pop-up of a right click on the background.
void Form3::buildViewMenu()
{
    Controls& c = controls_;
    c.mVisual = menuBar()->addMenu(tr("View"));
    c.mVisual->setObjectName(QStringLiteral("mVisual"));
    QAction* mGrande = addItem(c.mVisual, "mGrande", tr("Enlarge the Grid Area       (+)"));
    QAction* mPicco = addItem(c.mVisual, "mPicco", tr("Reduce the Grid Area        (-)"));
    QAction* mNorma = addItem(c.mVisual, "mNorma", tr("Reset equal Areas          (0)"));
    c.mVisual->addSeparator();
    QAction* magnify = addItem(c.mVisual, "mMagnify", tr("Magnify"));
    QAction* magnifyLess = addItem(c.mVisual, "mMagnifyLess", tr("Magnify Less"));
    QAction* actualSize = addItem(c.mVisual, "mActualSize", tr("Actual Size"));
    // Ctrl with the keys browsers use: "+", "-" and "0" alone move the split.
    magnify->setShortcuts(
        {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    magnifyLess->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    actualSize->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));
    for (QAction* a : {magnify, magnifyLess, actualSize}) {
        // The keys work also while the View menu is not offered.
        a->setShortcutContext(Qt::WindowShortcut);
        addAction(a);
    }
    setViewMenuEnabled(c, false);
    connect(magnify, &QAction::triggered, this, [this] { Board::MagnifyStep(game_, 1); });
    connect(magnifyLess, &QAction::triggered, this, [this] { Board::MagnifyStep(game_, -1); });
    connect(actualSize, &QAction::triggered, this, [this] { Board::ActualSize(game_); });
    connect(mGrande, &QAction::triggered, this, [this] { Board::EnlargeGridArea(game_); });
    connect(mPicco, &QAction::triggered, this, [this] { Board::ReduceGridArea(game_); });
    connect(mNorma, &QAction::triggered, this, [this] { Board::ResetAreas(game_); });

    c.mVisual->addSeparator();
    c.mProgress = addItem(c.mVisual, "mProgress", tr("Progress and Time"));
    c.mProgress->setCheckable(true);
    c.mProgress->setChecked(true);
    c.mGhost = addItem(c.mVisual, "mGhost", tr("Ghost Picture"));
    c.mGhost->setCheckable(true);
    connect(c.mProgress, &QAction::toggled, this, [this](bool shown) {
        statusBar()->setVisible(shown);
        Pieces::ShowProgress(game_);
    });
    connect(c.mGhost, &QAction::toggled, this, [this] { Board::PlaceGhostPicture(game_); });
}

// The line at the bottom of the window: how far along the board is. It takes
// its room from the bottom of the client area; nothing is placed from there.
void Form3::buildStatusLine()
{
    QStatusBar* bar = statusBar();
    bar->setObjectName(QStringLiteral("StatusLine"));
    bar->setSizeGripEnabled(false);
    auto* line = new QLabel(bar);
    line->setObjectName(QStringLiteral("Progress"));
    line->setIndent(6);
    bar->addWidget(line, 1);
    controls_.Progress = line;
    controls_.StatusLine = bar;
    auto* refresh = new QTimer(this);
    refresh->setInterval(kProgressRefreshMs);
    connect(refresh, &QTimer::timeout, this, [this] { Pieces::ShowProgress(game_); });
    refresh->start();
}

void Form3::buildActionsMenu()
{
    Controls& c = controls_;
    QMenu* mAzio = menuBar()->addMenu(tr("Actions"));
    mAzio->setObjectName(QStringLiteral("mAzio"));
    c.mGrig = addItem(mAzio, "mGrig", tr("2 - Pick a &Grid..."));
    c.mPuzl = addItem(mAzio, "mPuzl", tr("3 - Make &Puzzle"));
    mAzio->addSeparator();
    c.mRaccogli = addItem(mAzio, "mRaccogli", tr("Gathe&r all Pieces"));
    // How every gathering orders the loose pieces, for as long as the game runs.
    c.mColore = addItem(mAzio, "mColore", tr("Gather by Colour"));
    c.mBordi = addItem(mAzio, "mBordi", tr("Edge Pieces First"));
    for (QAction* a : {c.mColore, c.mBordi})
        a->setCheckable(true);
    c.mAzze = addItem(mAzio, "mAzze", tr("Clear Pu&zzle"));
    for (QAction* a : {c.mGrig, c.mPuzl, c.mRaccogli, c.mAzze})
        a->setEnabled(false);
    connect(c.mGrig, &QAction::triggered, this, &Form3::mGrig_Click);
    connect(c.mPuzl, &QAction::triggered, this, &Form3::CmdPuzzle_Click);
    connect(c.mRaccogli, &QAction::triggered, this, &Form3::CmdRaccogli_Click);
    connect(c.mAzze, &QAction::triggered, this, &Form3::CmdAzze_Click);
}

void Form3::buildArrangementMenu()
{
    Controls& c = controls_;
    QMenu* mScom = menuBar()->addMenu(tr("Arrangement"));
    mScom->setObjectName(QStringLiteral("mScom"));
    c.mSpos = addItem(mScom, "mSpos", tr("Translate only"));
    c.mRuot = addItem(mScom, "mRuot", tr("... and Rotate"));
    c.mRove = addItem(mScom, "mRove", tr("... and Upset"));
    c.mTrasp = addItem(mScom, "mTrasp", tr("... and Transparece"));
    // One item always stays ticked: a click ticks its item and unticks the
    // others, and a click on the ticked one leaves it ticked. With none, the
    // next deal would take the range of an earlier cut, and a game could be
    // dealt pieces that no gesture it allows brings upright.
    auto* arrangement = new QActionGroup(mScom);
    arrangement->setExclusionPolicy(QActionGroup::ExclusionPolicy::Exclusive);
    for (QAction* a : {c.mSpos, c.mRuot, c.mRove, c.mTrasp}) {
        a->setCheckable(true);
        arrangement->addAction(a);
    }
    c.mRove->setChecked(true);
}

void Form3::buildHelpMenu()
{
    QMenu* mAiuto = menuBar()->addMenu(tr("Help"));
    mAiuto->setObjectName(QStringLiteral("mAiuto"));
    QAction* mGuida = addItem(mAiuto, "mGuida", tr("Full Guide"));
    mGuida->setShortcut(QKeySequence(Qt::Key_F1));
    mGuida->setShortcutContext(Qt::ApplicationShortcut);
    QMenu* quick = mAiuto->addMenu(tr("Quick Guide"));
    quick->setObjectName(QStringLiteral("mQuick"));
    for (const char* line :
         {QT_TR_NOOP("Drag: with Left Mouse Button"), QT_TR_NOOP("Rotate: Ctrl + Left MouseClick"),
          QT_TR_NOOP("Upset:  Uppercase + Left MouseClick"),
          QT_TR_NOOP("Cut Free:  Right MouseClick"),
          QT_TR_NOOP("Rotate both ways: Mouse Wheel while dragging"),
          QT_TR_NOOP("Magnify:  Ctrl + Mouse Wheel"),
          QT_TR_NOOP("Move the Board:  Mouse Wheel, Shift + Wheel, Middle Button")})
        quick->addAction(tr(line));
    mAiuto->addSeparator();
    QAction* mInfo = addItem(mAiuto, "mInfo", tr("In&formation"));
    connect(mGuida, &QAction::triggered, this, &Form3::mGuida_Click);
    connect(mInfo, &QAction::triggered, this, &Form3::mInfo_Click);
}

void Form3::Form_Load()
{
    GameState& s = state_;
    const Geometry::Maxima maxima = Geometry::referenceMaxima(services_.screenSizeTwips());
    s.referenceMaxWidth = maxima.width;
    s.referenceMaxHeight = maxima.height;
    controls_.ImaOrig->setPicture(controls_.CopiaImIni->picture());
    controls_.ImaOrig->setStretch(false);
    s.gamePhase = 0;
    Board::FitReferencePicture(game_);
}

void Form3::Form_KeyPress(int keyCode)
{
    const int upper = QChar(keyCode).toUpper().unicode();
    const Controls& c = controls_;
    if (upper == 'I' && c.CmdImma->isEnabled()) CmdImma_Click();
    if (upper == 'G' && c.CmdGriglia->isEnabled()) CmdGriglia_Click();
    if (upper == 'P' && c.CmdPuzzle->isEnabled()) CmdPuzzle_Click();
    if (upper == 'R' && c.CmdRaccogli->isEnabled()) CmdRaccogli_Click();
    if (upper == 'Z' && c.CmdAzze->isEnabled()) CmdAzze_Click();
    switch (keyCode) {
    case '+': Board::EnlargeGridArea(game_); break;
    case '-': Board::ReduceGridArea(game_); break;
    case '0': Board::ResetAreas(game_); break;
    default: break;
    }
}

void Form3::Form_MouseDown(int button, int, double, double)
{
    if (button == 2 && state_.gamePhase > 0) controls_.mVisual->popup(QCursor::pos());
}

bool Form3::Form_MouseWheel(const QWheelEvent& wheel)
{
    // The turn follows the wheel itself, also where the system reverses
    // what it reports.
    const int delta = wheel.inverted() ? -wheel.angleDelta().y() : wheel.angleDelta().y();
    return Pieces::WheelTurn(game_, MouseCode::buttons(wheel.buttons()), delta);
}

bool Form3::eventFilter(QObject* watched, QEvent* event)
{
    // While a piece is dragged the wheel turns it, wherever the pointer is
    // over the window; otherwise the wheel goes on as if unseen.
    if (event->type() == QEvent::Wheel) {
        auto* widget = qobject_cast<QWidget*>(watched);
        if (widget && widget->window() == this &&
            Form_MouseWheel(*static_cast<QWheelEvent*>(event)))
            return true;
        return QMainWindow::eventFilter(watched, event);
    }
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::MouseButtonPress)
        return QMainWindow::eventFilter(watched, event);
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this) return QMainWindow::eventFilter(watched, event);

    if (event->type() == QEvent::MouseButtonPress) {
        // Filters see presses on disabled widgets too, but a disabled box
        // takes no click: during a game it must not take the grid away.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && widget->isEnabled()) {
            if (widget == controls_.Righe)
                Righe_Click();
            else if (widget == controls_.Colonne)
                Colonne_Click();
        }
        return false;
    }

    // The window sees every character key first, once, as it reaches the
    // focused control; the key then goes on to that control unchanged.
    QWidget* first = focusWidget() ? focusWidget() : this;
    if (widget != first) return false;
    auto* key = static_cast<QKeyEvent*>(event);
    const QString text = key->text();
    if (text.size() != 1) return false;
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) return false;
    const int code = text.at(0).unicode();
    // Delete comes with a character of its own here, but it is an editing key,
    // not a character: the boxes take it as any text box does.
    if (code == kDeleteCharacter) return false;
    QPointer<QWidget> target(widget);
    Form_KeyPress(code);
    if (!target) return true;
    if ((widget == controls_.Righe || widget == controls_.Colonne) && !GridInput::boxAccepts(code))
        return true; // the boxes take digits only
    return false;
}

namespace {
// The one local file a drop carries, or nothing.
QString droppedFile(const QMimeData* mime)
{
    if (!mime || !mime->hasUrls()) return QString();
    const QList<QUrl> urls = mime->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile()) return QString();
    return QDir::toNativeSeparators(urls.first().toLocalFile());
}
} // namespace

void Form3::dragEnterEvent(QDragEnterEvent* event)
{
    if (controls_.CmdImma->isEnabled() && !droppedFile(event->mimeData()).isEmpty())
        event->acceptProposedAction();
}

void Form3::dropEvent(QDropEvent* event)
{
    const QString path = droppedFile(event->mimeData());
    if (path.isEmpty() || !controls_.CmdImma->isEnabled()) return;
    event->acceptProposedAction();
    // Taken up once the drop is over, so the file manager is not kept waiting
    // while the picture loads or a message is read.
    QMetaObject::invokeMethod(
        this, [this, path] { Board::DropFile(game_, path); }, Qt::QueuedConnection);
}

void Form3::CmdImma_Click()
{
    Board::CmdImma_Click(game_);
}
void Form3::CmdGriglia_Click()
{
    Board::CmdGriglia_Click(game_);
}
void Form3::CmdPuzzle_Click()
{
    Pieces::CmdPuzzle_Click(game_);
}
void Form3::CmdRaccogli_Click()
{
    Pieces::CmdRaccogli_Click(game_);
}
void Form3::CmdAzze_Click()
{
    Board::CmdAzze_Click(game_);
}
void Form3::mGrig_Click()
{
    Board::mGrig_Click(game_);
}
void Form3::mSalva_Click()
{
    SaveGame::mSalva_Click(game_);
}
void Form3::Righe_Click()
{
    Board::BoxClick(game_);
}
void Form3::Colonne_Click()
{
    Board::BoxClick(game_);
}

void Form3::mChiudi_Click()
{
    // Through the window's own closing, which asks first when there is a game
    // to lose.
    if (close()) QApplication::quit();
}

void Form3::closeEvent(QCloseEvent* event)
{
    if (SaveGame::MayLeave(game_))
        event->accept();
    else
        event->ignore();
}

void Form3::mGuida_Click()
{
    FormA help(this, services_);
    if (help.Form_Load()) services_.showModal(help);
}

void Form3::mInfo_Click()
{
    FormI info(this, services_);
    info.Form_Load();
    services_.showModal(info);
}
