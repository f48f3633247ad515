// The saved-game text: written byte for byte as players' files have it, read
// back with every item checked before anything of the file is used.
#include "rules/Arrangement.h"
#include "rules/GameRecord.h"
#include "rules/Orientation.h"
#include "rules/SaveFile.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTest>

namespace {

// Puts CR LF after every item, the last one too, so the result has the same line ends that
// SaveFile::write produces; an empty list gives empty bytes.
QByteArray lines(const QList<QByteArray>& items)
{
    QByteArray out;
    for (const QByteArray& line : items)
        out += line + "\r\n";
    return out;
}

// The 2 x 2 game from C:\Pics\cat.jpg with "... and Upset", piece 0 fixed.
const QByteArray kExample = "\"C:\\Pics\\cat.jpg\"\r\n"
                            "\"2\",\"2\",3\r\n"
                            "#TRUE#,0,2\r\n"
                            "#FALSE#,5,0\r\n"
                            "#FALSE#,2,3\r\n"
                            "#FALSE#,7,1\r\n";

// Builds, field by field, the game that kExample holds. Rows and columns are kept as text, as they
// stand in the file, while the mode is a plain number.
SaveFile::SavedGame exampleGame()
{
    SaveFile::SavedGame game;
    game.picturePath = QStringLiteral("C:\\Pics\\cat.jpg");
    game.rows = QStringLiteral("2");
    game.columns = QStringLiteral("2");
    game.arrangementMode = 3;
    // Each piece is {fixed, orientation code, slot}. Only piece 0 is fixed, and it is upright
    // (code 0), matching the #TRUE#,0,2 line.
    game.pieces = {{true, 0, 2}, {false, 5, 0}, {false, 2, 3}, {false, 7, 1}};
    return game;
}

// The pieces as "fixed,code,slot" texts, so a difference shows which piece.
QStringList piecesOf(const SaveFile::SavedGame& game)
{
    QStringList out;
    // Each piece becomes "fixed" or "loose", then its code and slot. A failed comparison of two
    // lists then shows the index of the first piece that differs.
    for (const SaveFile::Piece& p : game.pieces)
        out << QStringLiteral("%1,%2,%3")
                   .arg(p.placed ? QStringLiteral("fixed") : QStringLiteral("loose"))
                   .arg(p.orientation)
                   .arg(p.slot);
    return out;
}

} // namespace

// Qt Test runs each private slot as a test. A slot ending in _data supplies rows to the slot of
// the same name, which then runs once for each row.
class SaveGameCoreTest : public QObject {
    Q_OBJECT

  private slots:
    void writesTheExampleByteForByte();
    void readsTheExample();
    void threeByFourGameWritesFourteenLines();
    void pathSurvivesRoundTrip_data();
    void pathSurvivesRoundTrip();
    void acceptsWhatAWriterMightWrite_data();
    void acceptsWhatAWriterMightWrite();
    void acceptsTheLargestBoard();
    void refusesBrokenFiles_data();
    void refusesBrokenFiles();
    void arrangementOfSavedMode_data();
    void arrangementOfSavedMode();
    void gameInProgressReadsBackAsWritten();
    void gameInProgressRefusesWhatIsNoGame_data();
    void gameInProgressRefusesWhatIsNoGame();
};

void SaveGameCoreTest::writesTheExampleByteForByte()
{
    // Comparing the raw bytes checks everything at once: the quoted path, the quoted rows and
    // columns, the bare mode, the #TRUE#/#FALSE# words and the CR LF line ends.
    QCOMPARE(SaveFile::write(exampleGame()), kExample);
}

void SaveGameCoreTest::readsTheExample()
{
    // kMaxPieces caps the board size the parser will accept. On a refusal, QVERIFY2 prints the
    // parser's error text.
    const SaveFile::Parsed parsed = SaveFile::parse(kExample, kMaxPieces);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(parsed.game.picturePath, QStringLiteral("C:\\Pics\\cat.jpg"));
    QCOMPARE(parsed.game.rows, QStringLiteral("2"));
    QCOMPARE(parsed.game.columns, QStringLiteral("2"));
    QCOMPARE(parsed.game.arrangementMode, 3);
    QCOMPARE(piecesOf(parsed.game),
             (QStringList{"fixed,0,2", "loose,5,0", "loose,2,3", "loose,7,1"}));
}

void SaveGameCoreTest::threeByFourGameWritesFourteenLines()
{
    SaveFile::SavedGame game;
    game.picturePath = QStringLiteral("C:\\Pics\\Sea.jpg");
    game.rows = QStringLiteral("3");
    game.columns = QStringLiteral("4");
    game.arrangementMode = 4;
    // The codes cover all eight values 0 to 7, plus repeats. The slots are each number from 0 to
    // 11 exactly once, dealt out of order.
    const int codes[12] = {0, 1, 2, 3, 4, 5, 6, 7, 0, 0, 3, 6};
    const int dealtSlots[12] = {7, 2, 11, 0, 5, 9, 1, 3, 10, 4, 8, 6};
    // Only pieces 8 and 9 are fixed, and both have code 0, so the game stays acceptable to the
    // parser below.
    for (int i = 0; i < 12; ++i)
        game.pieces.push_back({i == 8 || i == 9, codes[i], dealtSlots[i]});

    const QByteArray bytes = SaveFile::write(game);
    // Expects 14 lines: the path line, the rows-columns-mode line, and one line for each of the 12
    // pieces.
    QCOMPARE(bytes.count("\r\n"), 14);
    // Equal counts of '\n' and "\r\n" mean every LF is preceded by a CR.
    QCOMPARE(bytes.count('\n'), 14); // no line ends without their CR
    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(bytes.startsWith("\"C:\\Pics\\Sea.jpg\"\r\n\"3\",\"4\",4\r\n#FALSE#,0,7\r\n"));
    // The last four lines are pieces 8 to 11: fixed 0 at slot 10, fixed 0 at slot 4, loose 3 at
    // slot 8, loose 6 at slot 6.
    QVERIFY(bytes.endsWith("\r\n#TRUE#,0,10\r\n#TRUE#,0,4\r\n#FALSE#,3,8\r\n#FALSE#,6,6\r\n"));

    const SaveFile::Parsed parsed = SaveFile::parse(bytes, kMaxPieces);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(parsed.game.rows, QStringLiteral("3"));
    QCOMPARE(parsed.game.columns, QStringLiteral("4"));
    QCOMPARE(parsed.game.arrangementMode, 4);
    // Checks the round trip against the pieces that went in, in the same order.
    QCOMPARE(piecesOf(parsed.game), piecesOf(game));
}

void SaveGameCoreTest::pathSurvivesRoundTrip_data()
{
    QTest::addColumn<QString>("path");
    QTest::newRow("plain") << "C:\\Pics\\cat.jpg";
    // The comma and the blank must not split the path into fields, since the path is written
    // quoted.
    QTest::newRow("commas and blanks") << "C:\\My Pics, old\\a,b.jpg";
    // A letter outside ASCII must come back as the same character after writing and reading.
    QTest::newRow("accented letters") << QStringLiteral("C:\\Bilder\\K\u00e4se.jpg");
    QTest::newRow("dots in folder") << "D:\\a.b\\c.d.bmp";
}

void SaveGameCoreTest::pathSurvivesRoundTrip()
{
    QFETCH(QString, path);
    SaveFile::SavedGame game = exampleGame();
    game.picturePath = path;
    // Writes the game and parses the bytes straight back, with no file in between.
    const SaveFile::Parsed parsed = SaveFile::parse(SaveFile::write(game), kMaxPieces);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(parsed.game.picturePath, path);
    QCOMPARE(piecesOf(parsed.game), piecesOf(game));
}

void SaveGameCoreTest::acceptsWhatAWriterMightWrite_data()
{
    // Each file, once read, written back in the program's own form.
    QTest::addColumn<QByteArray>("file");
    // asRead is what write() produces for the parsed game, that is, the program's own form of the
    // same game.
    QTest::addColumn<QByteArray>("asRead");
    const QByteArray pieces = "#TRUE#,0,2\r\n#FALSE#,5,0\r\n#FALSE#,2,3\r\n#FALSE#,7,1\r\n";

    // Unquoted rows and columns are accepted. They are written back quoted, which gives exactly
    // kExample.
    QTest::newRow("bare rows and columns")
        << "\"C:\\Pics\\cat.jpg\"\r\n2,2,3\r\n" + pieces << kExample;
    QTest::newRow("comma inside the quoted path")
        << "\"C:\\My, Pics\\cat.jpg\"\r\n\"2\",\"2\",3\r\n" + pieces
        << "\"C:\\My, Pics\\cat.jpg\"\r\n\"2\",\"2\",3\r\n" + pieces;
    // Numeric flags are read with -1 and 1 as fixed and 0 as loose. They are written back as
    // #TRUE# or #FALSE#; the last piece, 1,0,1, becomes #TRUE#,0,1.
    QTest::newRow("fixed flags as numbers")
        << lines({"\"C:\\Pics\\cat.jpg\"", "\"2\",\"2\",3", "-1,0,2", "0,5,0", "0,2,3", "1,0,1"})
        << lines({"\"C:\\Pics\\cat.jpg\"", "\"2\",\"2\",3", "#TRUE#,0,2", "#FALSE#,5,0",
                  "#FALSE#,2,3", "#TRUE#,0,1"});
    // Rows are kept as the typed text, so "02" is written back as "02" and not as "2".
    QTest::newRow("leading zero kept as typed")
        << lines({"\"p.jpg\"", "\"02\",\"2\",1", "#FALSE#,0,1", "#FALSE#,0,0", "#FALSE#,0,3",
                  "#FALSE#,0,2"})
        << lines({"\"p.jpg\"", "\"02\",\"2\",1", "#FALSE#,0,1", "#FALSE#,0,0", "#FALSE#,0,3",
                  "#FALSE#,0,2"});
    // A mode outside 1 to 4 leaves the menu ticks as they are; it is still a number.
    QTest::newRow("mode outside the menu") << lines({"\"p.jpg\"", "\"2\",\"2\",7", "#FALSE#,0,1",
                                                     "#FALSE#,0,0", "#FALSE#,0,3", "#FALSE#,0,2"})
                                           << lines({"\"p.jpg\"", "\"2\",\"2\",7", "#FALSE#,0,1",
                                                     "#FALSE#,0,0", "#FALSE#,0,3", "#FALSE#,0,2"});
    // chop(2) drops the final CR LF. The parser still accepts the file, and write() puts the line
    // end back.
    QByteArray unterminated = kExample;
    unterminated.chop(2);
    QTest::newRow("last line without its line end") << unterminated << kExample;
}

void SaveGameCoreTest::acceptsWhatAWriterMightWrite()
{
    QFETCH(QByteArray, file);
    QFETCH(QByteArray, asRead);
    const SaveFile::Parsed parsed = SaveFile::parse(file, kMaxPieces);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(SaveFile::write(parsed.game), asRead);
}

void SaveGameCoreTest::acceptsTheLargestBoard()
{
    // 27 x 37 = 999 pieces, the most a board holds.
    QList<QByteArray> content{"\"p.jpg\"", "\"27\",\"37\",2"};
    // Slots run from 998 down to 0, so the front and back checks show that pieces keep file order
    // and are not sorted by slot.
    for (int i = 0; i < 999; ++i)
        content << "#FALSE#,3," + QByteArray::number(998 - i);
    const SaveFile::Parsed parsed = SaveFile::parse(lines(content), kMaxPieces);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    QCOMPARE(int(parsed.game.pieces.size()), 999);
    QCOMPARE(parsed.game.pieces.front().slot, 998);
    QCOMPARE(parsed.game.pieces.back().slot, 0);
}

void SaveGameCoreTest::refusesBrokenFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    // A 2 x 2 board needs four pieces. firstThree supplies three valid ones, so each row below
    // breaks only the fourth piece or the header.
    const QByteArray head = "\"C:\\Pics\\cat.jpg\"\r\n\"2\",\"2\",3\r\n";
    const QByteArray firstThree = "#TRUE#,0,2\r\n#FALSE#,5,0\r\n#FALSE#,2,3\r\n";

    QTest::newRow("empty file") << QByteArray();
    QTest::newRow("blank lines only") << QByteArray("\r\n\r\n");
    QTest::newRow("path only") << QByteArray("\"C:\\Pics\\cat.jpg\"\r\n");
    QTest::newRow("no pieces") << head;
    // Three pieces for a board of four is refused: the piece count must equal rows times columns.
    QTest::newRow("last piece missing") << head + firstThree;
    QTest::newRow("cut inside the last piece") << head + firstThree + "#FALSE#,7\r\n";

    // Orientation codes must be whole numbers from 0 to 7. Anything else, or nothing at all, is
    // refused.
    QTest::newRow("code 9") << head + firstThree + "#FALSE#,9,1\r\n";
    QTest::newRow("code 8") << head + firstThree + "#FALSE#,8,1\r\n";
    QTest::newRow("code -1") << head + firstThree + "#FALSE#,-1,1\r\n";
    QTest::newRow("code with a fraction") << head + firstThree + "#FALSE#,2.5,1\r\n";
    QTest::newRow("code missing") << head + firstThree + "#FALSE#,,1\r\n";
    // Slots run from 0 to rows times columns minus 1, so 3 is the last slot on a 2 x 2 board.
    QTest::newRow("slot 4 on a 2 x 2 board") << head + firstThree + "#FALSE#,7,4\r\n";
    QTest::newRow("slot -1") << head + firstThree + "#FALSE#,7,-1\r\n";
    QTest::newRow("slot not a number") << head + firstThree + "#FALSE#,7,x\r\n";
    QTest::newRow("unknown fixed flag") << head + firstThree + "#MAYBE#,7,1\r\n";
    // The only fixed piece has code 5, and is refused: a fixed piece must have code 0.
    QTest::newRow("fixed piece not upright") << head + "#TRUE#,5,2\r\n#FALSE#,0,0\r\n"
                                                       "#FALSE#,2,3\r\n#FALSE#,7,1\r\n";

    // Refused even though its two pieces fit a 1 x 2 board, so one row is too few.
    QTest::newRow("rows 1") << lines({"\"p.jpg\"", "\"1\",\"2\",3", "#FALSE#,0,0", "#FALSE#,0,1"});
    QTest::newRow("columns 0") << lines({"\"p.jpg\"", "\"2\",\"0\",3"});
    QTest::newRow("rows empty") << lines({"\"p.jpg\"", "\"\",\"2\",3"});
    QTest::newRow("rows with a fraction") << lines({"\"p.jpg\"", "\"2.5\",\"2\",3"});
    QTest::newRow("rows with letters") << lines({"\"p.jpg\"", "\"2a\",\"2\",3"});
    // 40 x 25 gives 1000 pieces with slots 0 to 999, one more than the 999 that
    // acceptsTheLargestBoard shows is allowed.
    QByteArray thousand = lines({"\"p.jpg\"", "\"40\",\"25\",3"});
    for (int i = 0; i < 1000; ++i)
        thousand += "#FALSE#,0," + QByteArray::number(i) + "\r\n";
    QTest::newRow("40 x 25: too many pieces") << thousand;

    QTest::newRow("mode not a number")
        << "\"C:\\Pics\\cat.jpg\"\r\n\"2\",\"2\",x\r\n" + firstThree + "#FALSE#,7,1\r\n";
    QTest::newRow("mode missing") << "\"C:\\Pics\\cat.jpg\"\r\n\"2\",\"2\"\r\n" + firstThree +
                                         "#FALSE#,7,1\r\n";

    QByteArray pathUnclosed = kExample;
    // indexOf finds the first quote followed by CR LF, which ends the path line. Removing that one
    // byte leaves the path unclosed.
    pathUnclosed.remove(pathUnclosed.indexOf("\"\r\n"), 1);
    QTest::newRow("path's closing quote missing") << pathUnclosed;
    QTest::newRow("path's closing quote missing, bare grid")
        << "\"C:\\Pics\\cat.jpg\r\n2,2,3\r\n" + firstThree + "#FALSE#,7,1\r\n";
    QTest::newRow("rows' closing quote missing")
        << "\"C:\\Pics\\cat.jpg\"\r\n\"2,\"2\",3\r\n" + firstThree + "#FALSE#,7,1\r\n";
    QTest::newRow("columns' closing quote missing")
        << "\"C:\\Pics\\cat.jpg\"\r\n\"2\",\"2,3\r\n" + firstThree + "#FALSE#,7,1\r\n";
}

void SaveGameCoreTest::refusesBrokenFiles()
{
    QFETCH(QByteArray, file);
    const SaveFile::Parsed parsed = SaveFile::parse(file, kMaxPieces);
    // If a broken file is accepted anyway, the message writes back the game it was read as, to
    // show what the parser made of it.
    QVERIFY2(!parsed.ok(),
             qPrintable("accepted as: " + QString::fromLocal8Bit(SaveFile::write(parsed.game))));
    // A refusal must always come with an error text to show.
    QVERIFY(!parsed.error.isEmpty());
}

void SaveGameCoreTest::arrangementOfSavedMode_data()
{
    QTest::addColumn<int>("mode");
    // Modes 1 to 4 map to the four arrangements. Any other mode gives no arrangement, which this
    // column records as 0.
    QTest::addColumn<int>("arrangement"); // 0: none
    QTest::newRow("Translate only") << 1 << int(Arrangement::TranslateOnly);
    QTest::newRow("Rotate") << 2 << int(Arrangement::Rotate);
    QTest::newRow("Upset") << 3 << int(Arrangement::Upset);
    QTest::newRow("Transparent") << 4 << int(Arrangement::Transparent);
    QTest::newRow("below the range") << 0 << 0;
    QTest::newRow("above the range") << 5 << 0;
    QTest::newRow("negative") << -3 << 0;
}

void SaveGameCoreTest::arrangementOfSavedMode()
{
    QFETCH(int, mode);
    QFETCH(int, arrangement);
    const std::optional<Arrangement> read = Arrangements::fromSavedMode(mode);
    // An empty optional counts as 0 and is compared with the expected value.
    QCOMPARE(read ? int(*read) : 0, arrangement);
    // A game is saved with the mode it was read with.
    if (read) QCOMPARE(Arrangements::savedMode(*read), mode);
}

namespace {
GameRecord recordOfTwoByTwo()
{
    GameRecord r;
    // The path holds quotes and a comma, which the record format must carry as they are.
    r.picturePath = QStringLiteral("/pictures/a \"cat\", 1.jpg");
    r.savedGamePath = QStringLiteral("/pictures/a.jpg.TSL");
    // rowsTyped "02" differs from rows 2, so a round trip must keep the typed text and the number
    // apart.
    r.rowsTyped = QStringLiteral("02");
    r.columnsTyped = QStringLiteral("2");
    r.rows = r.columns = 2;
    r.arrangement = Arrangement::Transparent;
    r.placed = {true, false, false, false};
    r.orientation = {0, 5, 2, 7};
    r.slot = {2, 0, 3, 1};
    // Positions include fractions, negatives, a very small value and values in the thousands, so
    // any rounding on the way would show.
    r.position = {{2040, 120}, {2900.123456789, 3100.25}, {-0.1, 1e-9}, {12345.5, -600}};
    r.zoomLevel = -3;
    r.referenceViewWidth = 3599.999999;
    r.referenceViewHeight = 2800.5;
    r.commandPanelShown = false;
    r.magnification = 2.5;
    // 3 hours plus 7 ms, which is 10800007 ms.
    r.playedMilliseconds = 3 * 3600 * 1000 + 7;
    r.unsavedChanges = true;
    return r;
}
} // namespace

void SaveGameCoreTest::gameInProgressReadsBackAsWritten()
{
    // Every number as it was, to the last bit: a board comes back to the twip.
    const GameRecord r = recordOfTwoByTwo();
    // 999 is the most pieces the parser will allow.
    const GameRecordFile::Parsed parsed = GameRecordFile::parse(GameRecordFile::write(r), 999);
    QVERIFY2(parsed.ok(), qPrintable(parsed.error));
    // Compares the whole record with ==, so any field that changes on the round trip fails the
    // test.
    QVERIFY(parsed.record == r);
    // Only the first of the four placed flags is true.
    QCOMPARE(parsed.record.placedCount(), 1);
}

void SaveGameCoreTest::gameInProgressRefusesWhatIsNoGame_data()
{
    QTest::addColumn<QString>("key");
    // The value is JSON text, so numbers, strings and arrays can all be set in the same way.
    QTest::addColumn<QString>("value"); // JSON
    QTest::newRow("another format") << "format"
                                    << "\"tessolina saved game\"";
    QTest::newRow("a later version") << "version"
                                     << "2";
    QTest::newRow("one row") << "rows"
                             << "\"1\"";
    // 500 rows by the record's 2 columns gives 1000 pieces, over the 999 that the parse call
    // allows.
    QTest::newRow("too many pieces") << "rows"
                                     << "\"500\"";
    QTest::newRow("no picture") << "picture"
                                << "\"\"";
    QTest::newRow("arrangement 5") << "arrangement"
                                   << "5";
    QTest::newRow("a zoom no step reaches") << "zoomLevel"
                                            << "1000";
    QTest::newRow("a fractional zoom") << "zoomLevel"
                                       << "1.5";
    QTest::newRow("magnified ten times") << "magnification"
                                         << "10";
    QTest::newRow("a negative time") << "played"
                                     << "-5";
    QTest::newRow("a reference picture out of reach") << "referenceViewWidth"
                                                      << "1e300";
    // Each piece is an array of five numbers whose first three match the flag, code and slot of
    // recordOfTwoByTwo. Only three pieces are given for a board of four.
    QTest::newRow("a piece missing") << "pieces"
                                     << "[[1,0,2,0,0],[0,5,0,0,0],[0,2,3,0,0]]";
    QTest::newRow("code 8") << "pieces"
                            << "[[1,0,2,0,0],[0,8,0,0,0],[0,2,3,0,0],[0,7,1,0,0]]";
    QTest::newRow("a slot off the board") << "pieces"
                                          << "[[1,0,4,0,0],[0,5,0,0,0],[0,2,3,0,0],[0,7,1,0,0]]";
    QTest::newRow("a piece far away") << "pieces"
                                      << "[[1,0,2,0,0],[0,5,0,1e12,0],[0,2,3,0,0],[0,7,1,0,0]]";
    QTest::newRow("a piece of text") << "pieces"
                                     << "[[1,0,2,0,0],\"x\",[0,2,3,0,0],[0,7,1,0,0]]";
}

void SaveGameCoreTest::gameInProgressRefusesWhatIsNoGame()
{
    QFETCH(QString, key);
    QFETCH(QString, value);
    // Starts from a record the parser accepts, so each row tests only the one key it changes.
    QJsonObject o = QJsonDocument::fromJson(GameRecordFile::write(recordOfTwoByTwo())).object();
    // The value is parsed as the only element of an array, because QJsonDocument reads a whole
    // document only as an object or an array; this lets bare numbers and strings through.
    o[key] = QJsonDocument::fromJson("[" + value.toUtf8() + "]").array().at(0);
    const GameRecordFile::Parsed parsed = GameRecordFile::parse(QJsonDocument(o).toJson(), 999);
    QVERIFY(!parsed.ok());
    // A refused record comes back as a default GameRecord, with none of the read fields left in
    // it.
    QVERIFY(parsed.record == GameRecord());
    // Bytes that are no JSON at all are refused as well.
    QVERIFY(!GameRecordFile::parse("{\"format\": ", 999).ok());
}

// Runs the tests with a QCoreApplication, so no windowing system is needed.
QTEST_GUILESS_MAIN(SaveGameCoreTest)
#include "test_savegame_core.moc"
