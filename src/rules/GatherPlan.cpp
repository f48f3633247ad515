#include "rules/GatherPlan.h"

#include "rules/Geometry.h"

#include <algorithm>
#include <cmath>

namespace GatherPlan {

TokenPool::TokenPool(const std::vector<int>& loosePieces) : text_(QStringLiteral("  "))
{
    for (int piece : loosePieces)
        text_ += QStringLiteral("%1").arg(piece, kTokenWidth, 10, QChar('0'));
    text_ += QStringLiteral("  ");
}

int TokenPool::drawPosition(double r) const
{
    const int n = size();
    if (n <= 1) return 1;
    const int k = static_cast<int>(std::floor(1 + r * (n - 1)));
    return std::clamp(k, 1, n - 1);
}

int TokenPool::take(int k)
{
    const qsizetype at = kMarginWidth + qsizetype(k - 1) * kTokenWidth;
    const int piece = text_.mid(at, kTokenWidth).toInt();
    text_ = text_.left(at) + text_.mid(at + kTokenWidth);
    return piece;
}

double roundTwip(double value)
{
    return Geometry::roundHalfEven(value);
}

Plan plan(const Input& in)
{
    Plan p{0, 0, 0, 0};
    const int n = in.remaining;
    if (in.zoomLevel < 0) {
        p.startX = roundTwip(in.referenceLeft);
        p.startY = roundTwip(in.referenceTop + in.referenceHeight + kMargin);
        if (n > 1) p.stepX = (in.referenceWidth - in.cellWidth) / (n - 1);
    } else {
        p.startX = roundTwip(in.gridLeft);
        p.startY = roundTwip(in.gridBottom + kMargin);
        if (in.clearButtonVisible && in.clearButtonRight > p.startX)
            p.startX = roundTwip(in.clearButtonRight + kMargin);
        if (n > 1) p.stepX = (in.gridWidth - in.cellWidth) / (n - 1);
    }
    if (n > 1) p.stepY = (in.windowHeight - p.startY - in.templateHeight - kBottomMargin) / (n - 1);
    if (p.stepX > in.cellWidth + kMargin) p.stepX = in.cellWidth + kMargin;
    if (p.stepY > in.cellHeight + kMargin) p.stepY = in.cellHeight + kMargin;
    return p;
}

} // namespace GatherPlan

namespace GatherPlan {

bool onBorder(int piece, int rows, int columns)
{
    const int row = piece / columns, column = piece % columns;
    return row == 0 || row == rows - 1 || column == 0 || column == columns - 1;
}

std::vector<int> layOrder(std::vector<int> drawn, const std::vector<bool>& border,
                          const std::vector<ColourOrder::Key>& colours)
{
    auto isBorder = [&border](int piece) {
        return piece >= 0 && piece < static_cast<int>(border.size()) && border[piece];
    };
    auto colour = [&colours](int piece) {
        return piece >= 0 && piece < static_cast<int>(colours.size()) ? colours[piece]
                                                                      : ColourOrder::backKey();
    };
    std::stable_sort(drawn.begin(), drawn.end(), [&](int a, int b) {
        if (isBorder(a) != isBorder(b)) return isBorder(a);
        return !colours.empty() && ColourOrder::before(colour(a), colour(b));
    });
    return drawn;
}

namespace {
constexpr double kEpsilon = 1e-6;
// The panel's clear part runs down past any window.
constexpr double kBeyond = 1e7;
constexpr double kGapStep = 10;
// A pixel on a usual screen: neighbours in a row stay apart, so that each
// piece's edges show, as long as a third of each can be seen.
constexpr double kLeastGap = 15;
// Steps of overlap between rows that touch and rows that leave a third of
// each piece in sight; past that, steps down to a tenth of that third.
constexpr int kOverlapSteps = 40;
constexpr double kLeastInSight = 1.0 / 3;
constexpr int kLastResortSteps = 10;

struct Span {
    double left, right;
};

// Where pieces may lie: the window less its margins, and the parts kept clear.
struct Space {
    double left, top, right, bottom;
    std::vector<QRectF> clear;
};

// The free stretches of a band of the window, left to right.
std::vector<Span> freeSpans(const Space& space, double top, double height)
{
    std::vector<Span> spans{{space.left, space.right}};
    for (const QRectF& c : space.clear) {
        if (c.top() >= top + height || c.bottom() <= top) continue;
        std::vector<Span> split;
        for (const Span& s : spans) {
            if (c.right() <= s.left || c.left() >= s.right) {
                split.push_back(s);
                continue;
            }
            if (c.left() > s.left) split.push_back({s.left, c.left()});
            if (c.right() < s.right) split.push_back({c.right(), s.right});
        }
        spans = std::move(split);
    }
    return spans;
}

// The highest band where the widest piece fits; none when the window has no
// room for it anywhere.
bool firstRowTop(const Space& space, double bandHeight, double widest, double& top)
{
    std::vector<double> tops{space.top};
    for (const QRectF& c : space.clear)
        tops.push_back(c.bottom());
    std::sort(tops.begin(), tops.end());
    for (double t : tops) {
        if (t < space.top || t + bandHeight > space.bottom + kEpsilon) continue;
        for (const Span& s : freeSpans(space, t, bandHeight))
            if (s.right - s.left + kEpsilon >= widest) {
                top = t;
                return true;
            }
    }
    return false;
}

struct Trial {
    double pitch;   // from row top to row top
    double gap;     // between neighbours
    double advance; // share of a piece's width to its neighbour's left edge
};

// Lays the pieces row by row from `first`; false when they do not all fit.
bool lay(const Space& space, const std::vector<QSizeF>& pieces, double bandHeight, double first,
         const Trial& t, RowsPlan* plan)
{
    const size_t n = pieces.size();
    size_t i = 0;
    for (double y = first; i < n && y + bandHeight <= space.bottom + kEpsilon; y += t.pitch) {
        const size_t rowStart = i;
        for (const Span& s : freeSpans(space, y, bandHeight)) {
            double x = s.left;
            while (i < n && x + pieces[i].width() <= s.right + kEpsilon) {
                if (plan) plan->places.emplace_back(x, y);
                x += pieces[i].width() * t.advance + t.gap;
                ++i;
            }
        }
        if (plan && i > rowStart) plan->rowStarts.push_back(static_cast<int>(rowStart));
    }
    return i == n;
}

// The trials from the roomiest to the tightest; the last always fits.
std::vector<Trial> trials(double bandHeight)
{
    std::vector<Trial> list;
    for (double gap = kMargin; gap > kLeastGap; gap -= kGapStep)
        list.push_back({bandHeight + gap, gap, 1});
    list.push_back({bandHeight + kLeastGap, kLeastGap, 1});
    for (int k = 1; k <= kOverlapSteps; ++k)
        list.push_back({bandHeight * (1 - (1 - kLeastInSight) * k / kOverlapSteps), kLeastGap, 1});
    // A free space too small for a third of each piece: a window smaller than
    // the board, or a grid area enlarged far on a big board.
    const double third = bandHeight * kLeastInSight;
    for (int k = 1; k < kLastResortSteps; ++k)
        list.push_back({third * (1 - double(k) / kLastResortSteps), 0, 1});
    const double least = third / kLastResortSteps;
    for (int k = 1; k <= kLastResortSteps; ++k)
        list.push_back({least, 0, 1 - double(k) / kLastResortSteps});
    return list;
}
} // namespace

std::vector<QRectF> keptClear(const RowsInput& in)
{
    auto grown = [](const QRectF& r) { return r.adjusted(-kMargin, -kMargin, kMargin, kMargin); };
    std::vector<QRectF> clear{grown(in.grid),
                              // A piece whose centre lies left of and above the picture's
                              // lower right corner cannot be dragged.
                              grown(QRectF(QPointF(0, 0), in.reference.bottomRight()))};
    // A piece reaching into the panel, or below it, cannot be dragged either.
    if (in.panelVisible)
        clear.push_back(QRectF(QPointF(-kMargin, in.panelTop - kMargin),
                               QPointF(in.panelRight + kMargin, kBeyond)));
    return clear;
}

RowsPlan rows(const RowsInput& in)
{
    RowsPlan plan;
    if (in.pieces.empty()) return plan;
    double bandHeight = 0, widest = 0;
    for (const QSizeF& p : in.pieces) {
        bandHeight = std::max(bandHeight, p.height());
        widest = std::max(widest, p.width());
    }
    Space space{kMargin, kMargin, in.window.width() - kMargin, in.window.height() - kMargin,
                keptClear(in)};
    double first = 0;
    if (!firstRowTop(space, bandHeight, widest, first)) {
        // A window smaller than the board: one row below all of it, where
        // the player can scroll or enlarge the window to.
        double bottom = space.top, right = space.left;
        for (const QRectF& c : space.clear)
            if (c.bottom() < kBeyond)
                bottom = std::max(bottom, c.bottom());
            else
                right = std::max(right, c.right());
        first = bottom;
        space.bottom = std::max(space.bottom, bottom + bandHeight);
        space.right = std::max(space.right, right + widest);
    }
    for (const Trial& t : trials(bandHeight)) {
        if (!lay(space, in.pieces, bandHeight, first, t, nullptr)) continue;
        lay(space, in.pieces, bandHeight, first, t, &plan);
        plan.rowPitch = t.pitch;
        plan.gap = t.gap;
        return plan;
    }
    return plan;
}

} // namespace GatherPlan
