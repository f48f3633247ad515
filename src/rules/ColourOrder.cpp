#include "rules/ColourOrder.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace ColourOrder {

namespace {
// Darker than this on every channel, a colour reads as black whatever its hue.
constexpr int kNearBlackBrightest = 48;
// Brighter than this on every channel, it reads as white, or nearly.
constexpr int kNearWhiteDarkest = 220;
// A grey: the channels lie closer together than this, or than this share of
// the brightest channel (a dark colour needs less spread to show no hue).
constexpr int kGreySpread = 24;
constexpr double kGreySaturation = 0.15;
constexpr double kHueDegrees = 360.0 / 12;

double hueDegrees(int r, int g, int b, int max, int spread)
{
    double h = 0;
    if (max == r)
        h = 60.0 * (g - b) / spread;
    else if (max == g)
        h = 60.0 * (b - r) / spread + 120;
    else
        h = 60.0 * (r - g) / spread + 240;
    return h < 0 ? h + 360 : h;
}
} // namespace

Key key(int red, int green, int blue)
{
    const int max = std::max({red, green, blue});
    const int min = std::min({red, green, blue});
    const int spread = max - min;
    Key k;
    k.lightness = (max + min) / 510.0;
    if (max < kNearBlackBrightest)
        k.family = Family::NearBlack;
    else if (min > kNearWhiteDarkest)
        k.family = Family::NearWhite;
    else if (spread < kGreySpread || spread < kGreySaturation * max)
        k.family = Family::Grey;
    else {
        k.family = Family::Hue;
        const double h = hueDegrees(red, green, blue, max, spread);
        k.hue = static_cast<int>(std::floor((h + kHueDegrees / 2) / kHueDegrees)) % 12;
    }
    return k;
}

Key backKey()
{
    return {Family::Back, 0, 0};
}

bool before(const Key& a, const Key& b)
{
    return std::tie(a.family, a.hue, a.lightness) < std::tie(b.family, b.hue, b.lightness);
}

} // namespace ColourOrder
