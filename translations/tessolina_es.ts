<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>piece %1 of %2: row %3, column %4</source>
        <translation>pieza %1 de %2: fila %3, columna %4</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fija</translation>
    </message>
    <message>
        <source>loose</source>
        <translation>suelta</translation>
    </message>
    <message>
        <source>picked up</source>
        <translation>tomada</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>derecha</translation>
    </message>
    <message>
        <source>turned a quarter</source>
        <translation>girada un cuarto</translation>
    </message>
    <message>
        <source>turned half way</source>
        <translation>girada media vuelta</translation>
    </message>
    <message>
        <source>turned three quarters</source>
        <translation>girada tres cuartos</translation>
    </message>
    <message>
        <source>turned over</source>
        <translation>volteada</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>fila %1, columna %2</translation>
    </message>
    <message>
        <source>%1: piece %2</source>
        <translation>%1: pieza %2</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1: vacía</translation>
    </message>
    <message>
        <source>Grid: %1 rows, %2 columns</source>
        <translation>Rejilla: %1 filas, %2 columnas</translation>
    </message>
    <message>
        <source>Loose pieces: %1</source>
        <translation>Piezas sueltas: %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Tablero</translation>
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
        <translation>No se puede cargar el bmp de la imagen</translation>
    </message>
    <message>
        <source>Error bmp</source>
        <translation>Error bmp</translation>
    </message>
    <message>
        <source>Impossible to create the Device Context for the immage&apos;s bmp</source>
        <translation>No se puede crear el contexto de dispositivo para el bmp de la imagen</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Attention !</source>
        <translation>¡Atención!</translation>
    </message>
    <message>
        <source>2 Rows and 2 Columns at least</source>
        <translation>Al menos 2 filas y 2 columnas</translation>
    </message>
    <message>
        <source>%1 pieces at most: choose fewer Rows or Columns</source>
        <translation>Como máximo %1 piezas: elija menos filas o columnas</translation>
    </message>
    <message>
        <source>Answer here</source>
        <translation>Responda aquí</translation>
    </message>
    <message>
        <source>Rows and Columns are whole numbers</source>
        <translation>Las filas y las columnas son números enteros</translation>
    </message>
    <message>
        <source>How many Rows ?</source>
        <translation>¿Cuántas filas?</translation>
    </message>
    <message>
        <source>How many Columns ?</source>
        <translation>¿Cuántas columnas?</translation>
    </message>
    <message>
        <source>The picture is too small for this grid: choose fewer Rows or Columns</source>
        <translation>La imagen es demasiado pequeña para esta rejilla: elija menos filas o columnas</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>    H E L P        v.4</source>
        <translation>    A Y U D A        v.4</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>File TessolinaHelp.txt non trovato</source>
        <translation>No se encuentra el archivo TessolinaHelp.txt</translation>
    </message>
    <message>
        <source>Richiesta ignorata ...</source>
        <translation>Solicitud ignorada ...</translation>
    </message>
</context>
<context>
    <name>InformationWindow</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Program  Tessolina V.4</source>
        <translation>Programa  Tessolina V.4</translation>
    </message>
    <message>
        <source>Made by the Tessolina team</source>
        <translation>Creado por el equipo de Tessolina</translation>
    </message>
    <message>
        <source>A picture tile game for the desktop</source>
        <translation>Un puzle de imágenes para el escritorio</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The Tessolina Team  -  Tessolina ...!</source>
        <translation>El equipo de Tessolina  -  Tessolina ...!</translation>
    </message>
    <message>
        <source>Rows       Columns</source>
        <translation>Filas      Columnas</translation>
    </message>
    <message>
        <source>1 - Pick an &amp;Image</source>
        <translation>1 - Elegir &amp;imagen</translation>
    </message>
    <message>
        <source>2 - Pick a &amp;Grid</source>
        <translation>2 - Ele&amp;gir rejilla</translation>
    </message>
    <message>
        <source>3 - Make &amp;Puzzle</source>
        <translation>3 - Crear &amp;puzle</translation>
    </message>
    <message>
        <source>Gathe&amp;r Pieces</source>
        <translation>&amp;Recoger piezas</translation>
    </message>
    <message>
        <source>Clear Pu&amp;zzle</source>
        <translation>Borrar pu&amp;zle</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>&amp;Save as is</source>
        <translation>&amp;Guardar tal cual</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ver</translation>
    </message>
    <message>
        <source>Enlarge the Grid Area       (+)</source>
        <translation>Ampliar el área de la rejilla	(+)</translation>
    </message>
    <message>
        <source>Reduce the Grid Area        (-)</source>
        <translation>Reducir el área de la rejilla	(-)</translation>
    </message>
    <message>
        <source>Reset equal Areas          (0)</source>
        <translation>Restablecer áreas iguales	(0)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Acciones</translation>
    </message>
    <message>
        <source>2 - Pick a &amp;Grid...</source>
        <translation>2 - Ele&amp;gir rejilla...</translation>
    </message>
    <message>
        <source>Gathe&amp;r all Pieces</source>
        <translation>&amp;Recoger todas las piezas</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Disposición</translation>
    </message>
    <message>
        <source>Translate only</source>
        <translation>Solo desplazamiento</translation>
    </message>
    <message>
        <source>... and Rotate</source>
        <translation>... y giro</translation>
    </message>
    <message>
        <source>... and Upset</source>
        <translation>... y volteo</translation>
    </message>
    <message>
        <source>... and Transparece</source>
        <translation>... y transparencia</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Full Guide</source>
        <translation>Guía completa</translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation>Guía rápida</translation>
    </message>
    <message>
        <source>Drag: with Left Mouse Button</source>
        <translation>Arrastrar: con el botón izquierdo del ratón</translation>
    </message>
    <message>
        <source>Rotate: Ctrl + Left MouseClick</source>
        <translation>Girar: Ctrl + clic izquierdo</translation>
    </message>
    <message>
        <source>Upset:  Uppercase + Left MouseClick</source>
        <translation>Voltear: Mayús + clic izquierdo</translation>
    </message>
    <message>
        <source>Cut Free:  Right MouseClick</source>
        <translation>Liberar: clic derecho</translation>
    </message>
    <message>
        <source>In&amp;formation</source>
        <translation>&amp;Información</translation>
    </message>
    <message>
        <source>2 - Try the &amp;Grid</source>
        <translation>2 - Probar rejilla (&amp;G)</translation>
    </message>
    <message>
        <source>2 - Try the &amp;Grid...</source>
        <translation>2 - Probar rejilla (&amp;G)...</translation>
    </message>
    <message>
        <source>Magnify</source>
        <translation>Ampliar la vista</translation>
    </message>
    <message>
        <source>Magnify Less</source>
        <translation>Reducir la vista</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Tamaño real</translation>
    </message>
    <message>
        <source>Magnify:  Ctrl + Mouse Wheel</source>
        <translation>Ampliar:  Ctrl + rueda del ratón</translation>
    </message>
    <message>
        <source>Move the Board:  Mouse Wheel, Shift + Wheel, Middle Button</source>
        <translation>Mover el tablero:  rueda, Mayús + rueda, botón central</translation>
    </message>
    <message>
        <source>Rotate both ways: Mouse Wheel while dragging</source>
        <translation>Girar en ambos sentidos: rueda al arrastrar</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Deshacer</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>Re&amp;hacer</translation>
    </message>
    <message>
        <source>Undo:  Ctrl + Z     Redo:  Ctrl + Y</source>
        <translation>Deshacer:  Ctrl + Z     Rehacer:  Ctrl + Y</translation>
    </message>
    <message>
        <source>Carry Many:  Left Button over the Background, then Drag One</source>
        <translation>Llevar varias:  botón izquierdo sobre el fondo, luego arrastrar una</translation>
    </message>
    <message>
        <source>&amp;Progress and Time</source>
        <translation>&amp;Progreso y tiempo</translation>
    </message>
    <message>
        <source>&amp;Ghost Picture</source>
        <translation>Imagen &amp;fantasma</translation>
    </message>
    <message>
        <source>Gather by &amp;Colour</source>
        <translation>Recoger por &amp;color</translation>
    </message>
    <message>
        <source>&amp;Edge Pieces First</source>
        <translation>Piezas del &amp;borde primero</translation>
    </message>
    <message>
        <source>Keys:  Arrows Choose a Piece, Home the First, Shift + Arrows Move the Board</source>
        <translation>Teclas:  flechas para elegir una pieza, Inicio la primera, Mayús + flechas mueven el tablero</translation>
    </message>
    <message>
        <source>Keys:  Space Takes and Drops, Arrows Carry (Ctrl: 5 Cells), Escape Puts Back</source>
        <translation>Teclas:  Espacio toma y deja, flechas llevan (Ctrl: 5 casillas), Esc devuelve</translation>
    </message>
    <message>
        <source>Keys:  D and A Rotate, F Upsets, Delete Cuts Free</source>
        <translation>Teclas:  D y A giran, F voltea, Supr libera</translation>
    </message>
    <message>
        <source>The puzzle is complete</source>
        <translation>El puzle está completo</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Immage not accepted</source>
        <translation>Imagen no aceptada</translation>
    </message>
    <message>
        <source>Choose the file to open</source>
        <translation>Elija el archivo que desea abrir</translation>
    </message>
    <message>
        <source>Pictures and saved games (%1)</source>
        <translation>Imágenes y partidas guardadas (%1)</translation>
    </message>
    <message>
        <source>A game of this picture was saved beside it:
%1
Continue that game?</source>
        <translation>Junto a esta imagen hay una partida suya guardada:
%1
¿Continuar esa partida?</translation>
    </message>
    <message>
        <source>Saved Game</source>
        <translation>Partida guardada</translation>
    </message>
    <message>
        <source>Continue the Saved Game</source>
        <translation>Continuar la partida guardada</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Partida nueva</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 of %2 placed   Time played: %3</source>
        <translation>%1 de %2 colocadas   Tiempo de juego: %3</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Continue the Game</source>
        <translation>Continuar la partida</translation>
    </message>
    <message>
        <source>A game was left unfinished, but it cannot be read (%1). It is set aside.</source>
        <translation>Una partida quedó sin terminar, pero no se puede leer (%1). Se deja aparte.</translation>
    </message>
    <message>
        <source>A game was left unfinished: %1, %2 of %3 pieces placed, %4 played.
Continue it?</source>
        <translation>Una partida quedó sin terminar: %1, %2 de %3 piezas colocadas, %4 de juego.
¿Continuarla?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>The game cannot be continued: its picture %1 cannot be read.</source>
        <translation>La partida no puede continuar: su imagen %1 no se puede leer.</translation>
    </message>
</context>
<context>
    <name>SaveGame</name>
    <message>
        <source>Save the Game</source>
        <translation>Guardar la partida</translation>
    </message>
    <message>
        <source>The game could not be saved in %1
%2</source>
        <translation>No se pudo guardar la partida en %1
%2</translation>
    </message>
    <message>
        <source>A saved game cannot hold the name of its picture.</source>
        <translation>Una partida guardada no puede contener el nombre de su imagen.</translation>
    </message>
    <message>
        <source>Game saved in %1</source>
        <translation>Partida guardada en %1</translation>
    </message>
    <message>
        <source>Save the game before leaving?</source>
        <translation>¿Guardar la partida antes de salir?</translation>
    </message>
    <message>
        <source>%1
holds a saved game of another board. Replace it?</source>
        <translation>%1
contiene la partida guardada de otro puzle. ¿Reemplazarla?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Reemplazar</translation>
    </message>
    <message>
        <source>Don&apos;t Replace</source>
        <translation>No reemplazar</translation>
    </message>
    <message>
        <source>The picture&apos;s folder cannot take the game: save it elsewhere</source>
        <translation>La carpeta de la imagen no admite la partida: guárdala en otro sitio</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Partidas guardadas</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>No guardar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>The board cannot be put back: its picture %1 cannot be read.</source>
        <translation>El puzle no se puede restaurar: su imagen %1 no se puede leer.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
</context>
</TS>
