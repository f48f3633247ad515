// The picture services under the game's heavy paths: cells that read their
// source in place, the quarter turn of big pictures, mirrored painting and the
// bitmap files, written at once or in the background.
#include "GameFixture.h"

#include "pieces/PieceRoutines.h"
#include "platform/PictureClip.h"
#include "platform/PictureFile.h"
#include "platform/Rotation.h"
#include "platform/StartPicture.h"
#include "platform/Surface.h"
#include "platform/Twips.h"
#include "rules/Geometry.h"
#include "rules/Orientation.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <climits>
#include <vector>

namespace {

QRgb numbered(int x, int y)
{
    return qRgb(x % 251, y % 241, (x * 7 + y * 3) % 256);
}

QImage numberedPicture(int width, int height, QImage::Format format = QImage::Format_RGB32)
{
    QImage image(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x)
            line[x] = numbered(x, y);
    }
    return image.convertToFormat(format);
}

// The first pixel where two pictures differ, or an empty text.
QString firstDifference(const QImage& actual, const QImage& expected)
{
    if (actual.size() != expected.size())
        return QStringLiteral("size %1 x %2, expected %3 x %4")
            .arg(actual.width())
            .arg(actual.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < expected.height(); ++y)
        for (int x = 0; x < expected.width(); ++x)
            if (actual.pixel(x, y) != expected.pixel(x, y))
                return QStringLiteral("pixel (%1, %2): %3, expected %4")
                    .arg(x)
                    .arg(y)
                    .arg(actual.pixel(x, y), 8, 16)
                    .arg(expected.pixel(x, y), 8, 16);
    return QString();
}

bool sharesPixelsWith(const QImage& cell, const QImage& source)
{
    const uchar* begin = source.constBits();
    const uchar* end = begin + source.sizeInBytes();
    return cell.constBits() >= begin && cell.constBits() < end;
}

} // namespace

class TestPlatform : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase();

    void cellsAreTheirRectangles_data();
    void cellsAreTheirRectangles();
    void narrowSideGivesEachCellOnePixel_data();
    void narrowSideGivesEachCellOnePixel();
    void cellOutlivesItsSourceAndPaintingLeavesSourceAlone();
    void reducedPixelsShowTheFilesRectangles_data();
    void reducedPixelsShowTheFilesRectangles();
    void reducedCellsTileTheirPixels_data();
    void reducedCellsTileTheirPixels();
    void hugeJpegLoadsAtAReducedScale_data();
    void hugeJpegLoadsAtAReducedScale();
    void decodeScaleFollowsTheWindowsScreen_data();
    void decodeScaleFollowsTheWindowsScreen();
    void firstLookIsPaintedBeforeTheWholeDecode_data();
    void firstLookIsPaintedBeforeTheWholeDecode();

    void bigQuarterTurnMovesEveryPixel_data();
    void bigQuarterTurnMovesEveryPixel();

    void mirroredPaintingFlipsThePicture_data();
    void mirroredPaintingFlipsThePicture();

    void bitmapsReadBackExactly_data();
    void bitmapsReadBackExactly();
    void backgroundWritesRunInOrder();
    void unwritableFolderIsReportedAtOnce();

    void bigCutWritesBothBitmapsForEachCut();

    void startPictureShowsItsWords_data();
    void startPictureShowsItsWords();

  private:
    QTemporaryDir temp_;
};

void TestPlatform::initTestCase()
{
    // The cut writes its bitmaps into the temporary folder: a folder of this
    // test's own keeps other test programs running at the same time out of them.
    QVERIFY(temp_.isValid());
    for (const char* name : {"TMPDIR", "TEMP", "TMP"})
        qputenv(name, QFile::encodeName(temp_.path()));
    QCOMPARE(QDir(QDir::tempPath()).canonicalPath(), QDir(temp_.path()).canonicalPath());
}

void TestPlatform::cellsAreTheirRectangles_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("32-bit") << int(QImage::Format_RGB32);
    QTest::newRow("32-bit with alpha") << int(QImage::Format_ARGB32);
    QTest::newRow("24-bit") << int(QImage::Format_RGB888);
    QTest::newRow("indexed, as GIFs load") << int(QImage::Format_Indexed8);
    QTest::newRow("one bit per pixel") << int(QImage::Format_Mono);
}

void TestPlatform::cellsAreTheirRectangles()
{
    QFETCH(int, format);
    // 23 x 17 in 3 rows of 4 columns: cells of 5 x 5 with pixels left over on
    // the right and at the bottom, which belong to no cell.
    const QImage source = numberedPicture(23, 17, QImage::Format(format));
    PictureClip clip;
    clip.setPicture(FilePicture(source));
    clip.setRows(3);
    clip.setColumns(4);
    for (int i = 0; i < 12; ++i) {
        const QRect r((i % 4) * 5, (i / 4) * 5, 5, 5);
        QCOMPARE(clip.cellRect(i), r);
        const QImage cell = clip.cell(i);
        QCOMPARE(cell.format(), source.format());
        const QString difference = firstDifference(cell, source.copy(r));
        QVERIFY2(difference.isEmpty(), qPrintable(QStringLiteral("cell %1: ").arg(i) + difference));
        if (source.depth() >= 8)
            QVERIFY2(sharesPixelsWith(cell, source), "a cell reads its source in place");
    }
    QVERIFY(clip.cell(12).isNull());
    QVERIFY(clip.cell(-1).isNull());
}

void TestPlatform::narrowSideGivesEachCellOnePixel_data()
{
    QTest::addColumn<QSize>("picture");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::addColumn<int>("cell");
    QTest::addColumn<QRect>("rect");
    // 20 pixels over 30 cells: cell c takes the pixel at floor(c x 20 / 30).
    const QSize twenty(20, 20);
    QTest::newRow("20 x 20 in 30 x 30, first") << twenty << 30 << 30 << 0 << QRect(0, 0, 1, 1);
    QTest::newRow("20 x 20 in 30 x 30, second shares the first pixel")
        << twenty << 30 << 30 << 1 << QRect(0, 0, 1, 1);
    QTest::newRow("20 x 20 in 30 x 30, third") << twenty << 30 << 30 << 2 << QRect(1, 0, 1, 1);
    QTest::newRow("20 x 20 in 30 x 30, row 3 column 4")
        << twenty << 30 << 30 << 94 << QRect(2, 2, 1, 1);
    QTest::newRow("20 x 20 in 30 x 30, last") << twenty << 30 << 30 << 899 << QRect(19, 19, 1, 1);
    QTest::newRow("1 x 1 in 2 x 2, last") << QSize(1, 1) << 2 << 2 << 3 << QRect(0, 0, 1, 1);
    // Only the narrow side changes: 2 pixels over 2 columns stay a pixel each.
    QTest::newRow("2 x 1 in 2 x 2, last") << QSize(2, 1) << 2 << 2 << 3 << QRect(1, 0, 1, 1);
    QTest::newRow("100 x 3 in 4 x 10, row 3 column 5")
        << QSize(100, 3) << 4 << 10 << 35 << QRect(50, 2, 10, 1);
    QTest::newRow("100 x 3 in 4 x 10, row 1 column 9")
        << QSize(100, 3) << 4 << 10 << 19 << QRect(90, 0, 10, 1);
    // Wide enough on both sides: the cells are as they always were.
    QTest::newRow("30 x 30 in 30 x 30") << QSize(30, 30) << 30 << 30 << 31 << QRect(1, 1, 1, 1);
    QTest::newRow("59 x 40 in 20 x 30, last")
        << QSize(59, 40) << 20 << 30 << 599 << QRect(29, 38, 1, 2);
}

void TestPlatform::narrowSideGivesEachCellOnePixel()
{
    QFETCH(QSize, picture);
    QFETCH(int, rows);
    QFETCH(int, columns);
    QFETCH(int, cell);
    QFETCH(QRect, rect);
    const QImage source = numberedPicture(picture.width(), picture.height());
    PictureClip clip;
    clip.setPicture(FilePicture(source));
    clip.setRows(rows);
    clip.setColumns(columns);
    QCOMPARE(clip.cellRect(cell), rect);
    QVERIFY(firstDifference(clip.cell(cell), source.copy(rect)).isEmpty());
    // Every cell has pixels inside the picture; on a narrow side the cells
    // spread over all of it, every pixel taken by some cell.
    QSet<int> xs, ys;
    for (int i = 0; i < rows * columns; ++i) {
        const QRect r = clip.cellRect(i);
        QVERIFY2(!r.isEmpty() && source.rect().contains(r), qPrintable(QString::number(i)));
        xs.insert(r.x());
        ys.insert(r.y());
    }
    if (picture.width() < columns) QCOMPARE(xs.size(), picture.width());
    if (picture.height() < rows) QCOMPARE(ys.size(), picture.height());
}

void TestPlatform::cellOutlivesItsSourceAndPaintingLeavesSourceAlone()
{
    PictureClip clip;
    clip.setPicture(FilePicture(numberedPicture(40, 30)));
    clip.setRows(2);
    clip.setColumns(2);
    QImage cell = clip.cell(3);
    const QImage expected = numberedPicture(40, 30).copy(20, 15, 20, 15);

    // The clip lets go of its picture: the cell still holds the pixels.
    clip.setPicture(FilePicture());
    QVERIFY(firstDifference(cell, expected).isEmpty());

    // Painting into a cell gives it pixels of its own.
    clip.setPicture(FilePicture(numberedPicture(40, 30)));
    QImage painted = clip.cell(0);
    const QImage keptCell = clip.cell(0);
    painted.fill(Qt::red);
    QCOMPARE(painted.pixel(3, 3), qRgb(255, 0, 0));
    QVERIFY(firstDifference(keptCell, numberedPicture(40, 30).copy(0, 0, 20, 15)).isEmpty());
    QVERIFY(firstDifference(clip.picture().pixels(), numberedPicture(40, 30)).isEmpty());
}

void TestPlatform::reducedPixelsShowTheFilesRectangles_data()
{
    QTest::addColumn<QSize>("file");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<QRect>("fileRect");
    QTest::addColumn<QRect>("pixelRect");
    QTest::newRow("whole: the same rectangle")
        << QSize(40, 30) << QSize(40, 30) << QRect(10, 5, 20, 10) << QRect(10, 5, 20, 10);
    QTest::newRow("a quarter") << QSize(400, 300) << QSize(100, 75) << QRect(100, 100, 100, 100)
                               << QRect(25, 25, 25, 25);
    // Ends taken down: 1500 * 3000 / 6001 = 749.9 and 3000 * 3000 / 6001 = 1499.8.
    QTest::newRow("a half of odd sides") << QSize(6001, 4001) << QSize(3000, 2000)
                                         << QRect(1500, 0, 1500, 1333) << QRect(749, 0, 750, 666);
    QTest::newRow("less than a pixel is one")
        << QSize(40, 30) << QSize(5, 3) << QRect(4, 0, 4, 15) << QRect(0, 0, 1, 1);
    QTest::newRow("the last pixel of a side")
        << QSize(40, 30) << QSize(5, 3) << QRect(39, 29, 1, 1) << QRect(4, 2, 1, 1);
    QTest::newRow("cut to the picture")
        << QSize(400, 300) << QSize(100, 75) << QRect(300, 200, 400, 400) << QRect(75, 50, 25, 25);
    QTest::newRow("outside: nothing")
        << QSize(400, 300) << QSize(100, 75) << QRect(400, 0, 10, 10) << QRect();
    QTest::newRow("empty: nothing")
        << QSize(400, 300) << QSize(100, 75) << QRect(8, 8, 0, 4) << QRect();
}

void TestPlatform::reducedPixelsShowTheFilesRectangles()
{
    QFETCH(QSize, file);
    QFETCH(QSize, pixels);
    QFETCH(QRect, fileRect);
    QFETCH(QRect, pixelRect);
    const FilePicture picture(numberedPicture(pixels.width(), pixels.height()), file);
    QCOMPARE(picture.fileSize(), file);
    QCOMPARE(picture.isReduced(), file != pixels);
    QCOMPARE(picture.pixelRect(fileRect), pixelRect);
}

void TestPlatform::reducedCellsTileTheirPixels_data()
{
    QTest::addColumn<QSize>("file");
    QTest::addColumn<QSize>("pixels");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("columns");
    QTest::newRow("24 MP at 1/2, 9 x 11") << QSize(6000, 4000) << QSize(3000, 2000) << 9 << 11;
    QTest::newRow("odd sides at 1/2, 3 x 4") << QSize(6001, 4001) << QSize(3000, 2000) << 3 << 4;
    QTest::newRow("panorama at 1/8, 9 x 11") << QSize(40000, 2500) << QSize(5000, 312) << 9 << 11;
    QTest::newRow("fewer pixels than cells") << QSize(40, 30) << QSize(5, 3) << 6 << 10;
}

void TestPlatform::reducedCellsTileTheirPixels()
{
    QFETCH(QSize, file);
    QFETCH(QSize, pixels);
    QFETCH(int, rows);
    QFETCH(int, columns);
    const QImage source = numberedPicture(pixels.width(), pixels.height());
    PictureClip clip;
    clip.setPicture(FilePicture(source, file));
    clip.setRows(rows);
    clip.setColumns(columns);
    const double rx = double(pixels.width()) / file.width();
    const double ry = double(pixels.height()) / file.height();
    for (int i = 0; i < rows * columns; ++i) {
        const int row = i / columns, column = i % columns;
        // Numbered and measured in the file's pixels, as for a picture decoded whole.
        const QRect cell(column * (file.width() / columns), row * (file.height() / rows),
                         file.width() / columns, file.height() / rows);
        QCOMPARE(clip.cellRect(i), cell);
        const QRect r = clip.sourceRect(i);
        const QString where = QStringLiteral("cell %1: ").arg(i);
        QVERIFY2(r.width() >= 1 && r.height() >= 1, qPrintable(where + "at least a pixel"));
        QVERIFY2(QRect(QPoint(0, 0), pixels).contains(r), qPrintable(where + "within the pixels"));
        // Where the file's cell lies, give or take the pixel its ends are taken to.
        QVERIFY2(qAbs(r.x() - cell.x() * rx) < 1 && qAbs(r.y() - cell.y() * ry) < 1,
                 qPrintable(where + "in its place"));
        QVERIFY2(qAbs(r.width() - cell.width() * rx) <= 1 &&
                     qAbs(r.height() - cell.height() * ry) <= 1,
                 qPrintable(where + "of its size"));
        // Neighbours meet where their pixels allow it: no gap, no overlap.
        if (column > 0 && cell.width() * rx >= 1)
            QCOMPARE(r.x(), clip.sourceRect(i - 1).x() + clip.sourceRect(i - 1).width());
        const QString difference = firstDifference(clip.cell(i), source.copy(r));
        QVERIFY2(difference.isEmpty(), qPrintable(where + difference));
        QVERIFY2(sharesPixelsWith(clip.cell(i), source), "a cell reads its source in place");
    }
}

namespace {
// A picture of rows x columns blocks, each a colour of its own; in grey when
// `grey`, which encodes a huge picture quickly and cheaply.
QImage colourBlocks(QSize size, int rows, int columns, bool grey)
{
    QImage picture(size, grey ? QImage::Format_Grayscale8 : QImage::Format_RGB32);
    QPainter painter(&picture);
    for (int i = 0; i < rows * columns; ++i) {
        const int r = i / columns, c = i % columns;
        const QRect block(c * size.width() / columns, r * size.height() / rows,
                          (c + 1) * size.width() / columns - c * size.width() / columns,
                          (r + 1) * size.height() / rows - r * size.height() / rows);
        painter.fillRect(block, grey ? QColor(20 + 20 * i, 20 + 20 * i, 20 + 20 * i)
                                     : TestPictures::cellColour(i));
    }
    return picture;
}

QColor blockColour(int i, bool grey)
{
    return grey ? QColor(20 + 20 * i, 20 + 20 * i, 20 + 20 * i) : TestPictures::cellColour(i);
}

// A JPEG block averages what it straddles.
constexpr int kJpegTolerance = 24;

// Whether a cell shows one block's colour, looked at away from its edges.
QString showsColour(const QImage& cell, QColor colour)
{
    if (cell.isNull()) return QStringLiteral("no pixels");
    for (int k = 1; k <= 3; ++k) {
        const QPoint at(cell.width() * k / 4, cell.height() * k / 4);
        const QColor seen = cell.pixelColor(at);
        if (!TestPictures::near(seen, colour, kJpegTolerance))
            return QStringLiteral("%1 at (%2, %3) where %4 belongs")
                .arg(seen.name())
                .arg(at.x())
                .arg(at.y())
                .arg(colour.name());
    }
    return QString();
}
} // namespace

void TestPlatform::hugeJpegLoadsAtAReducedScale_data()
{
    QTest::addColumn<QSize>("size"); // upright
    QTest::addColumn<bool>("grey");
    QTest::addColumn<bool>("turnedByCamera");
    QTest::addColumn<double>("ratio"); // device pixels per pixel
    QTest::addColumn<QSize>("pixels");
    // On the tests' screen of 1024 x 768 the grid at its widest zoom is 1004
    // pixels wide, and the board shows it up to four times over: 4016 pixels,
    // which 1/4 of the panorama still holds.
    QTest::newRow("panorama wider than 20,000 pixels")
        << QSize(24000, 1504) << true << false << 1.0 << QSize(6000, 376);
    QTest::newRow("more than 80 megapixels")
        << QSize(10240, 8192) << true << false << 1.0 << QSize(5120, 4096);
    // Twice the device pixels, 8032 of them: only the whole picture holds
    // them, but a JPEG is held to 32 Mi pixels, so that its turned copy fits
    // beside it: half of it.
    QTest::newRow("more than 80 megapixels, high DPI")
        << QSize(10240, 8192) << true << false << 2.0 << QSize(5120, 4096);
    // Stored 3008 x 4000 and turned upright; a half would hold 2000 of the
    // 4016 pixels: the whole it is.
    QTest::newRow("phone photo turned by the camera")
        << QSize(4000, 3008) << false << true << 1.0 << QSize(4000, 3008);
}

void TestPlatform::hugeJpegLoadsAtAReducedScale()
{
    QFETCH(QSize, size);
    QFETCH(bool, grey);
    QFETCH(bool, turnedByCamera);
    QFETCH(double, ratio);
    QFETCH(QSize, pixels);
    constexpr int kRows = 3, kColumns = 4;

    GameFixture g;
    // The density of the screen the window stands on, which the game draws
    // its pieces at.
    g.services.windowScreen = ScreenMetrics{g.services.screen, ratio};
    g.c().scratchSurface.setDevicePixelRatio(ratio);
    QImage stored = colourBlocks(size, kRows, kColumns, grey);
    if (turnedByCamera) stored = stored.transformed(QTransform().rotate(-90));
    const QString path = g.dir.filePath(QStringLiteral("huge.jpg"));
    {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QImageWriter writer(&file, "jpeg");
        writer.setQuality(80);
        // Orientation 6: turn a quarter clockwise to stand upright.
        if (turnedByCamera) writer.setTransformation(QImageIOHandler::TransformationRotate90);
        QVERIFY(writer.write(stored));
    }
    stored = QImage();

    g.setArrangement(1);
    g.pick(path);
    QVERIFY(g.services.messages.empty());
    QCOMPARE(g.s().phase, Phase::PictureLoaded);
    // The board knows the file's size; only the pixels are fewer.
    QCOMPARE(g.s().picture.fileSize(), size);
    QCOMPARE(g.s().picture.pixels().size(), pixels);
    QCOMPARE(g.s().pictureNaturalWidth, Twips::fromPixels(size.width()));
    QCOMPARE(g.s().pictureNaturalHeight, Twips::fromPixels(size.height()));
    const Geometry::Fit fit =
        Geometry::fitReference({Twips::fromPixels(size.width()), Twips::fromPixels(size.height())},
                               {g.s().referenceMaxWidth, g.s().referenceMaxHeight});
    QCOMPARE(g.c().referencePicture->width(), fit.width);
    QCOMPARE(g.c().referencePicture->height(), fit.height);

    g.c().rowsBox->setText(QString::number(kRows));
    g.c().columnsBox->setText(QString::number(kColumns));
    g.click(g.c().pickGridButton);
    const PictureClip& upright = g.c().uprightCells;
    for (int i = 0; i < kRows * kColumns; ++i) {
        QCOMPARE(upright.cellRect(i), QRect((i % kColumns) * (size.width() / kColumns),
                                            (i / kColumns) * (size.height() / kRows),
                                            size.width() / kColumns, size.height() / kRows));
        const QString seen = showsColour(upright.cell(i), blockColour(i, grey));
        QVERIFY2(seen.isEmpty(), qPrintable(QStringLiteral("cell %1: ").arg(i) + seen));
    }

    // The turned copy holds the turned pixels and is measured by the file.
    g.click(g.c().makePuzzleButton);
    QCOMPARE(g.s().phase, Phase::Playing);
    const PictureClip& turned = g.c().turnedCells;
    QCOMPARE(turned.picture().fileSize(), size.transposed());
    QCOMPARE(turned.picture().pixels().size(), pixels.transposed());
    for (int i = 0; i < kRows * kColumns; ++i) {
        const QString seen =
            showsColour(turned.cell(turnedCellIndex(i, kRows, kColumns)), blockColour(i, grey));
        QVERIFY2(seen.isEmpty(), qPrintable(QStringLiteral("turned cell %1: ").arg(i) + seen));
    }

    // No view of the whole picture is larger than the pixels held: the grid
    // at its widest zoom, the reference picture at its largest.
    double widest = 0, highest = 0;
    for (int step = 0; step < 40; ++step) {
        g.type('+');
        widest = qMax(widest, g.s().cellWidth * kColumns);
        highest = qMax(highest, g.s().cellHeight * kRows);
    }
    g.type('0');
    for (int step = 0; step < 40; ++step) {
        g.type('-');
        widest = qMax(widest, g.c().referencePicture->width());
        highest = qMax(highest, g.c().referencePicture->height());
    }
    g.type('0');
    QVERIFY(g.services.beeps > 0);
    const QSize view = Geometry::largestPictureView(size, g.services.screen, 15, ratio);
    QVERIFY(Twips::toPixels(widest) * ratio <= view.width() + 1e-9);
    QVERIFY(Twips::toPixels(highest) * ratio <= view.height() + 1e-9);
    // Unless the next finer scale would be more than a JPEG is held to.
    const bool held = 4 * qint64(pixels.width()) * pixels.height() > PictureFile::kMaxJpegPixels;
    QVERIFY(held || (view.width() <= pixels.width() && view.height() <= pixels.height()));

    // Saved and resumed, the board comes back from the same file the same way.
    g.drag(0, g.home(0));
    QVERIFY(g.s().piecePlaced[0]);
    g.trigger("mSalva");
    g.click(g.c().clearButton);
    g.pick(path + QStringLiteral(".tsl"));
    QCOMPARE(g.s().phase, Phase::Playing);
    QCOMPARE(g.s().picture.fileSize(), size);
    QCOMPARE(g.s().picture.pixels().size(), pixels);
    QCOMPARE(g.s().pictureNaturalWidth, Twips::fromPixels(size.width()));
    for (int i = 1; i < kRows * kColumns; ++i)
        g.drag(i, g.home(i));
    QCOMPARE(g.s().phase, Phase::Complete);
}

void TestPlatform::decodeScaleFollowsTheWindowsScreen_data()
{
    // The screen the game started on, and the one its window has been moved
    // to before the picture is picked, in twips at 15 a pixel.
    QTest::addColumn<QSizeF>("primary");
    QTest::addColumn<QSizeF>("moved");
    QTest::addColumn<double>("ratio"); // of the screen moved to
    const QSizeF small(15360, 11520), fullHd(28800, 16200);
    QTest::newRow("to a larger screen") << small << fullHd << 1.0;
    QTest::newRow("to a larger screen at twice the density") << small << fullHd << 2.0;
    QTest::newRow("to the same size at twice the density") << small << small << 2.0;
    QTest::newRow("to a smaller screen") << fullHd << small << 1.0;
}

void TestPlatform::decodeScaleFollowsTheWindowsScreen()
{
    QFETCH(QSizeF, primary);
    QFETCH(QSizeF, moved);
    QFETCH(double, ratio);
    // A panorama: wide enough for every screen here to need a scale of its own
    // to show it four times magnified, small enough to make quickly.
    const QSize size(20000, 1500);
    const int scale = Geometry::pictureDecodeScale(size, moved, 15, ratio);
    // Each case tells the two screens apart.
    QVERIFY(scale != Geometry::pictureDecodeScale(size, primary, 15, 1.0));

    GameFixture g;
    g.services.screen = primary;
    g.services.windowScreen = ScreenMetrics{moved, ratio};
    const QString path = g.dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(colourBlocks(size, 3, 4, false).save(path, "jpeg", 80));
    g.pick(path);
    QCOMPARE(g.s().phase, Phase::PictureLoaded);
    QCOMPARE(g.s().picture.fileSize(), size);
    QCOMPARE(g.s().picture.pixels().size(), QSize(size.width() / scale, size.height() / scale));
}

void TestPlatform::firstLookIsPaintedBeforeTheWholeDecode_data()
{
    // Whether the whole picture comes while the player lays the grid, or is
    // still being decoded when "3 - Make Puzzle" is clicked.
    QTest::addColumn<bool>("wholeBeforeTheCut");
    QTest::newRow("whole picture in before the cut") << true;
    QTest::newRow("the cut waits for it") << false;
}

void TestPlatform::firstLookIsPaintedBeforeTheWholeDecode()
{
    QFETCH(bool, wholeBeforeTheCut);
    constexpr int kRows = 3, kColumns = 4;
    // Eight times the tests' reference area, 502 x 376 pixels, and decoded
    // whole for the board magnified four times: its first look is 1/8.
    const QSize size(4096, 3072);
    const QSize firstLook(512, 384);
    GameFixture g;
    const QString path = g.dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(colourBlocks(size, kRows, kColumns, false).save(path, "jpeg", 80));

    PictureFile::delayWholeDecodesForTesting(true);
    struct Undelay {
        ~Undelay() { PictureFile::delayWholeDecodesForTesting(false); }
    } undelay;
    g.pick(path);
    QVERIFY(g.services.messages.empty());
    QCOMPARE(g.s().phase, Phase::PictureLoaded);
    // The first look alone so far, standing for the whole file.
    QVERIFY(!g.s().picture.isWhole());
    QCOMPARE(g.s().picture.shownPixels().size(), firstLook);
    QCOMPARE(g.s().picture.fileSize(), size);
    QCOMPARE(g.s().pictureNaturalWidth, Twips::fromPixels(size.width()));
    auto showsBlocks = [&g](const char* when) {
        ImageView* view = g.c().referencePicture;
        const QImage shown = view->grab().toImage();
        for (int i = 0; i < kRows * kColumns; ++i) {
            const QPoint at((2 * (i % kColumns) + 1) * shown.width() / (2 * kColumns),
                            (2 * (i / kColumns) + 1) * shown.height() / (2 * kRows));
            const QColor seen = shown.pixelColor(at);
            if (!TestPictures::near(seen, blockColour(i, false), kJpegTolerance))
                return QStringLiteral("%1: block %2 shows %3").arg(when).arg(i).arg(seen.name());
        }
        return QString();
    };
    const QString firstSeen = showsBlocks("first look");
    QVERIFY2(firstSeen.isEmpty(), qPrintable(firstSeen));

    // The grid needs only the file's size: laid meanwhile.
    g.c().rowsBox->setText(QString::number(kRows));
    g.c().columnsBox->setText(QString::number(kColumns));
    g.click(g.c().pickGridButton);
    QCOMPARE(g.s().phase, Phase::GridDrawn);
    QVERIFY(!g.s().picture.isWhole());

    if (wholeBeforeTheCut) {
        PictureFile::delayWholeDecodesForTesting(false);
        QTRY_VERIFY(g.s().picture.isWhole());
        QCOMPARE(g.s().picture.shownPixels().size(), size);
        // The view is drawn anew from the whole picture; the first look stays
        // as the reduced copy it is drawn from at this size.
        const QString wholeSeen = showsBlocks("whole");
        QVERIFY2(wholeSeen.isEmpty(), qPrintable(wholeSeen));
        const QImage reduced = g.s().picture.pixelsFor(QSize(502, 376));
        QCOMPARE(reduced.size(), firstLook);
    }
    g.click(g.c().makePuzzleButton);
    QCOMPARE(g.s().phase, Phase::Playing);
    QVERIFY(g.s().picture.isWhole());
    // Cut from the whole pixels, never from the first look.
    const PictureClip& clip = g.c().uprightCells;
    QCOMPARE(clip.picture().pixels().size(), size);
    for (int i = 0; i < kRows * kColumns; ++i) {
        QCOMPARE(clip.sourceRect(i).size(), QSize(size.width() / kColumns, size.height() / kRows));
        const QString seen = showsColour(clip.cell(i), blockColour(i, false));
        QVERIFY2(seen.isEmpty(), qPrintable(QStringLiteral("cell %1: ").arg(i) + seen));
    }
}

void TestPlatform::bigQuarterTurnMovesEveryPixel_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    // Past a megapixel the turn is shared between two threads; sizes that are
    // not multiples of four leave edges outside the 4 x 4 squares.
    QTest::newRow("1280 x 1024") << 1280 << 1024;
    QTest::newRow("1027 x 1031") << 1027 << 1031;
    QTest::newRow("3001 x 353") << 3001 << 353;
}

void TestPlatform::bigQuarterTurnMovesEveryPixel()
{
    QFETCH(int, width);
    QFETCH(int, height);
    const QImage source = numberedPicture(width, height);
    QImage surface = source;
    int w = width, h = height;
    Rotation::rotateBitmap(surface, w, h, 2);
    QCOMPARE(QSize(w, h), QSize(height, width));
    QCOMPARE(surface.size(), QSize(height, width));
    // Source pixel (x, y) lands at (H - 1 - y, x).
    for (int y = 0; y < height; ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        for (int x = 0; x < width; ++x)
            if (surface.pixel(height - 1 - y, x) != in[x])
                QFAIL(qPrintable(
                    QStringLiteral("source pixel (%1, %2) is not where it belongs").arg(x).arg(y)));
    }
    QVERIFY(firstDifference(source, numberedPicture(width, height)).isEmpty());
}

void TestPlatform::mirroredPaintingFlipsThePicture_data()
{
    QTest::addColumn<bool>("leftRight");
    QTest::addColumn<bool>("topBottom");
    QTest::newRow("left-right") << true << false;
    QTest::newRow("top-bottom") << false << true;
    QTest::newRow("both") << true << true;
}

void TestPlatform::mirroredPaintingFlipsThePicture()
{
    QFETCH(bool, leftRight);
    QFETCH(bool, topBottom);
    // Four solid quarters, painted larger than the surface as the pieces are.
    const QColor quarter[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    QImage picture(200, 100, QImage::Format_RGB32);
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x)
            picture.setPixelColor(x, y, quarter[(y >= 50 ? 2 : 0) + (x >= 100 ? 1 : 0)]);
    Surface surface;
    surface.setSize(600, 300); // 40 x 20 pixels at 15 twips per pixel
    surface.clear();
    const double w = 600, h = 300;
    surface.paint(picture, leftRight ? w : 0, topBottom ? h : 0, leftRight ? -w : w,
                  topBottom ? -h : h);
    const QImage& out = surface.image();
    QCOMPARE(out.size(), QSize(40, 20));
    for (int q = 0; q < 4; ++q) {
        const int x = (q % 2) ? 30 : 10, y = (q / 2) ? 15 : 5;
        const int from = ((q / 2) ^ int(topBottom)) * 2 + ((q % 2) ^ int(leftRight));
        QCOMPARE(out.pixelColor(x, y), quarter[from]);
    }
}

void TestPlatform::bitmapsReadBackExactly_data()
{
    QTest::addColumn<int>("width");
    QTest::addColumn<int>("height");
    QTest::addColumn<int>("format");
    QTest::addColumn<bool>("background");
    // Widths 1 to 5 give every padding of a 24-bit row.
    for (int w = 1; w <= 5; ++w)
        QTest::addRow("%d x 3", w) << w << 3 << int(QImage::Format_RGB32) << false;
    QTest::newRow("with alpha, written opaque") << 9 << 4 << int(QImage::Format_ARGB32) << false;
    QTest::newRow("indexed") << 7 << 5 << int(QImage::Format_Indexed8) << false;
    QTest::newRow("1031 x 701 in the background")
        << 1031 << 701 << int(QImage::Format_RGB32) << true;
}

void TestPlatform::bitmapsReadBackExactly()
{
    QFETCH(int, width);
    QFETCH(int, height);
    QFETCH(int, format);
    QFETCH(bool, background);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("p.bmp"));
    const QImage picture = numberedPicture(width, height, QImage::Format(format));
    QString error;
    if (background) {
        QVERIFY(PictureFile::saveBmpInBackground(picture, path, &error));
        PictureFile::waitForBackgroundSaves();
    } else {
        QVERIFY(PictureFile::saveBmp(picture, path, &error));
    }
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray header = file.read(54);
    QCOMPARE(header.left(2), QByteArray("BM"));
    if (QImage::Format(format) != QImage::Format_Indexed8) {
        QCOMPARE(int(uchar(header[28])), 24); // bits per pixel
        const qint64 rowBytes = (width * 3 + 3) / 4 * 4;
        QCOMPARE(file.size(), 54 + rowBytes * height);
    }
    const QImage back(path);
    const QString difference = firstDifference(back.convertToFormat(QImage::Format_RGB32),
                                               picture.convertToFormat(QImage::Format_RGB32));
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestPlatform::backgroundWritesRunInOrder()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("twice.bmp"));
    QImage first(1200, 900, QImage::Format_RGB32);
    first.fill(Qt::red);
    QImage second(300, 200, QImage::Format_RGB32);
    second.fill(Qt::blue);
    QVERIFY(PictureFile::saveBmpInBackground(first, path));
    QVERIFY(PictureFile::saveBmpInBackground(second, path));
    // The pictures given away may go at once: the writer holds its own.
    first = QImage();
    second = QImage();
    PictureFile::waitForBackgroundSaves();
    const QImage back(path);
    QCOMPARE(back.size(), QSize(300, 200));
    QCOMPARE(back.pixel(150, 100), qRgb(0, 0, 255));
}

void TestPlatform::unwritableFolderIsReportedAtOnce()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("missing/folder/p.bmp"));
    const QImage picture = numberedPicture(8, 8);
    QString error;
    QVERIFY(!PictureFile::saveBmpInBackground(picture, path, &error));
    QVERIFY(!error.isEmpty());
    error.clear();
    QVERIFY(!PictureFile::saveBmp(picture, path, &error));
    QVERIFY(!error.isEmpty());
    PictureFile::waitForBackgroundSaves();
    QVERIFY(!QFile::exists(path));
}

void TestPlatform::bigCutWritesBothBitmapsForEachCut()
{
    GameFixture g;
    g.setArrangement(2);
    // Photo-sized pictures are written while the pieces are dealt; each new
    // cut waits for the files of the one before, and both files end up
    // holding the last picture cut and its quarter turn.
    for (int round = 0; round < 2; ++round) {
        const QImage picture =
            round == 0 ? numberedPicture(1300, 900) : TestPictures::blocks(3, 4, 330, 310);
        const QString path = g.dir.filePath(QStringLiteral("big%1.bmp").arg(round));
        QVERIFY(picture.save(path));
        if (round > 0) g.click(g.c().clearButton);
        g.pick(path);
        g.c().rowsBox->setText(QStringLiteral("3"));
        g.c().columnsBox->setText(QStringLiteral("4"));
        g.click(g.c().pickGridButton);
        g.click(g.c().makePuzzleButton);
        QCOMPARE(g.s().phase, Phase::Playing);
        QVERIFY(g.services.messages.empty());
        PictureFile::waitForBackgroundSaves();

        const QImage upright(Pieces::tempBitmapPath());
        const QImage turned(Pieces::tempTurnedBitmapPath());
        QVERIFY(firstDifference(upright.convertToFormat(QImage::Format_RGB32),
                                picture.convertToFormat(QImage::Format_RGB32))
                    .isEmpty());
        QImage expectedTurn = picture.convertToFormat(QImage::Format_RGB32);
        int w = expectedTurn.width(), h = expectedTurn.height();
        Rotation::rotateBitmap(expectedTurn, w, h, 2);
        const QString difference =
            firstDifference(turned.convertToFormat(QImage::Format_RGB32), expectedTurn);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
        // The splitter of the turned cells holds the same turned copy.
        QVERIFY(firstDifference(g.c().turnedCells.picture().pixels(), expectedTurn).isEmpty());
    }
}

namespace {
// Where the words lie on the start picture: the rows and columns holding
// anything but the card's colour inside its inner frame, as bands of rows
// one above the other.
struct Band {
    int top = -1, bottom = -1, left = INT_MAX, right = -1;
    int height() const { return bottom - top + 1; }
};

std::vector<Band> inkBands(const QImage& card)
{
    const QColor paper(0xff, 0xf6, 0xc4);
    std::vector<Band> bands;
    bool inBand = false;
    // Inside the dashed inner frame, which is drawn 14 pixels in.
    for (int y = 17; y < card.height() - 17; ++y) {
        bool ink = false;
        for (int x = 17; x < card.width() - 17; ++x) {
            if (TestPictures::near(card.pixelColor(x, y), paper, 40)) continue;
            if (!inBand) bands.push_back(Band{y, y});
            Band& band = bands.back();
            band.bottom = y;
            band.left = std::min(band.left, x);
            band.right = std::max(band.right, x);
            ink = inBand = true;
        }
        if (!ink) inBand = false;
    }
    return bands;
}
} // namespace

void TestPlatform::startPictureShowsItsWords_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QStringList>("menuPath");
    QTest::addColumn<int>("captionLines");
    QTest::newRow("English") << "1 - Pick an &Image" << QStringList{"File", "1 - Pick an &Image"}
                             << 2;
    QTest::newRow("a long caption")
        << "1 - Ein &Bild aus einer Datei auf der Festplatte wählen"
        << QStringList{"Datei", "1 - Ein &Bild aus einer Datei auf der Festplatte wählen"} << 3;
    QTest::newRow("one long word") << "&Bildauswahlmöglichkeitenfenster"
                                   << QStringList{"Datei", "&Bildauswahlmöglichkeitenfenster"} << 1;
}

void TestPlatform::startPictureShowsItsWords()
{
    QFETCH(QString, command);
    QFETCH(QStringList, menuPath);
    QFETCH(int, captionLines);
    const QImage card = StartPicture::paint(command, menuPath);
    QCOMPARE(card.size(), QSize(StartPicture::kWidth, StartPicture::kHeight));
    // The card and its frame.
    QVERIFY(TestPictures::near(card.pixelColor(18, 120), QColor(0xff, 0xf6, 0xc4), 1));
    QVERIFY(TestPictures::near(card.pixelColor(6, 126), QColor(0xe3, 0xcf, 0x7a), 1));

    // The caption's lines, then the path below them, each in the middle of
    // the card, and nothing reaching the frame: however long the words, they
    // are made small enough to fit.
    const std::vector<Band> bands = inkBands(card);
    QCOMPARE(int(bands.size()), captionLines + 1);
    const Band& path = bands.back();
    QVERIFY2(path.top > 200, qPrintable(QString::number(path.top)));
    QVERIFY(path.height() <= 16);
    for (const Band& band : bands) {
        QVERIFY2(band.left > 20 && band.right < card.width() - 21,
                 qPrintable(QStringLiteral("%1 to %2").arg(band.left).arg(band.right)));
        QVERIFY2(qAbs(band.left - (card.width() - 1 - band.right)) <= 3,
                 qPrintable(QStringLiteral("%1 to %2").arg(band.left).arg(band.right)));
    }
    // Large letters, in the caption's blue.
    const Band& first = bands.front();
    QVERIFY2(first.height() >= 14, qPrintable(QString::number(first.height())));
    bool blue = false;
    for (int x = first.left; x <= first.right && !blue; ++x)
        blue = TestPictures::near(card.pixelColor(x, (first.top + first.bottom) / 2),
                                  QColor(0x1f, 0x4f, 0xbf), 30);
    QVERIFY(blue);
    // Other words, another picture; the access key's mark is not drawn.
    QVERIFY(card != StartPicture::paint(command + " x", menuPath));
    QCOMPARE(card, StartPicture::paint(QString(command).remove('&'), menuPath));
}

QTEST_MAIN(TestPlatform)
#include "test_platform.moc"
