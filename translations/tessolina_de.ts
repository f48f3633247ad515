<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>piece %1 of %2: row %3, column %4</source>
        <translation>Teil %1 von %2: Zeile %3, Spalte %4</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fest</translation>
    </message>
    <message>
        <source>loose</source>
        <translation>lose</translation>
    </message>
    <message>
        <source>picked up</source>
        <translation>aufgenommen</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>aufrecht</translation>
    </message>
    <message>
        <source>turned a quarter</source>
        <translation>eine Vierteldrehung gedreht</translation>
    </message>
    <message>
        <source>turned half way</source>
        <translation>halb gedreht</translation>
    </message>
    <message>
        <source>turned three quarters</source>
        <translation>drei Vierteldrehungen gedreht</translation>
    </message>
    <message>
        <source>turned over</source>
        <translation>umgedreht</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>Zeile %1, Spalte %2</translation>
    </message>
    <message>
        <source>%1: piece %2</source>
        <translation>%1: Teil %2</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: leer</translation>
    </message>
    <message>
        <source>Grid: %1 rows, %2 columns</source>
        <translation>Gitter: %1 Zeilen, %2 Spalten</translation>
    </message>
    <message>
        <source>Loose pieces: %1</source>
        <translation>Lose Teile: %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Spielfeld</translation>
    </message>
    <message>
        <source>; </source>
        <translation>; </translation>
    </message>
</context>
<context>
    <name>BoardView</name>
    <message>
        <source>%1%</source>
        <translation>%1 %</translation>
    </message>
</context>
<context>
    <name>Cut</name>
    <message>
        <source>Impossible to load the image&apos;s bmp</source>
        <translation>Das BMP des Bildes kann nicht geladen werden</translation>
    </message>
    <message>
        <source>Error bmp</source>
        <translation>BMP-Fehler</translation>
    </message>
    <message>
        <source>Impossible to create the Device Context for the immage&apos;s bmp</source>
        <translation>Der Gerätekontext für das BMP des Bildes kann nicht erstellt werden</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Attention !</source>
        <translation>Achtung!</translation>
    </message>
    <message>
        <source>2 Rows and 2 Columns at least</source>
        <translation>Mindestens 2 Zeilen und 2 Spalten</translation>
    </message>
    <message>
        <source>%1 pieces at most: choose fewer Rows or Columns</source>
        <translation>Höchstens %1 Teile: Wählen Sie weniger Zeilen oder Spalten</translation>
    </message>
    <message>
        <source>Answer here</source>
        <translation>Hier antworten</translation>
    </message>
    <message>
        <source>Rows and Columns are whole numbers</source>
        <translation>Zeilen und Spalten sind ganze Zahlen</translation>
    </message>
    <message>
        <source>How many Rows ?</source>
        <translation>Wie viele Zeilen?</translation>
    </message>
    <message>
        <source>How many Columns ?</source>
        <translation>Wie viele Spalten?</translation>
    </message>
    <message>
        <source>The picture is too small for this grid: choose fewer Rows or Columns</source>
        <translation>Das Bild ist zu klein für dieses Gitter: Wählen Sie weniger Zeilen oder Spalten</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>    H E L P        v.4</source>
        <translation>    H I L F E        v.4</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>File TessolinaHelp.txt non trovato</source>
        <translation>Datei TessolinaHelp.txt nicht gefunden</translation>
    </message>
    <message>
        <source>Richiesta ignorata ...</source>
        <translation>Anfrage ignoriert ...</translation>
    </message>
</context>
<context>
    <name>InformationWindow</name>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Program  Tessolina V.4</source>
        <translation>Programm  Tessolina V.4</translation>
    </message>
    <message>
        <source>Made by the Tessolina team</source>
        <translation>Erstellt vom Tessolina-Team</translation>
    </message>
    <message>
        <source>A picture tile game for the desktop</source>
        <translation>Ein Bilderpuzzle für den Desktop</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The Tessolina Team  -  Tessolina ...!</source>
        <translation>Das Tessolina-Team  -  Tessolina ...!</translation>
    </message>
    <message>
        <source>Rows       Columns</source>
        <translation>Zeilen     Spalten</translation>
    </message>
    <message>
        <source>1 - Pick an &amp;Image</source>
        <translation>1 - B&amp;ild wählen</translation>
    </message>
    <message>
        <source>2 - Pick a &amp;Grid</source>
        <translation>2 - &amp;Gitter wählen</translation>
    </message>
    <message>
        <source>3 - Make &amp;Puzzle</source>
        <translation>3 - &amp;Puzzle erstellen</translation>
    </message>
    <message>
        <source>Gathe&amp;r Pieces</source>
        <translation>Teile sammeln (&amp;R)</translation>
    </message>
    <message>
        <source>Clear Pu&amp;zzle</source>
        <translation>Pu&amp;zzle leeren</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>&amp;Save as is</source>
        <translation>Spielstand &amp;speichern</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Enlarge the Grid Area       (+)</source>
        <translation>Gitterbereich vergrößern	(+)</translation>
    </message>
    <message>
        <source>Reduce the Grid Area        (-)</source>
        <translation>Gitterbereich verkleinern	(-)</translation>
    </message>
    <message>
        <source>Reset equal Areas          (0)</source>
        <translation>Bereiche gleich groß machen	(0)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Aktionen</translation>
    </message>
    <message>
        <source>2 - Pick a &amp;Grid...</source>
        <translation>2 - &amp;Gitter wählen...</translation>
    </message>
    <message>
        <source>Gathe&amp;r all Pieces</source>
        <translation>Alle Teile sammeln (&amp;R)</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Anordnung</translation>
    </message>
    <message>
        <source>Translate only</source>
        <translation>Nur Verschieben</translation>
    </message>
    <message>
        <source>... and Rotate</source>
        <translation>... und Drehen</translation>
    </message>
    <message>
        <source>... and Upset</source>
        <translation>... und Wenden</translation>
    </message>
    <message>
        <source>... and Transparece</source>
        <translation>... und Transparenz</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Full Guide</source>
        <translation>Vollständige Anleitung</translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation>Kurzanleitung</translation>
    </message>
    <message>
        <source>Drag: with Left Mouse Button</source>
        <translation>Ziehen: mit der linken Maustaste</translation>
    </message>
    <message>
        <source>Rotate: Ctrl + Left MouseClick</source>
        <translation>Drehen: Strg + Linksklick</translation>
    </message>
    <message>
        <source>Upset:  Uppercase + Left MouseClick</source>
        <translation>Wenden: Umschalt + Linksklick</translation>
    </message>
    <message>
        <source>Cut Free:  Right MouseClick</source>
        <translation>Lösen: Rechtsklick</translation>
    </message>
    <message>
        <source>In&amp;formation</source>
        <translation>&amp;Informationen</translation>
    </message>
    <message>
        <source>2 - Try the &amp;Grid</source>
        <translation>2 - &amp;Gitter testen</translation>
    </message>
    <message>
        <source>2 - Try the &amp;Grid...</source>
        <translation>2 - &amp;Gitter testen...</translation>
    </message>
    <message>
        <source>Magnify</source>
        <translation>Ansicht vergrößern</translation>
    </message>
    <message>
        <source>Magnify Less</source>
        <translation>Ansicht verkleinern</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Magnify:  Ctrl + Mouse Wheel</source>
        <translation>Vergrößern:  Strg + Mausrad</translation>
    </message>
    <message>
        <source>Move the Board:  Mouse Wheel, Shift + Wheel, Middle Button</source>
        <translation>Spielfeld verschieben:  Mausrad, Umschalt + Mausrad, mittlere Taste</translation>
    </message>
    <message>
        <source>Rotate both ways: Mouse Wheel while dragging</source>
        <translation>In beide Richtungen drehen: Mausrad beim Ziehen</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>Rückgängig (&amp;U)</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Undo:  Ctrl + Z     Redo:  Ctrl + Y</source>
        <translation>Rückgängig:  Strg + Z     Wiederholen:  Strg + Y</translation>
    </message>
    <message>
        <source>Carry Many:  Left Button over the Background, then Drag One</source>
        <translation>Mehrere tragen:  linke Taste über den Hintergrund, dann eines ziehen</translation>
    </message>
    <message>
        <source>&amp;Progress and Time</source>
        <translation>&amp;Fortschritt und Zeit</translation>
    </message>
    <message>
        <source>&amp;Ghost Picture</source>
        <translation>&amp;Geisterbild</translation>
    </message>
    <message>
        <source>Gather by &amp;Colour</source>
        <translation>Nach &amp;Farbe sammeln</translation>
    </message>
    <message>
        <source>&amp;Edge Pieces First</source>
        <translation>Rand&amp;teile zuerst</translation>
    </message>
    <message>
        <source>Keys:  Arrows Choose a Piece, Home the First, Shift + Arrows Move the Board</source>
        <translation>Tasten:  Pfeile wählen ein Teil, Pos1 das erste, Umschalt + Pfeile verschieben das Spielfeld</translation>
    </message>
    <message>
        <source>Keys:  Space Takes and Drops, Arrows Carry (Ctrl: 5 Cells), Escape Puts Back</source>
        <translation>Tasten:  Leertaste nimmt auf und legt ab, Pfeile tragen (Strg: 5 Felder), Esc legt zurück</translation>
    </message>
    <message>
        <source>Keys:  D and A Rotate, F Upsets, Delete Cuts Free</source>
        <translation>Tasten:  D und A drehen, F dreht um, Entf löst</translation>
    </message>
    <message>
        <source>The puzzle is complete</source>
        <translation>Das Puzzle ist fertig</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Immage not accepted</source>
        <translation>Bild nicht angenommen</translation>
    </message>
    <message>
        <source>Choose the file to open</source>
        <translation>Zu öffnende Datei wählen</translation>
    </message>
    <message>
        <source>Pictures and saved games (%1)</source>
        <translation>Bilder und Spielstände (%1)</translation>
    </message>
    <message>
        <source>A game of this picture was saved beside it:
%1
Continue that game?</source>
        <translation>Neben diesem Bild ist ein Spiel davon gespeichert:
%1
Dieses Spiel fortsetzen?</translation>
    </message>
    <message>
        <source>Saved Game</source>
        <translation>Gespeichertes Spiel</translation>
    </message>
    <message>
        <source>Continue the Saved Game</source>
        <translation>Gespeichertes Spiel fortsetzen</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Neues Spiel</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 of %2 placed   Time played: %3</source>
        <translation>%1 von %2 gelegt   Spielzeit: %3</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Continue the Game</source>
        <translation>Spiel fortsetzen</translation>
    </message>
    <message>
        <source>A game was left unfinished, but it cannot be read (%1). It is set aside.</source>
        <translation>Ein Spiel blieb unvollendet, lässt sich aber nicht lesen (%1). Es wird beiseitegelegt.</translation>
    </message>
    <message>
        <source>A game was left unfinished: %1, %2 of %3 pieces placed, %4 played.
Continue it?</source>
        <translation>Ein Spiel blieb unvollendet: %1, %2 von %3 Teilen gelegt, %4 gespielt.
Fortsetzen?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>The game cannot be continued: its picture %1 cannot be read.</source>
        <translation>Das Spiel kann nicht fortgesetzt werden: sein Bild %1 lässt sich nicht lesen.</translation>
    </message>
</context>
<context>
    <name>SaveGame</name>
    <message>
        <source>Save the Game</source>
        <translation>Spiel speichern</translation>
    </message>
    <message>
        <source>The game could not be saved in %1
%2</source>
        <translation>Das Spiel konnte nicht unter %1 gespeichert werden
%2</translation>
    </message>
    <message>
        <source>A saved game cannot hold the name of its picture.</source>
        <translation>Ein Spielstand kann den Namen seines Bildes nicht aufnehmen.</translation>
    </message>
    <message>
        <source>Game saved in %1</source>
        <translation>Spielstand gespeichert unter %1</translation>
    </message>
    <message>
        <source>Save the game before leaving?</source>
        <translation>Spielstand vor dem Beenden speichern?</translation>
    </message>
    <message>
        <source>%1
holds a saved game of another board. Replace it?</source>
        <translation>%1
enthält das gespeicherte Spiel eines anderen Puzzles. Ersetzen?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Ersetzen</translation>
    </message>
    <message>
        <source>Don&apos;t Replace</source>
        <translation>Nicht ersetzen</translation>
    </message>
    <message>
        <source>The picture&apos;s folder cannot take the game: save it elsewhere</source>
        <translation>Der Ordner des Bildes nimmt das Spiel nicht auf: anderswo speichern</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Gespeicherte Spiele</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Nicht speichern</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>The board cannot be put back: its picture %1 cannot be read.</source>
        <translation>Das Puzzle lässt sich nicht wiederherstellen: sein Bild %1 lässt sich nicht lesen.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
</context>
</TS>
