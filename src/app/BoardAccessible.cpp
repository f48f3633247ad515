/*
 * Gives the game's board an accessibility tree through a factory that install() hands to Qt; the
 * factory must be installed before a screen reader asks for interfaces. The board widget becomes a
 * pane whose children are a table of grid cells, a list of loose pieces, then its other child
 * widgets. Piece views, known by their "ImA(n)" names, become items whose parent is the loose list
 * or the cell of the same number. A label named "Progress" becomes a status bar whose value is the
 * count of placed pieces. Every answer is read live from the GameState reached through the
 * widget's MainWindow; only cell interfaces are cached.
 */
#include "app/BoardAccessible.h"

#include "app/MainWindow.h"
#include "platform/Twips.h"

#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QLabel>
#include <QPointer>
#include <QWindow>
#include <algorithm>
#include <map>
#include <vector>

namespace BoardAccessible {

namespace {

// Every text is marked where it stands and translated in the one context.
QString said(const char* text)
{
    // The context must match the one given to every QT_TRANSLATE_NOOP mark here, or the marked
    // strings are never found at lookup.
    return QCoreApplication::translate("BoardAccessible", text);
}

MainWindow* windowOf(const QWidget* widget)
{
    // window() is the top-level widget; qobject_cast gives null when that is not a MainWindow, so
    // widgets outside the game window get no state.
    return widget ? qobject_cast<MainWindow*>(widget->window()) : nullptr;
}

const GameState* stateOf(const QWidget* widget)
{
    const MainWindow* window = windowOf(widget);
    // Returns the address of the state held by the window, so the pointer lives only as long as
    // that window.
    return window ? &const_cast<MainWindow*>(window)->state() : nullptr;
}

// The piece view of piece `index` on the board of `widget`'s window.
ImageView* pieceView(const QWidget* widget, int index)
{
    MainWindow* window = windowOf(widget);
    // pieceViews may still be null while the window is being built; then there is no view to give.
    if (!window || !window->controls().pieceViews) return nullptr;
    return window->controls().pieceViews->at(index);
}

// The number of the piece whose view `object` is, or -1. Views are known by
// their names: a screen reader may ask for one while the window is still
// being built.
int pieceOf(const QObject* object)
{
    const QString name = object ? object->objectName() : QString();
    // For "ImA(12)", size 7, mid(4, 7 - 5) is "12".
    if (!name.startsWith(QLatin1String("ImA(")) || !name.endsWith(QLatin1Char(')'))) return -1;
    bool ok = false;
    const int index = name.mid(4, name.size() - 5).toInt(&ok);
    // A name such as "ImA()" or "ImA(x)" fails toInt and gives -1, and so does the template piece.
    return ok && index != kTemplatePiece ? index : -1;
}

// A rectangle of the board (twips) on the screen.
QRect screenRect(const QWidget* board, const QRectF& twips)
{
    const auto* area = qobject_cast<const BoardArea*>(board);
    // Twips become pixels at the board's magnification, or at 1.0 when the widget is not a
    // BoardArea. The result is then moved to global screen coordinates, which is what rect() must
    // return.
    const QRect pixels = Twips::toPixelRect(twips, area ? area->magnification() : 1.0);
    return {board->mapToGlobal(pixels.topLeft()), pixels.size()};
}

QRectF pieceRect(const GameState& s, int index)
{
    // Odd orientations swap the cell's width and height, so the rectangle covers the piece as it
    // lies, with its position as the top-left corner.
    const bool odd = Orientation(s.pieceOrientation[index]).isOdd();
    return {s.piecePosition[index],
            odd ? QSizeF(s.cellHeight, s.cellWidth) : QSizeF(s.cellWidth, s.cellHeight)};
}

// What the board's parts have in common: they live as long as the board.
class BoardPart : public QAccessibleInterface {
  public:
    // A QPointer becomes null when the board is destroyed, so isValid() turns false and every
    // method that reads board_ sees null instead of a dangling widget.
    explicit BoardPart(QWidget* board) : board_(board) {}
    bool isValid() const override { return !board_.isNull(); }
    // These parts are not backed by any QObject of their own.
    QObject* object() const override { return nullptr; }
    QWindow* window() const override { return board_ ? board_->window()->windowHandle() : nullptr; }
    void setText(QAccessible::Text, const QString&) override {}
    QAccessibleInterface* childAt(int x, int y) const override
    {
        // Children are searched from last to first, so where rectangles overlap the later child
        // wins.
        for (int i = childCount() - 1; i >= 0; --i)
            if (QAccessibleInterface* c = child(i); c && c->rect().contains(x, y)) return c;
        return nullptr;
    }
    QAccessible::State state() const override
    {
        QAccessible::State st;
        // Only the invisible flag is set; it follows the board, and every other flag keeps its
        // default.
        st.invisible = !board_ || !board_->isVisible();
        return st;
    }

  protected:
    const GameState* game() const { return stateOf(board_); }
    QPointer<QWidget> board_;
};

class GridInterface;

// One cell of the grid, holding the piece fixed there, if any: the piece of
// the same number.
class CellInterface : public BoardPart, public QAccessibleTableCellInterface {
  public:
    // grid_ is a raw pointer. The grid deletes its cells in forgetCells and in its destructor, so
    // a cell never outlives its grid.
    CellInterface(QWidget* board, GridInterface* grid, int row, int column)
        : BoardPart(board), grid_(grid), row_(row), column_(column)
    {
    }
    int piece() const;
    // A cell holds the piece whose number is its row-major index, and only while that piece exists
    // and is placed. With 3 columns, row 1, column 2 holds piece 5.
    bool holdsPiece() const
    {
        const GameState* s = game();
        return s && s->hasPiece(piece()) && s->isPlaced(piece());
    }
    QAccessibleInterface* parent() const override;
    int childCount() const override { return holdsPiece() ? 1 : 0; }
    QAccessibleInterface* child(int index) const override
    {
        if (index != 0 || !holdsPiece()) return nullptr;
        // The single child is whatever interface Qt gives for the piece's view; for a piece view
        // inside a MainWindow, the factory makes that a PieceInterface.
        return QAccessible::queryAccessibleInterface(pieceView(board_, piece()));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        // The child is matched by its view's name, not by interface pointer.
        return child && holdsPiece() && pieceOf(child->object()) == piece() ? 0 : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name) return {};
        // Rows and columns are spoken counting from 1.
        const QString place = said(QT_TRANSLATE_NOOP("BoardAccessible", "row %1, column %2"))
                                  .arg(row_ + 1)
                                  .arg(column_ + 1);
        return holdsPiece() ? said(QT_TRANSLATE_NOOP("BoardAccessible", "%1: piece %2"))
                                  .arg(place)
                                  .arg(piece() + 1)
                            : said(QT_TRANSLATE_NOOP("BoardAccessible", "%1: empty")).arg(place);
    }
    QRect rect() const override
    {
        const GameState* s = game();
        if (!s || !board_) return {};
        return screenRect(board_,
                          QRectF(s->gridLeft + column_ * s->cellWidth,
                                 s->gridTop + row_ * s->cellHeight, s->cellWidth, s->cellHeight));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        // Only the table-cell interface is offered; any other type gives null.
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return column_; }
    int rowIndex() const override { return row_; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

  private:
    GridInterface* grid_;
    int row_, column_;
};

class BoardInterface;

// The grid as a table of its cells. Cells are made as they are asked for and
// kept until the grid changes.
class GridInterface : public BoardPart, public QAccessibleTableInterface {
  public:
    GridInterface(QWidget* board, BoardInterface* owner) : BoardPart(board), owner_(owner) {}
    ~GridInterface() override { forgetCells(); }

    QAccessibleInterface* parent() const override;
    // This is 0 before a game has pieces, because both counts report 0 then.
    int childCount() const override { return rowCount() * columnCount(); }
    QAccessibleInterface* child(int index) const override
    {
        const int columns = columnCount();
        if (index < 0 || columns == 0 || index >= childCount()) return nullptr;
        // Row-major: with 3 columns, index 7 is row 2, column 1.
        return cellAt(index / columns, index % columns);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        auto* cell =
            child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        // A cell belonging to another table gets -1.
        if (!cell || cell->table() != this) return -1;
        return cell->rowIndex() * columnCount() + cell->columnIndex();
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name) return {};
        return said(QT_TRANSLATE_NOOP("BoardAccessible", "Grid: %1 rows, %2 columns"))
            .arg(rowCount())
            .arg(columnCount());
    }
    QRect rect() const override
    {
        const GameState* s = game();
        if (!s || !board_) return {};
        return screenRect(board_, QRectF(s->gridLeft, s->gridTop, s->columns() * s->cellWidth,
                                         s->rows() * s->cellHeight));
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override
    {
        if (row < 0 || column < 0 || row >= rowCount() || column >= columnCount()) return nullptr;
        const std::pair<int, int> size(rowCount(), columnCount());
        // The cache belongs to one grid size. When rows or columns change, the old cells are
        // deleted, so none keeps a stale row, column or key.
        if (size != cellsFor_) {
            forgetCells();
            cellsFor_ = size;
        }
        const int key = row * size.second + column;
        const auto found = cells_.find(key);
        // The cache keeps Ids rather than pointers; once registered, Qt owns a cell until
        // deleteAccessibleInterface, which forgetCells calls.
        if (found != cells_.end()) return QAccessible::accessibleInterface(found->second);
        auto* cell = new CellInterface(board_, const_cast<GridInterface*>(this), row, column);
        cells_[key] = QAccessible::registerAccessibleInterface(cell);
        return cell;
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override { return QString::number(column + 1); }
    QString rowDescription(int row) const override { return QString::number(row + 1); }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override
    {
        const GameState* s = game();
        // With no pieces the grid reports 0 x 0, whatever columns() says.
        return s && s->pieceCount > 0 ? s->columns() : 0;
    }
    int rowCount() const override
    {
        const GameState* s = game();
        return s && s->pieceCount > 0 ? s->rows() : 0;
    }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // After any model change every cell is dropped, and the next cellAt makes fresh ones.
    void modelChange(QAccessibleTableModelChangeEvent*) override { forgetCells(); }

  private:
    // This is const so the const cellAt can call it; that is why the cache members are mutable.
    void forgetCells() const
    {
        for (const auto& [key, id] : cells_)
            QAccessible::deleteAccessibleInterface(id);
        cells_.clear();
    }
    BoardInterface* owner_;
    mutable std::map<int, QAccessible::Id> cells_;
    mutable std::pair<int, int> cellsFor_{0, 0};
};

int CellInterface::piece() const
{
    // The number uses the grid's current column count, so it matches the key that cellAt used to
    // build this cell.
    return row_ * grid_->columnCount() + column_;
}

QAccessibleInterface* CellInterface::parent() const
{
    return grid_;
}

QAccessibleInterface* CellInterface::table() const
{
    return grid_;
}

// The loose pieces, by number.
class LooseInterface : public BoardPart {
  public:
    LooseInterface(QWidget* board, BoardInterface* owner) : BoardPart(board), owner_(owner) {}

    // Recomputed on every call in ascending number order, so list indices shift as pieces are
    // placed. A piece counts only if it exists, is not placed and has a view.
    std::vector<int> pieces() const
    {
        std::vector<int> loose;
        if (const GameState* s = game())
            for (int i = 0; i < s->pieceCount; ++i)
                if (s->hasPiece(i) && !s->isPlaced(i) && pieceView(board_, i)) loose.push_back(i);
        return loose;
    }
    QAccessibleInterface* parent() const override;
    int childCount() const override { return int(pieces().size()); }
    QAccessibleInterface* child(int index) const override
    {
        const std::vector<int> loose = pieces();
        if (index < 0 || index >= int(loose.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(pieceView(board_, loose[size_t(index)]));
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        const int piece = child ? pieceOf(child->object()) : -1;
        const std::vector<int> loose = pieces();
        const auto at = std::find(loose.begin(), loose.end(), piece);
        return at == loose.end() ? -1 : int(at - loose.begin());
    }
    QAccessibleInterface* focusChild() const override
    {
        const GameState* s = game();
        // A focused piece that is placed belongs to its cell, not to this list.
        if (!s || !s->hasPiece(s->focusedPiece) || s->isPlaced(s->focusedPiece)) return nullptr;
        return QAccessible::queryAccessibleInterface(pieceView(board_, s->focusedPiece));
    }
    QString text(QAccessible::Text t) const override
    {
        if (t != QAccessible::Name) return {};
        return said(QT_TRANSLATE_NOOP("BoardAccessible", "Loose pieces: %1")).arg(pieces().size());
    }
    QRect rect() const override
    {
        const GameState* s = game();
        // The union of the loose pieces' rectangles; with none it stays empty and an empty QRect
        // is returned.
        QRectF around;
        if (s)
            for (int i : pieces())
                around |= pieceRect(*s, i);
        return board_ && !around.isEmpty() ? screenRect(board_, around) : QRect();
    }
    QAccessible::Role role() const override { return QAccessible::List; }

  private:
    BoardInterface* owner_;
};

// The board: the grid's table, the loose pieces' list, then whatever else
// lies on it (the reference picture, the command panel, the badge).
class BoardInterface : public QAccessibleWidget {
  public:
    // The grid and the list are made once per board interface and registered with Qt; the
    // destructor deletes them through their Ids.
    explicit BoardInterface(QWidget* board)
        : QAccessibleWidget(board, QAccessible::Pane), grid_(new GridInterface(board, this)),
          loose_(new LooseInterface(board, this))
    {
        gridId_ = QAccessible::registerAccessibleInterface(grid_);
        looseId_ = QAccessible::registerAccessibleInterface(loose_);
    }
    ~BoardInterface() override
    {
        QAccessible::deleteAccessibleInterface(gridId_);
        QAccessible::deleteAccessibleInterface(looseId_);
    }
    GridInterface* grid() const { return grid_; }
    LooseInterface* loose() const { return loose_; }

    // Collects the board's direct child widgets in children() order. Top-level windows, piece
    // views, "ImA(999)", LineView and BandView are skipped.
    std::vector<QWidget*> others() const
    {
        std::vector<QWidget*> found;
        for (QObject* child : widget()->children()) {
            auto* w = qobject_cast<QWidget*>(child);
            if (!w || w->isWindow() || pieceOf(w) >= 0 || w->objectName() == "ImA(999)") continue;
            if (qobject_cast<LineView*>(w) || qobject_cast<BandView*>(w)) continue;
            found.push_back(w);
        }
        return found;
    }
    // The grid and the loose list always come first, at indices 0 and 1.
    int childCount() const override { return 2 + int(others().size()); }
    QAccessibleInterface* child(int index) const override
    {
        if (index == 0) return grid_;
        if (index == 1) return loose_;
        const std::vector<QWidget*> rest = others();
        if (index < 2 || index - 2 >= int(rest.size())) return nullptr;
        return QAccessible::queryAccessibleInterface(rest[size_t(index - 2)]);
    }
    int indexOfChild(const QAccessibleInterface* child) const override
    {
        if (child == grid_) return 0;
        if (child == loose_) return 1;
        const std::vector<QWidget*> rest = others();
        // Other children are matched by the widget their interface stands for.
        const auto at = std::find(rest.begin(), rest.end(), child ? child->object() : nullptr);
        return at == rest.end() ? -1 : 2 + int(at - rest.begin());
    }
    QAccessibleInterface* focusChild() const override
    {
        const GameState* s = stateOf(widget());
        // With no existing focused piece, the widget's default focus handling answers.
        if (!s || !s->hasPiece(s->focusedPiece)) return QAccessibleWidget::focusChild();
        // The focused piece is returned whether it is loose or fixed; its own parent() places it
        // in the list or in a cell.
        return QAccessible::queryAccessibleInterface(pieceView(widget(), s->focusedPiece));
    }
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? said(QT_TRANSLATE_NOOP("BoardAccessible", "Board"))
                                      : QAccessibleWidget::text(t);
    }

  private:
    GridInterface* grid_;
    LooseInterface* loose_;
    QAccessible::Id gridId_ = 0, looseId_ = 0;
};

BoardInterface* boardOf(const QWidget* widget)
{
    MainWindow* window = windowOf(widget);
    if (!window || !window->controls().board) return nullptr;
    // dynamic_cast gives null if the interface Qt returns for the board was not made by this
    // factory.
    return dynamic_cast<BoardInterface*>(
        QAccessible::queryAccessibleInterface(window->controls().board));
}

QAccessibleInterface* GridInterface::parent() const
{
    return owner_;
}

QAccessibleInterface* LooseInterface::parent() const
{
    return owner_;
}

// A piece: loose in the list, or fixed in its cell.
class PieceInterface : public QAccessibleWidget {
  public:
    explicit PieceInterface(QWidget* view) : QAccessibleWidget(view, QAccessible::ListItem) {}

    int piece() const
    {
        const GameState* s = stateOf(widget());
        const int index = pieceOf(widget());
        // Gives -1 when there is no state or the named piece does not exist, so the callers below
        // can dereference stateOf only after a non-negative answer.
        return s && s->hasPiece(index) ? index : -1;
    }
    QString text(QAccessible::Text t) const override
    {
        if (t == QAccessible::Name && piece() >= 0) return pieceName(*stateOf(widget()), piece());
        return QAccessibleWidget::text(t);
    }
    QAccessible::State state() const override
    {
        QAccessible::State st = QAccessibleWidget::state();
        st.focusable = true;
        st.selectable = true;
        // focused starts false and becomes true only for the state's focused piece; only loose
        // pieces are movable.
        st.focused = false;
        if (const int index = piece(); index >= 0) {
            const GameState& s = *stateOf(widget());
            st.focused = s.focusedPiece == index;
            st.selected = s.isSelected(index);
            st.movable = !s.isPlaced(index);
        }
        return st;
    }
    QAccessibleInterface* parent() const override
    {
        BoardInterface* board = boardOf(widget());
        const int index = piece();
        if (!board || index < 0) return QAccessibleWidget::parent();
        const GameState& s = *stateOf(widget());
        // A placed piece hangs under the cell at its own row-major position, the same cell that
        // reports it as its child.
        if (!s.isPlaced(index)) return board->loose();
        return board->grid()->cellAt(index / s.columns(), index % s.columns());
    }
    int childCount() const override { return 0; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
};

// The status line: its text, and the pieces placed as its value.
class ProgressInterface : public QAccessibleWidget, public QAccessibleValueInterface {
  public:
    explicit ProgressInterface(QWidget* line) : QAccessibleWidget(line, QAccessible::StatusBar) {}
    QString text(QAccessible::Text t) const override
    {
        // The static_cast relies on interfaceFor, which makes this interface only for a QLabel.
        if (t == QAccessible::Name) return static_cast<QLabel*>(widget())->text();
        return QAccessibleWidget::text(t);
    }
    void* interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::ValueInterface)
            return static_cast<QAccessibleValueInterface*>(this);
        return QAccessibleWidget::interface_cast(type);
    }
    // The value is the number of placed pieces, from 0 up to pieceCount in steps of 1; for example
    // 12 of 20.
    QVariant currentValue() const override
    {
        const GameState* s = stateOf(widget());
        int placed = 0;
        if (s)
            for (int i = 0; i < s->pieceCount; ++i)
                placed += s->isPlaced(i) ? 1 : 0;
        return placed;
    }
    void setCurrentValue(const QVariant&) override {}
    QVariant maximumValue() const override
    {
        const GameState* s = stateOf(widget());
        return s ? s->pieceCount : 0;
    }
    QVariant minimumValue() const override { return 0; }
    QVariant minimumStepSize() const override { return 1; }
};

QAccessibleInterface* interfaceFor(const QString&, QObject* object)
{
    auto* widget = qobject_cast<QWidget*>(object);
    // Returning null leaves widgets outside a MainWindow, and any widget matched by none of the
    // cases below, to Qt's other factories.
    if (!widget || !windowOf(widget)) return nullptr;
    if (qobject_cast<BoardArea*>(widget)) return new BoardInterface(widget);
    if (pieceOf(widget) >= 0) return new PieceInterface(widget);
    if (widget->objectName() == QLatin1String("Progress") && qobject_cast<QLabel*>(widget))
        return new ProgressInterface(widget);
    return nullptr;
}
} // namespace

void install()
{
    // The function-local static runs its initializer once, so repeated calls to install() add the
    // factory only once.
    static const bool installed = [] {
        QAccessible::installFactory(interfaceFor);
        return true;
    }();
    Q_UNUSED(installed);
}

QString pieceName(const GameState& s, int index)
{
    // At least 1 column, so the division and remainder below never divide by zero when there is no
    // grid.
    const int columns = std::max(1, s.columns());
    QStringList parts{
        said(QT_TRANSLATE_NOOP("BoardAccessible", "piece %1 of %2: row %3, column %4"))
            .arg(index + 1)
            .arg(s.pieceCount)
            .arg(index / columns + 1)
            .arg(index % columns + 1)};
    parts << (s.isPlaced(index) ? said(QT_TRANSLATE_NOOP("BoardAccessible", "fixed"))
                                : said(QT_TRANSLATE_NOOP("BoardAccessible", "loose")));
    if (s.carriedByKeys && s.focusedPiece == index)
        parts << said(QT_TRANSLATE_NOOP("BoardAccessible", "picked up"));
    static const char* const kTurns[] = {
        QT_TRANSLATE_NOOP("BoardAccessible", "upright"),
        QT_TRANSLATE_NOOP("BoardAccessible", "turned a quarter"),
        QT_TRANSLATE_NOOP("BoardAccessible", "turned half way"),
        QT_TRANSLATE_NOOP("BoardAccessible", "turned three quarters"),
    };
    const Orientation orientation(s.pieceOrientation[size_t(index)]);
    // code() % 4 gives the quarter turns. A turned-over piece with 0 quarters is called only
    // "turned over"; an upright one that is not turned over is called "upright".
    const int quarters = orientation.code() % 4;
    if (quarters != 0 || !orientation.isTurnedOver()) parts << said(kTurns[quarters]);
    if (orientation.isTurnedOver())
        parts << said(QT_TRANSLATE_NOOP("BoardAccessible", "turned over"));
    // Between the parts of a name: French sets a space before its semicolon.
    return parts.join(said(QT_TRANSLATE_NOOP("BoardAccessible", "; ")));
}

} // namespace BoardAccessible
