#include "rules/Magnification.h"

#include <algorithm>
#include <cmath>

namespace Magnification {

double stepped(double current, int steps)
{
    // The nearest step first, so that a magnification set from elsewhere
    // still moves along the ladder.
    int nearest = 0;
    for (int i = 1; i < int(kSteps.size()); ++i)
        if (std::abs(kSteps[size_t(i)] - current) < std::abs(kSteps[size_t(nearest)] - current))
            nearest = i;
    const int to = std::clamp(nearest + steps, 0, int(kSteps.size()) - 1);
    return kSteps[size_t(to)];
}

int percent(double magnification)
{
    return int(std::lround(magnification * 100));
}

} // namespace Magnification
