/*
 * Turns raw input into commands and gestures: a character key through a fixed table, a mouse press
 * by button and target, and a wheel turn by whether a piece is carried and by Ctrl. None of the
 * functions holds state.
 */
#include "rules/Commands.h"

#include <QChar>
#include <array>

namespace Input {

namespace {
constexpr int kCtrl = 2; // in the pointer handlers' shift codes

struct KeyBinding {
    char key;
    KeyCommand command;
};
constexpr std::array<KeyBinding, 8> kKeys{{
    {'I', {Command::PickImage, true}},
    {'G', {Command::PickGrid, true}},
    {'P', {Command::MakePuzzle, true}},
    {'R', {Command::GatherPieces, true}},
    {'Z', {Command::ClearPuzzle, true}},
    {'+', {Command::EnlargeGridArea, false}},
    {'-', {Command::ReduceGridArea, false}},
    {'0', {Command::ResetAreas, false}},
}};
} // namespace

std::optional<KeyCommand> commandForKey(int characterCode)
{
    // Upper-casing lets 'i' and 'I' both match the 'I' entry; '+', '-' and '0' have no case and
    // match as they are.
    const int upper = QChar(characterCode).toUpper().unicode();
    for (const KeyBinding& binding : kKeys)
        if (binding.key == upper) return binding.command;
    return std::nullopt;
}

PressGesture pressGesture(PressTarget target, int button, bool pictureAskedFor)
{
    constexpr int kLeft = 1, kRight = 2, kMiddle = 4;
    // The middle button is tested before the target, so panning starts even over a piece or the
    // reference picture.
    if (button == kMiddle) return PressGesture::Pan;
    if (target == PressTarget::Piece) return PressGesture::Piece;
    if (target != PressTarget::Background) return PressGesture::Nothing;
    if (button == kLeft) return PressGesture::Select;
    if (button == kRight && pictureAskedFor) return PressGesture::ViewMenu;
    return PressGesture::Nothing;
}

WheelGesture wheelGesture(bool carrying, int shift)
{
    if (carrying) return WheelGesture::TurnCarriedPiece;
    // A bitwise test, so Ctrl held together with Shift or Alt still magnifies.
    if (shift & kCtrl) return WheelGesture::Magnify;
    return WheelGesture::Scroll;
}

} // namespace Input
