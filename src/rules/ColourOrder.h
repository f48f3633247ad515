#pragma once

// The order of colours a person sees as sorted: the colourful ones by hue,
// red through yellow, green, blue and magenta back towards red, then the
// near-blacks, the greys and the near-whites, each family of its own; within
// a hue, and within each of the others, from dark to light. A piece that
// shows its back has no colour of the picture and comes after all of them.
namespace ColourOrder {

enum class Family { Hue, NearBlack, Grey, NearWhite, Back };

// Twelve hues of 30 degrees each, red centred on 0.
enum Hue {
    Red,
    Orange,
    Yellow,
    Chartreuse,
    Green,
    SpringGreen,
    Cyan,
    Azure,
    Blue,
    Violet,
    Magenta,
    Rose
};

struct Key {
    Family family = Family::Back;
    int hue = 0;          // one of Hue for Family::Hue, otherwise 0
    double lightness = 0; // 0 black to 1 white: (max + min) / 2 of the channels
};

// The key of a colour of 8-bit channels.
Key key(int red, int green, int blue);
Key backKey();

// Whether a colour of key `a` comes before one of key `b`.
bool before(const Key& a, const Key& b);

} // namespace ColourOrder
