// Clearing the board: back to the start picture, no grid and no pieces.
#include "board/BoardRoutines.h"
#include "game/Game.h"
#include "pieces/PieceRoutines.h"
#include "platform/RepaintBatch.h"

#include <QAction>
#include <QLineEdit>
#include <QPushButton>

namespace Board {

void CmdAzze_Click(Game& game)
{
    GameState& s = game.s;
    Controls& c = game.c;
    ++s.boardSerial; // a gathering paused under way stops here

    c.ImaOrig->setPicture(c.CopiaImIni->picture());
    c.ImaOrig->setStretch(false);
    FitReferencePicture(game);
    // Nothing shows the picture any more: a big photo's pixels and its turned
    // copy are let go rather than held until the next pick.
    s.picture = FilePicture();
    s.boardPicturePath.clear();
    c.PictureClip1.setPicture(FilePicture());
    c.PictureClip2.setPicture(FilePicture());
    c.ImaVert.setImage(QImage());
    c.ImaOrigBMP.setImage(QImage());
    // The fit brings the zoom back to 0, so the panel that belongs to level 0
    // comes back with it.
    ShowCommandPanel(game);

    std::vector<int> pieces;
    c.ImA->forEach([&pieces](int index, ImageView*) {
        if (index != kTemplatePiece) pieces.push_back(index);
    });
    RepaintBatch removing(c.client);
    for (int index : pieces)
        c.ImA->remove(index);
    removing.end();
    RemoveGridLines(game);
    Pieces::HideOutline(game);
    s.draggedPiece = kNoPiece;

    s.gamePhase = 0;
    s.playClock.reset();
    Pieces::ShowProgress(game);
    PlaceGhostPicture(game);
    s.createGridLines = true;
    enableCommand(c.CmdImma, c.mImma, true);
    enableCommand(c.CmdGriglia, c.mGrig, false);
    setPickGridCaptions(c);
    c.Righe->setEnabled(false);
    c.Colonne->setEnabled(false);
    enableCommand(c.CmdPuzzle, c.mPuzl, false);
    enableCommand(c.CmdRaccogli, c.mRaccogli, false);
    enableCommand(c.CmdAzze, c.mAzze, false);
    c.ImaCompl->setVisible(false);
    ActualSize(game);
    c.client->update();
    c.mSalva->setEnabled(false);
    setViewMenuEnabled(c, false);
    for (QAction* item : {c.mSpos, c.mRuot, c.mRove, c.mTrasp})
        item->setEnabled(true);
}

} // namespace Board
