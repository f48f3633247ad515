#pragma once

#include <QString>

struct Game;

// The routines of the pieces: cutting and dealing, drawing a piece for its
// code, the pointer handlers, completion and gathering.
namespace Pieces {

// Where the cut writes its two bitmap files.
QString tempBitmapPath();
QString tempTurnedBitmapPath();

void CmdPuzzle_Click(Game& game);
// 1 Translate only, 2 Rotate, 3 Upset, 4 Transparent; 0 when none is ticked.
int tickedArrangement(const Game& game);
void setArrangementTicks(Game& game, int mode);

// Draws piece currentPiece for its code; `parityChanged` tells whether the
// view's sides swap, so that it turns about its centre.
void RenderPiece(Game& game, bool parityChanged);
void MirrorLeftRightUpright(Game& game);
void MirrorLeftRightTurned(Game& game);
void MirrorTopBottomUpright(Game& game);
void MirrorTopBottomTurned(Game& game);

void ImA_MouseDown(Game& game, int index, int button, int shift, double x, double y);
void ImA_MouseMove(Game& game, int index, int button, int shift, double x, double y);
void ImA_MouseUp(Game& game, int index, int button, int shift, double x, double y);
// A turn of the mouse wheel while a piece is dragged (`buttons` held, as the
// pointer handlers take them): each whole notch turns the piece a quarter,
// away from the player as Ctrl + left click turns it, towards the player the
// other way, and the drag goes on. False when no piece is dragged: the wheel
// is not the drag's.
bool WheelTurn(Game& game, int buttons, int angleDelta);
void CheckCompletion(Game& game);
// The status line: the pieces placed of all and the time played since the cut
// or the resume; empty while no board is dealt.
void ShowProgress(Game& game);
void HideOutline(Game& game);

void CmdRaccogli_Click(Game& game);

} // namespace Pieces
