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
    const int upper = QChar(characterCode).toUpper().unicode();
    for (const KeyBinding& binding : kKeys)
        if (binding.key == upper) return binding.command;
    return std::nullopt;
}

BackgroundGesture backgroundGesture(int button, bool pictureAskedFor)
{
    if (button == 4) return BackgroundGesture::Pan;
    if (button == 2 && pictureAskedFor) return BackgroundGesture::ViewMenu;
    return BackgroundGesture::Nothing;
}

WheelGesture wheelGesture(bool carrying, int shift)
{
    if (carrying) return WheelGesture::TurnCarriedPiece;
    if (shift & kCtrl) return WheelGesture::Magnify;
    return WheelGesture::Scroll;
}

} // namespace Input
