// The main window's views, made in stacking order, each under its historic
// object name.
#include "app/MainWindow.h"

#include "platform/Fonts.h"
#include "platform/StartPicture.h"
#include "platform/Twips.h"
#include "rules/Geometry.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

namespace {

const double kControlFontPoints = 8.25;
// The ghost picture: a quarter of its colour over the window's background,
// enough to find a place by, too little to take for a piece.
constexpr double kGhostOpacity = 0.25;

QImage picture(const char* resource)
{
    return QImage(QString::fromLatin1(resource));
}

} // namespace

void MainWindow::buildControls()
{
    auto* boardView = new BoardView(this);
    setCentralWidget(boardView);
    controls_.window = this;
    controls_.boardView = boardView;
    controls_.board = boardView->board();
    // Views are made in stacking order: the ghost picture under everything,
    // then the reference picture, the badge over everything.
    buildGhost();
    buildPictures();
    buildCommandPanel();
    buildLines();
    buildPieceTemplate();
    buildOutline();
    controls_.completionBadge = makeImage("ImaCompl", {6000, 0, 2295, 1485}, false, true);
    controls_.completionBadge->setPicture(picture(":/pictures/badge.png"));
    controls_.completionBadge->setAccessibleName(tr("The puzzle is complete"));
    controls_.scratchSurface.setDevicePixelRatio(devicePixelRatioF());
}

ImageView* MainWindow::makeImage(const char* name, QRectF rect, bool visible, bool stretch)
{
    auto* view = new ImageView(controls_.board);
    view->setObjectName(QString::fromLatin1(name));
    view->setStretch(stretch);
    view->setRect(rect.x(), rect.y(), rect.width(), rect.height());
    view->setVisible(visible);
    return view;
}

LineView* MainWindow::makeLine(const char* name, int width, const QColor& colour)
{
    auto* l = new LineView(controls_.board);
    l->setObjectName(QString::fromLatin1(name));
    l->setLineWidth(width);
    l->setColor(colour);
    l->setVisible(false);
    return l;
}

// The faint picture under the grid: hidden until it is asked for, and never
// in the way of a press on the background.
void MainWindow::buildGhost()
{
    controls_.ghostPicture = makeImage("ImaGhost", {0, 0, 0, 0}, false, true);
    controls_.ghostPicture->setOpacity(kGhostOpacity);
    controls_.ghostPicture->setAttribute(Qt::WA_TransparentForMouseEvents);
}

// The reference picture, the start picture it begins with, and the backs of
// turned-over pieces.
void MainWindow::buildPictures()
{
    Controls& c = controls_;
    c.referencePicture = makeImage("ImaOrig", {120, 120, 5430, 3780}, true, false);
    c.startPicture = makeImage("CopiaImIni", {8880, 5280, 1320, 900}, false, true);
    c.startPicture->setPicture(
        StartPicture::paint(tr("1 - Pick an &Image"), {tr("File"), tr("1 - Pick an &Image")}));
    const double backLong = 1485, backShort = 1035;
    for (int code = 4; code <= 7; ++code) {
        const bool upright = code % 2 == 0;
        ImageView* back = makeImage(
            QStringLiteral("Retro(%1)").arg(code).toLatin1().constData(),
            {0, 0, upright ? backShort : backLong, upright ? backLong : backShort}, false, true);
        back->setPicture(
            picture(QStringLiteral(":/pictures/back%1.png").arg(code).toLatin1().constData()));
        c.pieceBacks[static_cast<size_t>(code)] = back;
    }
}

// The labels, boxes and buttons under the reference picture. Their tops are
// laid out by the fit; these are the design places.
void MainWindow::buildCommandPanel()
{
    Controls& c = controls_;
    QWidget* board = c.board;
    const QFont font = Fonts::msSansSerif(kControlFontPoints);
    auto button = [board, &font](const char* name, const QString& caption, QRectF rect,
                                 bool enabled) {
        auto* b = new QPushButton(caption, board);
        b->setObjectName(QString::fromLatin1(name));
        b->setFont(font);
        b->setEnabled(enabled);
        Twips::place(b, rect);
        Fonts::setCaption(b, caption);
        return b;
    };
    auto label = [board](const char* name, const QString& text, QRectF rect, const QFont& f) {
        auto* l = new QLabel(text, board);
        l->setObjectName(QString::fromLatin1(name));
        l->setFont(f);
        Twips::place(l, rect);
        Fonts::fitFont(l, text, 0);
        return l;
    };
    auto box = [board, &font](const char* name, const QString& text, QRectF rect) {
        auto* e = new QLineEdit(text, board);
        e->setObjectName(QString::fromLatin1(name));
        e->setFont(font);
        e->setEnabled(false);
        e->setAlignment(Qt::AlignCenter);
        Twips::place(e, rect);
        return e;
    };
    c.rowsColumnsLabel =
        label("RC1", tr("Rows       Columns"), Geometry::kRowsColumnsLabelDesign, font);
    c.rowsBox = box("Righe", state_.rowsBox, {3240, 0, 375, 375});
    c.timesLabel = label("RC2", QStringLiteral("x"), {3840, 0, 255, 255}, Fonts::msSansSerif(9.75));
    c.timesLabel->setAlignment(Qt::AlignCenter);
    c.columnsBox = box("Colonne", state_.columnsBox, {4200, 0, 375, 375});
    c.pickImageButton = button("CmdImma", tr("1 - Pick an &Image"), {120, 0, 1575, 375}, true);
    c.pickGridButton = button("CmdGriglia", tr("2 - Pick a &Grid"), {1800, 0, 1335, 375}, false);
    c.makePuzzleButton = button("CmdPuzzle", tr("3 - Make &Puzzle"), {120, 0, 1575, 375}, false);
    c.gatherButton = button("CmdRaccogli", tr("Gathe&r Pieces"), {1800, 0, 1335, 375}, false);
    c.clearButton = button("CmdAzze", tr("Clear Pu&zzle"), Geometry::kClearButtonDesign, false);
    commandButtons_ = {{c.pickImageButton, Command::PickImage},
                       {c.pickGridButton, Command::PickGrid},
                       {c.makePuzzleButton, Command::MakePuzzle},
                       {c.gatherButton, Command::GatherPieces},
                       {c.clearButton, Command::ClearPuzzle}};
    for (const auto& [b, command] : commandButtons_)
        connect(b, &QPushButton::clicked, this, [this, command = command] { run(command); });
    // What the player types is the state's; the boxes show it.
    connect(c.rowsBox, &QLineEdit::textChanged, this,
            [this](const QString& text) { state_.rowsBox = text; });
    connect(c.columnsBox, &QLineEdit::textChanged, this,
            [this](const QString& text) { state_.columnsBox = text; });
}

// The grid's two line sets, each starting with its element 0, hidden.
void MainWindow::buildLines()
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
    controls_.rowLines = rowLines_.get();
    controls_.columnLines = columnLines_.get();
}

// The piece views' set, holding only its template until a cut.
void MainWindow::buildPieceTemplate()
{
    pieces_ = std::make_unique<ViewSet<ImageView>>([this](int i) { return makePieceView(i); });
    ImageView* templ = makeImage("ImA(999)", {600, 4320, 495, 975}, false, false);
    templ->setEnabledFlag(false);
    pieces_->adopt(kTemplatePiece, templ);
    controls_.pieceViews = pieces_.get();
}

// The drag outline: dark top and left edges, background-coloured bottom and
// right ones; and the selecting rectangle.
void MainWindow::buildOutline()
{
    Controls& c = controls_;
    const QColor lineColour = palette().color(QPalette::WindowText);
    const QColor background = palette().color(QPalette::Window);
    c.outlineTop = makeLine("liN", 1, lineColour);
    c.outlineLeft = makeLine("liOv", 1, lineColour);
    c.outlineBottom = makeLine("liS", 2, background);
    c.outlineRight = makeLine("liE", 2, background);
    // Over every piece: the rectangle that selects them.
    c.selectionBand = new BandView(c.board);
    c.selectionBand->setObjectName(QStringLiteral("SelectionBand"));
}

LineView* MainWindow::makeGridLine(const LineView* model)
{
    auto* l = new LineView(controls_.board);
    l->setLineWidth(model->lineWidth());
    l->setColor(model->color());
    // Grid lines lie under the pieces and every other view, but over the
    // ghost picture.
    l->stackUnder(controls_.referencePicture);
    return l;
}

ImageView* MainWindow::makePieceView(int index)
{
    const ImageView* templ = controls_.pieceViews->at(kTemplatePiece);
    auto* view = new ImageView(controls_.board);
    view->setObjectName(QStringLiteral("ImA(%1)").arg(index));
    view->setStretch(true);
    view->setRect(templ->left(), templ->top(), templ->width(), templ->height());
    // New pieces go on top of the pieces dealt before them, under the badge and
    // the drag outline.
    view->stackUnder(controls_.outlineTop);
    return view;
}
