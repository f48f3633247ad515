<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>BoardAccessible</name>
    <message>
        <source>piece %1 of %2: row %3, column %4</source>
        <translation>pièce %1 sur %2 : ligne %3, colonne %4</translation>
    </message>
    <message>
        <source>fixed</source>
        <translation>fixée</translation>
    </message>
    <message>
        <source>loose</source>
        <translation>libre</translation>
    </message>
    <message>
        <source>picked up</source>
        <translation>prise</translation>
    </message>
    <message>
        <source>upright</source>
        <translation>droite</translation>
    </message>
    <message>
        <source>turned a quarter</source>
        <translation>tournée d&apos;un quart</translation>
    </message>
    <message>
        <source>turned half way</source>
        <translation>tournée d&apos;un demi-tour</translation>
    </message>
    <message>
        <source>turned three quarters</source>
        <translation>tournée de trois quarts</translation>
    </message>
    <message>
        <source>turned over</source>
        <translation>retournée</translation>
    </message>
    <message>
        <source>row %1, column %2</source>
        <translation>ligne %1, colonne %2</translation>
    </message>
    <message>
        <source>%1: piece %2</source>
        <translation>%1 : pièce %2</translation>
    </message>
    <message>
        <source>%1: empty</source>
        <translation>%1 : vide</translation>
    </message>
    <message>
        <source>Grid: %1 rows, %2 columns</source>
        <translation>Grille : %1 lignes, %2 colonnes</translation>
    </message>
    <message>
        <source>Loose pieces: %1</source>
        <translation>Pièces libres : %1</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Plateau</translation>
    </message>
    <message>
        <source>; </source>
        <translation> ; </translation>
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
        <translation>Impossible de charger le bmp de l&apos;image</translation>
    </message>
    <message>
        <source>Error bmp</source>
        <translation>Erreur bmp</translation>
    </message>
    <message>
        <source>Impossible to create the Device Context for the immage&apos;s bmp</source>
        <translation>Impossible de créer le contexte de périphérique pour le bmp de l&apos;image</translation>
    </message>
</context>
<context>
    <name>Grid</name>
    <message>
        <source>Attention !</source>
        <translation>Attention !</translation>
    </message>
    <message>
        <source>2 Rows and 2 Columns at least</source>
        <translation>Au moins 2 lignes et 2 colonnes</translation>
    </message>
    <message>
        <source>%1 pieces at most: choose fewer Rows or Columns</source>
        <translation>%1 pièces au maximum : choisissez moins de lignes ou de colonnes</translation>
    </message>
    <message>
        <source>Answer here</source>
        <translation>Répondez ici</translation>
    </message>
    <message>
        <source>Rows and Columns are whole numbers</source>
        <translation>Les lignes et les colonnes sont des nombres entiers</translation>
    </message>
    <message>
        <source>How many Rows ?</source>
        <translation>Combien de lignes ?</translation>
    </message>
    <message>
        <source>How many Columns ?</source>
        <translation>Combien de colonnes ?</translation>
    </message>
    <message>
        <source>The picture is too small for this grid: choose fewer Rows or Columns</source>
        <translation>L&apos;image est trop petite pour cette grille : choisissez moins de lignes ou de colonnes</translation>
    </message>
</context>
<context>
    <name>HelpWindow</name>
    <message>
        <source>    H E L P        v.4</source>
        <translation>    A I D E        v.4</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>File TessolinaHelp.txt non trovato</source>
        <translation>Fichier TessolinaHelp.txt introuvable</translation>
    </message>
    <message>
        <source>Richiesta ignorata ...</source>
        <translation>Demande ignorée ...</translation>
    </message>
</context>
<context>
    <name>InformationWindow</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <source>Program  Tessolina V.4</source>
        <translation>Programme  Tessolina V.4</translation>
    </message>
    <message>
        <source>Made by the Tessolina team</source>
        <translation>Réalisé par l&apos;équipe Tessolina</translation>
    </message>
    <message>
        <source>A picture tile game for the desktop</source>
        <translation>Un puzzle d&apos;images pour le bureau</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>The Tessolina Team  -  Tessolina ...!</source>
        <translation>L&apos;équipe Tessolina  -  Tessolina ...!</translation>
    </message>
    <message>
        <source>Rows       Columns</source>
        <translation>Lignes    Colonnes</translation>
    </message>
    <message>
        <source>1 - Pick an &amp;Image</source>
        <translation>1 - Choisir l&apos;&amp;image</translation>
    </message>
    <message>
        <source>2 - Pick a &amp;Grid</source>
        <translation>2 - Tracer la &amp;grille</translation>
    </message>
    <message>
        <source>3 - Make &amp;Puzzle</source>
        <translation>3 - Créer le &amp;puzzle</translation>
    </message>
    <message>
        <source>Gathe&amp;r Pieces</source>
        <translation>&amp;Rassembler</translation>
    </message>
    <message>
        <source>Clear Pu&amp;zzle</source>
        <translation>Effacer le pu&amp;zzle</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>&amp;Save as is</source>
        <translation>&amp;Enregistrer en l&apos;état</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Enlarge the Grid Area       (+)</source>
        <translation>Agrandir la zone de la grille	(+)</translation>
    </message>
    <message>
        <source>Reduce the Grid Area        (-)</source>
        <translation>Réduire la zone de la grille	(-)</translation>
    </message>
    <message>
        <source>Reset equal Areas          (0)</source>
        <translation>Rétablir des zones égales	(0)</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>2 - Pick a &amp;Grid...</source>
        <translation>2 - Tracer la &amp;grille...</translation>
    </message>
    <message>
        <source>Gathe&amp;r all Pieces</source>
        <translation>&amp;Rassembler toutes les pièces</translation>
    </message>
    <message>
        <source>Arrangement</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <source>Translate only</source>
        <translation>Déplacement seul</translation>
    </message>
    <message>
        <source>... and Rotate</source>
        <translation>... et rotation</translation>
    </message>
    <message>
        <source>... and Upset</source>
        <translation>... et retournement</translation>
    </message>
    <message>
        <source>... and Transparece</source>
        <translation>... et transparence</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Full Guide</source>
        <translation>Guide complet</translation>
    </message>
    <message>
        <source>Quick Guide</source>
        <translation>Guide rapide</translation>
    </message>
    <message>
        <source>Drag: with Left Mouse Button</source>
        <translation>Glisser : avec le bouton gauche de la souris</translation>
    </message>
    <message>
        <source>Rotate: Ctrl + Left MouseClick</source>
        <translation>Tourner : Ctrl + clic gauche</translation>
    </message>
    <message>
        <source>Upset:  Uppercase + Left MouseClick</source>
        <translation>Retourner : Maj + clic gauche</translation>
    </message>
    <message>
        <source>Cut Free:  Right MouseClick</source>
        <translation>Libérer : clic droit</translation>
    </message>
    <message>
        <source>In&amp;formation</source>
        <translation>&amp;Informations</translation>
    </message>
    <message>
        <source>2 - Try the &amp;Grid</source>
        <translation>2 - Tester la &amp;grille</translation>
    </message>
    <message>
        <source>2 - Try the &amp;Grid...</source>
        <translation>2 - Tester la &amp;grille...</translation>
    </message>
    <message>
        <source>Magnify</source>
        <translation>Agrandir la vue</translation>
    </message>
    <message>
        <source>Magnify Less</source>
        <translation>Réduire la vue</translation>
    </message>
    <message>
        <source>Actual Size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Magnify:  Ctrl + Mouse Wheel</source>
        <translation>Agrandir :  Ctrl + molette</translation>
    </message>
    <message>
        <source>Move the Board:  Mouse Wheel, Shift + Wheel, Middle Button</source>
        <translation>Déplacer le plateau :  molette, Maj + molette, bouton du milieu</translation>
    </message>
    <message>
        <source>Rotate both ways: Mouse Wheel while dragging</source>
        <translation>Tourner dans les deux sens : molette en glissant</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Re&amp;do</source>
        <translation>Ré&amp;tablir</translation>
    </message>
    <message>
        <source>Undo:  Ctrl + Z     Redo:  Ctrl + Y</source>
        <translation>Annuler :  Ctrl + Z     Rétablir :  Ctrl + Y</translation>
    </message>
    <message>
        <source>Carry Many:  Left Button over the Background, then Drag One</source>
        <translation>Porter plusieurs :  bouton gauche sur le fond, puis en glisser une</translation>
    </message>
    <message>
        <source>&amp;Progress and Time</source>
        <translation>&amp;Progression et temps</translation>
    </message>
    <message>
        <source>&amp;Ghost Picture</source>
        <translation>Image &amp;fantôme</translation>
    </message>
    <message>
        <source>Gather by &amp;Colour</source>
        <translation>Rassembler par &amp;couleur</translation>
    </message>
    <message>
        <source>&amp;Edge Pieces First</source>
        <translation>Pièces du &amp;bord d&apos;abord</translation>
    </message>
    <message>
        <source>Keys:  Arrows Choose a Piece, Home the First, Shift + Arrows Move the Board</source>
        <translation>Touches :  flèches pour choisir une pièce, Origine la première, Maj + flèches déplacent le plateau</translation>
    </message>
    <message>
        <source>Keys:  Space Takes and Drops, Arrows Carry (Ctrl: 5 Cells), Escape Puts Back</source>
        <translation>Touches :  Espace prend et pose, flèches portent (Ctrl : 5 cases), Échap remet en place</translation>
    </message>
    <message>
        <source>Keys:  D and A Rotate, F Upsets, Delete Cuts Free</source>
        <translation>Touches :  D et A tournent, F retourne, Suppr libère</translation>
    </message>
    <message>
        <source>The puzzle is complete</source>
        <translation>Le puzzle est terminé</translation>
    </message>
</context>
<context>
    <name>Picture</name>
    <message>
        <source>Immage not accepted</source>
        <translation>Image refusée</translation>
    </message>
    <message>
        <source>Choose the file to open</source>
        <translation>Choisissez le fichier à ouvrir</translation>
    </message>
    <message>
        <source>Pictures and saved games (%1)</source>
        <translation>Images et parties enregistrées (%1)</translation>
    </message>
    <message>
        <source>A game of this picture was saved beside it:
%1
Continue that game?</source>
        <translation>Une partie de cette image est enregistrée à côté d&apos;elle :
%1
Continuer cette partie ?</translation>
    </message>
    <message>
        <source>Saved Game</source>
        <translation>Partie enregistrée</translation>
    </message>
    <message>
        <source>Continue the Saved Game</source>
        <translation>Continuer la partie enregistrée</translation>
    </message>
    <message>
        <source>New Game</source>
        <translation>Nouvelle partie</translation>
    </message>
</context>
<context>
    <name>Progress</name>
    <message>
        <source>%1 of %2 placed   Time played: %3</source>
        <translation>%1 sur %2 placées   Temps de jeu : %3</translation>
    </message>
</context>
<context>
    <name>Recovery</name>
    <message>
        <source>Continue the Game</source>
        <translation>Continuer la partie</translation>
    </message>
    <message>
        <source>A game was left unfinished, but it cannot be read (%1). It is set aside.</source>
        <translation>Une partie est restée inachevée, mais elle est illisible (%1). Elle est mise de côté.</translation>
    </message>
    <message>
        <source>A game was left unfinished: %1, %2 of %3 pieces placed, %4 played.
Continue it?</source>
        <translation>Une partie est restée inachevée : %1, %2 pièces sur %3 placées, %4 de jeu.
La continuer ?</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>The game cannot be continued: its picture %1 cannot be read.</source>
        <translation>La partie ne peut pas continuer : son image %1 est illisible.</translation>
    </message>
</context>
<context>
    <name>SaveGame</name>
    <message>
        <source>Save the Game</source>
        <translation>Enregistrer la partie</translation>
    </message>
    <message>
        <source>The game could not be saved in %1
%2</source>
        <translation>Impossible d&apos;enregistrer la partie dans %1
%2</translation>
    </message>
    <message>
        <source>A saved game cannot hold the name of its picture.</source>
        <translation>Une partie enregistrée ne peut pas contenir le nom de son image.</translation>
    </message>
    <message>
        <source>Game saved in %1</source>
        <translation>Partie enregistrée dans %1</translation>
    </message>
    <message>
        <source>Save the game before leaving?</source>
        <translation>Enregistrer la partie avant de quitter ?</translation>
    </message>
    <message>
        <source>%1
holds a saved game of another board. Replace it?</source>
        <translation>%1
contient la partie enregistrée d&apos;un autre puzzle. La remplacer ?</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Don&apos;t Replace</source>
        <translation>Ne pas remplacer</translation>
    </message>
    <message>
        <source>The picture&apos;s folder cannot take the game: save it elsewhere</source>
        <translation>Le dossier de l&apos;image n&apos;accepte pas la partie : enregistrez-la ailleurs</translation>
    </message>
    <message>
        <source>Saved games</source>
        <translation>Parties enregistrées</translation>
    </message>
</context>
<context>
    <name>Services</name>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Don&apos;t Save</source>
        <translation>Ne pas enregistrer</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>Undo</name>
    <message>
        <source>The board cannot be put back: its picture %1 cannot be read.</source>
        <translation>Le puzzle ne peut pas être rétabli : son image %1 est illisible.</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
</context>
</TS>
