/*
 * Names what the benchmark measures and sets the bounds it is judged by: the keyed labels of the
 * decoder timings and of every board figure, and the list of goals. Labels are only text for the
 * table and the JSON. The keys bind a goal to a measurement through RunResult::value, so a goal
 * whose key no run recorded reads n/a. Goals stay grouped by picture and piece count, because
 * printGoals prints a new heading each time the next goal's run differs from the last one.
 */
#include "Plan.h"

namespace Plan {

// The key "D" is also what printHeader looks for to tell a picture's own run, which timed the
// decoder itself, from a run that borrows its picture's D and D_s.
PlannedFigure decodeWhole()
{
    return {QStringLiteral("D"), QStringLiteral("D: decode alone, whole, full size")};
}

// The scale only enters the label and the key stays "D_s" whatever the scale, so "1/4" yields
// "D_s: decode alone at the game's 1/4".
PlannedFigure decodeAtGameScale(const QString& scale)
{
    return {QStringLiteral("D_s"), QStringLiteral("D_s: decode alone at the game's %1").arg(scale)};
}

// Rows and columns shape only the labels, never the keys, so goals find a figure under the same
// key on any board; for 9 x 11 the cut reads "cut 9 x 11: -> every piece painted".
std::vector<PlannedFigure> boardFigures(int rows, int columns)
{
    const QString grid = QStringLiteral("%1 x %2").arg(rows).arg(columns);
    // The piece count shown in the two gather labels: 9 x 11 gives 99, and 27 x 37 gives 999.
    const int pieces = rows * columns;
    return {
        {QStringLiteral("pick_first"), QStringLiteral("pick: path chosen -> first look painted")},
        {QStringLiteral("pick_ready"),
         QStringLiteral("pick: path chosen -> whole picture in, painted")},
        {QStringLiteral("cut"), QStringLiteral("cut %1: -> every piece painted").arg(grid)},
        {QStringLiteral("cut_files"), QStringLiteral("cut %1: -> temp bitmaps complete").arg(grid)},
        {QStringLiteral("move"), QStringLiteral("one accepted drag move, painted")},
        {QStringLiteral("magnify"), QStringLiteral("one magnification step, painted")},
        {QStringLiteral("scroll"), QStringLiteral("one wheel notch of scroll at 4 x, painted")},
        {QStringLiteral("move_4x"), QStringLiteral("one accepted drag move at 4 x, painted")},
        {QStringLiteral("gather"), QStringLiteral("gather %1 loose pieces, painted").arg(pieces)},
        {QStringLiteral("gather_colour"),
         QStringLiteral("gather %1 loose pieces by colour, painted").arg(pieces)},
        {QStringLiteral("ghost"), QStringLiteral("ghost picture on or off, painted")},
        {QStringLiteral("wheel_turn"),
         QStringLiteral("one wheel turn of a dragged piece, painted")},
        {QStringLiteral("zoom"), QStringLiteral("one zoom step (+), painted")},
        {QStringLiteral("select"),
         QStringLiteral("selecting rectangle drawn a step further, painted")},
        {QStringLiteral("group_move"),
         QStringLiteral("one drag move of a selection of up to 300, painted")},
        {QStringLiteral("group_move_4x"), QStringLiteral("the same at 4 x, painted")},
        {QStringLiteral("focus_move"),
         QStringLiteral("an arrow key moving the focus to the next piece, painted")},
        {QStringLiteral("key_carry"),
         QStringLiteral("an arrow key carrying a picked-up piece a cell, painted")},
        {QStringLiteral("undo"), QStringLiteral("undo or redo of a gathering, painted")},
        {QStringLiteral("autosave"), QStringLiteral("keep the game in progress (UI thread)")},
        {QStringLiteral("save"), QStringLiteral("save the board")},
        {QStringLiteral("resume"), QStringLiteral("resume the board, painted")},
    };
}

// Each entry is a picture, piece count, key, text, unit, bound and, where given, a stretch bound.
// runOf matches a run on both picture name and piece count, so a goal whose board was not run is
// left out of the table and the JSON alike. With Unit::D or Unit::Ds the bound is a ratio: 0.35 in
// D_s means the median may take at most 35% of that file's decode at the game's scale.
std::vector<Goal> goals()
{
    const QString photo24 = QStringLiteral("photo-24mp.jpg");
    // The largest board is cut from the same file as the usual photo24 board, so only the piece
    // count below keeps the two groups of goals apart.
    const QString bigPicture = QString::fromLatin1(kBigBoardPicture);
    const QString photo100 = QStringLiteral("photo-100mp.jpg");
    const QString progressive100 = QStringLiteral("photo-100mp-progressive.jpg");
    const QString photo200 = QStringLiteral("photo-200mp.jpg");
    // 99 pieces for the usual board and 999 for the largest.
    constexpr int board = kRows * kColumns, big = kBigRows * kBigColumns;
    // "peak" and "stray_repaints" are not board figures: RunResult::value reads them from the
    // run's own fields.
    const QString first = QStringLiteral("pick_first"), ready = QStringLiteral("pick_ready"),
                  cut = QStringLiteral("cut"), move = QStringLiteral("move"),
                  gather = QStringLiteral("gather"), zoom = QStringLiteral("zoom"),
                  resume = QStringLiteral("resume"), peak = QStringLiteral("peak"),
                  stray = QStringLiteral("stray_repaints");
    const QString firstWhat = QStringLiteral("pick until first painted");
    const QString readyWhat = QStringLiteral("pick until ready");
    // Filled per goal with that goal's piece count, as "cut 99 pieces until painted".
    const QString cutWhat = QStringLiteral("cut %1 pieces until painted");
    const QString moveWhat = QStringLiteral("one drag move");
    const QString peakWhat = QStringLiteral("peak memory");
    // Judged as value <= bound. So photo24's move goal is met at a median of 0.5 ms or less, and
    // stretch-met at 0.2 ms or less. The stray repaints goal, with bound 0, is met only when no
    // stray view was repainted; a run with no drag moves has no stray count at all and reads n/a.
    return {
        // A photo is seen from a small decode long before its whole decode
        // ends, and is ready hardly later than the decoder alone would be.
        {photo24, board, first, firstWhat, Unit::Ds, 0.35},
        {photo24, board, ready, readyWhat, Unit::Ds, 1.05},
        {photo24, board, cut, cutWhat.arg(board), Unit::D, 0.6},
        {photo24, board, move, moveWhat, Unit::Ms, 0.5, 0.2},
        // Every board is played magnified four times, for which a big photo
        // is decoded with four times the pixels the screen shows at actual
        // size, and turned whole by the cut: 24 MP twice over is 192 MiB.
        {photo24, board, peak, peakWhat, Unit::MiB, 320},

        {photo100, board, first, firstWhat, Unit::Ds, 0.35},
        {photo100, board, ready, readyWhat, Unit::Ds, 1.05},
        {photo100, board, cut, cutWhat.arg(board), Unit::D, 0.6},
        {photo100, board, peak, peakWhat, Unit::MiB, 320},

        {progressive100, board, peak, peakWhat, Unit::MiB, 400},
        // However large the photo, picking, cutting and playing it magnified
        // stay within what photos of any size were always held to.
        {photo200, board, peak, peakWhat, Unit::MiB, 400},

        {bigPicture, big, cut, cutWhat.arg(big), Unit::D, 1.5},
        {bigPicture, big, gather, QStringLiteral("gather %1 pieces into rows").arg(big), Unit::Ms,
         100},
        {bigPicture, big, QStringLiteral("gather_colour"),
         QStringLiteral("gather %1 pieces by colour").arg(big), Unit::Ms, 150},
        {bigPicture, big, QStringLiteral("ghost"), QStringLiteral("ghost picture toggled"),
         Unit::Ms, 50},
        {bigPicture, big, QStringLiteral("wheel_turn"), QStringLiteral("one wheel turn"), Unit::Ms,
         16},
        {bigPicture, big, move, moveWhat, Unit::Ms, 0.5},
        {bigPicture, big, QStringLiteral("magnify"), QStringLiteral("one magnification step"),
         Unit::Ms, 100},
        {bigPicture, big, QStringLiteral("scroll"), QStringLiteral("one scroll step at 4 x"),
         Unit::Ms, 16},
        {bigPicture, big, QStringLiteral("move_4x"), QStringLiteral("one drag move at 4 x"),
         Unit::Ms, 0.5},
        {bigPicture, big, zoom, QStringLiteral("one zoom step"), Unit::Ms, 150},
        {bigPicture, big, QStringLiteral("undo"), QStringLiteral("undo or redo of a gathering"),
         Unit::Ms, 50},
        {bigPicture, big, QStringLiteral("select"),
         QStringLiteral("selecting rectangle's update over 999 pieces"), Unit::Ms, 16},
        {bigPicture, big, QStringLiteral("group_move"),
         QStringLiteral("one drag move of 300 selected pieces"), Unit::Ms, 16},
        {bigPicture, big, QStringLiteral("group_move_4x"),
         QStringLiteral("one drag move of 300 selected pieces at 4 x"), Unit::Ms, 16},
        {bigPicture, big, QStringLiteral("focus_move"),
         QStringLiteral("a focus move over 999 pieces"), Unit::Ms, 16},
        {bigPicture, big, QStringLiteral("key_carry"),
         QStringLiteral("one carrying step of a picked-up piece"), Unit::Ms, 16},
        {bigPicture, big, QStringLiteral("autosave"),
         QStringLiteral("keeping the game in progress"), Unit::Ms, 5},
        {bigPicture, big, QStringLiteral("undo_memory_mib"),
         QStringLiteral("memory of 1,000 steps to take back"), Unit::MiB, 16},
        {bigPicture, big, resume, QStringLiteral("resume"), Unit::D, 2.5},
        {bigPicture, big, peak, peakWhat, Unit::MiB, 320},
        {bigPicture, big, stray, QStringLiteral("views off a drag's way repainted"), Unit::Views,
         0},
    };
}

} // namespace Plan
