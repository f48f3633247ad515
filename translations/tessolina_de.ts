<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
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
    <name>Form3</name>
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
</context>
<context>
    <name>FormA</name>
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
    <name>FormI</name>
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
    <name>Picture</name>
    <message>
        <source>Immage not accepted</source>
        <translation>Bild nicht angenommen</translation>
    </message>
    <message>
        <source>All files(*.bmp;*.gif;*.jpg;*.jpeg;*.tsl)</source>
        <translation>Alle Dateien (*.bmp;*.gif;*.jpg;*.jpeg;*.tsl)</translation>
    </message>
    <message>
        <source>Choose the file to open</source>
        <translation>Zu öffnende Datei wählen</translation>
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
</context>
</TS>
