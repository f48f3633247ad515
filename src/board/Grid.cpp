// The grid: the rows and columns the player asks for, checked against the
// board's bounds, and the lines drawn from the cell size.
#include "board/BoardRoutines.h"
#include "game/Game.h"
#include "platform/Services.h"
#include "rules/Geometry.h"
#include "rules/GridInput.h"

#include <QCoreApplication>

namespace Board {

namespace {
QString attention()
{
    return QCoreApplication::translate("Grid", "Attention !");
}

void refuseGrid(Game& game, const QString& why)
{
    game.services.messageBox(game.c.window, why, MessageCode::kError, attention());
}

// The grid the boxes ask for, or why it cannot be laid.
QString gridRefusal(const GameState& s, int rows, int columns)
{
    if (rows < 2 || columns < 2)
        return QCoreApplication::translate("Grid", "2 Rows and 2 Columns at least");
    if (static_cast<qint64>(rows) * columns > kMaxPieces)
        return QCoreApplication::translate("Grid",
                                           "%1 pieces at most: choose fewer Rows or Columns")
            .arg(kMaxPieces);
    if (!s.picture.isNull() && !Geometry::gridFitsPicture(s.picture.fileSize(), rows, columns))
        return QCoreApplication::translate("Grid", "The picture is too small for this grid: "
                                                   "choose fewer Rows or Columns");
    return QString();
}
} // namespace

void pickGrid(Game& game)
{
    const GameState& s = game.s;
    const int rows = GridInput::wholeCount(s.rowsBox);
    const int columns = GridInput::wholeCount(s.columnsBox);
    const QString refusal = gridRefusal(s, rows, columns);
    if (!refusal.isEmpty()) {
        refuseGrid(game, refusal);
        return;
    }
    // A grid laid from the boxes is a new game, whatever saved game was picked
    // (and refused) before: the cut deals it afresh instead of taking the
    // piece arrays of an earlier board, and completing it deletes no file.
    game.s.resumingGame = false;
    game.s.resumedSavePath.clear();
    layGrid(game, rows, columns, s.rowsBox, s.columnsBox);
}

void layGrid(Game& game, int rows, int columns, const QString& rowsTyped,
             const QString& columnsTyped)
{
    GameState& s = game.s;
    // An earlier grid goes first, however many lines it had.
    removeGridLines(game);
    s.gridRows = rows;
    s.gridColumns = columns;
    s.gridRowsTyped = rowsTyped;
    s.gridColumnsTyped = columnsTyped;
    game.c.uprightCells.setRows(rows);
    game.c.uprightCells.setColumns(columns);
    s.pieceCount = rows * columns;
    drawGridLines(game);
    s.gridInQuestion = false;
    s.draggedPiece = kNoPiece;
    s.phase = Phase::GridDrawn;
}

void askForGrid(Game& game)
{
    // Reads one answer; false ends the command (silently unless it was a fraction).
    auto ask = [&game](const QString& prompt, QString& answer) {
        answer = game.services.inputBox(game.c.window, prompt,
                                        QCoreApplication::translate("Grid", "Answer here"));
        bool fraction = false;
        if (GridInput::leadingNumber(answer, &fraction) < 2) return false;
        if (fraction) {
            refuseGrid(game,
                       QCoreApplication::translate("Grid", "Rows and Columns are whole numbers"));
            return false;
        }
        return true;
    };
    QString rows, columns;
    if (!ask(QCoreApplication::translate("Grid", "How many Rows ?"), rows)) return;
    if (!ask(QCoreApplication::translate("Grid", "How many Columns ?"), columns)) return;
    game.s.rowsBox = rows;
    game.s.columnsBox = columns;
    pickGrid(game);
}

void gridBoxClicked(Game& game)
{
    GameState& s = game.s;
    // The boxes of a game taken up from a saved file keep its grid.
    if (s.pictureExtension == QLatin1String("tsl")) return;
    s.gridInQuestion = true;
    removeGridLines(game);
    s.tryGridCaptions = true;
}

void drawGridLines(Game& game)
{
    GameState& s = game.s;
    Controls& c = game.c;
    const int rows = s.rows();
    const int columns = s.columns();
    if (rows <= 0 || columns <= 0) return;
    const QPointF origin = Geometry::gridOrigin(Geometry::kReferenceLeft, Geometry::kReferenceTop,
                                                s.referenceViewWidth);
    s.gridLeft = origin.x();
    s.gridTop = origin.y();
    const QSizeF cell = Geometry::cellSize({s.referenceViewWidth, s.referenceViewHeight},
                                           s.zoomLevel, s.zoomStepX, s.zoomStepY, rows, columns);
    s.cellWidth = cell.width();
    s.cellHeight = cell.height();
    for (int i = 0; i <= rows; ++i) {
        LineView* line = c.rowLines->create(i);
        const double y = s.gridTop + i * s.cellHeight;
        line->setPoints(s.gridLeft, y, s.gridLeft + s.cellWidth * columns, y);
        line->setVisible(true);
    }
    for (int j = 0; j <= columns; ++j) {
        LineView* line = c.columnLines->create(j);
        const double x = s.gridLeft + j * s.cellWidth;
        line->setPoints(x, s.gridTop, x, s.gridTop + s.cellHeight * rows);
        line->setVisible(true);
    }
    s.gridLinesShown = true;
}

void removeGridLines(Game& game)
{
    for (ViewSet<LineView>* set : {game.c.rowLines, game.c.columnLines}) {
        std::vector<int> extra;
        set->forEach([&extra](int index, LineView*) {
            if (index > 0) extra.push_back(index);
        });
        for (int index : extra)
            set->remove(index);
        set->at(0)->setVisible(false);
    }
    game.s.gridLinesShown = false;
}

} // namespace Board
