// Awkward pictures, picked as a player would: each ends either in the message
// "Immage not accepted" with the board as it was, or in a board that plays to
// the end (grid, cut, every piece dragged home). Most files are made here, byte
// by byte where Qt cannot write them; the CMYK JPEG comes from the seeds of the
// picture fuzzer (fuzz/corpus/make-picture-seeds.sh).
#include "GameFixture.h"
#include "TestFiles.h"

#include "platform/JpegDecoder.h"
#include "platform/PictureFile.h"
#include "platform/Twips.h"

#include <QAction>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QImageWriter>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>
#include <algorithm>
#include <cstdlib>

namespace {

enum class Outcome { Refused, Playable, Either };

QByteArray encoded(const QImage& picture, const char* format, int quality = -1,
                   bool progressive = false)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, format);
    if (quality >= 0) writer.setQuality(quality);
    writer.setProgressiveScanWrite(progressive);
    writer.write(picture);
    return bytes;
}

QImage blocks(int width, int height)
{
    // Four quadrants at least one pixel each where the picture allows it.
    QImage picture(width, height, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            picture.setPixelColor(
                x, y,
                TestPictures::cellColour((y * 2 >= height ? 2 : 0) + (x * 2 >= width ? 1 : 0)));
    return picture;
}

void putLe16(QByteArray& b, qsizetype at, quint16 v)
{
    qToLittleEndian(v, b.data() + at);
}
void putLe32(QByteArray& b, qsizetype at, quint32 v)
{
    qToLittleEndian(v, b.data() + at);
}
void appendLe16(QByteArray& b, quint16 v)
{
    b.append(char(v & 0xff)).append(char(v >> 8));
}

// A Windows bitmap of `bits` per pixel (8 with a grey palette, or 32), as the
// headers say, with `pixels` as its data.
QByteArray bmp(int width, int height, int bits, const QByteArray& pixels, bool bitfields = false)
{
    const int paletteBytes = bits == 8 ? 256 * 4 : 0;
    const int masks = bitfields ? 12 : 0;
    const int offset = 14 + 40 + masks + paletteBytes;
    QByteArray b(offset, '\0');
    b[0] = 'B';
    b[1] = 'M';
    putLe32(b, 2, quint32(offset + pixels.size()));
    putLe32(b, 10, quint32(offset));
    putLe32(b, 14, 40);
    putLe32(b, 18, quint32(width));
    putLe32(b, 22, quint32(height));
    putLe16(b, 26, 1);
    putLe16(b, 28, quint16(bits));
    putLe32(b, 30, bitfields ? 3 : 0);
    putLe32(b, 34, quint32(pixels.size()));
    if (bitfields) {
        putLe32(b, 54, 0x00ff0000);
        putLe32(b, 58, 0x0000ff00);
        putLe32(b, 62, 0x000000ff);
    }
    if (bits == 8) {
        putLe32(b, 46, 256);
        for (int i = 0; i < 256; ++i)
            putLe32(b, 14 + 40 + masks + 4 * i, quint32(i * 0x010101));
    }
    return b + pixels;
}

QByteArray bmpPixels(int width, int height, int bits)
{
    const int row = ((width * bits / 8) + 3) & ~3;
    QByteArray pixels(row * height, '\0');
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width * bits / 8; ++x)
            pixels[y * row + x] = char((x * 37 + y * 91) & 0xff);
    return pixels;
}

// GIF: a tiny encoder that writes every pixel as a literal code and clears
// the table before it would need wider codes, which every decoder accepts.
QByteArray lzw(const QByteArray& indices, int minCodeSize)
{
    const int clear = 1 << minCodeSize, end = clear + 1, width = minCodeSize + 1;
    const int literalsPerClear = clear - 2;
    QByteArray out;
    quint32 acc = 0;
    int bits = 0;
    auto put = [&](int code) {
        acc |= quint32(code) << bits;
        bits += width;
        while (bits >= 8) {
            out.append(char(acc & 0xff));
            acc >>= 8;
            bits -= 8;
        }
    };
    for (qsizetype i = 0; i < indices.size(); ++i) {
        if (i % literalsPerClear == 0) put(clear);
        put(uchar(indices[i]));
    }
    put(end);
    if (bits > 0) out.append(char(acc & 0xff));
    QByteArray blocks;
    for (qsizetype i = 0; i < out.size(); i += 255) {
        const QByteArray chunk = out.mid(i, 255);
        blocks.append(char(chunk.size())).append(chunk);
    }
    return blocks.append('\0');
}

struct GifFrame {
    int left, top, width, height;
    bool interlaced;
};

// Four colours; each frame shows the four quadrants of its own rectangle.
QByteArray gif(int screenWidth, int screenHeight, const QList<GifFrame>& frames, bool looping)
{
    QByteArray b("GIF89a");
    appendLe16(b, quint16(screenWidth));
    appendLe16(b, quint16(screenHeight));
    b.append(char(0x81)).append('\0').append('\0'); // global table of 4 colours
    for (int i = 0; i < 4; ++i) {
        const QColor c = TestPictures::cellColour(i);
        b.append(char(c.red())).append(char(c.green())).append(char(c.blue()));
    }
    if (looping) b.append("\x21\xff\x0bNETSCAPE2.0\x03\x01\x00\x00\x00", 19);
    for (const GifFrame& f : frames) {
        b.append("\x21\xf9\x04\x04\x0a\x00\x00\x00", 8); // 100 ms, kept
        b.append(',');
        appendLe16(b, quint16(f.left));
        appendLe16(b, quint16(f.top));
        appendLe16(b, quint16(f.width));
        appendLe16(b, quint16(f.height));
        b.append(char(f.interlaced ? 0x40 : 0));
        QList<int> rows;
        if (qint64(f.width) * f.height > (1 << 20)) {
            // Too large to fill: only the frame's header matters.
        } else if (f.interlaced) {
            for (int start : {0, 4, 2, 1})
                for (int y = start; y < f.height; y += start == 0 ? 8 : start == 4 ? 8 : start * 2)
                    rows << y;
        } else {
            for (int y = 0; y < f.height; ++y)
                rows << y;
        }
        QByteArray indices;
        for (int y : rows)
            for (int x = 0; x < f.width; ++x)
                indices.append(char((y * 2 >= f.height ? 2 : 0) + (x * 2 >= f.width ? 1 : 0)));
        b.append(char(2)); // minimum code size
        b.append(lzw(indices, 2));
    }
    return b.append(';');
}

// A JPEG with the EXIF orientation `code` in an APP1 block after its start.
QByteArray withExifOrientation(const QByteArray& jpeg, int code)
{
    QByteArray tiff("II*\0", 4);
    tiff.append("\x08\x00\x00\x00", 4);                 // first directory at 8
    tiff.append("\x01\x00", 2);                         // one entry
    tiff.append("\x12\x01\x03\x00\x01\x00\x00\x00", 8); // orientation, SHORT, 1
    appendLe16(tiff, quint16(code));
    tiff.append("\x00\x00\x00\x00\x00\x00", 6); // padding, no next directory
    const QByteArray body = QByteArray("Exif\0\0", 6) + tiff;
    QByteArray app1("\xff\xe1", 2);
    app1.append(char((body.size() + 2) >> 8)).append(char((body.size() + 2) & 0xff));
    return jpeg.left(2) + app1 + body + jpeg.mid(2);
}

// The JPEG with its frame header (baseline or progressive) claiming another
// size (or process).
QByteArray jpegFrame(QByteArray jpeg, int width, int height, char marker = '\xc0')
{
    qsizetype sof = jpeg.indexOf(QByteArray("\xff\xc0", 2));
    if (sof < 0) sof = jpeg.indexOf(QByteArray("\xff\xc2", 2));
    if (sof < 0) return {};
    jpeg[sof + 1] = marker;
    jpeg[sof + 5] = char(height >> 8);
    jpeg[sof + 6] = char(height & 0xff);
    jpeg[sof + 7] = char(width >> 8);
    jpeg[sof + 8] = char(width & 0xff);
    return jpeg;
}

quint32 crc32(const QByteArray& data)
{
    quint32 crc = 0xffffffffu;
    for (char ch : data) {
        crc ^= uchar(ch);
        for (int k = 0; k < 8; ++k)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The PNG with its header chunk claiming another size, checksum mended.
QByteArray pngSize(QByteArray png, quint32 width, quint32 height)
{
    const qsizetype ihdr = png.indexOf("IHDR");
    if (ihdr < 0) return {};
    qToBigEndian(width, png.data() + ihdr + 4);
    qToBigEndian(height, png.data() + ihdr + 8);
    qToBigEndian(crc32(png.mid(ihdr, 4 + 13)), png.data() + ihdr + 4 + 13);
    return png;
}

QByteArray seedFile(const char* name)
{
    QFile f(QStringLiteral(TESSOLINA_PICTURE_SEEDS "/") + QString::fromLatin1(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

const QSize kSmallestGrid(2, 2);

} // namespace

Q_DECLARE_METATYPE(Outcome)

class TestAwkwardPictures : public QObject {
    Q_OBJECT
  private slots:
    void awkwardPictureEndsInMessageOrPlayableBoard_data();
    void awkwardPictureEndsInMessageOrPlayableBoard();
    void largestPictureIsBoundedBeforeDecoding_data();
    void largestPictureIsBoundedBeforeDecoding();
    void refusedFromTheHeaderNotAfterDecoding_data();
    void refusedFromTheHeaderNotAfterDecoding();
    void deepPicturesHaveTheSamePixelBound_data();
    void deepPicturesHaveTheSamePixelBound();
    void jpegBufferFromTheHeaders_data();
    void jpegBufferFromTheHeaders();
    void everyKindOfJpegDecodesAtAReducedScale_data();
    void everyKindOfJpegDecodesAtAReducedScale();
    void progressiveJpegLeavesRoomForItsCoefficients_data();
    void progressiveJpegLeavesRoomForItsCoefficients();
    void turnedAndCmykPhotosKeepTheirLook_data();
    void turnedAndCmykPhotosKeepTheirLook();
    void jpegDecoderGivesQtsPixels_data();
    void jpegDecoderGivesQtsPixels();
    void jpegTheDecoderRefusesGoesToQtsReader();
    void everySeedJpegLoadsAsQtReadsIt_data();
    void everySeedJpegLoadsAsQtReadsIt();
};

void TestAwkwardPictures::awkwardPictureEndsInMessageOrPlayableBoard_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<Outcome>("outcome");
    QTest::addColumn<QSize>("size"); // pixels as the game takes them, when playable
    QTest::addColumn<QSize>("grid"); // columns x rows it is cut into

    const QImage quadrants = blocks(40, 30);
    const QByteArray png = encoded(quadrants, "PNG");
    const QByteArray jpeg = encoded(quadrants, "JPEG", 90);
    const QByteArray bmp24 = encoded(quadrants, "BMP");
    const QByteArray gifPlain = gif(40, 30, {{0, 0, 40, 30, false}}, false);

    QTest::newRow("zero bytes, .jpg")
        << "empty.jpg" << QByteArray() << Outcome::Refused << QSize() << kSmallestGrid;
    QTest::newRow("zero bytes, .bmp")
        << "empty.bmp" << QByteArray() << Outcome::Refused << QSize() << kSmallestGrid;
    QTest::newRow("text named .gif") << "text.gif" << QByteArray("GIF? no, a shopping list\r\n")
                                     << Outcome::Refused << QSize() << kSmallestGrid;
    QTest::newRow("only a JPEG's start marker")
        << "start.jpg" << jpeg.left(2) << Outcome::Refused << QSize() << kSmallestGrid;
    QTest::newRow("truncated JPEG, half") << "half.jpg" << jpeg.left(jpeg.size() / 2)
                                          << Outcome::Either << QSize(40, 30) << kSmallestGrid;
    QTest::newRow("truncated JPEG, headers only")
        << "headers.jpg" << jpeg.left(jpeg.indexOf(QByteArray("\xff\xda", 2)) + 4)
        << Outcome::Either << QSize(40, 30) << kSmallestGrid;
    QTest::newRow("truncated PNG") << "half.png" << png.left(png.size() / 2) << Outcome::Either
                                   << QSize(40, 30) << kSmallestGrid;
    QTest::newRow("truncated BMP") << "half.bmp" << bmp24.left(bmp24.size() / 2) << Outcome::Either
                                   << QSize(40, 30) << kSmallestGrid;
    QTest::newRow("truncated GIF") << "half.gif" << gifPlain.left(gifPlain.size() / 2)
                                   << Outcome::Either << QSize(40, 30) << kSmallestGrid;

    QTest::newRow("PNG named .jpg")
        << "lies.jpg" << png << Outcome::Playable << QSize(40, 30) << kSmallestGrid;
    QTest::newRow("JPEG named .bmp")
        << "lies.bmp" << jpeg << Outcome::Playable << QSize(40, 30) << kSmallestGrid;
    QTest::newRow("BMP named .gif")
        << "lies.gif" << bmp24 << Outcome::Playable << QSize(40, 30) << kSmallestGrid;
    QTest::newRow("GIF named .jpeg")
        << "lies.jpeg" << gifPlain << Outcome::Playable << QSize(40, 30) << kSmallestGrid;

    QTest::newRow("1 x 1 pixel") << "one.bmp" << encoded(blocks(1, 1), "BMP") << Outcome::Playable
                                 << QSize(1, 1) << kSmallestGrid;
    // Fewer pixels on a side than the grid has cells there: the grid says so.
    QTest::newRow("20 x 20 pixels, 30 x 30 pieces")
        << "twenty.png" << encoded(blocks(20, 20), "PNG") << Outcome::Playable << QSize(20, 20)
        << QSize(30, 30);
    // As many as cells: a pixel each.
    QTest::newRow("20 x 20 pixels, 20 x 20 pieces")
        << "twenty.bmp" << encoded(blocks(20, 20), "BMP") << Outcome::Playable << QSize(20, 20)
        << QSize(20, 20);
    QTest::newRow("2 x 1 pixels") << "two.png" << encoded(blocks(2, 1), "PNG") << Outcome::Playable
                                  << QSize(2, 1) << kSmallestGrid;
    QTest::newRow("1 x 2 pixels, GIF") << "one-two.gif" << gif(1, 2, {{0, 0, 1, 2, false}}, false)
                                       << Outcome::Playable << QSize(1, 2) << kSmallestGrid;
    QTest::newRow("3 x 3 pixels, JPEG") << "three.jpg" << encoded(blocks(3, 3), "JPEG", 90)
                                        << Outcome::Playable << QSize(3, 3) << kSmallestGrid;

    QTest::newRow("8-bit palette BMP") << "palette.bmp" << bmp(21, 13, 8, bmpPixels(21, 13, 8))
                                       << Outcome::Playable << QSize(21, 13) << kSmallestGrid;
    QTest::newRow("32-bit BMP") << "deep.bmp" << bmp(21, 13, 32, bmpPixels(21, 13, 32))
                                << Outcome::Playable << QSize(21, 13) << kSmallestGrid;
    QTest::newRow("32-bit BMP with bit fields")
        << "fields.bmp" << bmp(21, 13, 32, bmpPixels(21, 13, 32), true) << Outcome::Playable
        << QSize(21, 13) << kSmallestGrid;
    QTest::newRow("top-down BMP (negative height)")
        << "topdown.bmp" << bmp(21, -13, 8, bmpPixels(21, 13, 8)) << Outcome::Playable
        << QSize(21, 13) << kSmallestGrid;
    QTest::newRow("BMP whose pixels stop early")
        << "short.bmp" << bmp(21, 13, 8, bmpPixels(21, 3, 8)) << Outcome::Either << QSize(21, 13)
        << kSmallestGrid;

    QTest::newRow("interlaced GIF")
        << "interlaced.gif" << gif(37, 29, {{0, 0, 37, 29, true}}, false) << Outcome::Playable
        << QSize(37, 29) << kSmallestGrid;
    QTest::newRow("animated GIF")
        << "animated.gif"
        << gif(40, 30, {{0, 0, 40, 30, false}, {5, 5, 10, 10, true}, {30, 20, 10, 10, false}}, true)
        << Outcome::Playable << QSize(40, 30) << kSmallestGrid;
    QTest::newRow("GIF frame reaching past its screen")
        << "overflow.gif" << gif(20, 20, {{10, 10, 30, 30, false}}, false) << Outcome::Either
        << QSize(20, 20) << kSmallestGrid;

    // Turned up by the picture fuzzer: a screen 0 pixels wide, a frame of none
    // and no data. Qt makes a picture one pixel wide of it.
    QTest::newRow("GIF of a screen 0 pixels wide")
        << "narrow.gif"
        << QByteArray::fromHex("47494638396100000600f00000ff000000000021"
                               "f904000a00000021ff0b4e45545343415045342e"
                               "3003010000002c0100000000000000000000")
        << Outcome::Either << QSize(1, 6) << kSmallestGrid;
    QTest::newRow("progressive JPEG") << "progressive.jpg" << encoded(quadrants, "JPEG", 80, true)
                                      << Outcome::Playable << QSize(40, 30) << kSmallestGrid;
    QTest::newRow("grey JPEG") << "grey.jpg"
                               << encoded(quadrants.convertToFormat(QImage::Format_Grayscale8),
                                          "JPEG", 90)
                               << Outcome::Playable << QSize(40, 30) << kSmallestGrid;
    QTest::newRow("CMYK JPEG") << "cmyk.jpg" << seedFile("cmyk.jpg") << Outcome::Playable
                               << QSize(16, 12) << kSmallestGrid;
    // Orientation 6: the camera was turned a quarter; the game shows it upright.
    QTest::newRow("JPEG with EXIF orientation 6")
        << "turned.jpg" << withExifOrientation(jpeg, 6) << Outcome::Playable << QSize(30, 40)
        << kSmallestGrid;
    QTest::newRow("JPEG with EXIF orientation 3")
        << "upside.jpg" << withExifOrientation(jpeg, 3) << Outcome::Playable << QSize(40, 30)
        << kSmallestGrid;
    QTest::newRow("JPEG with EXIF orientation 99")
        << "nonsense.jpg" << withExifOrientation(jpeg, 99) << Outcome::Playable << QSize(40, 30)
        << kSmallestGrid;
    QTest::newRow("lossless JPEG (unsupported process)")
        << "lossless.jpg" << jpegFrame(jpeg, 40, 30, '\xc3') << Outcome::Refused << QSize()
        << kSmallestGrid;
    QTest::newRow("JPEG frame of 0 x 0")
        << "zero.jpg" << jpegFrame(jpeg, 0, 0) << Outcome::Refused << QSize() << kSmallestGrid;

    QTest::newRow("16-bit PNG") << "deep.png"
                                << encoded(quadrants.convertToFormat(QImage::Format_RGBA64), "PNG")
                                << Outcome::Playable << QSize(40, 30) << kSmallestGrid;
    QImage clear = quadrants.convertToFormat(QImage::Format_ARGB32);
    clear.fill(Qt::transparent);
    QTest::newRow("fully transparent PNG") << "clear.png" << encoded(clear, "PNG")
                                           << Outcome::Playable << QSize(40, 30) << kSmallestGrid;
    QTest::newRow("PNG with a wrong checksum")
        << "crc.png" << pngSize(png, 40, 30).replace(png.indexOf("IHDR") + 17, 1, "\x5a", 1)
        << Outcome::Refused << QSize() << kSmallestGrid;
}

void TestAwkwardPictures::awkwardPictureEndsInMessageOrPlayableBoard()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(Outcome, outcome);
    QFETCH(QSize, size);
    QFETCH(QSize, grid);

    GameFixture g;
    const QString path = g.dir.filePath(name);
    QVERIFY(TestFiles::write(path, bytes));
    const QSizeF before(g.c().referencePicture->width(), g.c().referencePicture->height());
    g.setArrangement(1);
    g.pick(path);

    const bool refused = g.services.lastMessage() == QLatin1String("Immage not accepted");
    if (outcome == Outcome::Refused) QVERIFY2(refused, "the game takes a file it cannot read");
    if (outcome == Outcome::Playable) QVERIFY2(!refused, "the game refuses a good picture");
    if (refused) {
        // The message, the board as it was, and nothing half made.
        QCOMPARE(g.services.messages.size(), size_t(1));
        QCOMPARE(g.s().phase, Phase::Start);
        QCOMPARE(QSizeF(g.c().referencePicture->width(), g.c().referencePicture->height()), before);
        QVERIFY(!g.c().pickGridButton->isEnabled());
        return;
    }

    QVERIFY(g.services.messages.empty());
    QCOMPARE(g.s().phase, Phase::PictureLoaded);
    QCOMPARE(g.s().picture.fileSize(), size);
    QCOMPARE(g.s().pictureNaturalWidth, Twips::fromPixels(size.width()));
    QCOMPARE(g.s().pictureNaturalHeight, Twips::fromPixels(size.height()));

    // At least the smallest grid, so a picture narrower than it has fewer
    // pixels on a side than the grid has cells there: a grid it cannot give
    // every cell a pixel of its own is refused with a message, and a picture
    // smaller than every grid cannot be cut at all.
    g.c().rowsBox->setText(QString::number(grid.height()));
    g.c().columnsBox->setText(QString::number(grid.width()));
    g.click(g.c().pickGridButton);
    if (size.width() < grid.width() || size.height() < grid.height()) {
        QCOMPARE(g.services.messages.size(), size_t(1));
        QCOMPARE(
            g.services.lastMessage(),
            QStringLiteral("The picture is too small for this grid: choose fewer Rows or Columns"));
        QCOMPARE(g.services.messages.front().title, QStringLiteral("Attention !"));
        QCOMPARE(g.s().phase, Phase::PictureLoaded);
        QCOMPARE(g.c().rowLines->count(), 1);
        QVERIFY(!g.c().makePuzzleButton->isEnabled());
        return;
    }
    QCOMPARE(g.s().phase, Phase::GridDrawn);
    g.click(g.c().makePuzzleButton);
    QCOMPARE(g.s().phase, Phase::Playing);
    const int pieces = grid.width() * grid.height();
    QCOMPARE(g.c().pieceViews->count(), pieces + 1);
    for (int i = 0; i < pieces; ++i) {
        QCOMPARE(g.piece(i)->width(), g.s().cellWidth);
        QCOMPARE(g.piece(i)->height(), g.s().cellHeight);
        QVERIFY(g.piece(i)->visible());
        // Every piece shows some of the picture: none is a cell of no pixels.
        const QImage shown = g.piece(i)->picture();
        QVERIFY2(!shown.isNull() && shown.width() >= 1 && shown.height() >= 1,
                 qPrintable(QStringLiteral("piece %1 has an empty picture").arg(i)));
        const PictureClip& clip = g.c().uprightCells;
        QVERIFY(QRect(QPoint(), clip.picture().fileSize()).contains(clip.cellRect(i)));
        QVERIFY(clip.picture().pixels().rect().contains(clip.sourceRect(i)));
    }
    for (int i = 0; i < pieces; ++i)
        g.drag(i, g.home(i));
    QCOMPARE(g.s().phase, Phase::Complete);
    QVERIFY(g.c().completionBadge->visible());
    QVERIFY(g.services.messages.empty());
}

void TestAwkwardPictures::largestPictureIsBoundedBeforeDecoding_data()
{
    // Headers only: were the game to believe them and make room for the
    // pixels, it would ask for gigabytes. A picture whose pixels would take
    // more than kMaxPictureBytes is refused from its header alone; a JPEG is
    // decoded at a reduced scale, which brings any JPEG within the bound.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<QSize>("fileSize"); // when accepted

    const QImage small = blocks(8, 6);
    const QByteArray jpeg = encoded(small, "JPEG", 90);
    const QByteArray progressive = encoded(small, "JPEG", 90, true);
    const QByteArray png = encoded(small, "PNG");
    QTest::newRow("BMP 65000 x 65000")
        << "huge.bmp" << bmp(65000, 65000, 32, QByteArray(64, 'x')) << false << QSize();
    QTest::newRow("BMP 10241 x 8192, just over the bound")
        << "many.bmp" << bmp(10241, 8192, 8, QByteArray(64, 'x')) << false << QSize();
    QTest::newRow("BMP 40000 x 2, a panorama strip")
        << "long.bmp" << bmp(40000, 2, 32, QByteArray(320000, '\x40')) << true << QSize(40000, 2);
    // The largest side JPEG allows, less a little: decoded at 1/8.
    QTest::newRow("JPEG 65000 x 65000")
        << "huge.jpg" << jpegFrame(jpeg, 65000, 65000) << true << QSize(65000, 65000);
    // Progressive: the decoder would hold every coefficient of the whole file.
    QTest::newRow("progressive JPEG 65000 x 65000")
        << "huge-progressive.jpg" << jpegFrame(progressive, 65000, 65000, '\xc2') << false
        << QSize();
    QTest::newRow("PNG 65000 x 65000")
        << "huge.png" << pngSize(png, 65000, 65000) << false << QSize();
    QTest::newRow("PNG 10241 x 8192, just over the bound")
        << "many.png" << pngSize(png, 10241, 8192) << false << QSize();
    QTest::newRow("GIF screen 65000 x 65000")
        << "huge.gif" << gif(65000, 65000, {{0, 0, 2, 2, false}}, false) << false << QSize();
    // The picture is the frame's screen; what lies outside it is cut away.
    QTest::newRow("GIF frame 65000 x 65000 on a small screen")
        << "frame.gif" << gif(4, 4, {{0, 0, 65000, 65000, false}}, false) << true << QSize(4, 4);
    QTest::newRow("PPM 65000 x 65000")
        << "huge.ppm" << QByteArray("P6\n65000 65000\n255\nxyz") << false << QSize();
}

void TestAwkwardPictures::largestPictureIsBoundedBeforeDecoding()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, accepted);
    QFETCH(QSize, fileSize);
    QVERIFY(!bytes.isEmpty());

    GameFixture g;
    const QString path = g.dir.filePath(name);
    QVERIFY(TestFiles::write(path, bytes));
    g.pick(path);
    if (!accepted) {
        QCOMPARE(g.services.lastMessage(), QStringLiteral("Immage not accepted"));
        QCOMPARE(g.s().phase, Phase::Start);
        QVERIFY(g.s().picture.isNull());
        return;
    }
    QVERIFY(g.services.messages.empty());
    QCOMPARE(g.s().phase, Phase::PictureLoaded);
    QCOMPARE(g.s().picture.fileSize(), fileSize);
    QCOMPARE(g.s().pictureNaturalWidth, Twips::fromPixels(fileSize.width()));
    const QImage& pixels = g.s().picture.pixels();
    QVERIFY(qint64(pixels.width()) * pixels.height() * PictureFile::kBytesPerPixel <=
            PictureFile::kMaxPictureBytes);
}

void TestAwkwardPictures::refusedFromTheHeaderNotAfterDecoding_data()
{
    // Each file holds the pixels of a tiny picture behind a header that claims
    // a large one: a loader that went on to decode it would fail for want of
    // pixels, not for the picture's size.
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("tooLarge");

    const QImage small = blocks(8, 6);
    const QByteArray png = encoded(small, "PNG");
    const QByteArray progressive = encoded(small, "JPEG", 90, true);
    const QByteArray progressiveHeader =
        progressive.left(progressive.indexOf(QByteArray("\xff\xda", 2)) + 16);
    // 10240 x 8192 at 4 bytes a pixel is the bound itself.
    QTest::newRow("PNG 10241 x 8192") << "over.png" << pngSize(png, 10241, 8192) << true;
    QTest::newRow("PNG 10240 x 8192, the bound")
        << "bound.png" << pngSize(png, 10240, 8192) << false;
    QTest::newRow("PNG 90000 x 1000, a panorama")
        << "strip.png" << pngSize(png, 90000, 1000) << true;
    QTest::newRow("BMP 10241 x 8192") << "over.bmp" << bmp(10241, 8192, 32, QByteArray()) << true;
    // About 810 MiB of coefficients at 4:2:0.
    QTest::newRow("progressive JPEG 19000 x 19000")
        << "over.jpg" << jpegFrame(progressiveHeader, 19000, 19000, '\xc2') << true;
    QTest::newRow("progressive JPEG 4000 x 3000")
        << "photo.jpg" << jpegFrame(progressiveHeader, 4000, 3000, '\xc2') << false;
    // Headers the game's reader cannot follow but the decoder would (found by
    // fuzzing): held to the most such a frame can buffer.
    QTest::newRow("stuffed bytes before a huge progressive frame")
        << "stuffed.jpg" << seedFile("stuffed-bytes-before-a-huge-progressive-frame.jpg") << true;
    QTest::newRow("a segment of length 0 before a huge progressive frame")
        << "zero.jpg" << seedFile("zero-length-segment-before-a-huge-progressive-frame.jpg")
        << true;
}

void TestAwkwardPictures::refusedFromTheHeaderNotAfterDecoding()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, tooLarge);
    QVERIFY(!bytes.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QVERIFY(TestFiles::write(path, bytes));
    const PictureFile::Loaded loaded = PictureFile::load(path);
    QCOMPARE(loaded.tooLarge, tooLarge);
    QVERIFY(!loaded.ok() || !tooLarge);
    if (!loaded.ok()) QVERIFY(loaded.picture.isNull());
}

void TestAwkwardPictures::deepPicturesHaveTheSamePixelBound_data()
{
    // Pictures of 16 bits a channel decode to twice the bytes of others, and
    // are held to the same number of pixels all the same. The bound is brought
    // down to 1024 x 1024 pixels for the test.
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("depth"); // bits a pixel, as decoded
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("accepted");
    QTest::newRow("16-bit PNG at the bound") << "deep.png" << 64 << QSize(1024, 1024) << true;
    QTest::newRow("16-bit PNG a row over") << "deep.png" << 64 << QSize(1024, 1025) << false;
    QTest::newRow("16-bit TIFF at the bound") << "deep.tif" << 64 << QSize(1024, 1024) << true;
    QTest::newRow("16-bit TIFF a column over") << "deep.tif" << 64 << QSize(1025, 1024) << false;
    QTest::newRow("8-bit PNG at the bound") << "plain.png" << 32 << QSize(1024, 1024) << true;
    QTest::newRow("8-bit PNG a row over") << "plain.png" << 32 << QSize(1024, 1025) << false;
}

void TestAwkwardPictures::deepPicturesHaveTheSamePixelBound()
{
    QFETCH(QString, name);
    QFETCH(int, depth);
    QFETCH(QSize, size);
    QFETCH(bool, accepted);
    QTemporaryDir dir;
    const QString path = dir.filePath(name);
    QImage picture(size, depth == 64 ? QImage::Format_RGBA64 : QImage::Format_ARGB32);
    const QColor colour(200, 120, 40);
    picture.fill(colour);
    QImageWriter writer(path);
    if (!writer.canWrite()) QSKIP("Qt's TIFF plugin is not installed");
    writer.setCompression(1);
    QVERIFY2(writer.write(picture), qPrintable(writer.errorString()));
    QCOMPARE(QImage::toPixelFormat(QImageReader(path).imageFormat()).bitsPerPixel(), uint(depth));

    PictureFile::setPixelBoundForTesting(1024 * 1024);
    const PictureFile::Loaded loaded = PictureFile::load(path);
    PictureFile::setPixelBoundForTesting(0);
    QVERIFY2(loaded.ok() == accepted, qPrintable(loaded.error));
    QCOMPARE(loaded.tooLarge, !accepted);
    if (!accepted) {
        QVERIFY(loaded.picture.isNull());
        return;
    }
    QCOMPARE(loaded.picture.fileSize(), size);
    QCOMPARE(loaded.picture.pixels().pixelColor(size.width() - 1, size.height() - 1), colour);
}

void TestAwkwardPictures::jpegBufferFromTheHeaders_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<qint64>("expected");
    const QImage quadrants = blocks(40, 30);
    QTest::newRow("baseline: decoded as it streams") << encoded(quadrants, "JPEG", 90) << qint64(0);
    // Luma at 2 x 2: 6 x 4 blocks (5 x 4, rounded up to the sampling), each
    // chroma 3 x 2; 36 blocks of 64 two-byte coefficients.
    QTest::newRow("progressive, 4:2:0") << encoded(quadrants, "JPEG", 90, true) << qint64(36 * 128);
    QTest::newRow("progressive grey")
        << encoded(quadrants.convertToFormat(QImage::Format_Grayscale8), "JPEG", 90, true)
        << qint64(5 * 4 * 128);
    // Bytes between two segments, among them 0xFF 0x00, which the decoder
    // passes over and goes on to the frame that needs every coefficient.
    QByteArray padded = encoded(quadrants, "JPEG", 90, true);
    const int afterFirstSegment = 4 + (uchar(padded.at(4)) << 8 | uchar(padded.at(5)));
    padded.insert(afterFirstSegment, QByteArray("\xa2\xff\x00\x12", 4));
    QTest::newRow("progressive, bytes between segments") << padded << qint64(36 * 128);
    QTest::newRow("a PNG") << encoded(quadrants, "PNG") << qint64(-1);
    QTest::newRow("only the start") << QByteArray("\xff\xd8", 2) << qint64(-1);
}

void TestAwkwardPictures::jpegBufferFromTheHeaders()
{
    QFETCH(QByteArray, bytes);
    QFETCH(qint64, expected);
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    QCOMPARE(PictureFile::jpegCoefficientBytes(buffer), expected);
}

namespace {
// JPEG blurs the edges, not the middle of a block.
constexpr int kJpegTolerance = 40;
} // namespace

void TestAwkwardPictures::everyKindOfJpegDecodesAtAReducedScale_data()
{
    // Points of the half-size picture, well inside what they show.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QList<QPoint>>("points");
    const QImage quadrants = blocks(40, 30);
    const QList<QPoint> centres = {{5, 4}, {15, 4}, {5, 11}, {15, 11}};
    QTest::newRow("baseline") << encoded(quadrants, "JPEG", 95) << centres;
    QTest::newRow("progressive") << encoded(quadrants, "JPEG", 95, true) << centres;
    QTest::newRow("grey") << encoded(quadrants.convertToFormat(QImage::Format_Grayscale8), "JPEG",
                                     95)
                          << centres;
    QTest::newRow("CMYK") << seedFile("cmyk.jpg") << QList<QPoint>{{0, 0}, {2, 2}, {7, 5}};
    // Stored 40 x 30 and turned upright to 30 x 40.
    QTest::newRow("EXIF orientation 6") << withExifOrientation(encoded(quadrants, "JPEG", 95), 6)
                                        << QList<QPoint>{{4, 5}, {11, 5}, {4, 15}, {11, 15}};
}

void TestAwkwardPictures::everyKindOfJpegDecodesAtAReducedScale()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QList<QPoint>, points);
    QVERIFY(!bytes.isEmpty());
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(TestFiles::write(path, bytes));
    const PictureFile::Loaded whole = PictureFile::load(path);
    QVERIFY(whole.ok());
    QVERIFY(!whole.picture.isReduced());
    QSize askedFor;
    // Also a copy at a quarter, to draw the picture small from: decoded beside
    // the picture where the decoder reads scan by scan, made from it elsewhere.
    const PictureFile::Loaded half = PictureFile::load(
        path,
        [&askedFor](QSize filePixels) {
            askedFor = filePixels;
            return 2;
        },
        [](QSize) { return 4; });
    QVERIFY(half.ok());
    // The rule is asked with the picture as it stands upright.
    QCOMPARE(askedFor, whole.picture.fileSize());
    QCOMPARE(half.picture.fileSize(), whole.picture.fileSize());
    QCOMPARE(half.picture.pixels().size(), whole.picture.fileSize() / 2);
    const QSize quarterSize(half.picture.pixels().width() / 2, half.picture.pixels().height() / 2);
    const QImage quarter = half.picture.pixelsFor(quarterSize);
    QCOMPARE(quarter.size(), quarterSize);
    for (const QPoint& p : points) {
        for (int divisor : {2, 4}) {
            const QPoint at = p * 2 / divisor;
            const QColor seen = (divisor == 2 ? half.picture.pixels() : quarter).pixelColor(at);
            const QColor full = whole.picture.pixels().pixelColor(divisor * at + QPoint(1, 1));
            QVERIFY2(TestPictures::near(seen, full, kJpegTolerance),
                     qPrintable(QStringLiteral("%1 at (%2, %3) of 1/%4 where %5 belongs")
                                    .arg(seen.name())
                                    .arg(at.x())
                                    .arg(at.y())
                                    .arg(divisor)
                                    .arg(full.name())));
        }
    }
}

void TestAwkwardPictures::progressiveJpegLeavesRoomForItsCoefficients_data()
{
    QTest::addColumn<bool>("progressive");
    QTest::addColumn<QSize>("pixels");
    // 1000 x 800 pixels, with a bound of 960,000: a baseline photo fits whole.
    // A progressive one is decoded through 2.4 MB of coefficients (600,000
    // pixels' worth) besides its pixels, which only half its size leaves
    // room for.
    QTest::newRow("baseline, whole") << false << QSize(1000, 800);
    QTest::newRow("progressive, halved") << true << QSize(500, 400);
}

void TestAwkwardPictures::progressiveJpegLeavesRoomForItsCoefficients()
{
    QFETCH(bool, progressive);
    QFETCH(QSize, pixels);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(TestFiles::write(path, encoded(blocks(1000, 800), "JPEG", 90, progressive)));
    PictureFile::setPixelBoundForTesting(960000);
    const PictureFile::Loaded loaded = PictureFile::load(path, [](QSize) { return 1; });
    PictureFile::setPixelBoundForTesting(0);
    QVERIFY2(loaded.ok(), qPrintable(loaded.error));
    QCOMPARE(loaded.picture.fileSize(), QSize(1000, 800));
    QCOMPARE(loaded.picture.pixels().size(), pixels);
}

void TestAwkwardPictures::turnedAndCmykPhotosKeepTheirLook_data()
{
    // Where a colour lies in the picture the game takes, and what it is.
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QPoint>("at");
    QTest::addColumn<QColor>("colour");
    const QByteArray jpeg = encoded(blocks(40, 30), "JPEG", 95);
    const QColor topLeft = TestPictures::cellColour(0), bottomLeft = TestPictures::cellColour(2);
    // Orientation 6: turned a quarter clockwise to stand upright, so the
    // top-left quadrant goes to the top right and the bottom-left to the top left.
    QTest::newRow("EXIF 6, top left to top right")
        << withExifOrientation(jpeg, 6) << QPoint(25, 8) << topLeft;
    QTest::newRow("EXIF 6, bottom left to top left")
        << withExifOrientation(jpeg, 6) << QPoint(5, 8) << bottomLeft;
    // Orientation 3: half a turn.
    QTest::newRow("EXIF 3, top left to bottom right")
        << withExifOrientation(jpeg, 3) << QPoint(32, 25) << topLeft;
    // The seed was drawn red to blue with a yellow box; inverted CMYK would
    // show it blue.
    const QByteArray cmyk = seedFile("cmyk.jpg");
    QTest::newRow("CMYK, the yellow box") << cmyk << QPoint(5, 5) << QColor(255, 255, 0);
    QTest::newRow("CMYK, red left") << cmyk << QPoint(1, 1) << QColor(240, 0, 30);
    QTest::newRow("CMYK, blue right") << cmyk << QPoint(14, 10) << QColor(20, 0, 225);
}

void TestAwkwardPictures::turnedAndCmykPhotosKeepTheirLook()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QPoint, at);
    QFETCH(QColor, colour);
    QVERIFY(!bytes.isEmpty());
    GameFixture g;
    const QString path = g.dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(TestFiles::write(path, bytes));
    g.pick(path);
    QCOMPARE(g.s().phase, Phase::PictureLoaded);
    const QColor seen = g.s().picture.pixels().pixelColor(at);
    QVERIFY2(TestPictures::near(seen, colour, kJpegTolerance),
             qPrintable(QStringLiteral("%1 where %2 belongs").arg(seen.name(), colour.name())));
}

namespace {
// What Qt's own reader makes of a JPEG at 1/scale, the way the game asked it
// for one before it had a decoder of its own: whole blocks only, upright.
QImage readByQt(const QByteArray& bytes, int scale, QString* error = nullptr)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
    const QSize stored = reader.size();
    if (scale > 1) {
        reader.setClipRect(
            QRect(0, 0, stored.width() / scale * scale, stored.height() / scale * scale));
        reader.setScaledSize(QSize(stored.width() / scale, stored.height() / scale));
    }
    QImage picture;
    if (!reader.read(&picture)) {
        if (error) *error = reader.errorString();
        return QImage();
    }
    return picture.convertToFormat(QImage::Format_RGB32);
}

QImageIOHandler::Transformations turnOf(const QByteArray& bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader(&buffer).transformation();
}

// The largest difference of one channel between two pictures of one size,
// and where: "" when they are the same within `tolerance`.
QString unlike(const QImage& seen, const QImage& expected, int tolerance)
{
    if (seen.size() != expected.size())
        return QStringLiteral("%1 x %2 where %3 x %4 belongs")
            .arg(seen.width())
            .arg(seen.height())
            .arg(expected.width())
            .arg(expected.height());
    for (int y = 0; y < seen.height(); ++y)
        for (int x = 0; x < seen.width(); ++x) {
            const QRgb a = seen.pixel(x, y), b = expected.pixel(x, y);
            const int off = std::max({std::abs(qRed(a) - qRed(b)), std::abs(qGreen(a) - qGreen(b)),
                                      std::abs(qBlue(a) - qBlue(b))});
            if (off > tolerance || qAlpha(a) != 255)
                return QStringLiteral("%1 at (%2, %3) where %4 belongs")
                    .arg(QColor(a).name(QColor::HexArgb))
                    .arg(x)
                    .arg(y)
                    .arg(QColor(b).name());
        }
    return QString();
}

// Quadrants and a ramp across them, an odd number of pixels each way so
// that every reduced scale leaves part blocks out at the edges.
QImage ramp(int width, int height)
{
    QImage picture = blocks(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; x += 3)
            picture.setPixel(x, y, qRgb(x * 255 / width, y * 255 / height, 128));
    return picture;
}

// The same pixels within rounding: the two decoders share the library, so
// nothing more than the last bit of a channel may differ.
constexpr int kRounding = 1;
} // namespace

void TestAwkwardPictures::jpegDecoderGivesQtsPixels_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("scale");
    // False where TurboJPEG stops and the game reads the file with Qt's
    // reader instead.
    QTest::addColumn<bool>("decoderTakesIt");
    const QImage picture = ramp(43, 29);
    const QByteArray baseline = encoded(picture, "JPEG", 90);
    for (int scale : {1, 2, 4, 8})
        QTest::addRow("baseline at 1/%d", scale) << baseline << scale << true;
    const QByteArray progressive = encoded(picture, "JPEG", 90, true);
    for (int scale : {1, 4})
        QTest::addRow("progressive at 1/%d", scale) << progressive << scale << true;
    const QByteArray grey = encoded(picture.convertToFormat(QImage::Format_Grayscale8), "JPEG", 90);
    for (int scale : {1, 2})
        QTest::addRow("grey at 1/%d", scale) << grey << scale << true;
    for (int scale : {1, 2})
        QTest::addRow("CMYK at 1/%d", scale) << seedFile("cmyk.jpg") << scale << true;
    for (int code = 1; code <= 8; ++code)
        for (int scale : {1, 2})
            QTest::addRow("EXIF orientation %d at 1/%d", code, scale)
                << withExifOrientation(baseline, code) << scale << true;

    // Cut short in the middle of its pixels: what Qt's reader shows of it.
    const QByteArray larger = encoded(ramp(161, 121), "JPEG", 90);
    const QByteArray largerProgressive = encoded(ramp(161, 121), "JPEG", 90, true);
    QTest::newRow("cut short at three quarters")
        << larger.left(larger.size() * 3 / 4) << 1 << false;
    QTest::newRow("cut short at three quarters, at 1/2")
        << larger.left(larger.size() * 3 / 4) << 2 << false;
    QTest::newRow("progressive, cut short")
        << largerProgressive.left(largerProgressive.size() * 2 / 3) << 1 << false;
    QTest::newRow("nothing after the scan's header")
        << larger.left(larger.indexOf(QByteArray("\xff\xda", 2)) + 14) << 1 << false;
    // Every component sampled 2 x 2: a frame the standard allows, which
    // TurboJPEG cannot name a subsampling for.
    QByteArray sampled = larger;
    const qsizetype frame = sampled.indexOf(QByteArray("\xff\xc0", 2));
    for (int component = 0; component < 3; ++component)
        sampled[frame + 11 + 3 * component] = '\x22';
    QTest::newRow("every component sampled 2 x 2") << sampled << 1 << false;
    // Cut short inside its headers: Qt's reader refuses it, and so does the game.
    QTest::newRow("cut short in the scan's header")
        << larger.left(larger.indexOf(QByteArray("\xff\xda", 2)) + 4) << 1 << false;
}

void TestAwkwardPictures::jpegDecoderGivesQtsPixels()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, scale);
    QFETCH(bool, decoderTakesIt);
    QVERIFY(!bytes.isEmpty());
    const QImage expected = readByQt(bytes, scale);
    const JpegDecoder::Decoded decoded =
        JpegDecoder::decode(reinterpret_cast<const uchar*>(bytes.constData()), size_t(bytes.size()),
                            scale, turnOf(bytes));
    QCOMPARE(decoded.ok(), decoderTakesIt);
    if (decoderTakesIt) {
        QVERIFY(!expected.isNull());
        QCOMPARE(decoded.pixels.format(), QImage::Format_RGB32);
        const QString difference = unlike(decoded.pixels, expected, kRounding);
        QVERIFY2(difference.isEmpty(), qPrintable(difference));
    }

    // The game's own loading, which goes to Qt's reader where the decoder
    // stops: the same pixels, or the same refusal.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("photo.jpg"));
    QVERIFY(TestFiles::write(path, bytes));
    const PictureFile::Loaded loaded = PictureFile::load(path, [scale](QSize) { return scale; });
    QCOMPARE(loaded.ok(), !expected.isNull());
    if (expected.isNull()) return;
    const QString inGame = unlike(loaded.picture.pixels(), expected, kRounding);
    QVERIFY2(inGame.isEmpty(), qPrintable(inGame));
}

void TestAwkwardPictures::jpegTheDecoderRefusesGoesToQtsReader()
{
    // Picked as a player would, a photo cut short by a download that broke
    // off shows as Qt's reader has always shown it.
    const QByteArray whole = encoded(ramp(161, 121), "JPEG", 90);
    const QByteArray bytes = whole.left(whole.size() * 3 / 4);
    const QImage expected = readByQt(bytes, 1);
    QVERIFY(!expected.isNull());

    GameFixture g;
    const QString path = g.dir.filePath(QStringLiteral("broken-off.jpg"));
    QVERIFY(TestFiles::write(path, bytes));
    g.pick(path);
    QVERIFY(g.services.messages.empty());
    QCOMPARE(g.s().phase, Phase::PictureLoaded);
    const QString difference = unlike(g.s().picture.pixels(), expected, 0);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

void TestAwkwardPictures::everySeedJpegLoadsAsQtReadsIt_data()
{
    // The picture fuzzer's seeds, hostile headers among them: what Qt's
    // reader makes of each JPEG, the game makes of it too, or refuses it for
    // its size before anything is decoded.
    QTest::addColumn<QString>("path");
    const QDir seeds(QStringLiteral(TESSOLINA_PICTURE_SEEDS));
    int jpegs = 0;
    for (const QFileInfo& file : seeds.entryInfoList(QDir::Files, QDir::Name)) {
        QImageReader probe(file.filePath());
        probe.setDecideFormatFromContent(true);
        if (probe.format() != "jpeg") continue;
        QTest::newRow(qPrintable(file.fileName())) << file.filePath();
        ++jpegs;
    }
    QVERIFY2(jpegs >= 6, "the seeds' JPEGs are missing");
}

void TestAwkwardPictures::everySeedJpegLoadsAsQtReadsIt()
{
    QFETCH(QString, path);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const PictureFile::Loaded loaded = PictureFile::load(path);
    if (loaded.tooLarge) {
        QVERIFY(loaded.picture.isNull());
        return;
    }
    const QImage expected = readByQt(bytes, 1);
    QCOMPARE(loaded.ok(), !expected.isNull());
    if (expected.isNull()) return;
    const QString difference = unlike(loaded.picture.pixels(), expected, kRounding);
    QVERIFY2(difference.isEmpty(), qPrintable(difference));
}

QTEST_MAIN(TestAwkwardPictures)
#include "test_pictures.moc"
