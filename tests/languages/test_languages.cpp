// The game in the player's language: every text as it stands without a
// translation, the translations themselves, the access keys and the fit of
// the captions in every language, the game's keys, and the guide.
#include "GameFixture.h"
#include "app/BoardAccessible.h"

#include "app/HelpWindow.h"
#include "app/InformationWindow.h"
#include "app/Languages.h"
#include "platform/PixelMemory.h"
#include "platform/StartPicture.h"
#include "platform/Twips.h"
#include "rules/HelpText.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFontMetrics>
#include <QHash>
#include <QKeySequence>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QListWidget>
#include <QMap>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QSet>
#include <QStringDecoder>
#include <QTest>
#include <QXmlStreamReader>
#include <functional>

// Qt's own switch for access keys, which it documents but declares nowhere.
Q_GUI_EXPORT void qt_set_sequence_auto_mnemonic(bool on);

namespace {

// The order is it, de, fr, es, and it matters: translatedTexts_data takes the i-th text of each
// sample list as the text in the i-th language here.
const QStringList kLanguages{"it", "de", "fr", "es"};
// Written in place of the saved game's path, which lies in a temporary folder, so the expected
// texts need not know where the fixture put the picture.
const QString kPathMark = QStringLiteral("<path>");
// Written in place of the file patterns in the open dialog's filter name, because the patterns
// follow the picture kinds the local Qt reads.
const QString kPatternsMark = QStringLiteral("<patterns>");
// Room a button's frame takes beside its caption.
constexpr int kButtonPadding = 8;

// An empty language gives the C locale, which loads no translation of ours. Any other gives the
// language with its own country, e.g. "de" becomes "de_DE" and "fr" becomes "fr_FR".
QLocale localeFor(const QString& language)
{
    return language.isEmpty() ? QLocale::c() : QLocale(language + "_" + language.toUpper());
}

// On a failed open or a short write, QVERIFY and QCOMPARE record the failure and return from this
// helper only; the caller goes on.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
}

// A file that cannot be opened reads as empty bytes, so shippedGuidesReadRight then fails on its
// first check rather than here.
QByteArray readFile(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The access key of a caption as the platform reads it for Alt + letter, in
// lower case; none when the caption has no mnemonic.
QChar accessKey(const QString& caption)
{
    // QKeySequence::mnemonic takes the letter after a single '&'; a doubled "&&" is a literal
    // ampersand and gives no key.
    const QKeySequence mnemonic = QKeySequence::mnemonic(caption);
    if (mnemonic.isEmpty()) return QChar();
    // Lowered so that "&Image" and "&image" both give 'i' and compare equal to the keys in the
    // data tables.
    return QChar(char32_t(mnemonic[0].key())).toLower();
}

// Counts each '&' with no '&' on either side, e.g. "Fish && &Chips" gives 1: the first two touch
// each other and only the one before 'C' counts.
int accessKeyCount(const QString& caption)
{
    return caption.count(QRegularExpression(QStringLiteral("(?<!&)&(?!&)")));
}

// Only a '%' and one digit are matched, so "%10" would read as "%1". The list is sorted so a
// translation may put the placeholders in another order, e.g. "%2 of %1" and "%1 of %2" both give
// ["%1", "%2"].
QStringList placeholders(const QString& text)
{
    QStringList found;
    QRegularExpressionMatchIterator it =
        QRegularExpression(QStringLiteral("%\\d")).globalMatch(text);
    while (it.hasNext())
        found << it.next().captured();
    found.sort();
    return found;
}

// Every text the player can read, keyed by where it shows, as the game shows
// it under the translation that is loaded. Messages are met the way a player
// meets them, with the fake services recording them.
QMap<QString, QString> collectTexts()
{
    // Keys are the widgets' object names where one exists ("CmdImma", "mSalva"), and phrases such
    // as "too few" for messages and window details.
    QMap<QString, QString> texts;
    // The fixture is built after the caller installed the translation, so every widget is made
    // under it.
    GameFixture g;
    Controls& c = g.c();
    texts["title"] = g.form->windowTitle();
    texts["RC1"] = c.rowsColumnsLabel->text();
    for (QPushButton* b :
         {c.pickImageButton, c.pickGridButton, c.makePuzzleButton, c.gatherButton, c.clearButton})
        texts[b->objectName()] = b->text();
    // Each menu of the menu bar is keyed by its QMenu's object name, and its title is the text.
    for (QAction* menu : g.form->menuBar()->actions())
        texts[menu->menu()->objectName()] = menu->text();
    // Only actions whose object names begin with 'm' are taken as menu items.
    for (QAction* a : g.form->findChildren<QAction*>())
        if (a->objectName().startsWith('m')) texts[a->objectName()] = a->text();
    auto* quick = g.form->findChild<QMenu*>(QStringLiteral("mQuick"));
    texts["mQuick"] = quick->title();
    int line = 0;
    // The quick guide's lines have no names of their own, so they are keyed "mQuick 1", "mQuick 2"
    // and so on, in menu order.
    for (QAction* a : quick->actions())
        texts[QStringLiteral("mQuick %1").arg(++line)] = a->text();

    {
        HelpWindow help(g.form.get(), g.services);
        // A program folder that does not exist, so that load() finds no guide and reports it
        // through the fake services.
        help.setProgramDirectory(g.dir.filePath("nowhere"));
        texts["FormA title"] = help.windowTitle();
        texts["FormA Command1"] = help.exitButton->text();
        help.load(); // no guide anywhere
        texts["no guide"] = g.services.lastMessage();
        texts["no guide title"] = g.services.messages.back().title;
        // Cleared so the messages read later are those of the steps that follow.
        g.services.messages.clear();
    }
    {
        InformationWindow info(g.form.get(), g.services);
        texts["FormI title"] = info.windowTitle();
        texts["Label1"] = info.programLabel->text();
        texts["Label2"] = info.makerLabel->text();
        texts["Label3"] = info.aboutLabel->text();
        // The close button is read by its tool tip, not by its caption.
        texts["FormI Command1"] = info.closeButton->toolTip();
    }

    // A file that is not a picture.
    const QString notAPicture = g.dir.filePath("notes.jpg");
    // Text bytes under a picture's extension, so the pick is refused with the "not accepted"
    // message after the open dialog has been recorded.
    writeFile(notAPicture, "no picture here");
    g.pick(notAPicture);
    texts["open dialog"] = g.services.dialogs.back().title;
    // The patterns are the kinds this machine's Qt reads: the name around them
    // is the text.
    const FakeServices::Dialog& dialog = g.services.dialogs.back();
    // The recorded patterns are joined with ';', while the filter name shows them joined with
    // spaces. Both are made alike before the replace, e.g. "*.bmp;*.tsl" becomes "*.bmp *.tsl",
    // which is found in the name and turned into <patterns>. The copy leaves the recorded dialog
    // as it was.
    texts["open filter"] = QString(dialog.filterName)
                               .replace(QString(dialog.patterns).replace(';', ' '), kPatternsMark);
    texts["not accepted"] = g.services.lastMessage();
    texts["not accepted title"] = g.services.messages.back().title;

    // The grid: too few, too many, the questions, a fraction, a box click.
    g.pick(g.writePicture("board.bmp", 2, 2, 20, 20));
    // One row is below the least of 2 rows and 2 columns.
    c.rowsBox->setText("1");
    g.click(c.pickGridButton);
    texts["too few"] = g.services.lastMessage();
    texts["too few title"] = g.services.messages.back().title;
    // 40 rows by 25 columns is 1000 pieces, one above the most of 999.
    c.rowsBox->setText("40");
    c.columnsBox->setText("25");
    g.click(c.pickGridButton);
    texts["too many"] = g.services.lastMessage();
    // 2 by 41 is only 82 pieces, well within the limit, so the message reached is the picture
    // being too small.
    c.rowsBox->setText("2");
    c.columnsBox->setText("41"); // the picture is 40 pixels wide
    g.click(c.pickGridButton);
    texts["too small"] = g.services.lastMessage();
    // The menu command asks its questions through the fake input dialogs. "2.5" answers the rows
    // question and draws the fraction message.
    g.services.inputAnswers = {"2.5"};
    g.trigger("mGrig");
    texts["rows question"] = g.services.questions.back().prompt;
    texts["question title"] = g.services.questions.back().title;
    texts["fraction"] = g.services.lastMessage();
    // Two whole answers, so the columns question is reached and recorded.
    g.services.inputAnswers = {"2", "2"};
    g.trigger("mGrig");
    texts["columns question"] = g.services.questions.back().prompt;
    // A click in the rows box after a grid is drawn changes the grid command's captions to their
    // "Try the Grid" forms, read just below.
    QTest::mouseClick(c.rowsBox, Qt::LeftButton);
    texts["CmdGriglia try"] = c.pickGridButton->text();
    texts["mGrig try"] = c.pickGridItem->text();

    // The cut, when its bitmaps cannot be written: a folder stands where the
    // first one goes.
    g.click(c.pickGridButton);
    // TMPDIR is kept and set back right after the click, so no later step writes under the folder
    // that blocks the bitmap.
    const QByteArray tmp = qgetenv("TMPDIR");
    // A directory named like the first bitmap file, so writing that bitmap fails.
    QDir(g.dir.path()).mkpath("cut/temp.bmp");
    qputenv("TMPDIR", QFile::encodeName(g.dir.filePath("cut")));
    g.click(c.makePuzzleButton);
    qputenv("TMPDIR", tmp);
    texts["cut"] = g.services.lastMessage();
    texts["cut title"] = g.services.messages.back().title;
    // ... and when there is no memory for the turned copy.
    PixelMemory::failNthForTesting(1);
    g.click(c.makePuzzleButton);
    PixelMemory::failNthForTesting(0);
    texts["cut memory"] = g.services.lastMessage();

    // Saving, and a picture name no saved game can hold.
    g.setArrangement(1);
    g.click(c.makePuzzleButton);
    g.drag(0, g.home(0));
    g.trigger("mSalva");
    texts["saved"] = g.services.lastMessage().replace(g.s().picturePath + ".tsl", kPathMark);
    texts["saved title"] = g.services.messages.back().title;
#ifndef Q_OS_WIN // Windows allows no quote in a file name
    g.click(c.clearButton);
    // The quote and comma in the picture's name are what the saved game cannot hold, so the save
    // is refused with the "not saved" message.
    g.pick(TestPictures::save(g.dir, "odd\",name.bmp", TestPictures::blocks(2, 2, 20, 20)));
    g.click(c.pickGridButton);
    g.click(c.makePuzzleButton);
    g.drag(0, g.home(0));
    g.trigger("mSalva");
    texts["not saved"] = g.services.lastMessage().replace(g.s().picturePath + ".tsl", kPathMark);
    texts["not saved title"] = g.services.messages.back().title;
#endif

    // The status line of a board under way, and the question on leaving it
    // with a piece placed and not saved.
    g.click(c.clearButton);
    // A 2 by 2 board is dealt and one piece dragged home, which gives the "1 of 4 placed" line
    // with no time played yet.
    g.dealt(2, 2, 1, 20, 20);
    g.drag(0, g.home(0));
    texts["progress"] = c.progressLine->text();
    // A piece as a screen reader names it: piece 0 fixed, piece 3 loose and
    // turned (a "Translate only" board, turned here by hand).
    g.s().pieceOrientation[3] = 5;
    // pieceName counts from 1, so piece 0 is named "piece 1 of 4" and piece 3 is named "piece 4 of
    // 4".
    texts["piece fixed"] = BoardAccessible::pieceName(g.s(), 0);
    texts["piece turned"] = BoardAccessible::pieceName(g.s(), 3);
    // Closing with a placed piece and no save raises the leave question, which the fake services
    // record instead of showing.
    g.form->close();
    texts["leave question"] = g.services.saveQuestions.back().prompt;
    texts["leave question title"] = g.services.saveQuestions.back().title;
    return texts;
}

// Each language's texts are gathered only once, however many rows read them. Afterward the C
// locale is installed again, so the next test starts without a translation.
const QMap<QString, QString>& textsIn(const QString& language)
{
    static QHash<QString, QMap<QString, QString>> cache;
    if (!cache.contains(language)) {
        Languages::install(localeFor(language));
        cache.insert(language, collectTexts());
        Languages::install(QLocale::c());
    }
    // The reference points into the static cache; callers read from it at once.
    return cache[language];
}

QString translationsFile(const QString& language)
{
    // Points to the .ts source files, not to compiled ones. TESSOLINA_TRANSLATIONS_DIR must be a
    // string literal, since it is joined to the rest by literal concatenation.
    return QStringLiteral(TESSOLINA_TRANSLATIONS_DIR "/tessolina_%1.ts").arg(language);
}

QString guideFile(const QString& language)
{
    // The English guide has no language suffix; every other guide is named with its language code,
    // e.g. "TessolinaHelp_de.txt".
    return language.isEmpty()
               ? QStringLiteral(TESSOLINA_GUIDE_DIR "/TessolinaHelp.txt")
               : QStringLiteral(TESSOLINA_GUIDE_DIR "/TessolinaHelp_%1.txt").arg(language);
}

} // namespace

class TestLanguages : public QObject {
    Q_OBJECT
  private slots:
    void initTestCase()
    {
        // Fixes how many twips make a pixel, so sizes given in twips come out the same on every
        // screen.
        Twips::setPerPixel(15);
        // macOS reads no access keys unless told to; the captions are checked
        // as every desktop that shows them reads them.
        qt_set_sequence_auto_mnemonic(true);
    }
    // Runs after each test function, so a translation one test installs does not carry into the
    // next.
    void cleanup() { Languages::install(QLocale::c()); }

    void everySystemTextWithoutTranslation_data();
    void everySystemTextWithoutTranslation();
    void translatedTexts_data();
    void translatedTexts();
    void nothingOfOursForCEnglishAndOthers_data();
    void nothingOfOursForCEnglishAndOthers();
    void qtsOwnTranslationComesWithOurs();

    void translationSourcesAreComplete_data();
    void translationSourcesAreComplete();
    void accessKeysUniquePerMenu_data();
    void accessKeysUniquePerMenu();
    void accessKeysAreTheGameKeys_data();
    void accessKeysAreTheGameKeys();
    void captionsFitTheirBoxes_data();
    void captionsFitTheirBoxes();
    void gameKeysKeepTheirMeaning_data();
    void gameKeysKeepTheirMeaning();

    void startPictureInThePlayersLanguage_data();
    void startPictureInThePlayersLanguage();
    void guideInThePlayersLanguage_data();
    void guideInThePlayersLanguage();
    void shippedGuidesReadRight_data();
    void shippedGuidesReadRight();
};

void TestLanguages::everySystemTextWithoutTranslation_data()
{
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("text");
    const QList<QPair<QString, QString>> rows{
        {"title", "The Tessolina Team  -  Tessolina ...!"},
        {"RC1", "Rows       Columns"},
        {"CmdImma", "1 - Pick an &Image"},
        {"CmdGriglia", "2 - Pick a &Grid"},
        {"CmdPuzzle", "3 - Make &Puzzle"},
        {"CmdRaccogli", "Gathe&r Pieces"},
        {"CmdAzze", "Clear Pu&zzle"},
        {"CmdGriglia try", "2 - Try the &Grid"},
        {"mGrig try", "2 - Try the &Grid..."},
        {"mFile", "File"},
        {"mImma", "1 - Pick an &Image"},
        {"mSalva", "&Save as is"},
        {"mChiudi", "Exit"},
        {"mVisual", "View"},
        {"mGrande", "Enlarge the Grid Area       (+)"},
        {"mPicco", "Reduce the Grid Area        (-)"},
        {"mNorma", "Reset equal Areas          (0)"},
        {"mProgress", "&Progress and Time"},
        {"mGhost", "&Ghost Picture"},
        {"mAzio", "Actions"},
        {"mGrig", "2 - Pick a &Grid..."},
        {"mPuzl", "3 - Make &Puzzle"},
        {"mRaccogli", "Gathe&r all Pieces"},
        {"mAzze", "Clear Pu&zzle"},
        {"mScom", "Arrangement"},
        {"mSpos", "Translate only"},
        {"mRuot", "... and Rotate"},
        {"mRove", "... and Upset"},
        {"mTrasp", "... and Transparece"},
        {"mAiuto", "Help"},
        {"mGuida", "Full Guide"},
        {"mQuick", "Quick Guide"},
        {"mQuick 1", "Drag: with Left Mouse Button"},
        {"mQuick 2", "Rotate: Ctrl + Left MouseClick"},
        {"mQuick 3", "Upset:  Uppercase + Left MouseClick"},
        {"mQuick 4", "Cut Free:  Right MouseClick"},
        {"mQuick 5", "Rotate both ways: Mouse Wheel while dragging"},
        {"mInfo", "In&formation"},
        {"FormA title", "    H E L P        v.4"},
        {"FormA Command1", "Exit"},
        {"no guide", "File TessolinaHelp.txt non trovato"},
        {"no guide title", "Richiesta ignorata ..."},
        {"FormI title", "Information"},
        {"Label1", "Program  Tessolina V.4"},
        {"Label2", "Made by the Tessolina team"},
        {"Label3", "A picture tile game for the desktop"},
        {"FormI Command1", "Close"},
        {"open dialog", "Choose the file to open"},
        {"open filter", "Pictures and saved games (<patterns>)"},
        {"not accepted", "Immage not accepted"},
        {"not accepted title", ""}, // the application's title
        {"too few", "2 Rows and 2 Columns at least"},
        {"too few title", "Attention !"},
        {"too many", "999 pieces at most: choose fewer Rows or Columns"},
        {"too small", "The picture is too small for this grid: choose fewer Rows or Columns"},
        {"rows question", "How many Rows ?"},
        {"columns question", "How many Columns ?"},
        {"question title", "Answer here"},
        {"fraction", "Rows and Columns are whole numbers"},
        {"cut", "Impossible to load the image's bmp"},
        {"cut title", "Error bmp"},
        {"cut memory", "Impossible to create the Device Context for the immage's bmp"},
        {"saved", "Game saved in <path>"},
        {"saved title", "Save the Game"},
#ifndef Q_OS_WIN
        {"not saved", "The game could not be saved in <path>\nA saved game cannot hold the name of "
                      "its picture."},
        {"not saved title", "Save the Game"},
#endif
        {"progress", "1 of 4 placed   Time played: 0:00"},
        {"piece fixed", "piece 1 of 4: row 1, column 1; fixed; upright"},
        {"piece turned", "piece 4 of 4: row 2, column 2; loose; turned a quarter; turned over"},
        {"leave question", "Save the game before leaving?"},
        {"leave question title", "Save the Game"},
    };
    // Each row is named by its key, so a failure names where the text shows.
    for (const auto& [where, text] : rows)
        QTest::newRow(qPrintable(where)) << where << text;
}

void TestLanguages::everySystemTextWithoutTranslation()
{
    QFETCH(QString, where);
    QFETCH(QString, text);
    // The empty language gives the C locale, so these are the texts with no translation loaded.
    const QMap<QString, QString>& shown = textsIn(QString());
    // Checked first so that a missing key is reported by name rather than as a mismatch with an
    // empty text.
    QVERIFY2(shown.contains(where), qPrintable(where));
    QCOMPARE(shown.value(where), text);
}

void TestLanguages::translatedTexts_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("where");
    QTest::addColumn<QString>("text");
    const QMap<QString, QStringList> samples{
        {"CmdImma",
         {"1 - Scegli &immagine", "1 - B&ild wählen", "1 - Choisir l'&image",
          "1 - Elegir &imagen"}},
        {"CmdAzze", {"A&zzera puzzle", "Pu&zzle leeren", "Effacer le pu&zzle", "Borrar pu&zle"}},
        {"CmdGriglia try",
         {"2 - Prova &griglia", "2 - &Gitter testen", "2 - Tester la &grille",
          "2 - Probar rejilla (&G)"}},
        {"mTrasp",
         {"... e trasparenza", "... und Transparenz", "... et transparence",
          "... y transparencia"}},
        {"mAiuto", {"Aiuto", "Hilfe", "Aide", "Ayuda"}},
        {"too few",
         {"Almeno 2 righe e 2 colonne", "Mindestens 2 Zeilen und 2 Spalten",
          "Au moins 2 lignes et 2 colonnes", "Al menos 2 filas y 2 columnas"}},
        {"too many",
         {"Al massimo 999 pezzi: scegli meno righe o colonne",
          "Höchstens 999 Teile: Wählen Sie weniger Zeilen oder Spalten",
          "999 pièces au maximum : choisissez moins de lignes ou de colonnes",
          "Como máximo 999 piezas: elija menos filas o columnas"}},
        {"too small",
         {"L'immagine è troppo piccola per questa griglia: scegli meno righe o colonne",
          "Das Bild ist zu klein für dieses Gitter: Wählen Sie weniger Zeilen oder Spalten",
          "L'image est trop petite pour cette grille : choisissez moins de lignes ou de colonnes",
          "La imagen es demasiado pequeña para esta rejilla: elija menos filas o columnas"}},
        {"too few title", {"Attenzione!", "Achtung!", "Attention !", "¡Atención!"}},
        {"not accepted",
         {"Immagine non accettata", "Bild nicht angenommen", "Image refusée",
          "Imagen no aceptada"}},
        {"cut memory",
         {"Impossibile creare il contesto di dispositivo per il bmp dell'immagine",
          "Der Gerätekontext für das BMP des Bildes kann nicht erstellt werden",
          "Impossible de créer le contexte de périphérique pour le bmp de l'image",
          "No se puede crear el contexto de dispositivo para el bmp de la imagen"}},
        {"saved",
         {"Partita salvata in <path>", "Spielstand gespeichert unter <path>",
          "Partie enregistrée dans <path>", "Partida guardada en <path>"}},
        {"mGhost", {"Immagine &fantasma", "&Geisterbild", "Image &fantôme", "Imagen &fantasma"}},
        {"piece turned",
         {"pezzo 4 di 4: riga 2, colonna 2; libero; ruotato di un quarto; capovolto",
          "Teil 4 von 4: Zeile 2, Spalte 2; lose; eine Vierteldrehung gedreht; umgedreht",
          "pièce 4 sur 4 : ligne 2, colonne 2 ; libre ; tournée d'un quart ; retournée",
          "pieza 4 de 4: fila 2, columna 2; suelta; girada un cuarto; volteada"}},
        {"progress",
         {"1 di 4 al loro posto   Tempo di gioco: 0:00", "1 von 4 gelegt   Spielzeit: 0:00",
          "1 sur 4 placées   Temps de jeu : 0:00", "1 de 4 colocadas   Tiempo de juego: 0:00"}},
        {"leave question",
         {"Salvare la partita prima di uscire?", "Spielstand vor dem Beenden speichern?",
          "Enregistrer la partie avant de quitter ?", "¿Guardar la partida antes de salir?"}},
        {"open filter",
         {"Immagini e partite salvate (<patterns>)", "Bilder und Spielstände (<patterns>)",
          "Images et parties enregistrées (<patterns>)",
          "Imágenes y partidas guardadas (<patterns>)"}},
        {"FormA title",
         {"    A I U T O        v.4", "    H I L F E        v.4", "    A I D E        v.4",
          "    A Y U D A        v.4"}},
    };
    // Rows are named like "de CmdImma" and pair each language with the text at its position in the
    // sample list.
    for (auto it = samples.begin(); it != samples.end(); ++it)
        for (int i = 0; i < kLanguages.size(); ++i)
            QTest::newRow(qPrintable(kLanguages[i] + " " + it.key()))
                << kLanguages[i] << it.key() << it.value()[i];
}

void TestLanguages::translatedTexts()
{
    QFETCH(QString, language);
    QFETCH(QString, where);
    QFETCH(QString, text);
    // A key that was never gathered reads as empty and fails the comparison.
    QCOMPARE(textsIn(language).value(where), text);
}

void TestLanguages::nothingOfOursForCEnglishAndOthers_data()
{
    QTest::addColumn<QString>("locale");
    QTest::newRow("C") << "C";
    QTest::newRow("English, United States") << "en_US";
    QTest::newRow("English, Great Britain") << "en_GB";
    QTest::newRow("English, Italy") << "en_IT";
    QTest::newRow("Japanese: no translation") << "ja_JP";
    QTest::newRow("Portuguese: no translation") << "pt_BR";
}

void TestLanguages::nothingOfOursForCEnglishAndOthers()
{
    QFETCH(QString, locale);
    // Whatever was loaded before goes.
    QCOMPARE(Languages::install(QLocale("it_IT")), QStringLiteral("it"));
    QCOMPARE(QCoreApplication::translate("MainWindow", "Exit"), QStringLiteral("Esci"));
    // The C locale, every English locale including English in Italy, and languages we do not ship
    // all install nothing and return an empty code.
    QCOMPARE(Languages::install(QLocale(locale)), QString());
    QCOMPARE(Languages::current(), QString());
    QCOMPARE(QCoreApplication::translate("MainWindow", "Exit"), QStringLiteral("Exit"));
    QCOMPARE(QCoreApplication::translate("HelpWindow", "Richiesta ignorata ..."),
             QStringLiteral("Richiesta ignorata ..."));
    // Qt's own context comes back untranslated too, so Qt's translation is dropped together with
    // ours.
    QCOMPARE(QCoreApplication::translate("QPlatformTheme", "Cancel"), QStringLiteral("Cancel"));
}

void TestLanguages::qtsOwnTranslationComesWithOurs()
{
    const QString qtTranslations = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
    for (const QString& language : kLanguages) {
        // A regional variant takes the language's translation.
        QCOMPARE(Languages::install(QLocale(language + "_CH")), language);
        QCOMPARE(Languages::current(), language);
        if (!QFile::exists(qtTranslations + "/qtbase_" + language + ".qm"))
            QSKIP("Qt's own translations are not installed (qt6-translations-l10n)");
        // With Qt's file present, installing our language must also have loaded Qt's, so Qt's own
        // button texts change.
        QVERIFY2(QCoreApplication::translate("QPlatformTheme", "Cancel") != "Cancel",
                 qPrintable(language));
    }
}

void TestLanguages::translationSourcesAreComplete_data()
{
    QTest::addColumn<QString>("language");
    for (const QString& language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguages::translationSourcesAreComplete()
{
    QFETCH(QString, language);
    struct Entry {
        QString context, source, translation, type;
    };
    // Reads a .ts file in document order. The TS element gives the declared language, each
    // context's name element sets the context, a message starts a fresh entry, and its translation
    // element completes it and stores it. That relies on source coming before translation inside
    // each message. A file that cannot be opened gives no entries and leaves the declared language
    // unset. An XML error drops every entry, so the size check fails.
    auto read = [](const QString& path, QString* declared) {
        QList<Entry> entries;
        QFile file(path);
        if (!file.open(QIODevice::ReadOnly)) return entries;
        QXmlStreamReader xml(&file);
        QString context;
        Entry entry;
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement) continue;
            if (xml.name() == u"TS") *declared = xml.attributes().value("language").toString();
            if (xml.name() == u"name") context = xml.readElementText();
            if (xml.name() == u"message") entry = Entry{context, {}, {}, {}};
            if (xml.name() == u"source") entry.source = xml.readElementText();
            if (xml.name() == u"translation") {
                entry.type = xml.attributes().value("type").toString();
                entry.translation = xml.readElementText();
                entries << entry;
            }
        }
        if (xml.hasError()) entries.clear();
        return entries;
    };
    QString declared, italianDeclared;
    const QList<Entry> entries = read(translationsFile(language), &declared);
    QCOMPARE(declared, language);
    // Guards against reading a file that is nearly empty as complete.
    QVERIFY(entries.size() > 50);
    QSet<QString> keys;
    for (const Entry& e : entries) {
        const QString where = e.context + ": " + e.source;
        // Any type attribute, such as "unfinished", "vanished" or "obsolete", fails the check and
        // names the message.
        QVERIFY2(e.type.isEmpty(), qPrintable(e.type + " - " + where));
        QVERIFY2(!e.translation.trimmed().isEmpty(), qPrintable(where));
        QCOMPARE(placeholders(e.translation), placeholders(e.source));
        // Each translation must keep the source's number of access keys, its placeholders and its
        // line count, so layout and argument filling stay the same in every language.
        QCOMPARE(accessKeyCount(e.translation), accessKeyCount(e.source));
        QCOMPARE(e.translation.count('\n'), e.source.count('\n'));
        // Context and source together must be unique, since they are what a lookup is made by.
        QVERIFY2(!keys.contains(where), qPrintable("twice: " + where));
        keys << where;
    }
    // Every language translates the same texts.
    QSet<QString> italian;
    // Italian is the reference list; for the Italian row this compares the file with itself.
    for (const Entry& e : read(translationsFile("it"), &italianDeclared))
        italian << e.context + ": " + e.source;
    QCOMPARE(keys, italian);
}

void TestLanguages::accessKeysUniquePerMenu_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("without translation") << QString();
    for (const QString& language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguages::accessKeysUniquePerMenu()
{
    QFETCH(QString, language);
    Languages::install(localeFor(language));
    GameFixture g;
    // Keys are lower case, so "&S" and "&s" in one group clash. A failed QVERIFY returns from the
    // lambda only, and the failure is still recorded. Captions with no key are passed over.
    auto unique = [](const QString& group, const QStringList& captions) {
        QHash<QChar, QString> taken;
        for (const QString& caption : captions) {
            const QChar key = accessKey(caption);
            if (key.isNull()) continue;
            QVERIFY2(!taken.contains(key), qPrintable(group + ": " + taken.value(key) + " and " +
                                                      caption + " share " + key));
            taken.insert(key, caption);
        }
    };
    QStringList titles;
    // Items are unique within each menu, and the menu titles are unique among themselves on the
    // menu bar.
    for (QAction* menuAction : g.form->menuBar()->actions()) {
        titles << menuAction->text();
        QStringList captions;
        for (QAction* a : menuAction->menu()->actions())
            captions << a->text();
        unique(menuAction->text(), captions);
    }
    unique(QStringLiteral("menu bar"), titles);
    // The check items of the Actions and View menus have keys of their own.
    const Controls& c = g.c();
    // Each of these four check items must have an access key.
    for (QAction* a : {c.gatherByColourItem, c.edgePiecesFirstItem, c.progressItem, c.ghostItem})
        QVERIFY2(!accessKey(a->text()).isNull(), qPrintable(a->text()));
    // The command panel, with either caption of the grid button.
    QStringList panel{c.pickImageButton->text(), c.pickGridButton->text(),
                      c.makePuzzleButton->text(), c.gatherButton->text(), c.clearButton->text()};
    // Across all five buttons the captions must hold 5 access keys in total.
    QCOMPARE(accessKeyCount(panel.join(' ')), 5);
    unique(QStringLiteral("panel"), panel);
    // After a picture is picked, a click in the columns box switches the grid button to its "Try"
    // caption. The panel is checked again with that caption, and so is the Actions menu, which
    // must now hold the grid item's matching caption.
    g.pick(g.writePicture("a.bmp", 2, 2, 20, 20));
    QTest::mouseClick(g.c().columnsBox, Qt::LeftButton);
    QVERIFY(c.pickGridButton->text() != panel[1]);
    panel[1] = c.pickGridButton->text();
    unique(QStringLiteral("panel"), panel);
    QStringList actions;
    for (QAction* a : g.form->findChild<QMenu*>(QStringLiteral("mAzio"))->actions())
        actions << a->text();
    QVERIFY(actions.contains(c.pickGridItem->text()));
    unique(QStringLiteral("Actions"), actions);
}

void TestLanguages::accessKeysAreTheGameKeys_data()
{
    // Each command's underlined letter is the key that runs it, on its button
    // and on its menu item, with either caption of the grid command.
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("where");
    // Each key is lower case, as accessKey returns it.
    QTest::addColumn<QChar>("key");
    const QList<QPair<QString, QChar>> commands{
        {"CmdImma", 'i'},        {"mImma", 'i'},     {"CmdGriglia", 'g'}, {"mGrig", 'g'},
        {"CmdGriglia try", 'g'}, {"mGrig try", 'g'}, {"CmdPuzzle", 'p'},  {"mPuzl", 'p'},
        {"CmdRaccogli", 'r'},    {"mRaccogli", 'r'}, {"CmdAzze", 'z'},    {"mAzze", 'z'},
    };
    // The untranslated texts come first, with their rows named "en".
    for (const QString& language : QStringList{QString()} + kLanguages)
        for (const auto& [where, key] : commands)
            QTest::newRow(
                qPrintable((language.isEmpty() ? QStringLiteral("en") : language) + " " + where))
                << language << where << key;
}

void TestLanguages::accessKeysAreTheGameKeys()
{
    QFETCH(QString, language);
    QFETCH(QString, where);
    QFETCH(QChar, key);
    // Read from the same gathered texts the other tests use, so each caption is checked as the
    // game showed it in that language.
    const QString caption = textsIn(language).value(where);
    QVERIFY2(!caption.isEmpty(), qPrintable(where));
    QVERIFY2(accessKey(caption) == key, qPrintable(caption));
}

void TestLanguages::captionsFitTheirBoxes_data()
{
    accessKeysUniquePerMenu_data();
}

void TestLanguages::captionsFitTheirBoxes()
{
    QFETCH(QString, language);
    Languages::install(localeFor(language));
    // Every '&' is removed before measuring, since the marker is not drawn. The caption's advance
    // in the widget's own font plus the padding must not pass the widget's width, e.g. a 70-pixel
    // caption on a button needs 78 pixels.
    auto fits = [](const QWidget* w, const QString& text, int padding) {
        const QString plain = QString(text).remove('&');
        const int needed = QFontMetrics(w->font()).horizontalAdvance(plain) + padding;
        QVERIFY2(needed <= w->width(), qPrintable(QStringLiteral("%1 \"%2\" needs %3 of %4 pixels")
                                                      .arg(w->objectName(), text)
                                                      .arg(needed)
                                                      .arg(w->width())));
    };
    GameFixture g;
    Controls& c = g.c();
    for (QPushButton* b :
         {c.pickImageButton, c.pickGridButton, c.makePuzzleButton, c.gatherButton, c.clearButton})
        fits(b, b->text(), kButtonPadding);
    fits(c.rowsColumnsLabel, c.rowsColumnsLabel->text(), 0);
    // Kept so the test can check, after the board is cleared, that the first caption is shown
    // again at its first font size.
    const double pickPoints = c.pickGridButton->font().pointSizeF();

    // A later caption is fitted too, and the first one gets its size back.
    g.pick(g.writePicture("a.bmp", 2, 2, 20, 20));
    QTest::mouseClick(c.rowsBox, Qt::LeftButton);
    QVERIFY(c.pickGridButton->text() != g.c().pickGridItem->text());
    fits(c.pickGridButton, c.pickGridButton->text(), kButtonPadding);
    g.click(c.clearButton);
    QCOMPARE(c.pickGridButton->font().pointSizeF(), pickPoints);

    // Built without a parent; only their own widgets are measured.
    HelpWindow help(nullptr, g.services);
    fits(help.exitButton, help.exitButton->text(), kButtonPadding);
    InformationWindow info(nullptr, g.services);
    for (QLabel* label : {info.programLabel, info.makerLabel, info.aboutLabel})
        fits(label, label->text(), 0);
}

void TestLanguages::gameKeysKeepTheirMeaning_data()
{
    accessKeysUniquePerMenu_data();
}

void TestLanguages::gameKeysKeepTheirMeaning()
{
    QFETCH(QString, language);
    Languages::install(localeFor(language));
    GameFixture g;
    // A guide in the fixture's folder, for the help window that F1 opens.
    writeFile(g.dir.filePath("TessolinaHelp.txt"), "guide\r\n");
    // The answer the open dialog gives when 'i' runs the pick command.
    g.services.openAnswers.push_back(g.writePicture("a.bmp", 2, 3, 20, 20));
    // Plain letters without Alt, in the fixture's language, must run the same commands in every
    // translation. The grid key is typed in upper case here.
    g.type('i');
    QCOMPARE(g.s().phase, Phase::PictureLoaded);
    g.type('G');
    QCOMPARE(g.s().phase, Phase::GridDrawn);
    g.type('p');
    QCOMPARE(g.s().phase, Phase::Playing);
    // The count of event runs only grows if gathering lets events through between pieces.
    const int runs = g.services.pendingEventRuns;
    g.type('r');
    QVERIFY(g.services.pendingEventRuns > runs); // gathered, piece by piece
    // '+' lowers the zoom level by one, '-' raises it back, and '0' resets it to 0 after a second
    // '+'.
    g.type('+');
    QCOMPARE(g.s().zoomLevel, -1);
    g.type('-');
    QCOMPARE(g.s().zoomLevel, 0);
    g.type('+');
    g.type('0');
    QCOMPARE(g.s().zoomLevel, 0);
    g.form->activateWindow();
    // F1 is sent as a real key event, so the window must be active first; the help window is
    // recorded as the modal window "FormA".
    QVERIFY(QTest::qWaitForWindowActive(g.form.get()));
    QTest::keyClick(g.form.get(), Qt::Key_F1);
    QCOMPARE(g.services.modalWindows, QStringList{"FormA"});
    // 'z' clears the puzzle and brings the game back to its start.
    g.type('z');
    QCOMPARE(g.s().phase, Phase::Start);
}

void TestLanguages::startPictureInThePlayersLanguage_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString& language : kLanguages)
        QTest::newRow(qPrintable(language)) << language;
}

void TestLanguages::startPictureInThePlayersLanguage()
{
    QFETCH(QString, language);
    Languages::install(localeFor(language));
    GameFixture g;
    // The card names the command and the way to it through the menus, as the
    // button and the menus show them in the player's language.
    const QString command = g.c().pickImageButton->text();
    const auto* file = g.form->findChild<QMenu*>(QStringLiteral("mFile"));
    QVERIFY(file);
    const QImage shown = g.c().referencePicture->picture();
    // The card drawn at start must equal one painted from the pick button's caption and the File
    // menu path to the pick item, all in the player's language.
    QCOMPARE(shown, StartPicture::paint(command, {file->title(), g.c().pickImageItem->text()}));
    const QImage english =
        StartPicture::paint(QStringLiteral("1 - Pick an &Image"),
                            {QStringLiteral("File"), QStringLiteral("1 - Pick an &Image")});
    // The card equals the English one exactly when no translation is loaded, so every translation
    // changes it.
    QCOMPARE(shown == english, language.isEmpty());
    // A cleared board shows it again.
    g.pick(g.writePicture(QStringLiteral("board.bmp"), 2, 2, 20, 20));
    g.click(g.c().clearButton);
    // Clearing a loaded board brings back the same card.
    QCOMPARE(g.c().referencePicture->picture(), shown);
}

void TestLanguages::guideInThePlayersLanguage_data()
{
    // Where guides lie ("current", "program" or "share", each with the
    // language of the guide or "en"), the language the game speaks, and
    // which guide the help window lists.
    QTest::addColumn<QStringList>("guides");
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("listed");
    QTest::newRow("beside the program") << QStringList{"program it", "program en"} << "it"
                                        << "program it";
    QTest::newRow("installed") << QStringList{"share it", "program en", "share en"} << "it"
                               << "share it";
    // The player's language before English wherever the guides lie; among
    // guides in one language, the current directory first.
    QTest::newRow("in the language, beside the English")
        << QStringList{"current en", "current it"} << "it"
        << "current it";
    QTest::newRow("in the language, after an English one")
        << QStringList{"current en", "program it"} << "it"
        << "program it";
    QTest::newRow("installed in the language, after English ones")
        << QStringList{"current en", "program en", "share it"} << "it"
        << "share it";
    QTest::newRow("the current directory first")
        << QStringList{"current it", "program it", "share it"} << "it"
        << "current it";
    QTest::newRow("English from the current directory first")
        << QStringList{"current en", "program en", "program it"} << "de"
        << "current en";
    QTest::newRow("English where none in the language")
        << QStringList{"program it", "share en"} << "de"
        << "share en";
    QTest::newRow("English without a translation") << QStringList{"program it", "program en"} << ""
                                                   << "program en";
}

void TestLanguages::guideInThePlayersLanguage()
{
    QFETCH(QStringList, guides);
    QFETCH(QString, language);
    QFETCH(QString, listed);
    // Three folders under one temporary root: the current folder, the program folder, and an
    // installed "share/tessolina" folder.
    QTemporaryDir root;
    const QString current = root.filePath("pictures");
    const QString program = root.filePath("bin");
    const QString share = root.filePath("share/tessolina");
    for (const QString& folder : {current, program, share})
        QVERIFY(QDir().mkpath(folder));
    const QMap<QString, QString> folders{
        {"current", current}, {"program", program}, {"share", share}};
    // Each entry, such as "share it", names a folder and a language. "en" gives the unsuffixed
    // name. The entry itself is written as the file's first line, so the first listed line shows
    // which file was loaded.
    for (const QString& guide : guides) {
        const QString folder = guide.section(' ', 0, 0);
        const QString guideLanguage = guide.section(' ', 1);
        const QString name = guideLanguage == "en"
                                 ? QStringLiteral("TessolinaHelp.txt")
                                 : QStringLiteral("TessolinaHelp_%1.txt").arg(guideLanguage);
        writeFile(QDir(folders[folder]).filePath(name), (guide + "\r\nmore\r\n").toUtf8());
    }
    FakeServices services;
    // The help window takes its current folder from the services.
    services.directory = current;
    HelpWindow help(nullptr, services);
    help.setProgramDirectory(program);
    // An empty language asks for the English guide.
    help.setGuideLanguage(language);
    QVERIFY(help.load());
    // A guide was found, so no "not found" message was raised.
    QVERIFY(services.messages.empty());
    QCOMPARE(help.guideList->item(0)->text(), listed);
}

void TestLanguages::shippedGuidesReadRight_data()
{
    accessKeysUniquePerMenu_data();
}

void TestLanguages::shippedGuidesReadRight()
{
    QFETCH(QString, language);
    const QByteArray bytes = readFile(guideFile(language));
    // The file must end with CRLF and hold no three empty lines in a row. Four CRLFs in a row,
    // e.g. after "a\r\n", leave three empty lines.
    QVERIFY(bytes.endsWith("\r\n"));
    QVERIFY(!bytes.contains("\r\n\r\n\r\n\r\n"));
    // Each CR must be followed by LF, and each LF must follow a CR.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        if (bytes[i] == '\r') QVERIFY2(i + 1 < bytes.size() && bytes[i + 1] == '\n', "lone CR");
        if (bytes[i] == '\n') QVERIFY2(i > 0 && bytes[i - 1] == '\r', "lone LF");
    }
    // UTF-8, the 8-bit text of the systems the game is read on; the accents
    // of the translated guides are there.
    QStringDecoder utf8(QStringDecoder::Utf8);
    const QString text = utf8.decode(bytes);
    QVERIFY(!utf8.hasError());
    // splitLines, joined again with CRLF and given its last CRLF back, must rebuild the decoded
    // text, so splitting loses no character.
    QCOMPARE(HelpText::splitLines(bytes).join("\r\n") + "\r\n", text);
    // Only the translated guides hold characters beyond ASCII.
    QCOMPARE(!language.isEmpty(), text.contains(QRegularExpression("[^\\x00-\\x7f]")));
    const QStringList lines = HelpText::splitLines(bytes);
    // More than 40 lines, and none longer than 66 characters.
    QVERIFY(lines.size() > 40);
    for (const QString& line : lines)
        QVERIFY2(line.size() <= 66, qPrintable("too long: " + line));

    // It names the commands as the window shows them in that language.
    Languages::install(localeFor(language));
    QStringList names;
    for (const char* caption : {"1 - Pick an &Image",
                                "2 - Pick a &Grid",
                                "2 - Try the &Grid",
                                "3 - Make &Puzzle",
                                "Gathe&r Pieces",
                                "Clear Pu&zzle",
                                "&Save as is",
                                "Exit",
                                "Translate only",
                                "... and Rotate",
                                "... and Upset",
                                "... and Transparece",
                                "Full Guide",
                                "Quick Guide",
                                "In&formation",
                                "Enlarge the Grid Area       (+)",
                                "Reduce the Grid Area        (-)",
                                "Reset equal Areas          (0)",
                                "&Progress and Time",
                                "&Ghost Picture",
                                "&Undo",
                                "Re&do"})
        names << QCoreApplication::translate("MainWindow", caption);
    for (const char* caption : {"Gather by &Colour", "&Edge Pieces First"})
        names << QCoreApplication::translate("MainWindow", caption);
    // Each name is cleaned to its words: a trailing " (&G)", as in "Probar rejilla (&G)", is
    // removed, then the '&' markers, then anything after a tab. Anything after a double space is
    // dropped as well, e.g. "Enlarge the Grid Area       (+)" becomes "Enlarge the Grid Area".
    for (QString name : names) {
        // A key added as "(&R)" after the words, where they lack its letter,
        // is the window's, not the command's name.
        name.remove(QRegularExpression(QStringLiteral(" \\(&.\\)")));
        name.remove('&');
        name = name.section('\t', 0, 0).section("  ", 0, 0).trimmed();
        QVERIFY2(text.contains(name), qPrintable(name));
    }
    // These are searched without regard to case.
    for (const char* words : {"F1", ".tsl", "100 twips"})
        QVERIFY2(text.contains(words, Qt::CaseInsensitive), words);
}

// Builds the application object the widgets need and runs every private slot as a test.
QTEST_MAIN(TestLanguages)
#include "test_languages.moc"
