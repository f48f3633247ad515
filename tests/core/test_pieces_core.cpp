// The piece rules as plain values: the quarter-turned picture, orientation
// codes, the deal, the drag decisions and the gathering cascade. Expected
// values are worked out by hand from the rules of the game.
#include "TestPictures.h"
#include "platform/Rotation.h"
#include "rules/Deal.h"
#include "rules/DragRules.h"
#include "rules/GatherPlan.h"
#include "rules/Orientation.h"
#include "rules/PlayClock.h"

#include <QTest>

#include <algorithm>
#include <cmath>
#include <vector>

// Declared so these types can be table columns and QFETCH targets.
Q_DECLARE_METATYPE(DragRules::Refusal)
Q_DECLARE_METATYPE(DragRules::Gesture)
Q_DECLARE_METATYPE(GatherPlan::Input)

// Readable names when a comparison fails.
namespace DragRules {
// QTest finds these overloads by argument-dependent lookup when a QCOMPARE of these enums fails,
// and frees the returned string with delete[]; qstrdup allocates it to match.
char* toString(Refusal refusal)
{
    switch (refusal) {
    case Refusal::None: return qstrdup("None");
    case Refusal::OffScreen: return qstrdup("OffScreen");
    case Refusal::OverReference: return qstrdup("OverReference");
    case Refusal::IntoPanel: return qstrdup("IntoPanel");
    }
    // Reached only for a value outside the listed enumerators.
    return qstrdup("?");
}
char* toString(Gesture gesture)
{
    switch (gesture) {
    case Gesture::Free: return qstrdup("Free");
    case Gesture::Nothing: return qstrdup("Nothing");
    case Gesture::QuarterTurn: return qstrdup("QuarterTurn");
    case Gesture::TurnOver: return qstrdup("TurnOver");
    case Gesture::Drag: return qstrdup("Drag");
    }
    return qstrdup("?");
}
} // namespace DragRules

namespace {

// The largest double below 1.0, the top end of any draw in [0, 1); several rows check that it
// never spills into an extra slot, code or token.
const double kJustBelowOne = std::nextafter(1.0, 0.0);

// A picture with one distinct colour per pixel, so every pixel's landing place shows.
QRgb pixelColour(int x, int y)
{
    // Red and green hold x and y modulo 256, and blue packs x / 256 into its high four bits and y
    // / 256 into its low four, so every pixel differs while both stay below 4096; (300, 2) gives
    // qRgb(44, 2, 16).
    return qRgb(x % 256, y % 256, (x / 256) * 16 + (y / 256));
}

QImage numberedPixels(int width, int height, QImage::Format format)
{
    // Drawn in RGB32 and then converted, so the 24-bit and alpha rows carry the same colours and
    // are read back with pixel().
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            image.setPixel(x, y, pixelColour(x, y));
    return image.convertToFormat(format);
}

// 3 x 2 pixels: a b c on top, d e f below.
const QRgb a = qRgb(255, 0, 0), b = qRgb(0, 255, 0), c = qRgb(0, 0, 255), d = qRgb(255, 255, 0),
           e = qRgb(0, 255, 255), f = qRgb(255, 0, 255);

QImage abcdef()
{
    QImage image(3, 2, QImage::Format_RGB32);
    image.setPixel(0, 0, a);
    image.setPixel(1, 0, b);
    image.setPixel(2, 0, c);
    image.setPixel(0, 1, d);
    image.setPixel(1, 1, e);
    image.setPixel(2, 1, f);
    return image;
}

// Reads the picture's rows from the top, each left to right.
QList<QRgb> rowsOf(const QImage& image)
{
    QList<QRgb> pixels;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            pixels << image.pixel(x, y);
    return pixels;
}

std::vector<int> toVector(const QList<int>& list)
{
    // Copies a table column into the std::vector that TokenPool takes.
    return {list.begin(), list.end()};
}

// Screen 1024 x 768 px, an 800 x 600 px picture fitted at (120, 120), the
// label RC1 of the command panel 100 twips below it, 3000 twips wide.
DragRules::Scene scene(bool panelVisible)
{
    // At 15 twips a pixel, 1024 x 768 is 15360 x 11520 and the margin of 120 is 8 pixels; the
    // picture ends at y 120 + 5647.5 = 5767.5, and the label starts 100 below that, 240 high, its
    // right edge at 120 + 3000 = 3120.
    return {QSizeF(15360, 11520), QRectF(120, 120, 7530, 5647.5), panelVisible,
            QRectF(120, 5867.5, 3000, 240)};
}

// The 3 x 4 board of that picture, 12 loose pieces, the cascade below the grid.
GatherPlan::Input belowGrid()
{
    // The cells are 7530 / 4 = 5647.5 / 3 = 1882.5 square; the grid starts 30 right of the
    // picture's right edge at 7650, its bottom matches the picture's at 5767.5, and
    // clearButtonRight is the label's right edge, 3120.
    return {.remaining = 12,
            .zoomLevel = 0,
            .cellWidth = 1882.5,
            .cellHeight = 1882.5,
            .referenceLeft = 120,
            .referenceTop = 120,
            .referenceWidth = 7530,
            .referenceHeight = 5647.5,
            .gridLeft = 7680,
            .gridBottom = 5767.5,
            .gridWidth = 7530,
            .clearButtonVisible = true,
            .clearButtonRight = 3120,
            .windowHeight = 11520,
            .templateHeight = 1882.5};
}

} // namespace

class PiecesCoreTest : public QObject {
    Q_OBJECT

  private slots:
    void quarterTurnOfThreeByTwo();
    void singlePixelStaysItself();
    void angleZeroCopies();
    void angleThreeTurnsHalf();
    void quarterTurnMovesEveryPixel_data();
    void quarterTurnMovesEveryPixel();
    void turnedCellIndex_data();
    void turnedCellIndex();
    void turnedPictureHoldsEachPieceAtItsTurnedCell();

    void orientationSteps_data();
    void orientationSteps();
    void quarterTurnsBothWays_data();
    void quarterTurnsBothWays();

    void slotPoolDrawsInOrder_data();
    void slotPoolDrawsInOrder();
    void slotPoolLastSlotJustBelowOne_data();
    void slotPoolLastSlotJustBelowOne();
    void wholeDealGivesEverySlotOnePiece_data();
    void wholeDealGivesEverySlotOnePiece();
    void drawOrientation_data();
    void drawOrientation();
    void orientationRangeFromArrangement_data();
    void orientationRangeFromArrangement();
    void arrangementToFinish_data();
    void arrangementToFinish();

    void refusal_data();
    void refusal();
    void snaps_data();
    void snaps();
    void gesture_data();
    void gesture();
    void wheelNotches_data();
    void wheelNotches();

    void playClock();
    void playTimeText_data();
    void playTimeText();

    void tokenPoolLayout_data();
    void tokenPoolLayout();
    void tokenDrawPosition_data();
    void tokenDrawPosition();
    void tokensLaidInOrder_data();
    void tokensLaidInOrder();
    void bigPoolLaysEachPieceOnceAndTheHighestLast_data();
    void bigPoolLaysEachPieceOnceAndTheHighestLast();
    void gatherPlan_data();
    void gatherPlan();
};

void PiecesCoreTest::quarterTurnOfThreeByTwo()
{
    QImage surface = abcdef();
    int width = 3, height = 2;
    // Angle 2 is the quarter turn; width and height go in by reference and come back swapped. a b
    // c over d e f becomes d a, e b, f c: source (x, y) lands at (H - 1 - y, x).
    Rotation::rotateBitmap(surface, width, height, 2);
    QCOMPARE(width, 2);
    QCOMPARE(height, 3);
    QCOMPARE(surface.size(), QSize(2, 3));
    QCOMPARE(rowsOf(surface), (QList<QRgb>{d, a, e, b, f, c}));
}

void PiecesCoreTest::singlePixelStaysItself()
{
    QImage surface(1, 1, QImage::Format_RGB32);
    surface.setPixel(0, 0, e);
    int width = 1, height = 1;
    // A 1 x 1 picture has nothing to swap, and its one pixel must land on itself.
    Rotation::rotateBitmap(surface, width, height, 2);
    QCOMPARE(width, 1);
    QCOMPARE(height, 1);
    QCOMPARE(surface.pixel(0, 0), e);
}

void PiecesCoreTest::angleZeroCopies()
{
    const QImage original = numberedPixels(5, 4, QImage::Format_RGB32);
    QImage surface = original;
    int width = 5, height = 4;
    // Angle 0 must leave both sizes as given and every pixel in place.
    Rotation::rotateBitmap(surface, width, height, 0);
    QCOMPARE(width, 5);
    QCOMPARE(height, 4);
    QCOMPARE(rowsOf(surface), rowsOf(original));
}

void PiecesCoreTest::angleThreeTurnsHalf()
{
    QImage surface = abcdef();
    int width = 3, height = 2;
    // Angle 3 is the half turn, (x, y) to (W - 1 - x, H - 1 - y), so the sizes stay and the pixel
    // order reverses.
    Rotation::rotateBitmap(surface, width, height, 3);
    QCOMPARE(width, 3);
    QCOMPARE(height, 2);
    QCOMPARE(rowsOf(surface), (QList<QRgb>{f, e, d, c, b, a}));
}

void PiecesCoreTest::quarterTurnMovesEveryPixel_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("format");
    // Pictures one pixel across, square, odd-sized and wide, and formats other than RGB32, all go
    // through the same pixel-by-pixel check.
    QTest::newRow("1 x 5") << 1 << 5 << int(QImage::Format_RGB32);
    QTest::newRow("5 x 1") << 5 << 1 << int(QImage::Format_RGB32);
    QTest::newRow("2 x 2") << 2 << 2 << int(QImage::Format_RGB32);
    QTest::newRow("7 x 3") << 7 << 3 << int(QImage::Format_RGB32);
    QTest::newRow("64 x 64") << 64 << 64 << int(QImage::Format_RGB32);
    QTest::newRow("130 x 70") << 130 << 70 << int(QImage::Format_RGB32);
    QTest::newRow("300 x 2") << 300 << 2 << int(QImage::Format_RGB32);
    QTest::newRow("24-bit picture") << 9 << 4 << int(QImage::Format_RGB888);
    QTest::newRow("picture with alpha") << 6 << 11 << int(QImage::Format_ARGB32);
}

void PiecesCoreTest::quarterTurnMovesEveryPixel()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, format);
    // numberedPixels gives each pixel its own colour, so any pixel landing in the wrong place
    // fails the loop below.
    QImage surface = numberedPixels(width, height, QImage::Format(format));
    int newWidth = width, newHeight = height;
    Rotation::rotateBitmap(surface, newWidth, newHeight, 2);
    QCOMPARE(newWidth, height);
    QCOMPARE(newHeight, width);
    QCOMPARE(surface.size(), QSize(height, width));
    // Source pixel (x, y) lands at (H - 1 - y, x): the top row becomes the right column.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            QCOMPARE(surface.pixel(height - 1 - y, x), pixelColour(x, y));
}

void PiecesCoreTest::turnedCellIndex_data()
{
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QList<int>>("indices");
    // The rows fit index = column x rows + (rows - 1 - row): in 3 x 4, piece 5 is row 1, column 1,
    // giving 1 x 3 + 1 = 4, and piece 0, the top left, goes to 2, the top right of the turned 4 x
    // 3 board.
    QTest::newRow("3 x 4") << 3 << 4 << QList<int>{2, 5, 8, 11, 1, 4, 7, 10, 0, 3, 6, 9};
    QTest::newRow("2 x 2") << 2 << 2 << QList<int>{1, 3, 0, 2};
    QTest::newRow("2 x 3") << 2 << 3 << QList<int>{1, 3, 5, 0, 2, 4};
    QTest::newRow("3 x 2") << 3 << 2 << QList<int>{2, 5, 1, 4, 0, 3};
}

void PiecesCoreTest::turnedCellIndex()
{
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(QList<int>, indices);
    QList<int> actual;
    // The :: picks the free function rather than this slot of the same name.
    for (int piece = 0; piece < rows * columns; ++piece)
        actual << ::turnedCellIndex(piece, rows, columns);
    QCOMPARE(actual, indices);
}

void PiecesCoreTest::turnedPictureHoldsEachPieceAtItsTurnedCell()
{
    // 3 rows x 4 columns of 5 x 4 pixel blocks; turned, the picture is
    // 12 x 20 pixels: 4 rows x 3 columns of 4 x 5 pixel cells.
    const int rows = 3, columns = 4, blockW = 5, blockH = 4;
    QImage surface = TestPictures::blocks(rows, columns, blockW, blockH);
    int width = surface.width(), height = surface.height();
    Rotation::rotateBitmap(surface, width, height, 2);
    // Under the quarter turn the 20 x 12 picture becomes 12 x 20.
    QCOMPARE(QSize(width, height), QSize(rows * blockH, columns * blockW));

    const QList<int> turned{2, 5, 8, 11, 1, 4, 7, 10, 0, 3, 6, 9};
    const int turnedCellW = blockH, turnedCellH = blockW;
    for (int piece = 0; piece < rows * columns; ++piece) {
        const int cell = turned[piece];
        // The turned picture has `rows` columns, so a cell index splits by rows: piece 0 goes to
        // cell 2, left 2 x 4 = 8, top 0, the top right block, as the top left block of a clockwise
        // quarter turn should.
        const int left = (cell % rows) * turnedCellW, top = (cell / rows) * turnedCellH;
        for (int y = top; y < top + turnedCellH; ++y)
            for (int x = left; x < left + turnedCellW; ++x)
                QCOMPARE(surface.pixel(x, y), TestPictures::cellColour(piece).rgb());
    }
}

void PiecesCoreTest::orientationSteps_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("quarterTurned");
    QTest::addColumn<int>("turnedOver");
    QTest::addColumn<bool>("sidesSwapped");
    QTest::addColumn<bool>("backUp");
    // The rows fit code % 4 as the quarter count and codes 4 to 7 as turned over: a quarter turn
    // steps the count round within its half, so 3 goes to 0 and 7 to 4, a turn-over adds or
    // removes 4, and odd codes have their sides swapped.
    QTest::newRow("0") << 0 << 1 << 4 << false << false;
    QTest::newRow("1") << 1 << 2 << 5 << true << false;
    QTest::newRow("2") << 2 << 3 << 6 << false << false;
    QTest::newRow("3") << 3 << 0 << 7 << true << false;
    QTest::newRow("4") << 4 << 5 << 0 << false << true;
    QTest::newRow("5") << 5 << 6 << 1 << true << true;
    QTest::newRow("6") << 6 << 7 << 2 << false << true;
    QTest::newRow("7") << 7 << 4 << 3 << true << true;
}

void PiecesCoreTest::orientationSteps()
{
    QFETCH(int, code);
    QFETCH(int, quarterTurned);
    QFETCH(int, turnedOver);
    QFETCH(bool, sidesSwapped);
    QFETCH(bool, backUp);
    const Orientation o(code);
    QCOMPARE(o.quarterTurned().code(), quarterTurned);
    QCOMPARE(o.turnedOver().code(), turnedOver);
    QCOMPARE(o.isOdd(), sidesSwapped);
    QCOMPARE(o.isTurnedOver(), backUp);
    // Four quarter turns and two turn-overs bring the piece back.
    QCOMPARE(o.quarterTurned().quarterTurned().quarterTurned().quarterTurned().code(), code);
    QCOMPARE(o.turnedOver().turnedOver().code(), code);
    // A quarter turn keeps the side, a turn-over keeps the quarter count.
    QCOMPARE(o.quarterTurned().isTurnedOver(), o.isTurnedOver());
    QCOMPARE(o.turnedOver().code() % 4, code % 4);
}

void PiecesCoreTest::quarterTurnsBothWays_data()
{
    QTest::addColumn<int>("code");
    QTest::addColumn<int>("quarters");
    QTest::addColumn<int>("expected");
    // quarterTurns adds the count modulo 4, wrapping negatives, and keeps the side: 4 nine back is
    // 0 - 9 = 3 (mod 4), giving 7; 5 five forward is 1 + 5 = 2 (mod 4), giving 6.
    QTest::newRow("0 back") << 0 << -1 << 3;
    QTest::newRow("3 back") << 3 << -1 << 2;
    QTest::newRow("1 back") << 1 << -1 << 0;
    QTest::newRow("4 back") << 4 << -1 << 7;
    QTest::newRow("7 back") << 7 << -1 << 6;
    QTest::newRow("5 back") << 5 << -1 << 4;
    QTest::newRow("3 forward") << 3 << 1 << 0;
    QTest::newRow("7 forward") << 7 << 1 << 4;
    QTest::newRow("2 twice forward") << 2 << 2 << 0;
    QTest::newRow("6 twice back") << 6 << -2 << 4;
    QTest::newRow("1 three back") << 1 << -3 << 2;
    QTest::newRow("5 five forward") << 5 << 5 << 6;
    QTest::newRow("0 none") << 0 << 0 << 0;
    QTest::newRow("6 none") << 6 << 0 << 6;
    QTest::newRow("4 nine back") << 4 << -9 << 7;
}

void PiecesCoreTest::quarterTurnsBothWays()
{
    QFETCH(int, code);
    QFETCH(int, quarters);
    QFETCH(int, expected);
    const Orientation o(code);
    QCOMPARE(o.quarterTurns(quarters).code(), expected);
    // One forward is the click's quarter turn; back undoes forward.
    QCOMPARE(o.quarterTurns(1), o.quarterTurned());
    // Any count, undone by its negative, must give the starting code back.
    QCOMPARE(o.quarterTurns(quarters).quarterTurns(-quarters), o);
    QCOMPARE(o.quarterTurns(quarters).isTurnedOver(), o.isTurnedOver());
}

void PiecesCoreTest::slotPoolDrawsInOrder_data()
{
    QTest::addColumn<int>("slotCount");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QList<int>>("dealt");
    // Each take removes one slot, so each later draw is scaled by the shrinking pool, not by the
    // first slotCount.
    QTest::newRow("always 0: first slot left")
        << 4 << QList<double>{0, 0, 0, 0} << QList<int>{0, 1, 2, 3};
    QTest::newRow("always just below 1: last slot left")
        << 4 << QList<double>{kJustBelowOne, kJustBelowOne, kJustBelowOne, kJustBelowOne}
        << QList<int>{3, 2, 1, 0};
    // floor(0.5 x 4) = 2 takes slot 2 of 0 1 2 3; then floor(1.5) = 1 of 0 1 3 takes 1;
    // floor(0.5 x 2) = 1 of 0 3 takes 3; the 0 is left.
    QTest::newRow("halves") << 4 << QList<double>{0.5, 0.5, 0.5, 0.5} << QList<int>{2, 1, 3, 0};
    // floor(1.2) = 1 -> 1 (0 2 3 left); floor(2.97) = 2 -> 3 (0 2); 0 -> 0; floor(0.7) = 0 -> 2.
    QTest::newRow("mixed") << 4 << QList<double>{0.3, 0.99, 0.0, 0.7} << QList<int>{1, 3, 0, 2};
    // floor(0.25 x 6) = 1 -> 1 (0 2 3 4 5); floor(0.8 x 5) = 4 -> 5 (0 2 3 4);
    // floor(0.5 x 4) = 2 -> 3 (0 2 4); floor(0.34 x 3) = 1 -> 2 (0 4); floor(0.6 x 2) = 1 -> 4.
    QTest::newRow("six slotCount")
        << 6 << QList<double>{0.25, 0.8, 0.5, 0.34, 0.6, 0.1} << QList<int>{1, 5, 3, 2, 4, 0};
}

void PiecesCoreTest::slotPoolDrawsInOrder()
{
    QFETCH(int, slotCount);
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, dealt);
    SlotPool pool(slotCount);
    QCOMPARE(pool.size(), slotCount);
    QList<int> actual;
    // positionFor maps the draw to an index into the slots still left, and take removes that slot
    // and returns its number.
    for (double u : draws)
        actual << pool.take(pool.positionFor(u));
    QCOMPARE(actual, dealt);
    // The pool must be empty after exactly slotCount takes.
    QVERIFY(pool.empty());
}

void PiecesCoreTest::slotPoolLastSlotJustBelowOne_data()
{
    QTest::addColumn<int>("slotCount");
    QTest::newRow("1") << 1;
    QTest::newRow("2") << 2;
    QTest::newRow("12") << 12;
    QTest::newRow("99") << 99;
}

void PiecesCoreTest::slotPoolLastSlotJustBelowOne()
{
    QFETCH(int, slotCount);
    SlotPool pool(slotCount);
    QCOMPARE(pool.positionFor(0.0), 0);
    // floor(kJustBelowOne x n) must stay at n - 1 for every size here, up to 99, never rounding up
    // to n.
    QCOMPARE(pool.positionFor(kJustBelowOne), slotCount - 1);
    QCOMPARE(pool.take(pool.positionFor(kJustBelowOne)), slotCount - 1);
}

void PiecesCoreTest::wholeDealGivesEverySlotOnePiece_data()
{
    QTest::addColumn<int>("slotCount");
    QTest::newRow("2 x 2") << 4;
    QTest::newRow("3 x 4") << 12;
    QTest::newRow("9 x 11") << 99;
}

void PiecesCoreTest::wholeDealGivesEverySlotOnePiece()
{
    QFETCH(int, slotCount);
    SlotPool pool(slotCount);
    std::vector<int> dealt;
    // A spread of draws over [0, 1): the fractional parts of multiples of the golden ratio.
    for (int piece = 0; piece < slotCount; ++piece) {
        // Fixed draws keep the run repeatable; the position check guards each draw against the
        // current, shrinking pool size.
        const double u = std::fmod((piece + 1) * 0.6180339887498949, 1.0);
        const int position = pool.positionFor(u);
        QVERIFY(position >= 0 && position < pool.size());
        dealt.push_back(pool.take(position));
    }
    QVERIFY(pool.empty());
    // Sorted, the dealt numbers must be exactly 0 to slotCount - 1, so every slot was dealt once
    // and none twice.
    std::sort(dealt.begin(), dealt.end());
    std::vector<int> everySlot(static_cast<size_t>(slotCount));
    for (int s = 0; s < slotCount; ++s)
        everySlot[static_cast<size_t>(s)] = s;
    QCOMPARE(dealt, everySlot);
}

void PiecesCoreTest::drawOrientation_data()
{
    QTest::addColumn<int>("range");
    QTest::addColumn<double>("u");
    QTest::addColumn<int>("code");
    // The code is floor(u x range) with u taken in single precision: 0.124 x 8 = 0.992 gives 0,
    // 0.5 x 8 gives 4, and 0.7499 x 4 = 2.9996 gives 2.
    QTest::newRow("8, u 0") << 8 << 0.0 << 0;
    QTest::newRow("8, u 0.124") << 8 << 0.124 << 0;
    QTest::newRow("8, u 0.125") << 8 << 0.125 << 1;
    QTest::newRow("8, u 0.5") << 8 << 0.5 << 4;
    QTest::newRow("8, largest single below 1") << 8 << 0.99999994039535522 << 7;
    // The draw is a single: 0.1249999999 is 0.125 in single precision.
    QTest::newRow("8, just below 1/8 as a double") << 8 << 0.1249999999 << 1;
    // As a single this rounds up to 1; the code must stay within the range.
    QTest::newRow("8, double just below 1") << 8 << kJustBelowOne << 7;
    QTest::newRow("4, u 0.7499") << 4 << 0.7499 << 2;
    QTest::newRow("4, u 0.75") << 4 << 0.75 << 3;
    QTest::newRow("4, just below 1") << 4 << kJustBelowOne << 3;
    QTest::newRow("1, u 0.5") << 1 << 0.5 << 0;
    QTest::newRow("1, just below 1") << 1 << kJustBelowOne << 0;
    // A range of 0, before any cut, must still give code 0 and not fail.
    QTest::newRow("0 before any cut") << 0 << 0.7 << 0;
}

void PiecesCoreTest::drawOrientation()
{
    QFETCH(int, range);
    QFETCH(double, u);
    QFETCH(int, code);
    QCOMPARE(::drawOrientation(range, u), code);
}

void PiecesCoreTest::orientationRangeFromArrangement_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<int>("previous");
    QTest::addColumn<int>("range");
    // The rows fit Translate only (1) giving 1 code, Rotate (2) 4 codes, Upset (3) and Transparent
    // (4) all 8, and no tick (0) keeping the previous range.
    QTest::newRow("Translate only") << 1 << 8 << 1;
    QTest::newRow("Rotate") << 2 << 1 << 4;
    QTest::newRow("Upset") << 3 << 1 << 8;
    QTest::newRow("Transparent") << 4 << 1 << 8;
    QTest::newRow("none ticked keeps the last cut's") << 0 << 4 << 4;
    QTest::newRow("none ticked before any cut") << 0 << 0 << 0;
}

void PiecesCoreTest::orientationRangeFromArrangement()
{
    QFETCH(int, mode);
    QFETCH(int, previous);
    QFETCH(int, range);
    QCOMPARE(orientationRangeFor(mode, previous), range);
}

void PiecesCoreTest::arrangementToFinish_data()
{
    QTest::addColumn<int>("mode");
    QTest::addColumn<QList<int>>("codes");
    QTest::addColumn<int>("finishes");
    // The rows fit this rule: the given mode, with unknown modes counted as 1, is raised to at
    // least 2 when any code has a nonzero quarter count and to at least 3 when any code is turned
    // over; Rotate with 7 and 1 reaches 3, Transparent stays 4.
    for (int mode = 1; mode <= 4; ++mode)
        QTest::addRow("mode %d, all upright", mode) << mode << QList<int>{0, 0, 0} << mode;
    QTest::newRow("translate, half turn") << 1 << QList<int>{0, 2} << 2;
    QTest::newRow("translate, turned over") << 1 << QList<int>{4} << 3;
    QTest::newRow("rotate, turned") << 2 << QList<int>{1, 2, 3} << 2;
    QTest::newRow("rotate, turned over and turned") << 2 << QList<int>{7, 1} << 3;
    QTest::newRow("upset, any") << 3 << QList<int>{0, 1, 2, 3, 4, 5, 6, 7} << 3;
    QTest::newRow("transparent, any") << 4 << QList<int>{5, 6} << 4;
    QTest::newRow("unknown mode counts as translate") << 0 << QList<int>{0} << 1;
    QTest::newRow("unknown mode, turned over") << 7 << QList<int>{6} << 3;
    // With no pieces nothing raises the mode, so Rotate stays 2.
    QTest::newRow("no pieces") << 2 << QList<int>{} << 2;
}

void PiecesCoreTest::arrangementToFinish()
{
    QFETCH(int, mode);
    QFETCH(QList<int>, codes);
    QFETCH(int, finishes);
    QCOMPARE(::arrangementToFinish(mode, std::vector<int>(codes.begin(), codes.end())), finishes);
}

void PiecesCoreTest::refusal_data()
{
    // Screen 15360 x 11520; reference picture to (7650, 5767.5); RC1 from
    // (120, 5867.5), its right edge at 3120. A 2000 x 1500 piece unless stated.
    using DragRules::Refusal;
    QTest::addColumn<double>("x");
    QTest::addColumn<double>("y");
    QTest::addColumn<QSizeF>("piece");
    QTest::addColumn<bool>("panelVisible");
    QTest::addColumn<Refusal>("expected");
    const QSizeF piece(2000, 1500), small(100, 100);

    // The centre (10000, 2750) is right of the picture and the piece is clear of the panel.
    QTest::newRow("in the grid area") << 9000.0 << 2000.0 << piece << true << Refusal::None;

    // x is the piece's left and y its top: up to half the width, 1000, may hang off the left, so
    // -1000 passes and -1000.5 does not; on the right x may reach 15360 - 1000 = 14360, and at the
    // top y may reach -750.
    QTest::newRow("left: exactly half off") << -1000.0 << 6000.0 << piece << false << Refusal::None;
    QTest::newRow("left: beyond half") << -1000.5 << 6000.0 << piece << false << Refusal::OffScreen;
    QTest::newRow("right: exactly half off") << 14360.0 << 2000.0 << piece << true << Refusal::None;
    QTest::newRow("right: beyond half") << 14360.5 << 2000.0 << piece << true << Refusal::OffScreen;
    QTest::newRow("top: exactly half off") << 9000.0 << -750.0 << piece << true << Refusal::None;
    QTest::newRow("top: beyond half") << 9000.0 << -750.5 << piece << true << Refusal::OffScreen;
    // The bottom allows no overhang: 10020 + 1500 = 11520 is the screen's edge, and anything lower
    // is refused.
    QTest::newRow("bottom: edge on the screen's edge")
        << 9000.0 << 10020.0 << piece << true << Refusal::None;
    QTest::newRow("bottom: just beyond")
        << 9000.0 << 10020.5 << piece << true << Refusal::OffScreen;
    QTest::newRow("bottom: half off is too much")
        << 9000.0 << 10770.0 << piece << true << Refusal::OffScreen;
    // The centre (-1, -1) is also up and left of the picture's corner, yet OffScreen is expected,
    // so the screen is checked first.
    QTest::newRow("off screen decides first")
        << -1001.0 << -751.0 << piece << true << Refusal::OffScreen;

    // The centre (x + 1000, y + 750) is refused only when strictly left of 7650 and strictly above
    // 5767.5: exactly on the corner passes, (7649.9, 5767.4) fails, and being short on one axis
    // alone passes.
    QTest::newRow("centre on the reference corner")
        << 6650.0 << 5017.5 << piece << true << Refusal::None;
    QTest::newRow("centre just left of and above the corner")
        << 6649.9 << 5017.4 << piece << true << Refusal::OverReference;
    QTest::newRow("centre left of the corner but below")
        << 6649.0 << 5017.5 << piece << true << Refusal::None;
    QTest::newRow("centre above the corner but right")
        << 6650.0 << 2000.0 << piece << true << Refusal::None;
    QTest::newRow("centre deep inside the picture")
        << 1000.0 << 1000.0 << piece << false << Refusal::OverReference;
    // The centre (4000, 5150) is over the picture, while the piece's span, x 3000 to 5000 and y
    // 4400 to 5900, also overlaps the panel; OverReference is expected.
    QTest::newRow("reference decides before the panel")
        << 3000.0 << 4400.0 << piece << true << Refusal::OverReference;

    // The panel spans x 120 to 3120 and y 5867.5 to 6107.5; a left edge at 3119.9 overlaps it by
    // 0.1, and touching at 3120 does not count.
    QTest::newRow("into the panel") << 3119.9 << 6000.0 << piece << true << Refusal::IntoPanel;
    QTest::newRow("same place, panel hidden")
        << 3119.9 << 6000.0 << piece << false << Refusal::None;
    QTest::newRow("left edge on the panel's right edge")
        << 3120.0 << 6000.0 << piece << true << Refusal::None;
    // A 100-high piece at 5767.5 ends exactly at the panel's top, 5867.5, and at 5767.6 it
    // overlaps; its centre is below the picture, so only the panel can refuse it.
    QTest::newRow("small piece, bottom on the panel's top")
        << 1000.0 << 5767.5 << small << true << Refusal::None;
    QTest::newRow("small piece, bottom just below the panel's top")
        << 1000.0 << 5767.6 << small << true << Refusal::IntoPanel;
}

void PiecesCoreTest::refusal()
{
    QFETCH(double, x);
    QFETCH(double, y);
    QFETCH(QSizeF, piece);
    QFETCH(bool, panelVisible);
    QFETCH(DragRules::Refusal, expected);
    QCOMPARE(DragRules::refusal(x, y, piece, scene(panelVisible)), expected);
}

void PiecesCoreTest::snaps_data()
{
    // Home cell (7680, 2002.5): slot 4 of the worked 3 x 4 board.
    QTest::addColumn<double>("dx");
    QTest::addColumn<double>("dy");
    QTest::addColumn<int>("code");
    QTest::addColumn<bool>("snapsIn");
    // A piece snaps only when strictly within 100 of its home on both axes and in code 0: 99.9
    // passes, exactly 100 fails, and every other code fails even on the cell. The home (7680,
    // 2002.5) is the grid's left and the top of its second row, 120 + 1882.5.
    QTest::newRow("on the cell") << 0.0 << 0.0 << 0 << true;
    QTest::newRow("99.9 off on both axes") << 99.9 << 99.9 << 0 << true;
    QTest::newRow("99.9 off on both, the other way") << -99.9 << -99.9 << 0 << true;
    QTest::newRow("100 right") << 100.0 << 0.0 << 0 << false;
    QTest::newRow("100 left") << -100.0 << 0.0 << 0 << false;
    QTest::newRow("100 below") << 0.0 << 100.0 << 0 << false;
    QTest::newRow("100 above") << 0.0 << -100.0 << 0 << false;
    QTest::newRow("close on x only") << 10.0 << 500.0 << 0 << false;
    QTest::newRow("close on y only") << 500.0 << 10.0 << 0 << false;
    for (int code = 1; code < 8; ++code)
        QTest::addRow("code %d on the cell", code) << 0.0 << 0.0 << code << false;
}

void PiecesCoreTest::snaps()
{
    QFETCH(double, dx);
    QFETCH(double, dy);
    QFETCH(int, code);
    QFETCH(bool, snapsIn);
    QCOMPARE(DragRules::snaps(7680 + dx, 2002.5 + dy, 7680, 2002.5, code), snapsIn);
}

void PiecesCoreTest::gesture_data()
{
    using DragRules::Allowed;
    using G = DragRules::Gesture;
    QTest::addColumn<bool>("fixed");
    QTest::addColumn<int>("button");
    QTest::addColumn<int>("shift");
    QTest::addColumn<bool>("translateOnly");
    QTest::addColumn<bool>("turnOverAllowed");
    QTest::addColumn<G>("expected");

    struct Keys {
        const char* name;
        int shift;
    };
    // shift is a bit set as the names show: Shift 1, Ctrl 2, Alt 4; the buttons below are 1 left,
    // 2 right, 4 middle.
    const Keys keys[] = {{"Ctrl", 2},   {"Shift", 1},    {"Ctrl+Shift", 3}, {"Alt", 4},
                         {"no key", 0}, {"Ctrl+Alt", 6}, {"Shift+Alt", 5}};
    struct Row {
        const char* name;
        Allowed arrangement;
        G byKeys[7]; // in the order of `keys`
    };
    const G T = G::QuarterTurn, O = G::TurnOver, D = G::Drag;
    // Read across: a left click with Ctrl alone turns a quarter unless the arrangement is
    // translate only, Shift alone turns over only where turning over is allowed, and every other
    // key set, Ctrl+Shift included, drags.
    const Row rows[] = {
        {"Translate only", {true, false}, {D, D, D, D, D, D, D}},
        {"Rotate", {false, false}, {T, D, D, D, D, D, D}},
        {"Upset", {false, true}, {T, O, D, D, D, D, D}},
        {"Transparent", {false, true}, {T, O, D, D, D, D, D}},
        {"none ticked", {false, false}, {T, D, D, D, D, D, D}},
    };
    // One row for each arrangement and key set, five arrangements by seven key sets.
    for (const Row& row : rows) {
        for (int k = 0; k < 7; ++k) {
            QTest::addRow("loose, left %s, %s", keys[k].name, row.name)
                << false << 1 << keys[k].shift << row.arrangement.translateOnly
                << row.arrangement.turnOverAllowed << row.byKeys[k];
        }
    }

    // A loose piece under the right or middle button drags, whatever the keys.
    for (int shift : {0, 1, 2, 3}) {
        QTest::addRow("loose, right, shift %d, Upset", shift)
            << false << 2 << shift << false << true << D;
        QTest::addRow("loose, middle, shift %d, Upset", shift)
            << false << 4 << shift << false << true << D;
    }
    // Ctrl with the right button still drags; the turns belong to the left button only.
    QTest::newRow("loose, right, Ctrl, Rotate") << false << 2 << 2 << false << false << D;

    // A fixed piece: the right button frees it with any keys; nothing else does anything.
    for (int shift : {0, 1, 2, 3, 4, 7}) {
        QTest::addRow("fixed, right, shift %d, Upset", shift)
            << true << 2 << shift << false << true << G::Free;
        QTest::addRow("fixed, right, shift %d, Translate only", shift)
            << true << 2 << shift << true << false << G::Free;
    }
    for (int shift : {0, 1, 2, 4}) {
        QTest::addRow("fixed, left, shift %d, Upset", shift)
            << true << 1 << shift << false << true << G::Nothing;
        QTest::addRow("fixed, middle, shift %d, Upset", shift)
            << true << 4 << shift << false << true << G::Nothing;
    }
}

void PiecesCoreTest::gesture()
{
    QFETCH(bool, fixed);
    QFETCH(int, button);
    QFETCH(int, shift);
    QFETCH(bool, translateOnly);
    QFETCH(bool, turnOverAllowed);
    QFETCH(DragRules::Gesture, expected);
    // The two booleans are passed as an Allowed built in place, translateOnly first.
    QCOMPARE(DragRules::gesture(fixed, button, shift, {translateOnly, turnOverAllowed}), expected);
}

void PiecesCoreTest::wheelNotches_data()
{
    QTest::addColumn<QList<int>>("deltas");
    QTest::addColumn<QList<int>>("notches"); // after each delta
    QTest::addColumn<int>("remainder");
    // The wheel counts 120 to a notch; wheelNotches adds each delta to the carried remainder,
    // returns the whole notches and keeps the rest.
    QTest::newRow("a notch away") << QList<int>{120} << QList<int>{1} << 0;
    QTest::newRow("a notch towards") << QList<int>{-120} << QList<int>{-1} << 0;
    QTest::newRow("three at once") << QList<int>{360} << QList<int>{3} << 0;
    QTest::newRow("eighths") << QList<int>{15, 15, 15, 15, 15, 15, 15, 15, 15}
                             << QList<int>{0, 0, 0, 0, 0, 0, 0, 1, 0} << 15;
    // -50, -100, -150: only the third passes -120, giving -1 and leaving -30, so whole notches are
    // cut toward zero on both sides.
    QTest::newRow("parts towards") << QList<int>{-50, -50, -50} << QList<int>{0, 0, -1} << -30;
    QTest::newRow("a part back cancels") << QList<int>{90, -90, 90} << QList<int>{0, 0, 0} << 90;
    QTest::newRow("a notch and a half") << QList<int>{180, 60} << QList<int>{1, 1} << 0;
    // 100 then -130 gives -1 and keeps -10.
    QTest::newRow("away, then towards") << QList<int>{100, -230} << QList<int>{0, -1} << -10;
}

void PiecesCoreTest::wheelNotches()
{
    QFETCH(QList<int>, deltas);
    QFETCH(QList<int>, notches);
    QFETCH(int, remainder);
    // left carries over from call to call, as it would between wheel events.
    int left = 0;
    QList<int> taken;
    for (int delta : deltas)
        taken << DragRules::wheelNotches(left, delta);
    QCOMPARE(taken, notches);
    QCOMPARE(left, remainder);
}

void PiecesCoreTest::playClock()
{
    // Times are passed in as milliseconds, so the clock reads no real time.
    PlayClock clock;
    QVERIFY(!clock.running());
    QCOMPARE(clock.elapsed(5000), qint64(0));
    clock.start(1000);
    // start(1000) and a reading at 4000 give 3000.
    QCOMPARE(clock.elapsed(4000), qint64(3000));
    clock.resume(4000); // already running: no restart
    QCOMPARE(clock.elapsed(6000), qint64(5000));
    // stop banks 7000 - 1000 = 6000, and later readings return it however late they come.
    clock.stop(7000);
    QVERIFY(!clock.running());
    QCOMPARE(clock.elapsed(100000), qint64(6000));
    clock.stop(9000); // stopped already: nothing more is banked
    QCOMPARE(clock.elapsed(9000), qint64(6000));
    // Resuming at 20000 adds to the bank: 6000 + 1500 at 21500.
    clock.resume(20000);
    QCOMPARE(clock.elapsed(21500), qint64(7500));
    // A reading at 19000, before the resume, counts no negative run and returns only the bank.
    QCOMPARE(clock.elapsed(19000), qint64(6000)); // a reading out of order takes nothing away
    clock.start(30000);                           // a new board starts from nothing
    QCOMPARE(clock.elapsed(30500), qint64(500));
    // reset stops the clock and clears the bank.
    clock.reset();
    QVERIFY(!clock.running());
    QCOMPARE(clock.elapsed(40000), qint64(0));
}

void PiecesCoreTest::playTimeText_data()
{
    QTest::addColumn<qint64>("milliseconds");
    QTest::addColumn<QString>("text");
    // Milliseconds are cut, not rounded: under an hour the text is m:ss, from one hour it is
    // h:mm:ss with no wrap into days, and negatives show as 0:00.
    QTest::newRow("nothing") << qint64(0) << "0:00";
    QTest::newRow("under a second") << qint64(999) << "0:00";
    QTest::newRow("seconds") << qint64(7000) << "0:07";
    QTest::newRow("a minute") << qint64(60000) << "1:00";
    QTest::newRow("minutes") << qint64((59 * 60 + 59) * 1000 + 999) << "59:59";
    QTest::newRow("an hour") << qint64(3600 * 1000) << "1:00:00";
    QTest::newRow("hours") << qint64((12 * 3600 + 5 * 60 + 9) * 1000) << "12:05:09";
    QTest::newRow("days in hours") << qint64(100) * 3600 * 1000 << "100:00:00";
    QTest::newRow("below nothing") << qint64(-5000) << "0:00";
}

void PiecesCoreTest::playTimeText()
{
    QFETCH(qint64, milliseconds);
    QFETCH(QString, text);
    QCOMPARE(::playTimeText(milliseconds), text);
}

void PiecesCoreTest::tokenPoolLayout_data()
{
    QTest::addColumn<QList<int>>("loose");
    QTest::addColumn<QString>("text");
    // The text is two spaces, each loose number as three zero-padded digits in the given order,
    // and two spaces; an empty pool is four spaces.
    QTest::newRow("four pieces") << QList<int>{0, 3, 7, 11} << "  000003007011  ";
    QTest::newRow("one piece") << QList<int>{5} << "  005  ";
    QTest::newRow("two-digit numbers") << QList<int>{10, 98} << "  010098  ";
    QTest::newRow("three-digit numbers") << QList<int>{99, 100, 998} << "  099100998  ";
    QTest::newRow("none") << QList<int>{} << "    ";
}

void PiecesCoreTest::tokenPoolLayout()
{
    QFETCH(QList<int>, loose);
    QFETCH(QString, text);
    const GatherPlan::TokenPool pool(toVector(loose));
    QCOMPARE(pool.text(), text);
    // size counts the numbers, not the characters of the text.
    QCOMPARE(pool.size(), int(loose.size()));
}

void PiecesCoreTest::tokenDrawPosition_data()
{
    // k = floor(1 + r x (n - 1)): while two or more are left, never n.
    QTest::addColumn<int>("tokens");
    QTest::addColumn<double>("r");
    QTest::addColumn<int>("k");
    // With 4 tokens k = floor(1 + 3r): r 0.6666 gives 2.9998, so 2, and 0.6667 gives 3.0001, so 3;
    // k counts from 1, and a single token gives 1 for any r.
    QTest::newRow("4, r 0") << 4 << 0.0 << 1;
    QTest::newRow("4, r 0.5") << 4 << 0.5 << 2;
    QTest::newRow("4, r 0.6666") << 4 << 0.6666 << 2;
    QTest::newRow("4, r 0.6667") << 4 << 0.6667 << 3;
    QTest::newRow("4, just below 1") << 4 << kJustBelowOne << 3;
    QTest::newRow("12, just below 1") << 12 << kJustBelowOne << 11;
    QTest::newRow("2, r 0") << 2 << 0.0 << 1;
    QTest::newRow("2, just below 1") << 2 << kJustBelowOne << 1;
    QTest::newRow("1, r 0.9") << 1 << 0.9 << 1;
}

void PiecesCoreTest::tokenDrawPosition()
{
    QFETCH(int, tokens);
    QFETCH(double, r);
    QFETCH(int, k);
    std::vector<int> loose(static_cast<size_t>(tokens));
    for (int i = 0; i < tokens; ++i)
        loose[static_cast<size_t>(i)] = 2 * i + 1;
    QCOMPARE(GatherPlan::TokenPool(loose).drawPosition(r), k);
}

void PiecesCoreTest::tokensLaidInOrder_data()
{
    QTest::addColumn<QList<int>>("loose");
    QTest::addColumn<QList<double>>("draws");
    QTest::addColumn<QList<int>>("laid");
    QTest::addColumn<QStringList>("poolAfterEach");
    // With r = 0 the first token is always taken, so the pool is laid in its own order.
    QTest::newRow("always 0") << QList<int>{2, 5, 9, 12} << QList<double>{0, 0, 0, 0}
                              << QList<int>{2, 5, 9, 12}
                              << QStringList{"  005009012  ", "  009012  ", "  012  ", "    "};
    // With r just below 1, k is n - 1, the token before the last: 9, then 5, then 2, and 12 only
    // once it stands alone.
    QTest::newRow("always just below 1: highest last")
        << QList<int>{2, 5, 9, 12}
        << QList<double>{kJustBelowOne, kJustBelowOne, kJustBelowOne, kJustBelowOne}
        << QList<int>{9, 5, 2, 12} << QStringList{"  002005012  ", "  002012  ", "  012  ", "    "};
    // k = floor(2.5) = 2 -> 005; then k = 1 -> 002; then floor(1.99) = 1 -> 009; then 012.
    QTest::newRow("mixed") << QList<int>{2, 5, 9, 12} << QList<double>{0.5, 0.0, 0.99, 0.3}
                           << QList<int>{5, 2, 9, 12}
                           << QStringList{"  002009012  ", "  009012  ", "  012  ", "    "};
    // Three-digit numbers: k = floor(1 + 0.5 x 3) = 2 -> 100; then
    // k = floor(1 + 0.9 x 2) = 2 -> 101; then k = 1 -> 098; the highest, 998,
    // is never drawn while others are left.
    QTest::newRow("three digits") << QList<int>{98, 100, 101, 998}
                                  << QList<double>{0.5, 0.9, kJustBelowOne, 0.0}
                                  << QList<int>{100, 101, 98, 998}
                                  << QStringList{"  098101998  ", "  098998  ", "  998  ", "    "};
    // A pool of one yields its only piece whatever the draw, leaving four spaces.
    QTest::newRow("single piece") << QList<int>{7} << QList<double>{0.9} << QList<int>{7}
                                  << QStringList{"    "};
}

void PiecesCoreTest::tokensLaidInOrder()
{
    QFETCH(QList<int>, loose);
    QFETCH(QList<double>, draws);
    QFETCH(QList<int>, laid);
    QFETCH(QStringList, poolAfterEach);
    GatherPlan::TokenPool pool(toVector(loose));
    QList<int> actual;
    QStringList texts;
    for (double r : draws) {
        // take removes the k-th token, counted from 1, and returns its number; the text after each
        // take must lack exactly that token.
        actual << pool.take(pool.drawPosition(r));
        texts << pool.text();
    }
    QCOMPARE(actual, laid);
    QCOMPARE(texts, poolAfterEach);
    QCOMPARE(pool.size(), 0);
}

void PiecesCoreTest::bigPoolLaysEachPieceOnceAndTheHighestLast_data()
{
    QTest::addColumn<int>("pieces");    // on the board
    QTest::addColumn<int>("fixedEach"); // every n-th piece is fixed (0: none)
    QTest::addColumn<int>("drawKind");  // 0 spread, 1 always just below 1, 2 always 0
    QTest::newRow("999 loose, spread draws") << 999 << 0 << 0;
    QTest::newRow("999 loose, draws just below 1") << 999 << 0 << 1;
    QTest::newRow("999 loose, draws of 0") << 999 << 0 << 2;
    QTest::newRow("999, every 3rd fixed") << 999 << 3 << 0;
    QTest::newRow("121, every 7th fixed") << 121 << 7 << 1;
    QTest::newRow("101 loose") << 101 << 0 << 0;
}

void PiecesCoreTest::bigPoolLaysEachPieceOnceAndTheHighestLast()
{
    QFETCH(int, pieces);
    QFETCH(int, fixedEach);
    QFETCH(int, drawKind);
    std::vector<int> loose;
    // Piece i is fixed when i % fixedEach == fixedEach - 1, so 0 is always loose; with 7, pieces
    // 6, 13 and so on are fixed, and 120 stays loose as the highest of 121.
    for (int i = 0; i < pieces; ++i)
        if (fixedEach == 0 || i % fixedEach != fixedEach - 1) loose.push_back(i);
    // With every 3rd piece fixed, 998 is fixed and 997 is the highest loose one.
    GatherPlan::TokenPool pool(loose);
    QCOMPARE(pool.size(), int(loose.size()));
    // 4 + 3 x n characters: two spaces at each end and three digits a piece; the first token is
    // 000 and the last is the highest loose number.
    QCOMPARE(pool.text().size(), qsizetype(4 + 3 * loose.size()));
    QCOMPARE(pool.text().mid(2, 3), QStringLiteral("000"));
    QCOMPARE(pool.text().right(5), QStringLiteral("%1  ").arg(loose.back(), 3, 10, QChar('0')));

    std::vector<int> laid;
    for (int step = 0; step < int(loose.size()); ++step) {
        const int n = pool.size();
        double r = kJustBelowOne;
        // Spread draws use the same golden ratio fractions as the whole-deal test.
        if (drawKind == 0) r = std::fmod((step + 1) * 0.6180339887498949, 1.0);
        if (drawKind == 2) r = 0;
        const int k = pool.drawPosition(r);
        // k stays from 1 to n - 1, or 1 when one is left, so the highest token, last in the pool,
        // is never taken early and comes out last.
        QVERIFY(k >= 1 && k <= std::max(1, n - 1));
        laid.push_back(pool.take(k));
        QCOMPARE(pool.size(), n - 1);
    }
    QCOMPARE(pool.text(), QStringLiteral("    "));
    QCOMPARE(laid.back(), loose.back());
    // Sorted, the laid numbers must equal the loose ones, each laid exactly once.
    std::vector<int> sorted = laid;
    std::sort(sorted.begin(), sorted.end());
    QCOMPARE(sorted, loose);
}

void PiecesCoreTest::gatherPlan_data()
{
    QTest::addColumn<GatherPlan::Input>("input");
    QTest::addColumn<double>("startX");
    QTest::addColumn<double>("startY");
    QTest::addColumn<double>("stepX");
    QTest::addColumn<double>("stepY");

    // Start 50 below the grid's bottom 5767.5: 5817.5, to the even 5818.
    // x step (grid width - cell width) / 11; y step (11520 - 5818 - 1882.5 - 700) / 11.
    const GatherPlan::Input base = belowGrid();
    // Start x is the grid's left, 7680, and start y 5767.5 + 50 rounded to 5818; x step (7530 -
    // 1882.5) / 11 = 5647.5 / 11 and y step (11520 - 5818 - 1882.5 - 700) / 11 = 3119.5 / 11, over
    // the 11 gaps between 12 pieces.
    QTest::newRow("below the grid, 12 pieces")
        << base << 7680.0 << 5818.0 << 5647.5 / 11 << 3119.5 / 11;

    GatherPlan::Input pastButton = base;
    pastButton.gridLeft = 3000;
    pastButton.clearButtonRight = 4500;
    // The clear button's right edge, 4500, reaches past the grid's left, 3000, so the cascade
    // starts 50 right of it, at 4550.
    QTest::newRow("clear button reaches past the grid's left")
        << pastButton << 4550.0 << 5818.0 << 5647.5 / 11 << 3119.5 / 11;

    GatherPlan::Input halfTwip = pastButton;
    halfTwip.clearButtonRight = 4500.5;
    // 4500.5 + 50 = 4550.5 rounds half to even, to 4550.
    QTest::newRow("right of the clear button, half to even")
        << halfTwip << 4550.0 << 5818.0 << 5647.5 / 11 << 3119.5 / 11;

    GatherPlan::Input hiddenButton = pastButton;
    hiddenButton.clearButtonVisible = false;
    // A hidden button is not looked at, so the start is the grid's left.
    QTest::newRow("clear button hidden")
        << hiddenButton << 3000.0 << 5818.0 << 5647.5 / 11 << 3119.5 / 11;

    GatherPlan::Input buttonAtGrid = pastButton;
    buttonAtGrid.clearButtonRight = 3000;
    // A button ending exactly at the grid's left, 3000, leaves the start there; it must reach past
    // the left to move it.
    QTest::newRow("clear button ends at the grid's left")
        << buttonAtGrid << 3000.0 << 5818.0 << 5647.5 / 11 << 3119.5 / 11;

    // 7680.5 and 5768.5 + 50 = 5818.5 both go down to the even neighbour.
    GatherPlan::Input halvesDown = base;
    halvesDown.gridLeft = 7680.5;
    halvesDown.gridBottom = 5768.5;
    QTest::newRow("halves down to even")
        << halvesDown << 7680.0 << 5818.0 << 5647.5 / 11 << 3119.5 / 11;
    GatherPlan::Input halvesUp = base;
    halvesUp.gridLeft = 7681.5;
    // 7681.5 has 7682 as its even neighbour.
    QTest::newRow("halves up to even")
        << halvesUp << 7682.0 << 5818.0 << 5647.5 / 11 << 3119.5 / 11;

    // One enlarging step: picture 6777 x 5082.75, cells 2070.75, 4 loose pieces.
    // Start 50 below the picture: 5252.75, to 5253; x step (6777 - 2070.75) / 3;
    // y step (11520 - 5253 - 2070.75 - 700) / 3. The clear button is not looked at.
    GatherPlan::Input enlarged = base;
    enlarged.remaining = 4;
    enlarged.zoomLevel = -1;
    enlarged.cellWidth = enlarged.cellHeight = enlarged.templateHeight = 2070.75;
    enlarged.referenceWidth = 6777;
    enlarged.referenceHeight = 5082.75;
    enlarged.gridLeft = 6927;
    enlarged.gridBottom = 120 + 6212.25;
    enlarged.gridWidth = 8283;
    enlarged.clearButtonRight = 9999;
    // At zoom -1 the cascade starts under the picture: x at referenceLeft, 120, y at 120 + 5082.75
    // + 50 = 5252.75, rounded to 5253; the x step uses the picture's width, (6777 - 2070.75) / 3,
    // over the 3 gaps between 4 pieces.
    QTest::newRow("grid area enlarged: below the picture")
        << enlarged << 120.0 << 5253.0 << 4706.25 / 3 << 3496.25 / 3;

    // One reducing step: cells 1694.25, grid from 8433 to 15210, bottom 5202.75.
    GatherPlan::Input reduced = base;
    reduced.zoomLevel = 1;
    reduced.cellWidth = reduced.cellHeight = reduced.templateHeight = 1694.25;
    reduced.referenceWidth = 8283;
    reduced.referenceHeight = 6212.25;
    reduced.gridLeft = 8433;
    reduced.gridBottom = 5202.75;
    reduced.gridWidth = 6777;
    // At zoom 1 the grid rule holds again: 5202.75 + 50 rounds to 5253, x step (6777 - 1694.25) /
    // 11 and y step (11520 - 5253 - 1694.25 - 700) / 11.
    QTest::newRow("grid area reduced: still below the grid")
        << reduced << 8433.0 << 5253.0 << 5082.75 / 11 << 3872.75 / 11;

    // Two pieces: raw steps 7000 and 11520 - 5818 - 800 - 700 = 4202, capped at cell + 50.
    GatherPlan::Input capped = base;
    capped.remaining = 2;
    capped.cellWidth = 1000;
    capped.cellHeight = capped.templateHeight = 800;
    capped.gridWidth = 8000;
    // The raw steps 7000 and 4202 are cut to cell width + 50 = 1050 and cell height + 50 = 850.
    QTest::newRow("steps capped") << capped << 7680.0 << 5818.0 << 1050.0 << 850.0;

    // (5000 - 5818 - 1882.5 - 700) / 11: the cascade runs upwards.
    GatherPlan::Input lowWindow = base;
    lowWindow.windowHeight = 5000;
    // A negative step is neither capped from below nor clamped to zero.
    QTest::newRow("negative y step kept")
        << lowWindow << 7680.0 << 5818.0 << 5647.5 / 11 << -3400.5 / 11;

    // Grid narrower than a cell: (1000 - 1882.5) / 11, the cascade runs leftwards.
    GatherPlan::Input narrowGrid = base;
    narrowGrid.gridWidth = 1000;
    QTest::newRow("negative x step kept")
        << narrowGrid << 7680.0 << 5818.0 << -882.5 / 11 << 3119.5 / 11;

    GatherPlan::Input single = base;
    single.remaining = 1;
    // One piece leaves no gap to divide by, and both steps come back 0.
    QTest::newRow("single piece: no steps") << single << 7680.0 << 5818.0 << 0.0 << 0.0;
}

void PiecesCoreTest::gatherPlan()
{
    QFETCH(GatherPlan::Input, input);
    QFETCH(double, startX);
    QFETCH(double, startY);
    QFETCH(double, stepX);
    QFETCH(double, stepY);
    const GatherPlan::Plan plan = GatherPlan::plan(input);
    // QCOMPARE on doubles is fuzzy, so the steps written as divisions in the rows match the plan's
    // own arithmetic.
    QCOMPARE(plan.startX, startX);
    QCOMPARE(plan.startY, startY);
    QCOMPARE(plan.stepX, stepX);
    QCOMPARE(plan.stepY, stepY);
}

QTEST_GUILESS_MAIN(PiecesCoreTest)
#include "test_pieces_core.moc"
