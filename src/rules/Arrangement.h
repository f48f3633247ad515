#pragma once

#include <optional>

// How a board is dealt: the orientations its pieces may be dealt in, and so
// the gestures that bring them upright. The numbers are the ones a saved game
// records.
enum class Arrangement {
    TranslateOnly = 1, // every piece upright
    Rotate = 2,        // quarter turns
    Upset = 3,         // quarter turns and turned over, showing the back
    Transparent = 4,   // quarter turns and turned over, showing the picture mirrored
};

namespace Arrangements {

constexpr int savedMode(Arrangement arrangement)
{
    return static_cast<int>(arrangement);
}

// The arrangement a saved game's mode names; none for a number outside 1 to 4.
constexpr std::optional<Arrangement> fromSavedMode(int mode)
{
    if (mode < savedMode(Arrangement::TranslateOnly) || mode > savedMode(Arrangement::Transparent))
        return std::nullopt;
    return static_cast<Arrangement>(mode);
}

constexpr bool allowsQuarterTurns(Arrangement arrangement)
{
    return arrangement != Arrangement::TranslateOnly;
}

constexpr bool allowsTurnOver(Arrangement arrangement)
{
    return arrangement == Arrangement::Upset || arrangement == Arrangement::Transparent;
}

// A turned-over piece shows its back, unless it is seen through.
constexpr bool showsBacks(Arrangement arrangement)
{
    return arrangement != Arrangement::Transparent;
}

} // namespace Arrangements
