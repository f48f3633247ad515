#include "game/CommandTable.h"

#include "game/GameState.h"

#include <array>

namespace CommandTable {

namespace {
// Phases as a set.
constexpr unsigned phases(std::initializer_list<Phase> list)
{
    unsigned set = 0;
    for (Phase p : list)
        set |= 1u << static_cast<unsigned>(p);
    return set;
}
constexpr unsigned kBeforeTheCut = phases({Phase::Start, Phase::PictureLoaded, Phase::GridDrawn});
constexpr unsigned kAnyPhase = kBeforeTheCut | phases({Phase::Playing, Phase::Complete});

// What must also hold, besides the phase.
enum Need : unsigned {
    kNothing = 0,
    // A picture the player chose is on the board: also in the start phase
    // while another pick is under way, or after it was cancelled or refused.
    kBoardPicture = 1,
    kGridLinesHidden = 2, // the grid is not shown: there is one to lay or try
    kGridSettled = 4,     // no click into a box since the grid was laid
    kUnsavedChanges = 8,
    kViewMenuOffered = 16,
    kSomethingToUndo = 32,
    kSomethingToRedo = 64,
};

struct Row {
    Command command;
    unsigned phases;
    unsigned needs;
};

constexpr std::array<Row, 21> kTable{{
    {Command::PickImage, kBeforeTheCut, kNothing},
    {Command::PickGrid, kBeforeTheCut, kBoardPicture | kGridLinesHidden},
    {Command::AskForGrid, kBeforeTheCut, kBoardPicture},
    {Command::TypeGrid, kBeforeTheCut, kBoardPicture},
    {Command::MakePuzzle, phases({Phase::GridDrawn}), kGridSettled},
    {Command::GatherPieces, phases({Phase::Playing}), kNothing},
    {Command::ClearPuzzle, kAnyPhase, kBoardPicture},
    {Command::SaveAsIs, phases({Phase::Playing}), kUnsavedChanges},
    // From the cut or the resume on; a cleared board can be put back.
    {Command::Undo, kAnyPhase, kSomethingToUndo},
    {Command::Redo, kAnyPhase, kSomethingToRedo},
    {Command::ChooseArrangement, kBeforeTheCut, kNothing},
    {Command::OpenViewMenu, kAnyPhase, kViewMenuOffered},
    // The split between the areas and the magnification, by key or by menu,
    // the guide, the information and leaving, in every phase.
    {Command::EnlargeGridArea, kAnyPhase, kNothing},
    {Command::ReduceGridArea, kAnyPhase, kNothing},
    {Command::ResetAreas, kAnyPhase, kNothing},
    {Command::Magnify, kAnyPhase, kNothing},
    {Command::MagnifyLess, kAnyPhase, kNothing},
    {Command::ActualSize, kAnyPhase, kNothing},
    {Command::FullGuide, kAnyPhase, kNothing},
    {Command::Information, kAnyPhase, kNothing},
    {Command::Exit, kAnyPhase, kNothing},
}};

unsigned needsMet(const GameState& s)
{
    unsigned met = 0;
    if (s.hasBoardPicture()) met |= kBoardPicture;
    if (!s.gridLinesShown) met |= kGridLinesHidden;
    if (!s.gridInQuestion) met |= kGridSettled;
    if (s.changedSinceSave) met |= kUnsavedChanges;
    if (s.viewMenuOffered) met |= kViewMenuOffered;
    // A drag under way is a step to take back once it ends.
    if (s.history.canUndo() || s.history.isOpen()) met |= kSomethingToUndo;
    if (s.history.canRedo()) met |= kSomethingToRedo;
    return met;
}
} // namespace

bool isEnabled(Command command, const GameState& state)
{
    for (const Row& row : kTable) {
        if (row.command != command) continue;
        const bool inPhase = row.phases & (1u << static_cast<unsigned>(state.phase));
        return inPhase && (needsMet(state) & row.needs) == row.needs;
    }
    return false;
}

} // namespace CommandTable
