#pragma once

#include <optional>

// What the player can ask of the game, by a button, a menu item or a key; and
// the controls enabled and disabled with them.
enum class Command {
    PickImage,  // "1 - Pick an Image"
    PickGrid,   // the button "2 - Pick a Grid": the grid from the boxes
    AskForGrid, // the menu item "2 - Pick a Grid...": asks for rows and columns
    TypeGrid,   // typing into the rows and columns boxes
    MakePuzzle, // "3 - Make Puzzle"
    GatherPieces,
    ClearPuzzle,
    SaveAsIs,
    Undo,
    Redo,
    ChooseArrangement, // the Arrangement menu's items
    OpenViewMenu,      // the View menu, in the menu bar and as the pop-up
    EnlargeGridArea,
    ReduceGridArea,
    ResetAreas,
    Magnify,
    MagnifyLess,
    ActualSize,
    FullGuide,
    Information,
    Exit,
};

// What a key, a press on the background or a turn of the wheel means.
namespace Input {

struct KeyCommand {
    Command command;
    // The letters run their command only while its button is enabled; the
    // keys of the split between the areas run theirs in every phase.
    bool onlyWhileEnabled;
};

// The command of a character key: I, G, P, R and Z in either case, "+", "-"
// and "0".
std::optional<KeyCommand> commandForKey(int characterCode);

// What a press on the board means (mouse codes: 1 left, 2 right, 4 middle).
enum class PressGesture {
    Nothing,
    Pan,      // the middle button takes the board in hand, wherever it is pressed
    Piece,    // a press on a piece: DragRules::gesture says what it does
    Select,   // the left button on the bare background draws a rectangle
    ViewMenu, // the right button on the background, once a picture was asked for
};
// Where on the board a press lands: a piece, the bare background (the grid's
// lines count as background), or anything else shown there (the reference
// picture, the command panel).
enum class PressTarget { Piece, Background, Other };
PressGesture pressGesture(PressTarget target, int button, bool pictureAskedFor);

enum class WheelGesture { TurnCarriedPiece, Magnify, Scroll };

// While a piece is carried the wheel turns it; otherwise Ctrl + wheel
// magnifies and the wheel scrolls (`shift` as the pointer handlers take it).
WheelGesture wheelGesture(bool carrying, int shift);

} // namespace Input
