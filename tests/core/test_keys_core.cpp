// Playing with the keys, as plain rules: what each key means, where the focus
// goes from a piece, and where one press carries a piece, over the grid and
// off it. Expected places are worked out by hand.
#include "rules/KeyPlay.h"

#include <QTest>

using KeyPlay::Action;
using KeyPlay::Direction;

// These declarations let Direction and Action go through QTest data columns and QFETCH; without
// them addColumn for either enum would not compile.
Q_DECLARE_METATYPE(KeyPlay::Direction)
Q_DECLARE_METATYPE(KeyPlay::Action)

namespace {

// A 3 x 3 block of 100 x 100 pieces, 150 twips apart (0 to 8 row by row); 9
// right of the first row a little lower; 10 and 11 on the very same spot
// under the block.
std::vector<KeyPlay::Loose> layout()
{
    // Piece i of the block sits at x = (i % 3) * 150, y = (i / 3) * 150, so 5 is at (300, 150) and
    // 6 at (0, 300). Piece 9 at (450, 20) is the only piece right of 2, and 10 and 11 share (0,
    // 450), straight below 6.
    std::vector<KeyPlay::Loose> loose;
    for (int i = 0; i < 9; ++i)
        loose.push_back({i, QRectF((i % 3) * 150, (i / 3) * 150, 100, 100)});
    loose.push_back({9, QRectF(450, 20, 100, 100)});
    loose.push_back({10, QRectF(0, 450, 100, 100)});
    loose.push_back({11, QRectF(0, 450, 100, 100)});
    return loose;
}

// Cells of 200 x 100 in 3 rows and 4 columns, from (1000, 500): the grid
// covers x 1000 to 1800 and y 500 to 800.
const KeyPlay::Grid kGrid{QPointF(1000, 500), QSizeF(200, 100), 3, 4};
// A turned piece swaps the cell's 200 x 100 into 100 x 200, which shifts where it lies on a cell;
// the last two carry rows depend on that.
const QSizeF kUpright(200, 100), kTurned(100, 200);

} // namespace

// Each *_data slot fills a table, and QTest runs the slot of the same name once per row.
class TestKeysCore : public QObject {
    Q_OBJECT
  private slots:
    void keyMeaning_data();
    void keyMeaning();
    void focusMoves_data();
    void focusMoves();
    void firstFocusNearestTheCorner();
    void carryStep_data();
    void carryStep();
};

void TestKeysCore::keyMeaning_data()
{
    QTest::addColumn<int>("key");
    // keyMeaning reads the letters with contains(), so their order does not matter and "" means no
    // modifier held.
    QTest::addColumn<QString>("held"); // S shift, C ctrl, A alt
    QTest::addColumn<bool>("carrying");
    QTest::addColumn<Action>("action");
    // Only Carry rows are compared on this column; the 1 in every other row is never checked.
    QTest::addColumn<int>("cells");
    QTest::newRow("arrow: focus") << int(Qt::Key_Right) << "" << false << Action::MoveFocus << 1;
    QTest::newRow("Ctrl + arrow: focus")
        << int(Qt::Key_Up) << "C" << false << Action::MoveFocus << 1;
    QTest::newRow("arrow carrying") << int(Qt::Key_Left) << "" << true << Action::Carry << 1;
    // While carrying, Ctrl widens one press from one cell to five.
    QTest::newRow("Ctrl + arrow carrying")
        << int(Qt::Key_Down) << "C" << true << Action::Carry << 5;
    QTest::newRow("Shift + arrow: scroll")
        << int(Qt::Key_Up) << "S" << false << Action::Scroll << 1;
    // While a piece is carried, Shift + arrow and Home both expect None rather than their meanings
    // when nothing is carried.
    QTest::newRow("Shift + arrow carrying") << int(Qt::Key_Up) << "S" << true << Action::None << 1;
    QTest::newRow("Home") << int(Qt::Key_Home) << "" << false << Action::FocusFirst << 1;
    QTest::newRow("Home carrying") << int(Qt::Key_Home) << "" << true << Action::None << 1;
    QTest::newRow("Space") << int(Qt::Key_Space) << "" << false << Action::PickUpOrPutDown << 1;
    QTest::newRow("Return carrying")
        << int(Qt::Key_Return) << "" << true << Action::PickUpOrPutDown << 1;
    QTest::newRow("Enter") << int(Qt::Key_Enter) << "" << false << Action::PickUpOrPutDown << 1;
    QTest::newRow("Escape carrying") << int(Qt::Key_Escape) << "" << true << Action::PutBack << 1;
    QTest::newRow("Escape: not the board's")
        << int(Qt::Key_Escape) << "" << false << Action::None << 1;
    QTest::newRow("D") << int(Qt::Key_D) << "" << false << Action::TurnForward << 1;
    QTest::newRow("A carrying") << int(Qt::Key_A) << "" << true << Action::TurnBack << 1;
    // F is given with Shift held and still expects TurnOver, while the rows below with Ctrl or Alt
    // and a letter expect None.
    QTest::newRow("F") << int(Qt::Key_F) << "S" << false << Action::TurnOver << 1;
    QTest::newRow("Delete") << int(Qt::Key_Delete) << "" << false << Action::Free << 1;
    QTest::newRow("Ctrl + D: not the board's")
        << int(Qt::Key_D) << "C" << false << Action::None << 1;
    QTest::newRow("Alt + arrow: the menus'")
        << int(Qt::Key_Right) << "A" << false << Action::None << 1;
    QTest::newRow("Alt + D: an access key") << int(Qt::Key_D) << "A" << true << Action::None << 1;
    QTest::newRow("R: a command's key") << int(Qt::Key_R) << "" << false << Action::None << 1;
}

void TestKeysCore::keyMeaning()
{
    QFETCH(int, key);
    QFETCH(QString, held);
    QFETCH(bool, carrying);
    QFETCH(Action, action);
    QFETCH(int, cells);
    // The three flags go in as shift, ctrl, alt, in that order, then the carrying flag.
    const KeyPlay::KeyAction meant = KeyPlay::actionFor(key, held.contains('S'), held.contains('C'),
                                                        held.contains('A'), carrying);
    QCOMPARE(meant.action, action);
    if (action == Action::Carry) QCOMPARE(meant.cells, cells);
}

void TestKeysCore::focusMoves_data()
{
    QTest::addColumn<int>("from");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("to");
    QTest::newRow("centre, right") << 4 << Direction::Right << 5;
    QTest::newRow("centre, left") << 4 << Direction::Left << 3;
    QTest::newRow("centre, up") << 4 << Direction::Up << 1;
    QTest::newRow("centre, down") << 4 << Direction::Down << 7;
    // From 0, piece 3 at (0, 150) is straight below, and 4 at (150, 150) is aslant; 3 is expected.
    QTest::newRow("down the first column, not aslant") << 0 << Direction::Down << 3;
    QTest::newRow("on along a row, a little lower") << 2 << Direction::Right << 9;
    QTest::newRow("nothing further right") << 9 << Direction::Right << -1;
    QTest::newRow("nothing above") << 1 << Direction::Up << -1;
    QTest::newRow("back from the row's end") << 9 << Direction::Left << 2;
    // Both 10 and 11 lie below 6; the lower number is expected first.
    QTest::newRow("to the spot under the block") << 6 << Direction::Down << 10;
    QTest::newRow("same spot: right to the next number") << 10 << Direction::Right << 11;
    QTest::newRow("same spot: left to the one before") << 11 << Direction::Left << 10;
    // 11 is the last on its spot, so the move leaves the spot: 7 at (150, 300) is the nearest
    // piece to the right, nearer than 8, 4, 5 or 9.
    QTest::newRow("same spot, last of it: on to the nearest right") << 11 << Direction::Right << 7;
    QTest::newRow("same spot: up to the one before") << 11 << Direction::Up << 10;
    QTest::newRow("same spot, first of it: up past it") << 10 << Direction::Up << 6;
}

void TestKeysCore::focusMoves()
{
    QFETCH(int, from);
    QFETCH(Direction, direction);
    QFETCH(int, to);
    const std::vector<KeyPlay::Loose> loose = layout();
    // If no piece had the number, at would stay a null QRectF; every row names a piece of
    // layout().
    QRectF at;
    for (const KeyPlay::Loose& piece : loose)
        if (piece.piece == from) at = piece.rect;
    QCOMPARE(KeyPlay::nextInDirection(loose, from, at, direction), to);
}

void TestKeysCore::firstFocusNearestTheCorner()
{
    const std::vector<KeyPlay::Loose> loose = layout();
    QCOMPARE(KeyPlay::nearestTo(loose, QPointF(0, 0)), 0);
    // From (460, 0), 9 at (450, 20) is nearer than 2 at (300, 0).
    QCOMPARE(KeyPlay::nearestTo(loose, QPointF(460, 0)), 9);
    // A board scrolled down: the top left of what shows.
    QCOMPARE(KeyPlay::nearestTo(loose, QPointF(140, 290)), 7);
    // An empty list gives -1, the same "nothing" value the focus rows expect from nextInDirection.
    QCOMPARE(KeyPlay::nearestTo({}, QPointF(0, 0)), -1);
}

void TestKeysCore::carryStep_data()
{
    QTest::addColumn<QPointF>("at");
    QTest::addColumn<QSizeF>("size");
    QTest::addColumn<Direction>("direction");
    QTest::addColumn<int>("cells");
    QTest::addColumn<QPointF>("to");
    QTest::newRow("on a cell: to the next")
        << QPointF(1000, 500) << kUpright << Direction::Right << 1 << QPointF(1200, 500);
    QTest::newRow("on a cell: down")
        << QPointF(1200, 600) << kUpright << Direction::Down << 1 << QPointF(1200, 700);
    // (1030, 520) is nearest the cell corner (1000, 500), so the first press only seats the piece
    // there and does not step right.
    QTest::newRow("off the cells: first put on the nearest")
        << QPointF(1030, 520) << kUpright << Direction::Right << 1 << QPointF(1000, 500);
    // 1130 is 70 from 1200 and 130 from 1000, and 560 is 40 from 600, so the piece seats on (1200,
    // 600) even though the press points left.
    QTest::newRow("off the cells, near the next one")
        << QPointF(1130, 560) << kUpright << Direction::Left << 1 << QPointF(1200, 600);
    // Five cells of 200 from 1000 reach 2000, past the grid's right edge at 1800; the step is not
    // stopped at the edge.
    QTest::newRow("five cells: out past the grid's edge")
        << QPointF(1000, 500) << kUpright << Direction::Right << 5 << QPointF(2000, 500);
    QTest::newRow("up off the top row")
        << QPointF(1000, 500) << kUpright << Direction::Up << 1 << QPointF(1000, 400);
    // Away from the grid a press moves by one cell width across or one cell height down with no
    // seating: 400 to 600, and 1000 to 1500 for five rows of 100.
    QTest::newRow("elsewhere: a cell's size")
        << QPointF(400, 520) << kUpright << Direction::Right << 1 << QPointF(600, 520);
    QTest::newRow("elsewhere, five cells down")
        << QPointF(400, 1000) << kUpright << Direction::Down << 5 << QPointF(400, 1500);
    // One cell width from 790 gives 990, and the piece is then seated on the nearest cell, (1000,
    // 500).
    QTest::newRow("over the grid from outside: onto the nearest cell")
        << QPointF(790, 530) << kUpright << Direction::Right << 1 << QPointF(1000, 500);
    // 1800 is the grid's right edge, not a cell's left; one cell left lands on column 3 at 1600.
    QTest::newRow("back over the grid from the right")
        << QPointF(1800, 500) << kUpright << Direction::Left << 1 << QPointF(1600, 500);
    // A 100 x 200 piece centred on a 200 x 100 cell sits 50 right of and 50 above the cell's
    // corner: cell (1200, 500) holds it at (1250, 450), and one cell down gives (1250, 550).
    QTest::newRow("a turned piece lies centred on its cell")
        << QPointF(1250, 450) << kTurned << Direction::Down << 1 << QPointF(1250, 550);
    // (1240, 470) is nearest the turned spot (1250, 450) of cell (1200, 500), so the press seats
    // it there.
    QTest::newRow("a turned piece off the cells")
        << QPointF(1240, 470) << kTurned << Direction::Left << 1 << QPointF(1250, 450);
}

void TestKeysCore::carryStep()
{
    QFETCH(QPointF, at);
    QFETCH(QSizeF, size);
    QFETCH(Direction, direction);
    QFETCH(int, cells);
    QFETCH(QPointF, to);
    QCOMPARE(KeyPlay::carryStep(at, size, direction, cells, kGrid), to);
}

// QTEST_APPLESS_MAIN runs the slots without any application object, since these rules take only
// plain values; the .moc include is needed because the Q_OBJECT class is declared in this file.
QTEST_APPLESS_MAIN(TestKeysCore)
#include "test_keys_core.moc"
