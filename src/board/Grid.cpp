// The grid: the rows and columns the player asks for, checked against the
// board's bounds, and the lines drawn from the cell size.
#include "board/BoardRoutines.h"
#include "game/Game.h"
#include "platform/Fonts.h"
#include "platform/Services.h"
#include "rules/Geometry.h"
#include "rules/GridInput.h"

#include <QAction>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>

namespace Board {

namespace {
QString attention()
{
    return QCoreApplication::translate("Grid", "Attention !");
}

void setTryGridCaptions(Controls& c)
{
    Fonts::setCaption(c.CmdGriglia, QCoreApplication::translate("Form3", "2 - Try the &Grid"));
    c.mGrig->setText(QCoreApplication::translate("Form3", "2 - Try the &Grid..."));
}
} // namespace

// The grid command's captions are the main window's, as it shows them from
// the start.
void setPickGridCaptions(Controls& c)
{
    Fonts::setCaption(c.CmdGriglia, QCoreApplication::translate("Form3", "2 - Pick a &Grid"));
    c.mGrig->setText(QCoreApplication::translate("Form3", "2 - Pick a &Grid..."));
}

void CmdGriglia_Click(Game& game, GridFrom from)
{
    GameState& s = game.s;
    Controls& c = game.c;
    const int rows = GridInput::wholeCount(c.Righe->text());
    const int columns = GridInput::wholeCount(c.Colonne->text());
    if (rows < 2 || columns < 2) {
        game.services.messageBox(
            c.window, QCoreApplication::translate("Grid", "2 Rows and 2 Columns at least"),
            MessageCode::kError, attention());
        return;
    }
    if (static_cast<qint64>(rows) * columns > kMaxPieces) {
        game.services.messageBox(
            c.window,
            QCoreApplication::translate("Grid", "%1 pieces at most: choose fewer Rows or Columns")
                .arg(kMaxPieces),
            MessageCode::kError, attention());
        return;
    }
    if (from == GridFrom::kPlayer && !s.picture.isNull() &&
        !Geometry::gridFitsPicture(s.picture.fileSize(), rows, columns)) {
        game.services.messageBox(
            c.window,
            QCoreApplication::translate("Grid", "The picture is too small for this grid: choose "
                                                "fewer Rows or Columns"),
            MessageCode::kError, attention());
        return;
    }
    if (c.liO->count() > 1 || c.Liv->count() > 1) RemoveGridLines(game);
    // A grid laid from the boxes is a new game, whatever saved game was picked
    // (and refused) before: the cut deals it afresh instead of taking the
    // piece arrays of an earlier board, and completing it deletes no file.
    // The resume marks its own grid again.
    s.resumingGame = false;
    s.resumedSavePath.clear();
    s.gridRows = c.Righe->text();
    s.gridColumns = c.Colonne->text();
    c.PictureClip1.setRows(rows);
    c.PictureClip1.setColumns(columns);
    enableCommand(c.CmdPuzzle, c.mPuzl, true);
    s.createGridLines = true;
    s.pieceCount = rows * columns;
    DrawGridLines(game);
    s.createGridLines = false;
    enableCommand(c.CmdAzze, c.mAzze, true);
    s.draggedPiece = kNoPiece;
    s.gamePhase = 2;
}

void mGrig_Click(Game& game)
{
    // Reads one answer; false ends the command (silently unless it was a fraction).
    auto ask = [&game](const QString& prompt, QString& answer) {
        answer = game.services.inputBox(game.c.window, prompt,
                                        QCoreApplication::translate("Grid", "Answer here"));
        bool fraction = false;
        if (GridInput::leadingNumber(answer, &fraction) < 2) return false;
        if (fraction) {
            game.services.messageBox(
                game.c.window,
                QCoreApplication::translate("Grid", "Rows and Columns are whole numbers"),
                MessageCode::kError, attention());
            return false;
        }
        return true;
    };
    QString rows, columns;
    if (!ask(QCoreApplication::translate("Grid", "How many Rows ?"), rows)) return;
    if (!ask(QCoreApplication::translate("Grid", "How many Columns ?"), columns)) return;
    game.c.Righe->setText(rows);
    game.c.Colonne->setText(columns);
    CmdGriglia_Click(game);
}

void BoxClick(Game& game)
{
    if (game.s.pictureExtension == QLatin1String("tsl")) return;
    enableCommand(game.c.CmdPuzzle, game.c.mPuzl, false);
    RemoveGridLines(game);
    setTryGridCaptions(game.c);
    enableCommand(game.c.CmdGriglia, game.c.mGrig, true);
}

void DrawGridLines(Game& game)
{
    GameState& s = game.s;
    Controls& c = game.c;
    const int rows = s.rows();
    const int columns = s.columns();
    if (rows <= 0 || columns <= 0) return;
    const QPointF origin =
        Geometry::gridOrigin(c.ImaOrig->left(), c.ImaOrig->top(), c.ImaOrig->width());
    s.gridLeft = origin.x();
    s.gridTop = origin.y();
    const QSizeF cell = Geometry::cellSize({c.ImaOrig->width(), c.ImaOrig->height()}, s.zoomLevel,
                                           s.zoomStepX, s.zoomStepY, rows, columns);
    s.cellWidth = cell.width();
    s.cellHeight = cell.height();
    for (int i = 0; i <= rows; ++i) {
        LineView* line = c.liO->create(i);
        const double y = s.gridTop + i * s.cellHeight;
        line->setPoints(s.gridLeft, y, s.gridLeft + s.cellWidth * columns, y);
        line->setVisible(true);
    }
    for (int j = 0; j <= columns; ++j) {
        LineView* line = c.Liv->create(j);
        const double x = s.gridLeft + j * s.cellWidth;
        line->setPoints(x, s.gridTop, x, s.gridTop + s.cellHeight * rows);
        line->setVisible(true);
    }
    c.CmdGriglia->setEnabled(false);
}

void RemoveGridLines(Game& game)
{
    for (ViewSet<LineView>* set : {game.c.liO, game.c.Liv}) {
        const int count = set->count();
        for (int i = 1; i < count; ++i)
            set->remove(i);
        set->at(0)->setVisible(false);
    }
}

} // namespace Board
