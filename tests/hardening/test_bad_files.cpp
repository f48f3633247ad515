// Saved games under faults and odd files of every kind the game reads: a save
// that cannot be completed keeps the previous file and tells the player; a
// file that cannot be saved faithfully is not written; a refused saved game
// leaves nothing behind; pipes and oversized files never block or swamp the
// game; what the fuzzers found stays found.
#include "GameFixture.h"
#include "TestFiles.h"

#include "rules/HelpText.h"
#include "rules/SaveFile.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>

#ifdef Q_OS_UNIX
#include <csignal>
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

const QString kCouldNotSave = QStringLiteral("The game could not be saved in ");

#ifdef Q_OS_UNIX
// Files this process writes may grow to `bytes` and no further while it
// lives, as on a disk that fills up: writes past it fail instead of raising
// a signal.
class FileSizeLimit {
  public:
    explicit FileSizeLimit(rlim_t bytes)
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        previousHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = saved_;
        limit.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, previousHandler_);
    }
    bool ok() const { return ok_; }

  private:
    rlimit saved_{};
    void (*previousHandler_)(int) = nullptr;
    bool ok_ = false;
};

// Feeds `bytes` into the pipe at `path` once `after` has passed, so that a
// reader that blocks on it is let go in the end (and the test can tell).
class LateWriter {
  public:
    LateWriter(const QString& path, QByteArray bytes, std::chrono::milliseconds after)
        : thread_([this, path = QFile::encodeName(path), bytes = std::move(bytes), after] {
              const auto start = std::chrono::steady_clock::now();
              while (!done_ && std::chrono::steady_clock::now() - start < after)
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              // Opening without blocking succeeds only while a reader waits.
              while (!done_ && std::chrono::steady_clock::now() - start < 2 * after) {
                  const int fd = ::open(path.constData(), O_WRONLY | O_NONBLOCK);
                  if (fd >= 0) {
                      [[maybe_unused]] const auto written =
                          ::write(fd, bytes.constData(), size_t(bytes.size()));
                      ::close(fd);
                      return;
                  }
                  std::this_thread::sleep_for(std::chrono::milliseconds(10));
              }
          })
    {
    }
    ~LateWriter()
    {
        done_ = true;
        thread_.join();
    }

  private:
    std::atomic<bool> done_{false};
    std::thread thread_;
};

constexpr auto kPipeGrace = std::chrono::milliseconds(2500);
#endif

} // namespace

class TestBadFiles : public QObject {
    Q_OBJECT
  private slots:
    void fullDiskKeepsThePreviousSave();
    void folderGoneKeepsTheGameSaveable();
    void picturePathThatAFileCanHold_data();
    void picturePathThatAFileCanHold();
    void picturePathThatNoFileCanHoldIsNotSaved();
    void gameAfterARefusedPickIsSavedWithItsPicture_data();
    void gameAfterARefusedPickIsSavedWithItsPicture();
    void refusedSavedGameLeavesNoResumeBehind();
    void refusedSavedGameIsNeverDeleted();
    void oddFilesNamedLikeASavedGame_data();
    void oddFilesNamedLikeASavedGame();
    void pipeNamedLikeASavedGameDoesNotBlock();
    void savedGameReadBackUnchanged_data();
    void savedGameReadBackUnchanged();
    void guideFromOddFiles_data();
    void guideFromOddFiles();
    void pipeNamedLikeTheGuideDoesNotBlock();
    void helpWindowPassesOverAPipe();
    void guideLinesGiveBackTheText_data();
    void guideLinesGiveBackTheText();
};

void TestBadFiles::fullDiskKeepsThePreviousSave()
{
#ifndef Q_OS_UNIX
    QSKIP("Filling the disk is simulated with a file size limit, which this system lacks");
#else
    GameFixture g;
    const QString saved = g.savedHalfDone();
    const QByteArray first = TestFiles::readAll(saved);
    QVERIFY(first.contains("#TRUE#,0,"));
    const QStringList filesBefore = QDir(g.dir.path()).entryList(QDir::Files);

    g.drag(1, g.home(1));
    QVERIFY(g.c().saveItem->isEnabled());
    {
        // Room for half the file: the write stops midway.
        FileSizeLimit full(rlim_t(first.size() / 2));
        QVERIFY(full.ok());
        g.trigger("mSalva");
    }
    QVERIFY2(g.services.lastMessage().startsWith(kCouldNotSave + saved),
             qPrintable(g.services.lastMessage()));
    QCOMPARE(g.services.messages.back().buttons, 16);
    QCOMPARE(TestFiles::readAll(saved), first);
    // Nothing cut off is left beside it, and the game can still be saved.
    QCOMPARE(QDir(g.dir.path()).entryList(QDir::Files), filesBefore);
    QVERIFY(g.c().saveItem->isEnabled());
    QCOMPARE(g.s().phase, Phase::Playing);

    g.trigger("mSalva");
    QCOMPARE(g.services.lastMessage(), "Game saved in " + saved);
    const SaveFile::Parsed parsed = SaveFile::parse(TestFiles::readAll(saved), kMaxPieces);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QVERIFY(parsed.game.pieces[0].placed && parsed.game.pieces[1].placed);
#endif
}

void TestBadFiles::folderGoneKeepsTheGameSaveable()
{
    // The picture's folder is taken away during the game (a stick pulled out)
    // and something else takes its name: the save fails, the player is told,
    // and once the folder is back the game saves.
    GameFixture g;
    QVERIFY(QDir(g.dir.path()).mkdir("pictures"));
    const QString folder = g.dir.filePath("pictures");
    g.setArrangement(1);
    g.pick(TestPictures::save(g.dir, "pictures/cat.bmp", TestPictures::blocks(2, 2, 20, 20)));
    g.c().rowsBox->setText("2");
    g.c().columnsBox->setText("2");
    g.click(g.c().pickGridButton);
    g.click(g.c().makePuzzleButton);
    g.drag(3, g.home(3));
    g.trigger("mSalva");
    const QString saved = g.s().picturePath + ".tsl";
    const QByteArray first = TestFiles::readAll(saved);
    QVERIFY(!first.isEmpty());

    QVERIFY(QDir(g.dir.path()).rename("pictures", "away"));
    QVERIFY(TestFiles::write(folder, "not a folder"));
    g.drag(2, g.home(2));
    g.trigger("mSalva");
    QVERIFY2(g.services.lastMessage().startsWith(kCouldNotSave + saved),
             qPrintable(g.services.lastMessage()));
    QVERIFY(g.c().saveItem->isEnabled());

    QVERIFY(QFile::remove(folder));
    QVERIFY(QDir(g.dir.path()).rename("away", "pictures"));
    QCOMPARE(TestFiles::readAll(saved), first);
    g.trigger("mSalva");
    QCOMPARE(g.services.lastMessage(), "Game saved in " + saved);
    QVERIFY(TestFiles::readAll(saved) != first);
}

void TestBadFiles::picturePathThatAFileCanHold_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("commas") << "a, b, c.bmp";
    QTest::newRow("accents") << QStringLiteral("K\u00e4se und Br\u00f6tchen.bmp");
#ifndef Q_OS_WIN
    // Windows allows no quote in a file name; other systems do.
    QTest::newRow("quotes inside") << "my \"best\" cat.bmp";
    QTest::newRow("quote at the start") << "\"cat.bmp";
    QTest::newRow("quote before the dot") << "cat\".bmp";
#endif
}

void TestBadFiles::picturePathThatAFileCanHold()
{
    QFETCH(QString, name);
    GameFixture g;
    g.setArrangement(2);
    g.services.randoms = {0.3, 0.6, 0.9, 0.1};
    g.pick(TestPictures::save(g.dir, name, TestPictures::blocks(2, 3, 20, 20)));
    QCOMPARE(g.s().phase, Phase::PictureLoaded);
    g.c().rowsBox->setText("2");
    g.c().columnsBox->setText("3");
    g.click(g.c().pickGridButton);
    g.click(g.c().makePuzzleButton);
    int upright = -1;
    for (int i = 0; i < 6 && upright < 0; ++i)
        if (g.s().pieceOrientation[i] == 0) upright = i;
    QVERIFY(upright >= 0);
    g.drag(upright, g.home(upright));
    g.trigger("mSalva");
    const QString saved = g.dir.filePath(name) + ".tsl";
    QCOMPARE(g.services.lastMessage(), "Game saved in " + saved);
    const std::vector<int> codes = g.s().pieceOrientation;

    g.click(g.c().clearButton);
    g.pick(saved);
    QCOMPARE(g.s().phase, Phase::Playing);
    QCOMPARE(g.s().picturePath, g.dir.filePath(name));
    QCOMPARE(g.s().pieceOrientation, codes);
    QVERIFY(g.s().piecePlaced[size_t(upright)]);
}

void TestBadFiles::picturePathThatNoFileCanHoldIsNotSaved()
{
#ifdef Q_OS_WIN
    QSKIP("Windows allows no quote in a file name");
#else
    // A quote followed by a comma would end the picture's name early on the
    // way back: such a game is not written, and a file of that name stays.
    GameFixture g;
    const QString name = QStringLiteral("odd\",name.bmp");
    g.setArrangement(1);
    g.pick(TestPictures::save(g.dir, name, TestPictures::blocks(2, 2, 20, 20)));
    g.c().rowsBox->setText("2");
    g.c().columnsBox->setText("2");
    g.click(g.c().pickGridButton);
    g.click(g.c().makePuzzleButton);
    g.drag(0, g.home(0));
    const QString saved = g.dir.filePath(name) + ".tsl";
    QVERIFY(TestFiles::write(saved, "an older file of that name"));
    g.trigger("mSalva");
    QCOMPARE(g.services.lastMessage(),
             kCouldNotSave + saved + "\nA saved game cannot hold the name of its picture.");
    QCOMPARE(TestFiles::readAll(saved), QByteArray("an older file of that name"));
    QVERIFY(g.c().saveItem->isEnabled());
#endif
}

void TestBadFiles::gameAfterARefusedPickIsSavedWithItsPicture_data()
{
    QTest::addColumn<QString>("pick"); // what the second pick chooses
    QTest::newRow("a file that is no picture") << "broken.jpg";
    QTest::newRow("a saved game that is refused") << "broken.tsl";
    QTest::newRow("nothing (cancelled)") << "";
}

void TestBadFiles::gameAfterARefusedPickIsSavedWithItsPicture()
{
    // After a refused or cancelled pick the earlier picture stays on the board
    // with the grid commands enabled, while the game's picture path names the
    // other file (or none). The game cut then is a game of the picture shown,
    // and is saved beside it.
    QFETCH(QString, pick);
    GameFixture g;
    g.setArrangement(1);
    const QString cat = g.writePicture("cat.bmp", 2, 2, 20, 20);
    g.pick(cat);
    QString other;
    if (!pick.isEmpty()) {
        other = g.dir.filePath(pick);
        QVERIFY(TestFiles::write(other, "\"nothing\"\r\n"));
    }
    g.pick(other);
    QCOMPARE(g.s().phase, Phase::Start);
    QVERIFY(g.c().pickGridButton->isEnabled());
    g.c().rowsBox->setText("2");
    g.c().columnsBox->setText("2");
    g.click(g.c().pickGridButton);
    g.click(g.c().makePuzzleButton);
    QCOMPARE(g.s().phase, Phase::Playing);
    g.drag(0, g.home(0));
    // A cancelled pick leaves no path at all: nothing may land in the
    // current folder.
    const bool strayBefore = QFile::exists(".tsl");
    g.trigger("mSalva");
    QCOMPARE(g.services.lastMessage(), "Game saved in " + cat + ".tsl");
    QCOMPARE(QFile::exists(".tsl"), strayBefore);
    if (!pick.isEmpty()) QVERIFY(!QFile::exists(other + ".tsl"));
    // Taken up again, it is the same picture and the same board.
    g.click(g.c().clearButton);
    g.pick(cat + ".tsl");
    QCOMPARE(g.s().phase, Phase::Playing);
    QCOMPARE(g.s().picturePath, cat);
    QVERIFY(g.s().piecePlaced[0]);
}

void TestBadFiles::refusedSavedGameLeavesNoResumeBehind()
{
    // A saved game refused after a board of another size was played: the next
    // cut deals the new grid afresh instead of reading the old board's arrays.
    GameFixture g;
    g.dealt(2, 2, 3);
    g.click(g.c().clearButton);
    g.pick(g.writePicture("cat.bmp", 3, 4, 20, 20));
    const QString broken = g.dir.filePath("broken.tsl");
    QVERIFY(TestFiles::write(broken, "\"" + g.dir.filePath("gone.bmp").toLocal8Bit() +
                                         "\"\r\n\"2\",\"2\",3\r\n#FALSE#,1,0\r\n#FALSE#,2,1\r\n"
                                         "#FALSE#,3,2\r\n#FALSE#,4,3\r\n"));
    g.pick(broken);
    QCOMPARE(g.services.lastMessage(), QStringLiteral("Immage not accepted"));
    g.c().rowsBox->setText("3");
    g.c().columnsBox->setText("4");
    g.services.randoms = {0.5, 0.25};
    g.click(g.c().pickGridButton);
    QVERIFY(!g.s().resumingGame);
    g.click(g.c().makePuzzleButton);
    QCOMPARE(g.s().phase, Phase::Playing);
    QCOMPARE(g.c().pieceViews->count(), 13);
    std::vector<int> dealt(g.s().pieceSlot.begin(), g.s().pieceSlot.begin() + 12);
    std::sort(dealt.begin(), dealt.end());
    for (int i = 0; i < 12; ++i) {
        QCOMPARE(dealt[size_t(i)], i);
        QVERIFY(!g.s().piecePlaced[size_t(i)]);
        QVERIFY(g.s().pieceOrientation[size_t(i)] >= 0 && g.s().pieceOrientation[size_t(i)] < 8);
    }
}

void TestBadFiles::refusedSavedGameIsNeverDeleted()
{
    // A saved game whose picture cannot be found (a stick not plugged in) is
    // refused. Completing the board on screen afterwards is no completion of
    // that game: its file stays for the day the picture is back.
    GameFixture g;
    g.setArrangement(1);
    g.pick(g.writePicture("cat.bmp", 2, 2, 20, 20));
    const QString away = g.dir.filePath("away.tsl");
    const QByteArray game = "\"" + g.dir.filePath("gone.bmp").toLocal8Bit() +
                            "\"\r\n\"2\",\"2\",1\r\n#FALSE#,0,0\r\n#FALSE#,0,1\r\n"
                            "#FALSE#,0,2\r\n#FALSE#,0,3\r\n";
    QVERIFY(TestFiles::write(away, game));
    g.pick(away);
    QCOMPARE(g.services.lastMessage(), QStringLiteral("Immage not accepted"));
    g.c().rowsBox->setText("2");
    g.c().columnsBox->setText("2");
    g.click(g.c().pickGridButton);
    g.click(g.c().makePuzzleButton);
    for (int i = 0; i < 4; ++i)
        g.drag(i, g.home(i));
    QCOMPARE(g.s().phase, Phase::Complete);
    QVERIFY(g.services.deleted.empty());
    QCOMPARE(TestFiles::readAll(away), game);
}

void TestBadFiles::oddFilesNamedLikeASavedGame_data()
{
    QTest::addColumn<QString>("kind");
    QTest::newRow("a folder") << "folder";
    QTest::newRow("two megabytes of a valid start") << "huge";
#ifdef Q_OS_UNIX
    QTest::newRow("a link to an endless device") << "device";
#endif
}

void TestBadFiles::oddFilesNamedLikeASavedGame()
{
    QFETCH(QString, kind);
    GameFixture g;
    g.pick(g.writePicture("cat.bmp", 2, 2, 20, 20));
    const QString path = g.dir.filePath("odd.tsl");
    if (kind == "folder") QVERIFY(QDir().mkpath(path));
    if (kind == "huge") {
        QByteArray bytes = "\"" + g.s().picturePath.toLocal8Bit() + "\"\r\n\"2\",\"2\",1\r\n";
        bytes += QByteArray(2 << 20, '\n');
        QVERIFY(TestFiles::write(path, bytes));
    }
#ifdef Q_OS_UNIX
    if (kind == "device") QVERIFY(QFile::link("/dev/zero", path));
#endif
    g.pick(path);
    QCOMPARE(g.services.lastMessage(), QStringLiteral("Immage not accepted"));
    QCOMPARE(g.s().phase, Phase::Start);
    QCOMPARE(g.c().pieceViews->count(), 1);
}

void TestBadFiles::pipeNamedLikeASavedGameDoesNotBlock()
{
#ifndef Q_OS_UNIX
    QSKIP("Named pipes of this kind are a Unix matter");
#else
    GameFixture g;
    g.pick(g.writePicture("cat.bmp", 2, 2, 20, 20));
    const QString path = g.dir.filePath("pipe.tsl");
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    qint64 waited = 0;
    {
        // Were the game to wait on the pipe, this would free it later on.
        LateWriter writer(path, "\"" + g.s().picturePath.toLocal8Bit() + "\"\r\n", kPipeGrace);
        QElapsedTimer clock;
        clock.start();
        g.pick(path);
        waited = clock.elapsed();
    }
    QVERIFY2(waited < kPipeGrace.count(), "the game waited on a pipe");
    QCOMPARE(g.services.lastMessage(), QStringLiteral("Immage not accepted"));
#endif
}

void TestBadFiles::savedGameReadBackUnchanged_data()
{
    // Found by fuzzing the reader: every game it accepts is written back as a
    // file it reads as the same game.
    QTest::addColumn<QByteArray>("file");
    const QByteArray pieces = "#FALSE#,5,0\r\n#FALSE#,2,3\r\n#FALSE#,7,1\r\n#TRUE#,0,2\r\n";
    QTest::newRow("quote inside an unquoted path")
        << "*C:\\Pics\\cat.jpg\"\r\n\"2\",\"2\",3\r\n" + pieces;
    QTest::newRow("quote ending an unquoted path") << "cat.jpg\"\r\n2,2,3\r\n" + pieces;
    QTest::newRow("quotes inside a quoted path")
        << "\"my \"best\" cat.jpg\"\r\n\"2\",\"2\",3\r\n" + pieces;
    QTest::newRow("doubled quote closing a path") << "\"cat.jpg\"\"\r\n\"2\",\"2\",3\r\n" + pieces;
    QTest::newRow("line break inside a quoted path")
        << "\"two\r\nlines.jpg\"\r\n\"2\",\"2\",3\r\n" + pieces;
    QTest::newRow("bytes that are no text") << "\"\xff\xfe\x80.jpg\"\r\n\"2\",\"2\",3\r\n" + pieces;
    QTest::newRow("blanks around quoted rows") << "\"cat.jpg\"\r\n\" 2 \",\"2\",3\r\n" + pieces;
}

void TestBadFiles::savedGameReadBackUnchanged()
{
    QFETCH(QByteArray, file);
    const SaveFile::Parsed parsed = SaveFile::parse(file, kMaxPieces);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QVERIFY(SaveFile::readsBack(parsed.game));
    const SaveFile::Parsed again = SaveFile::parse(SaveFile::write(parsed.game), kMaxPieces);
    QVERIFY2(again.ok(), qPrintable(again.error));
    QCOMPARE(again.game.picturePath, parsed.game.picturePath);
    QCOMPARE(again.game.rows, parsed.game.rows);
    QCOMPARE(again.game.columns, parsed.game.columns);
    QCOMPARE(SaveFile::write(again.game), SaveFile::write(parsed.game));
}

void TestBadFiles::guideFromOddFiles_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("read");
    QTest::newRow("the guide") << "guide" << true;
    QTest::newRow("an empty guide") << "empty" << true;
    QTest::newRow("the largest guide") << "largest" << true;
    QTest::newRow("a guide one byte too large") << "too large" << false;
    QTest::newRow("a folder") << "folder" << false;
    QTest::newRow("nothing") << "missing" << false;
#ifdef Q_OS_UNIX
    QTest::newRow("a link to an endless device") << "device" << false;
#endif
}

void TestBadFiles::guideFromOddFiles()
{
    QFETCH(QString, kind);
    QFETCH(bool, read);
    QTemporaryDir dir;
    const QString path = dir.filePath("TessolinaHelp.txt");
    QByteArray written;
    if (kind == "guide") written = "Tessolina\r\n\r\nPick an Image.\r\n";
    if (kind == "largest") written = QByteArray(HelpText::kMaxGuideBytes, 'a');
    if (kind == "too large") written = QByteArray(HelpText::kMaxGuideBytes + 1, 'a');
    if (kind == "guide" || kind == "empty" || kind == "largest" || kind == "too large")
        QVERIFY(TestFiles::write(path, written));
    if (kind == "folder") QVERIFY(QDir().mkpath(path));
#ifdef Q_OS_UNIX
    if (kind == "device") QVERIFY(QFile::link("/dev/zero", path));
#endif
    QByteArray text = "untouched";
    QCOMPARE(HelpText::readFile(path, &text), read);
    QCOMPARE(text, read ? written : QByteArray("untouched"));
}

void TestBadFiles::pipeNamedLikeTheGuideDoesNotBlock()
{
#ifndef Q_OS_UNIX
    QSKIP("Named pipes of this kind are a Unix matter");
#else
    QTemporaryDir dir;
    const QString path = dir.filePath("TessolinaHelp.txt");
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    QByteArray text;
    bool read = true;
    qint64 waited = 0;
    {
        LateWriter writer(path, "a guide through a pipe\r\n", kPipeGrace);
        QElapsedTimer clock;
        clock.start();
        read = HelpText::readFile(path, &text);
        waited = clock.elapsed();
    }
    QVERIFY2(waited < kPipeGrace.count(), "the guide was waited for on a pipe");
    QVERIFY(!read);
#endif
}

void TestBadFiles::helpWindowPassesOverAPipe()
{
#ifndef Q_OS_UNIX
    QSKIP("Named pipes of this kind are a Unix matter");
#else
    // The guide is looked for in the folder of the last picture first.
    GameFixture g;
    const QString path = g.dir.filePath("TessolinaHelp.txt");
    QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    qint64 waited = 0;
    {
        LateWriter writer(path, "a guide through a pipe\r\n", kPipeGrace);
        QElapsedTimer clock;
        clock.start();
        g.trigger("mGuida");
        waited = clock.elapsed();
    }
    QVERIFY2(waited < kPipeGrace.count(), "the help window waited on a pipe");
    // It goes on to the program's own copy of the guide, or says there is none.
    const bool shown = g.services.modalWindows.contains("FormA");
    const bool told = g.services.lastMessage() == "File TessolinaHelp.txt non trovato";
    QVERIFY(shown != told);
#endif
}

void TestBadFiles::guideLinesGiveBackTheText_data()
{
    // Whatever the bytes, the listed lines joined at CR LF are the text, but
    // for a CR LF that ends it and a blank line after it; this is what the
    // guide's fuzzer holds to.
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<int>("lines");
    QTest::newRow("NUL bytes") << QByteArray("a\0b\r\nc\0", 7) << 2;
    QTest::newRow("bytes that are no text") << QByteArray("\xff\xfe\r\n\x80\r\n") << 2;
    QTest::newRow("CR CR LF") << QByteArray("a\r\r\nb") << 2;
    QTest::newRow("CR LF LF") << QByteArray("a\r\n\nb") << 2;
    QTest::newRow("only line ends") << QByteArray("\r\n\r\n\r\n") << 2;
    QTest::newRow("a lone CR at the end") << QByteArray("a\r\nb\r") << 2;
    QTest::newRow("many lines") << QByteArray("x\r\n").repeated(100000) << 100000;
}

void TestBadFiles::guideLinesGiveBackTheText()
{
    QFETCH(QByteArray, text);
    QFETCH(int, lines);
    const QStringList split = HelpText::splitLines(text);
    QCOMPARE(split.size(), lines);
    const QString decoded = QString::fromLocal8Bit(text);
    const QString joined = split.join(QStringLiteral("\r\n"));
    QVERIFY(joined == decoded || joined + QStringLiteral("\r\n") == decoded ||
            joined + QStringLiteral("\r\n\r\n") == decoded);
}

QTEST_MAIN(TestBadFiles)
#include "test_bad_files.moc"
