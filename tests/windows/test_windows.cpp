/*
 * Qt Test cases for the guide's line splitter, the shaping of a window to the non-white pixels of
 * a picture, and the splash, help and information windows. initTestCase sets 15 twips per pixel
 * before any slot runs, so each expected pixel figure comes from a twip figure divided by 15. The
 * window tests pass a FakeServices object and then read back what it recorded: messages, the
 * current directory and modal windows. Temporary folders hold the guide files for the help window,
 * so no test reads or writes the working folder.
 */
#include "FakeServices.h"

#include "app/HelpWindow.h"
#include "app/InformationWindow.h"
#include "app/SplashWindow.h"
#include "platform/Twips.h"
#include "platform/WindowShape.h"
#include "rules/HelpText.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLabel>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QScreen>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>
#include <memory>

namespace {

// Expected window positions are offsets from the primary screen's top-left corner, so they hold
// even where that screen does not start at 0,0.
QPoint screenOrigin()
{
    return QGuiApplication::primaryScreen()->geometry().topLeft();
}

// '.' pure white, 'n' and 'y' white but for one channel, anything else dark.
QImage pictureFromRows(const QStringList& rows)
{
    // The width comes from the first row, so rows must not be empty and should all be that long; a
    // shorter row leaves its last pixels unset.
    QImage image(rows.first().size(), rows.size(), QImage::Format_RGB32);
    for (int y = 0; y < rows.size(); ++y) {
        for (int x = 0; x < rows[y].size(); ++x) {
            const QChar c = rows[y][x];
            // Any other character, such as '#', gives this dark colour.
            QRgb colour = qRgb(40, 90, 160);
            if (c == '.')
                colour = qRgb(255, 255, 255);
            else if (c == 'n')
                colour = qRgb(254, 255, 255);
            else if (c == 'y')
                colour = qRgb(255, 255, 254);
            image.setPixel(x, y, colour);
        }
    }
    return image;
}

bool isPureWhite(QRgb pixel)
{
    // Only 255,255,255 counts as white; alpha is not looked at.
    return qRed(pixel) == 255 && qGreen(pixel) == 255 && qBlue(pixel) == 255;
}

// Compares a region with the non-white pixels of a picture, pixel by pixel,
// and checks that no two of its rectangles overlap (the area adds up).
void verifyRegionIsNonWhitePixels(const QRegion& region, const QImage& picture)
{
    // Counts the pixels the region should hold, for the area check below.
    qint64 nonWhite = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const bool expected = !isPureWhite(picture.pixel(x, y));
            nonWhite += expected;
            if (region.contains(QPoint(x, y)) != expected)
                QFAIL(qPrintable(QStringLiteral("pixel %1,%2 should be %3")
                                     .arg(x)
                                     .arg(y)
                                     .arg(expected ? "kept" : "cut away")));
        }
    }
    // contains() alone would pass overlapping rectangles, but overlaps would make the summed area
    // larger than the pixel count. For example, "..##.." over ".####." gives 2 + 4 = 6.
    qint64 area = 0;
    for (const QRect& rect : region)
        area += qint64(rect.width()) * rect.height();
    QCOMPARE(area, nonWhite);
    // An empty region has a null bounding rectangle, so it is accepted on its own.
    QVERIFY(picture.rect().contains(region.boundingRect()) || region.isEmpty());
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed QVERIFY records the failure and returns from this helper only; the calling test
    // goes on.
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

QStringList items(const QListWidget* list)
{
    // Item texts in row order, for comparing a whole list at once.
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->item(i)->text();
    return texts;
}

} // namespace

// QtTest runs the private slots in declaration order, and each _data slot supplies the rows for
// the slot named after it.
class TestWindows : public QObject {
    Q_OBJECT

  private slots:
    // Set once for the whole run. Example: 8100 twips / 15 = 540 pixels.
    void initTestCase() { Twips::setPerPixel(15); }

    // The guide's line splitter.
    void splitLines_data();
    void splitLines();
    void shippedGuideIsPlainTextWithCrLf();
    void shippedGuideExplainsTheCommands_data();
    void shippedGuideExplainsTheCommands();

    // Window shaping.
    void pictureRegionIsTheNonWhitePixels_data();
    void pictureRegionIsTheNonWhitePixels();
    void pictureRegionOfNoisyPicture();
    void pictureWithoutWhiteIsItsRectangle_data();
    void pictureWithoutWhiteIsItsRectangle();
    void shapingMasksTheWindow();

    // Splash window.
    void splashIsShapedBorderlessAndPlaced();
    void splashTimerOpensMainWindowAndCloses();
    void splashTimerFiresByItself();
    void splashMovesWithAnyButton_data();
    void splashMovesWithAnyButton();

    // Help window.
    void helpWithoutGuideTellsThePlayer_data();
    void helpWithoutGuideTellsThePlayer();
    void helpListsTheGuideLines();
    void helpFindsTheGuide_data();
    void helpFindsTheGuide();
    void helpTakesTheMainWindowsPlaceAndHeight();
    void helpLaysOutOnEveryResize_data();
    void helpLaysOutOnEveryResize();
    void helpLooksAsDesignedAndExitCloses();

    // Information window.
    void infoSitsAt2000TwipsWithItsSize();
    void infoShowsProgramLineAndCredits();
    void infoClosesOnEnter_data();
    void infoClosesOnEnter();
};

// Only CR LF ends a line; a lone CR, a lone LF or LF CR stays in the text. At most two empty items
// are dropped from the end, and at least one item is always left. Example: "Hello\r\n\r\n\r\n"
// splits into Hello, "", "", "", and dropping two leaves Hello, "".
void TestWindows::splitLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("one line, no CR LF") << QByteArray("Hello") << QStringList{"Hello"};
    QTest::newRow("two lines, no final CR LF")
        << QByteArray("Hello\r\nWorld") << QStringList{"Hello", "World"};
    QTest::newRow("last line of one character")
        << QByteArray("Hello\r\nW") << QStringList{"Hello", "W"};
    QTest::newRow("last line of two characters")
        << QByteArray("Hello\r\nWo") << QStringList{"Hello", "Wo"};
    QTest::newRow("only a short line") << QByteArray("ab") << QStringList{"ab"};
    QTest::newRow("final CR LF adds no item")
        << QByteArray("Hello\r\nWorld\r\n") << QStringList{"Hello", "World"};
    QTest::newRow("two final CR LF add no item")
        << QByteArray("Hello\r\nWorld\r\n\r\n") << QStringList{"Hello", "World"};
    QTest::newRow("three final CR LF list one empty line")
        << QByteArray("Hello\r\n\r\n\r\n") << QStringList{"Hello", ""};
    QTest::newRow("two CR LF alone give one empty item")
        << QByteArray("\r\n\r\n") << QStringList{""};
    QTest::newRow("empty lines inside stay")
        << QByteArray("a\r\n\r\n\r\nb") << QStringList{"a", "", "", "b"};
    QTest::newRow("lone CR stays inside its line")
        << QByteArray("one\rtwo\r\nthree") << QStringList{"one\rtwo", "three"};
    QTest::newRow("lone LF stays inside its line")
        << QByteArray("one\ntwo\r\nthree") << QStringList{"one\ntwo", "three"};
    QTest::newRow("LF CR is no line end") << QByteArray("a\n\rb") << QStringList{"a\n\rb"};
    QTest::newRow("CR before CR LF stays") << QByteArray("a\r\r\nb") << QStringList{"a\r", "b"};
    // With no bytes at all, the result is still one empty line.
    QTest::newRow("empty file gives one empty item") << QByteArray() << QStringList{""};
    QTest::newRow("only CR LF gives one empty item") << QByteArray("\r\n") << QStringList{""};
    QTest::newRow("blanks are kept")
        << QByteArray("  indented  \r\n\tTab") << QStringList{"  indented  ", "\tTab"};
}

void TestWindows::splitLines()
{
    QFETCH(QByteArray, text);
    QFETCH(QStringList, lines);
    QCOMPARE(HelpText::splitLines(text), lines);
}

void TestWindows::shippedGuideIsPlainTextWithCrLf()
{
    // The path is a string macro, so it is glued into a QStringLiteral at compile time.
    QFile file(QStringLiteral(TESSOLINA_GUIDE_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    // The file must end in CR LF, hold only ASCII, and pair every CR with a following LF and every
    // LF with a preceding CR.
    QVERIFY(text.endsWith("\r\n"));
    for (qsizetype i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        QVERIFY2(c < 128, qPrintable(QStringLiteral("non-ASCII byte at %1").arg(i)));
        // The i + 1 bound stops a CR on the last byte from reading past the end.
        if (c == '\r') QVERIFY2(i + 1 < text.size() && text[i + 1] == '\n', "lone CR");
        if (c == '\n') QVERIFY2(i > 0 && text[i - 1] == '\r', "lone LF");
    }
    // The lines are shown in a list box of fixed width.
    const QStringList lines = HelpText::splitLines(text);
    // More than 40 lines, each at most 66 characters, so no line overflows the list width.
    QVERIFY(lines.size() > 40);
    for (const QString& line : lines)
        QVERIFY2(line.size() <= 66, qPrintable(QStringLiteral("too long: ") + line));
}

void TestWindows::shippedGuideExplainsTheCommands_data()
{
    // Each phrase becomes a row named after itself, so a failure names the missing phrase.
    QTest::addColumn<QString>("words");
    for (const char* words : {"1 - Pick an Image",
                              "2 - Pick a Grid",
                              "3 - Make Puzzle",
                              "Translate only",
                              "... and Rotate",
                              "... and Upset",
                              "... and Transparece",
                              "100 twips",
                              "Ctrl + left click",
                              "Shift + left click",
                              "Right click",
                              "Gather Pieces",
                              "Enlarge the Grid Area",
                              "Reduce the Grid Area",
                              "Reset equal Areas",
                              "Save as is",
                              ".tsl",
                              "Clear Puzzle",
                              "Full Guide",
                              "F1",
                              "Information",
                              "Exit",
                              "at most 999 pieces"})
        QTest::newRow(words) << QString::fromLatin1(words);
}

void TestWindows::shippedGuideExplainsTheCommands()
{
    QFETCH(QString, words);
    QFile file(QStringLiteral(TESSOLINA_GUIDE_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    // A case-sensitive search for the phrase in the whole file, read as Latin-1.
    QVERIFY(QString::fromLatin1(file.readAll()).contains(words));
}

void TestWindows::pictureRegionIsTheNonWhitePixels_data()
{
    QTest::addColumn<QStringList>("rows");
    // '#' marks dark pixels and '.' white ones; each row tests a different run layout.
    QTest::newRow("white runs inside rows") << QStringList{"#..#..##", "........", "#.###..#"};
    QTest::newRow("white at both ends") << QStringList{"..##..", ".####.", "######"};
    QTest::newRow("single pixels") << QStringList{".#.#.#", "#.#.#.", ".#.#.#"};
    QTest::newRow("near white is kept") << QStringList{"n.y.", "..ny", "yn.."};
    QTest::newRow("equal rows and a change") << QStringList{"#..#", "#..#", "#..#", ".##."};
    QTest::newRow("empty rows between") << QStringList{"##..", "....", "....", "..##"};
    QTest::newRow("one column") << QStringList{"#", ".", "#", "#"};
    QTest::newRow("one row") << QStringList{".#..##...###"};
}

void TestWindows::pictureRegionIsTheNonWhitePixels()
{
    QFETCH(QStringList, rows);
    const QImage picture = pictureFromRows(rows);
    // Checked once in 32-bit pixels and once after converting to 24-bit, so the region must come
    // out the same whatever the pixel layout.
    verifyRegionIsNonWhitePixels(WindowShape::pictureRegion(picture), picture);
    // The same pixels in 24 bits, as the splash picture is stored.
    const QImage rgb888 = picture.convertToFormat(QImage::Format_RGB888);
    verifyRegionIsNonWhitePixels(WindowShape::pictureRegion(rgb888), rgb888);
}

void TestWindows::pictureRegionOfNoisyPicture()
{
    // A splash-sized picture of random white and coloured runs.
    QImage picture(379, 215, QImage::Format_RGB888);
    // A fixed seed draws the same picture on every run, so a failure can be repeated.
    QRandomGenerator random(4711);
    for (int y = 0; y < picture.height(); ++y) {
        int x = 0;
        while (x < picture.width()) {
            // Runs are 1 to 12 pixels long, since bounded(12) gives 0 to 11.
            const int run = 1 + random.bounded(12);
            const bool white = random.bounded(2) == 0;
            // Green is at most 254 and blue is 200, so a coloured pixel is never pure white, even
            // when red is 255.
            const QRgb colour =
                white ? qRgb(255, 255, 255) : qRgb(random.bounded(256), random.bounded(255), 200);
            // The last run of a row is cut short at the right edge.
            for (int i = 0; i < run && x < picture.width(); ++i, ++x)
                picture.setPixel(x, y, colour);
        }
        // Rows 3, 10, 17 and so on are overwritten with the row above, so the region code also
        // sees identical neighbouring rows.
        if (y % 7 == 3 && y > 0) // repeat a row now and then, as pictures do
            memcpy(picture.scanLine(y), picture.constScanLine(y - 1), picture.bytesPerLine());
    }
    verifyRegionIsNonWhitePixels(WindowShape::pictureRegion(picture), picture);
}

void TestWindows::pictureWithoutWhiteIsItsRectangle_data()
{
    QTest::addColumn<int>("format");
    QTest::newRow("RGB32") << int(QImage::Format_RGB32);
    QTest::newRow("RGB888") << int(QImage::Format_RGB888);
    QTest::newRow("ARGB32") << int(QImage::Format_ARGB32);
    QTest::newRow("Indexed8") << int(QImage::Format_Indexed8);
}

void TestWindows::pictureWithoutWhiteIsItsRectangle()
{
    QFETCH(int, format);
    // Odd columns are near white (254) and even columns are shades of red that change with y, down
    // to black where y % 10 is 0. No pixel is pure white, so the region must be the whole
    // rectangle.
    QImage picture(37, 21, QImage::Format_RGB32);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            picture.setPixel(x, y, x % 2 ? qRgb(254, 254, 254) : qRgb(20 * (y % 10), 0, 0));
    picture = picture.convertToFormat(static_cast<QImage::Format>(format));
    QCOMPARE(WindowShape::pictureRegion(picture), QRegion(0, 0, 37, 21));

    // A fully white picture must give an empty region in every format.
    QImage white(5, 3, QImage::Format_RGB32);
    white.fill(Qt::white);
    QVERIFY(WindowShape::pictureRegion(white.convertToFormat(static_cast<QImage::Format>(format)))
                .isEmpty());
}

void TestWindows::shapingMasksTheWindow()
{
    const QImage picture = pictureFromRows({"..##..", ".####.", "######"});
    QWidget window;
    window.resize(picture.size());
    // The window's mask must equal the picture region: pixel 0,0 is a '.' that is cut away, and
    // 2,0 is a '#' that is kept.
    WindowShape::shapeWindowToPicture(&window, picture);
    QCOMPARE(window.mask(), WindowShape::pictureRegion(picture));
    QVERIFY(!window.mask().contains(QPoint(0, 0)));
    QVERIFY(window.mask().contains(QPoint(2, 0)));
}

void TestWindows::splashIsShapedBorderlessAndPlaced()
{
    // The callback does nothing, and the unique_ptr deletes the splash when the test ends.
    auto* splash = new SplashWindow([] {});
    const std::unique_ptr<SplashWindow> owner(splash);
    QCOMPARE(splash->objectName(), QStringLiteral("Form0"));
    QVERIFY(splash->isWindow());
    QVERIFY(splash->windowFlags().testFlag(Qt::FramelessWindowHint));
    // A splash or tool window has no entry in the task bar.
    QVERIFY(splash->windowType() == Qt::SplashScreen || splash->windowType() == Qt::Tool);

    // The timer must be found by its object name and must be the same object as the public member.
    auto* timer = splash->findChild<QTimer*>(QStringLiteral("Timer2"));
    QVERIFY(timer);
    QCOMPARE(timer, splash->timer);
    // A single shot of 4000 ms that does not start until load().
    QCOMPARE(timer->interval(), 4000);
    QVERIFY(timer->isSingleShot());
    QVERIFY(!timer->isActive());

    // load() starts the timer, sizes and places the window from the picture, and applies the mask.
    splash->load();
    QVERIFY(timer->isActive());
    const QImage picture(QStringLiteral(":/pictures/splash.bmp"));
    QCOMPARE(picture.size(), QSize(379, 215));
    QCOMPARE(splash->size(), picture.size());
    // 3210, 3030 twips at 15 twips per pixel.
    QCOMPARE(splash->pos(), screenOrigin() + QPoint(214, 202));

    const QRegion shape = WindowShape::pictureRegion(picture);
    QCOMPARE(splash->mask(), shape);
    // The mask must differ from the full rectangle, or the mask checks would prove nothing.
    QVERIFY(shape != QRegion(picture.rect())); // the picture has white to cut away
    QVERIFY(!splash->mask().contains(QPoint(0, 0)));
    QVERIFY(splash->mask().contains(QPoint(189, 100)));

    // The picture child that holds the shape must exist under its object name and stay hidden.
    QVERIFY(splash->shapePicture);
    QCOMPARE(splash->shapePicture->objectName(), QStringLiteral("Picture1"));
    QVERIFY(splash->shapePicture->isHidden());
}

void TestWindows::splashTimerOpensMainWindowAndCloses()
{
    int calls = 0;
    bool splashShownDuringCall = false;
    // The QPointer turns null once the splash is deleted, so the callback and the checks after it
    // never touch a freed window.
    QPointer<SplashWindow> guard;
    auto* splash = new SplashWindow([&] {
        ++calls;
        // The main window opens while the splash is still up, so the program
        // never runs without a window.
        splashShownDuringCall = guard && guard->isVisible();
    });
    guard = splash;
    splash->load();
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));

    // Called directly, the way the timer would call it.
    splash->openMainWindow();
    QCOMPARE(calls, 1);
    QVERIFY(splashShownDuringCall);
    // Right after the call, the splash is either already deleted or hidden with its timer stopped.
    QVERIFY(guard.isNull() || !guard->isVisible());
    QVERIFY(guard.isNull() || !guard->timer->isActive());
    // QTRY_VERIFY keeps running the event loop, so the deferred deletion can take place before the
    // timeout.
    QTRY_VERIFY(guard.isNull()); // closing deletes the splash
    // Closing and deleting the splash must not call the callback a second time.
    QCOMPARE(calls, 1);
}

void TestWindows::splashTimerFiresByItself()
{
    int calls = 0;
    auto* splash = new SplashWindow([&] { ++calls; });
    QPointer<SplashWindow> guard(splash);
    // Set before load(), which starts the timer, so the test waits 20 ms instead of 4000.
    splash->timer->setInterval(20);
    splash->load();
    splash->show();
    QTRY_COMPARE(calls, 1);
    QTRY_VERIFY(guard.isNull());
    // Waits past another full interval to show that the single shot does not fire again.
    QTest::qWait(50);
    QCOMPARE(calls, 1);
}

void TestWindows::splashMovesWithAnyButton_data()
{
    QTest::addColumn<Qt::MouseButton>("button");
    QTest::newRow("left") << Qt::LeftButton;
    QTest::newRow("right") << Qt::RightButton;
    QTest::newRow("middle") << Qt::MiddleButton;
}

void TestWindows::splashMovesWithAnyButton()
{
    // Where the window system cannot move the window (as here, off screen),
    // the splash follows the pointer itself.
    QFETCH(Qt::MouseButton, button);
    auto* splash = new SplashWindow([] {});
    const std::unique_ptr<SplashWindow> owner(splash);
    splash->load();
    splash->timer->stop(); // the splash must outlive a slow test
    splash->show();
    QVERIFY(QTest::qWaitForWindowExposed(splash));
    const QPoint start = splash->pos();

    // Positions are in window coordinates: pressing at 190,100 and moving to 230,90 is a step of
    // 40,-10.
    QTest::mousePress(splash, button, Qt::NoModifier, QPoint(190, 100));
    QTest::mouseMove(splash, QPoint(230, 90));
    QTRY_COMPARE(splash->pos(), start + QPoint(40, -10));
    QTest::mouseRelease(splash, button, Qt::NoModifier, QPoint(190, 100));
    // After release, moving the pointer must leave the window where it was dropped.
    const QPoint dropped = splash->pos();
    QTest::mouseMove(splash, QPoint(120, 60));
    QTest::qWait(20);
    QCOMPARE(splash->pos(), dropped);
}

void TestWindows::helpWithoutGuideTellsThePlayer_data()
{
    QTest::addColumn<bool>("currentDirectoryKnown");
    QTest::addColumn<bool>("guideIsAFolder");
    QTest::newRow("no current directory") << false << false;
    QTest::newRow("guide in neither folder") << true << false;
    QTest::newRow("guide name is a folder") << true << true;
}

void TestWindows::helpWithoutGuideTellsThePlayer()
{
    QFETCH(bool, currentDirectoryKnown);
    QFETCH(bool, guideIsAFolder);
    // Both folders are removed when the test ends. A folder named like the guide must count as no
    // guide.
    QTemporaryDir current, program;
    if (guideIsAFolder) {
        QVERIFY(QDir(current.path()).mkdir(QStringLiteral("TessolinaHelp.txt")));
        QVERIFY(QDir(program.path()).mkdir(QStringLiteral("TessolinaHelp.txt")));
    }
    FakeServices services;
    // Without this, the directory keeps the FakeServices default, which stands for an unknown
    // current directory.
    if (currentDirectoryKnown) services.directory = current.path();
    QWidget mainWindow;
    HelpWindow help(&mainWindow, services);
    help.setProgramDirectory(program.path());

    // A failed load shows exactly one message with this prompt, button code and title. It fills no
    // list, shows no window and opens no modal window.
    QVERIFY(!help.load());
    QCOMPARE(services.messages.size(), size_t(1));
    QCOMPARE(services.messages[0].prompt, QStringLiteral("File TessolinaHelp.txt non trovato"));
    QCOMPARE(services.messages[0].buttons, 64);
    QCOMPARE(services.messages[0].title, QStringLiteral("Richiesta ignorata ..."));
    QCOMPARE(help.guideList->count(), 0);
    QVERIFY(!help.isVisible());
    QVERIFY(services.modalWindows.isEmpty());
}

void TestWindows::helpListsTheGuideLines()
{
    QTemporaryDir current, program;
    // This guide has an empty line and a lone CR inside "keys\rI G P", which must stay in that
    // line.
    writeFile(QDir(current.path()).filePath(QStringLiteral("TessolinaHelp.txt")),
              "GUIDE\r\n\r\nDrag: left button\r\nkeys\rI G P\r\nEnd");
    FakeServices services;
    services.directory = current.path();
    HelpWindow help(nullptr, services);
    help.setProgramDirectory(program.path());

    QVERIFY(help.load());
    QVERIFY(services.messages.empty());
    QCOMPARE(items(help.guideList),
             (QStringList{"GUIDE", "", "Drag: left button", "keys\rI G P", "End"}));

    // Loading again lists the guide once, not twice.
    QVERIFY(help.load());
    // Still five items, so load() empties the list before filling it.
    QCOMPARE(help.guideList->count(), 5);
}

void TestWindows::helpFindsTheGuide_data()
{
    QTest::addColumn<bool>("inCurrent");
    QTest::addColumn<bool>("inProgram");
    QTest::addColumn<QString>("firstLine");
    // When both folders hold a guide, the one in the current directory wins.
    QTest::newRow("current directory") << true << false << "current";
    QTest::newRow("after picking a picture elsewhere") << false << true << "program";
    QTest::newRow("current directory first") << true << true << "current";
}

void TestWindows::helpFindsTheGuide()
{
    QFETCH(bool, inCurrent);
    QFETCH(bool, inProgram);
    QFETCH(QString, firstLine);
    QTemporaryDir current, program;
    const QString name = QStringLiteral("TessolinaHelp.txt");
    // Each file has a different first line, so the list shows which file was read.
    if (inCurrent) writeFile(QDir(current.path()).filePath(name), "current\r\nguide\r\n");
    if (inProgram) writeFile(QDir(program.path()).filePath(name), "program\r\nguide\r\n");
    FakeServices services;
    services.directory = current.path();
    HelpWindow help(nullptr, services);
    help.setProgramDirectory(program.path());

    QVERIFY(help.load());
    QVERIFY(services.messages.empty());
    QCOMPARE(items(help.guideList), (QStringList{firstLine, "guide"}));
}

void TestWindows::helpTakesTheMainWindowsPlaceAndHeight()
{
    QTemporaryDir current;
    writeFile(QDir(current.path()).filePath(QStringLiteral("TessolinaHelp.txt")), "x");
    FakeServices services;
    services.directory = current.path();
    QWidget mainWindow;
    // The help window takes this position and height; its width is fixed at 8100 / 15 = 540
    // pixels.
    mainWindow.setGeometry(40, 30, 900, 600);
    HelpWindow help(&mainWindow, services);

    QVERIFY(help.load());
    QCOMPARE(help.pos(), QPoint(40, 30));
    QCOMPARE(help.height(), 600);
    QCOMPARE(help.width(), 540); // 8100 twips
    // A fixed border: the player cannot resize it.
    QCOMPARE(help.minimumSize(), help.maximumSize());
    // 600 pixels are 9000 twips: the list ends 700 twips above the bottom,
    // the button starts 450 twips above it.
    QCOMPARE(Twips::placed(help.guideList), QRectF(120, 240, 8100 - 240, 9000 - 700));
    QCOMPARE(Twips::placed(help.exitButton).top(), 9000.0 - 450);
}

void TestWindows::helpLaysOutOnEveryResize_data()
{
    QTest::addColumn<int>("height");
    QTest::newRow("low") << 200;
    QTest::newRow("medium") << 480;
    QTest::newRow("tall") << 900;
}

void TestWindows::helpLaysOutOnEveryResize()
{
    QFETCH(int, height);
    FakeServices services;
    // No guide is loaded, so the layout on resize does not depend on load().
    HelpWindow help(nullptr, services);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    // Heights 200, 480 and 900 give inner heights of 3000, 7200 and 13500 twips. For 200: list
    // height 2300 and button top 2550.
    help.resize(540, height);
    const double inner = height * 15.0;
    // QTRY because the resize reaches the layout through the event loop once the window is shown.
    QTRY_COMPARE(Twips::placed(help.guideList).height(), inner - 700);
    QCOMPARE(Twips::placed(help.guideList).top(), 240.0);
    QCOMPARE(Twips::placed(help.guideList).left(), 120.0);
    QCOMPARE(Twips::placed(help.exitButton).top(), inner - 450);
    // The button stays inside the window, below the list.
    QVERIFY(Twips::placed(help.exitButton).bottom() <= inner);
    // The list ends at 240 + inner - 700 = inner - 460 and the button starts at inner - 450, which
    // leaves a gap of 10 twips.
    QVERIFY(Twips::placed(help.exitButton).top() > Twips::placed(help.guideList).bottom());
}

void TestWindows::helpLooksAsDesignedAndExitCloses()
{
    QTemporaryDir current;
    writeFile(QDir(current.path()).filePath(QStringLiteral("TessolinaHelp.txt")), "x\r\n");
    FakeServices services;
    services.directory = current.path();
    HelpWindow help(nullptr, services);
    // Object names, title, missing minimize and maximize buttons, and list font must match the
    // design.
    QCOMPARE(help.objectName(), QStringLiteral("FormA"));
    QCOMPARE(help.windowTitle(), QStringLiteral("    H E L P        v.4"));
    QVERIFY(!help.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!help.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QCOMPARE(help.guideList->objectName(), QStringLiteral("Listai"));
    QCOMPARE(help.guideList->font().pointSizeF(), 9.75);
    QCOMPARE(help.exitButton->objectName(), QStringLiteral("Command1"));
    QCOMPARE(help.exitButton->text(), QStringLiteral("Exit"));

    QVERIFY(help.load());
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    // Clicking Exit hides the window; QTRY waits for the event loop to handle it.
    QTest::mouseClick(help.exitButton, Qt::LeftButton);
    QTRY_VERIFY(!help.isVisible());
}

void TestWindows::infoSitsAt2000TwipsWithItsSize()
{
    FakeServices services;
    InformationWindow info(nullptr, services);
    info.load();
    QCOMPARE(info.objectName(), QStringLiteral("FormI"));
    QVERIFY(info.windowFlags().testFlag(Qt::FramelessWindowHint));
    // The position is checked again after show(), so showing the window must not move it.
    QCOMPARE(info.pos(), screenOrigin() + QPoint(133, 133)); // 2000 twips
    // 4170 / 15 = 278 and 2970 / 15 = 198.
    QCOMPARE(info.size(), QSize(278, 198));                  // 4170 x 2970 twips
    info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&info));
    QCOMPARE(info.pos(), screenOrigin() + QPoint(133, 133));
}

void TestWindows::infoShowsProgramLineAndCredits()
{
    FakeServices services;
    InformationWindow info(nullptr, services);
    const QList<QLabel*> labels = info.findChildren<QLabel*>();
    // Exactly three labels, and each is checked below.
    QCOMPARE(labels.size(), 3);
    QCOMPARE(info.programLabel->text(), QStringLiteral("Program  Tessolina V.4"));
    QVERIFY(info.programLabel->font().bold());
    QCOMPARE(info.programLabel->font().pointSizeF(), 9.75);
    // Each label needs visible text, white lettering, no filled background, and must lie fully
    // inside the window.
    for (const QLabel* label : labels) {
        QVERIFY(!label->text().trimmed().isEmpty());
        QCOMPARE(label->palette().color(QPalette::WindowText), QColor(Qt::white));
        QVERIFY(!label->autoFillBackground());
        QVERIFY(info.rect().contains(label->geometry()));
    }

    QCOMPARE(info.closeButton->objectName(), QStringLiteral("Command1"));
    // The close button is the default button and has an icon.
    QVERIFY(info.closeButton->isDefault());
    QVERIFY(!info.closeButton->icon().isNull());
    // At the bottom right, clear of the labels.
    const QRect button = info.closeButton->geometry();
    QVERIFY(info.rect().contains(button));
    // The button sits in the lower-right quarter of the window.
    QVERIFY(button.left() > info.width() / 2);
    QVERIFY(button.top() > info.height() / 2);
    for (const QLabel* label : labels)
        QVERIFY(!label->geometry().intersects(button));
}

void TestWindows::infoClosesOnEnter_data()
{
    QTest::addColumn<Qt::Key>("key");
    QTest::newRow("Return") << Qt::Key_Return;
    QTest::newRow("Enter on the keypad") << Qt::Key_Enter;
}

void TestWindows::infoClosesOnEnter()
{
    QFETCH(Qt::Key, key);
    FakeServices services;
    InformationWindow info(nullptr, services);
    info.load();
    info.show();
    QVERIFY(QTest::qWaitForWindowExposed(&info));
    QVERIFY(info.isVisible());
    // Both Return and keypad Enter must hide the window.
    QTest::keyClick(&info, key);
    QTRY_VERIFY(!info.isVisible());
}

// QTEST_MAIN creates the application and runs the slots. The moc include is needed because the
// Q_OBJECT class is declared in this .cpp file.
QTEST_MAIN(TestWindows)
#include "test_windows.moc"
