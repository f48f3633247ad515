<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>piece %1 of %2: row %3, column %4</source>
        <translation>pezzo %1 di %2: riga %3, colonna %4</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fisso</translation>
    </message>
    <message>
        <source>loose</source>
        <translation>libero</translation>
    </message>
    <message>
        <source>picked up</source>
        <translation>preso</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>diritto</translation>
    </message>
    <message>
        <source>turned a quarter</source>
        <translation>ruotato di un quarto</translation>
    </message>
    <message>
        <source>turned half way</source>
        <translation>ruotato di mezzo giro</translation>
    </message>
    <message>
        <source>turned three quarters</source>
        <translation>ruotato di tre quarti</translation>
    </message>
    <message>
        <source>turned over</source>
        <translation>capovolto</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>riga %1, colonna %2</translation>
    </message>
    <message>
        <source>%1: piece %2</source>
        <translation>%1: pezzo %2</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: vuota</translation>
    </message>
    <message>
        <source>Grid: %1 rows, %2 columns</source>
        <translation>Griglia: %1 righe, %2 colonne</translation>
    </message>
    <message>
        <source>Loose pieces: %1</source>
        <translation>Pezzi liberi: %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tavolo</translation>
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
        <translation>%1%</translation>
    </message>
</context>
<context>
    <name>Cut</name>
    <message>
        <source>Impossible to load the image&apos;s bmp</source>
        <translation>Impossibile caricare il bmp dell&apos;immagine</translation>
    </message>
    <message>
        <source>Error bmp</source>
        <translation>Errore bmp</translation>
    </message>
    <message>
        <source>Impossible to create the Device Context for the immage&apos;s bmp</source>
        <translation>Impossibile creare il contesto di dispositivo per il bmp dell&apos;immagine</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Attention !</source>
        <translation>Attenzione!</translation>
    </message>
    <message>
        <source>2 Rows and 2 Columns at least</source>
        <translation>Almeno 2 righe e 2 colonne</translation>
    </message>
    <message>
        <source>%1 pieces at most: choose fewer Rows or Columns</source>
        <translation>Al massimo %1 pezzi: scegli meno righe o colonne</translation>
    </message>
    <message>
        <source>Answer here</source>
        <translation>Rispondi qui</translation>
    </message>
    <message>
        <source>Rows and Columns are whole numbers</source>
        <translation>Righe e colonne sono numeri interi</translation>
    </message>
    <message>
        <source>How many Rows ?</source>
        <translation>Quante righe?</translation>
    </message>
    <message>
        <source>How many Columns ?</source>
        <translation>Quante colonne?</translation>
    </message>
    <message>
        <source>The picture is too small for this grid: choose fewer Rows or Columns</source>
        <translation>L&apos;immagine è troppo piccola per questa griglia: scegli meno righe o colonne</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>    H E L P        v.4</source>
        <translation>    A I U T O        v.4</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>File TessolinaHelp.txt non trovato</source>
        <translation>File TessolinaHelp.txt non trovato</translation>
    </message>
    <message>
        <source>Richiesta ignorata ...</source>
        <translation>Richiesta ignorata ...</translation>
    </message>
</context>
<context>
    <name>InformationWindow</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Program  Tessolina V.4</source>
        <translation>Programma  Tessolina V.4</translation>
    </message>
    <message>
        <source>Made by the Tessolina team</source>
        <translation>Realizzato dal team di Tessolina</translation>
    </message>
    <message>
        <source>A picture tile game for the desktop</source>
        <translation>Un puzzle di immagini per il desktop</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The Tessolina Team  -  Tessolina ...!</source>
        <translation>Il team di Tessolina  -  Tessolina ...!</translation>
    </message>
    <message>
        <source>Rows       Columns</source>
        <translation>Righe       Colonne</translation>
    </message>
    <message>
        <source>1 - Pick an &amp;Image</source>
        <translation>1 - Scegli &amp;immagine</translation>
    </message>
    <message>
        <source>2 - Pick a &amp;Grid</source>
        <translation>2 - Scegli &amp;griglia</translation>
    </message>
    <message>
        <source>3 - Make &amp;Puzzle</source>
        <translation>3 - Crea &amp;puzzle</translation>
    </message>
    <message>
        <source>Gathe&amp;r Pieces</source>
        <translation>&amp;Raccogli pezzi</translation>
    </message>
    <message>
        <source>Clear Pu&amp;zzle</source>
        <translation>A&amp;zzera puzzle</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>&amp;Save as is</source>
        <translation>&amp;Salva così com&apos;è</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Visualizza</translation>
    </message>
    <message>
        <source>Enlarge the Grid Area       (+)</source>
        <translation>Ingrandisci l&apos;area della griglia	(+)</translation>
    </message>
    <message>
        <source>Reduce the Grid Area        (-)</source>
        <translation>Riduci l&apos;area della griglia	(-)</translation>
    </message>
    <message>
        <source>Reset equal Areas          (0)</source>
        <translation>Ripristina aree uguali	(0)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Azioni</translation>
    </message>
    <message>
        <source>2 - Pick a &amp;Grid...</source>
        <translation>2 - Scegli &amp;griglia...</translation>
    </message>
    <message>
        <source>Gathe&amp;r all Pieces</source>
        <translation>&amp;Raccogli tutti i pezzi</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Disposizione</translation>
    </message>
    <message>
        <source>Translate only</source>
        <translation>Solo spostamento</translation>
    </message>
    <message>
        <source>... and Rotate</source>
        <translation>... e rotazione</translation>
    </message>
    <message>
        <source>... and Upset</source>
        <translation>... e capovolgimento</translation>
    </message>
    <message>
        <source>... and Transparece</source>
        <translation>... e trasparenza</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Full Guide</source>
        <translation>Guida completa</translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation>Guida rapida</translation>
    </message>
    <message>
        <source>Drag: with Left Mouse Button</source>
        <translation>Trascina: con il tasto sinistro del mouse</translation>
    </message>
    <message>
        <source>Rotate: Ctrl + Left MouseClick</source>
        <translation>Ruota: Ctrl + clic sinistro</translation>
    </message>
    <message>
        <source>Upset:  Uppercase + Left MouseClick</source>
        <translation>Capovolgi: Maiusc + clic sinistro</translation>
    </message>
    <message>
        <source>Cut Free:  Right MouseClick</source>
        <translation>Libera: clic destro</translation>
    </message>
    <message>
        <source>In&amp;formation</source>
        <translation>&amp;Informazioni</translation>
    </message>
    <message>
        <source>2 - Try the &amp;Grid</source>
        <translation>2 - Prova &amp;griglia</translation>
    </message>
    <message>
        <source>2 - Try the &amp;Grid...</source>
        <translation>2 - Prova &amp;griglia...</translation>
    </message>
    <message>
        <source>Magnify</source>
        <translation>Ingrandisci la vista</translation>
    </message>
    <message>
        <source>Magnify Less</source>
        <translation>Riduci la vista</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Dimensione reale</translation>
    </message>
    <message>
        <source>Magnify:  Ctrl + Mouse Wheel</source>
        <translation>Ingrandisci:  Ctrl + rotellina</translation>
    </message>
    <message>
        <source>Move the Board:  Mouse Wheel, Shift + Wheel, Middle Button</source>
        <translation>Sposta il tavolo:  rotellina, Maiusc + rotellina, tasto centrale</translation>
    </message>
    <message>
        <source>Rotate both ways: Mouse Wheel while dragging</source>
        <translation>Ruota nei due sensi: rotellina trascinando</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>R&amp;ipeti</translation>
    </message>
    <message>
        <source>Undo:  Ctrl + Z     Redo:  Ctrl + Y</source>
        <translation>Annulla:  Ctrl + Z     Ripeti:  Ctrl + Y</translation>
    </message>
    <message>
        <source>Carry Many:  Left Button over the Background, then Drag One</source>
        <translation>Porta più pezzi:  tasto sinistro sullo sfondo, poi trascinane uno</translation>
    </message>
    <message>
        <source>&amp;Progress and Time</source>
        <translation>&amp;Avanzamento e tempo</translation>
    </message>
    <message>
        <source>&amp;Ghost Picture</source>
        <translation>Immagine &amp;fantasma</translation>
    </message>
    <message>
        <source>Gather by &amp;Colour</source>
        <translation>Raccogli per &amp;colore</translation>
    </message>
    <message>
        <source>&amp;Edge Pieces First</source>
        <translation>Prima i pezzi del &amp;bordo</translation>
    </message>
    <message>
        <source>Keys:  Arrows Choose a Piece, Home the First, Shift + Arrows Move the Board</source>
        <translation>Tasti:  frecce per scegliere un pezzo, Home il primo, Maiusc + frecce spostano il tavolo</translation>
    </message>
    <message>
        <source>Keys:  Space Takes and Drops, Arrows Carry (Ctrl: 5 Cells), Escape Puts Back</source>
        <translation>Tasti:  Spazio prende e posa, frecce portano (Ctrl: 5 caselle), Esc rimette a posto</translation>
    </message>
    <message>
        <source>Keys:  D and A Rotate, F Upsets, Delete Cuts Free</source>
        <translation>Tasti:  D e A ruotano, F capovolge, Canc libera</translation>
    </message>
    <message>
        <source>The puzzle is complete</source>
        <translation>Il puzzle è completo</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Immage not accepted</source>
        <translation>Immagine non accettata</translation>
    </message>
    <message>
        <source>Choose the file to open</source>
        <translation>Scegli il file da aprire</translation>
    </message>
    <message>
        <source>Pictures and saved games (%1)</source>
        <translation>Immagini e partite salvate (%1)</translation>
    </message>
    <message>
        <source>A game of this picture was saved beside it:
%1
Continue that game?</source>
        <translation>Accanto a questa immagine è salvata una sua partita:
%1
Continuare quella partita?</translation>
    </message>
    <message>
        <source>Saved Game</source>
        <translation>Partita salvata</translation>
    </message>
    <message>
        <source>Continue the Saved Game</source>
        <translation>Continua la partita salvata</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nuova partita</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 of %2 placed   Time played: %3</source>
        <translation>%1 di %2 al loro posto   Tempo di gioco: %3</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Continue the Game</source>
        <translation>Continua la partita</translation>
    </message>
    <message>
        <source>A game was left unfinished, but it cannot be read (%1). It is set aside.</source>
        <translation>Una partita è rimasta a metà, ma non si può leggere (%1). Viene messa da parte.</translation>
    </message>
    <message>
        <source>A game was left unfinished: %1, %2 of %3 pieces placed, %4 played.
Continue it?</source>
        <translation>Una partita è rimasta a metà: %1, %2 pezzi su %3 a posto, %4 di gioco.
Continuarla?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>The game cannot be continued: its picture %1 cannot be read.</source>
        <translation>La partita non può continuare: la sua immagine %1 non si può leggere.</translation>
    </message>
</context>
<context>
    <name>SaveGame</name>
    <message>
        <source>Save the Game</source>
        <translation>Salva la partita</translation>
    </message>
    <message>
        <source>The game could not be saved in %1
%2</source>
        <translation>Impossibile salvare la partita in %1
%2</translation>
    </message>
    <message>
        <source>A saved game cannot hold the name of its picture.</source>
        <translation>Una partita salvata non può contenere il nome della sua immagine.</translation>
    </message>
    <message>
        <source>Game saved in %1</source>
        <translation>Partita salvata in %1</translation>
    </message>
    <message>
        <source>Save the game before leaving?</source>
        <translation>Salvare la partita prima di uscire?</translation>
    </message>
    <message>
        <source>%1
holds a saved game of another board. Replace it?</source>
        <translation>%1
contiene la partita salvata di un altro puzzle. Sostituirla?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Sostituisci</translation>
    </message>
    <message>
        <source>Don&apos;t Replace</source>
        <translation>Non sostituire</translation>
    </message>
    <message>
        <source>The picture&apos;s folder cannot take the game: save it elsewhere</source>
        <translation>La cartella dell&apos;immagine non accetta la partita: salvala altrove</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Partite salvate</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Non salvare</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>The board cannot be put back: its picture %1 cannot be read.</source>
        <translation>Il puzzle non si può rimettere: la sua immagine %1 non si può leggere.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
</context>
</TS>
