// Files dropped on the main window from the file manager, and pictures of
// the image-format plugins' kinds, dropped or typed into the dialog.
#include "GameFixture.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

// Qt Test suite for taking up pictures and saved games from the desktop. Each slot builds its own
// GameFixture, so no state carries over between rows or slots.
class TestDesktop : public QObject {
    Q_OBJECT
  private slots:
    void dropTakesUpAPicture_data();
    void dropTakesUpAPicture();
    void dropIsRefusedDuringAGame();
    void droppedBadFileGivesTheDialogsMessage();
    void droppedSavedGameResumes();
    void webpAndTiffArePickedOrDropped_data();
    void webpAndTiffArePickedOrDropped();
};

namespace {
// Drags `paths` over the window and drops them; true when the window took the
// drop. The file is taken up once pending events have run.
bool dropOn(GameFixture& g, const QStringList& paths)
{
    // The mime data lives on the stack and is only referenced while the two events are sent
    // synchronously below.
    QMimeData mime;
    QList<QUrl> urls;
    for (const QString& p : paths)
        urls << QUrl::fromLocalFile(p);
    mime.setUrls(urls);
    // One fixed point serves both the enter and the drop event, so both land on the same spot of
    // the form.
    const QPointF at(400, 300);
    QDragEnterEvent enter(at.toPoint(), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.form.get(), &enter);
    // A refused enter event sends no drop at all, so refusal at either stage returns false.
    if (!enter.isAccepted()) return false;
    QDropEvent drop(at, Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(g.form.get(), &drop);
    QCoreApplication::processEvents();
    // Acceptance only says the window took the drop; whether the file was usable is checked
    // separately, as the bad-file slot does.
    return drop.isAccepted();
}
} // namespace

void TestDesktop::dropTakesUpAPicture_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("bmp") << "drop.bmp";
    // QImage::save gets an explicit "PNG" for this row; every other row leaves the format to the
    // file's suffix.
    QTest::newRow("png, which the dialog's filter does not list") << "drop.png";
    // Upper-case name and suffix check that the suffix is matched without regard to case.
    QTest::newRow("jpeg in capitals") << "DROP.JPG";
    QTest::newRow("webp") << "drop.webp";
    QTest::newRow("tiff") << "drop.tiff";
}

void TestDesktop::dropTakesUpAPicture()
{
    QFETCH(QString, name);
    GameFixture g;
    QDir(g.dir.path()).mkpath("elsewhere");
    const QString path = g.dir.filePath("elsewhere/" + name);
    // Passing nullptr lets QImage pick the format from the suffix; 2 x 2 blocks of 30 x 20 pixels
    // give the 60 x 40 picture compared below.
    QVERIFY(TestPictures::blocks(2, 2, 30, 20).save(path, name.endsWith("png") ? "PNG" : nullptr));
    QVERIFY(dropOn(g, {path}));
    QCOMPARE(g.s().phase, Phase::PictureLoaded);
    QCOMPARE(g.s().picturePath, path);
    QCOMPARE(g.c().referencePicture->picture().size(), QSize(60, 40));
    // Taking up a dropped file must not open a dialog of its own.
    QVERIFY(g.services.dialogs.empty());
    // As with the dialog, the file's folder is where the next dialog opens.
    g.pick(QString());
    QCOMPARE(g.services.dialogs.back().initialDirectory, g.dir.filePath("elsewhere"));
    // Two files at once are not one choice.
    QVERIFY(!dropOn(g, {path, path}));
}

void TestDesktop::dropIsRefusedDuringAGame()
{
    GameFixture g;
    // Dealing a 2 x 2 board puts the game in Phase::Playing, where taking up another picture is
    // refused.
    g.dealt(2, 2, 1);
    const QString other = g.writePicture("other.bmp", 3, 3, 10, 10);
    QVERIFY(!g.c().pickImageButton->isEnabled());
    QVERIFY(!dropOn(g, {other}));
    QCOMPARE(g.s().phase, Phase::Playing);
    // The view count is unchanged by the refused drop.
    QCOMPARE(g.c().pieceViews->count(), 5);
}

void TestDesktop::droppedBadFileGivesTheDialogsMessage()
{
    GameFixture g;
    const QString bad = g.dir.filePath("notes.jpg");
    QFile f(bad);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("not a picture at all");
    f.close();
    // The drop itself is accepted; the file's failure shows up as a message, not as a refusal.
    QVERIFY(dropOn(g, {bad}));
    QCOMPARE(g.services.lastMessage(), QStringLiteral("Immage not accepted"));
    // The phase stays at Start and the reference picture keeps its start size, so nothing of the
    // bad file was taken up.
    QCOMPARE(g.s().phase, Phase::Start);
    QCOMPARE(g.c().referencePicture->picture().size(), QSize(362, 252));
}

void TestDesktop::droppedSavedGameResumes()
{
    GameFixture g;
    const QString saved = g.savedHalfDone();
    // Clearing first means the drop, not the earlier game, is what brings back the placed piece.
    g.click(g.c().clearButton);
    QVERIFY(dropOn(g, {saved}));
    QCOMPARE(g.s().phase, Phase::Playing);
    QVERIFY(g.s().piecePlaced[0]);
    // Piece 0 is back at the x of its home cell, so its saved place was restored.
    QCOMPARE(g.piece(0)->left(), g.home(0).x());
}

void TestDesktop::webpAndTiffArePickedOrDropped_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("format");
    QTest::addColumn<bool>("dropped");
    QTest::newRow("WebP typed in the dialog") << "photo.webp" << QByteArray("webp") << false;
    QTest::newRow("WebP dropped") << "photo.webp" << QByteArray("webp") << true;
    QTest::newRow("TIFF typed in the dialog") << "scan.tif" << QByteArray("tiff") << false;
    // TIFF is read under both the .tif and the .tiff suffix.
    QTest::newRow("TIFF dropped") << "scan.tiff" << QByteArray("tiff") << true;
    // The contents decide, not the name.
    QTest::newRow("WebP named .jpg") << "photo.jpg" << QByteArray("webp") << false;
}

void TestDesktop::webpAndTiffArePickedOrDropped()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, format);
    QFETCH(bool, dropped);
    // The README's commands install Qt's image-format plugins.
    QVERIFY2(QImageReader::supportedImageFormats().contains(format),
             "no reader for it: install qt6-image-formats-plugins");
    GameFixture g;
    const QString path = g.dir.filePath(name);
    {
        QImageWriter writer(path, format);
        // Top quality keeps lossy WebP close to the block colours checked below with a tolerance.
        writer.setQuality(100);
        QVERIFY2(writer.write(TestPictures::blocks(2, 3, 30, 20)),
                 qPrintable(writer.errorString()));
    }
    if (dropped)
        QVERIFY(dropOn(g, {path}));
    else
        g.pick(path);
    QVERIFY(g.services.messages.empty());
    QCOMPARE(g.s().phase, Phase::PictureLoaded);
    // 2 rows by 3 columns of 30 x 20 blocks make 90 x 40 pixels.
    QCOMPARE(g.s().picture.fileSize(), QSize(90, 40));
    // The natural width is the pixel width times 15: 90 * 15 = 1350.
    QCOMPARE(g.s().pictureNaturalWidth, 90 * 15.0);

    // A 2 x 3 grid matches the blocks, so each cell holds exactly one block's colour.
    g.c().rowsBox->setText(QStringLiteral("2"));
    g.c().columnsBox->setText(QStringLiteral("3"));
    g.click(g.c().pickGridButton);
    for (int i = 0; i < 6; ++i) {
        // (15, 10) is the centre of a 30 x 20 cell, away from the edges where compression blends
        // neighbouring colours.
        const QColor seen = g.c().uprightCells.cell(i).pixelColor(15, 10);
        const QColor expected = TestPictures::cellColour(i);
        // Each channel may be off by at most 11, which allows for lossy encoding.
        QVERIFY2(qAbs(seen.red() - expected.red()) < 12 &&
                     qAbs(seen.green() - expected.green()) < 12 &&
                     qAbs(seen.blue() - expected.blue()) < 12,
                 qPrintable(QStringLiteral("cell %1: %2 where %3 belongs")
                                .arg(i)
                                .arg(seen.name(), expected.name())));
    }
    // The whole path to a game must run without any message.
    g.click(g.c().makePuzzleButton);
    QCOMPARE(g.s().phase, Phase::Playing);
    QVERIFY(g.services.messages.empty());
}

QTEST_MAIN(TestDesktop)
#include "test_desktop.moc"
