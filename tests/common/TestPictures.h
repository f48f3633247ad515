#pragma once

#include <QColor>
#include <QImage>
#include <QString>
#include <QTemporaryDir>

// Small pictures painted by the tests, so a failure shows which cell went where.
namespace TestPictures {

// A picture split into rows x columns solid blocks, each a distinct colour
// (see cellColour), blockW x blockH pixels each.
QImage blocks(int rows, int columns, int blockW, int blockH);
QColor cellColour(int index);

// Whether two colours differ by less than `tolerance` in each of red, green
// and blue: what a scaled or compressed picture keeps of a block's colour.
bool near(const QColor& a, const QColor& b, int tolerance);

// Writes `picture` into `dir` under `name` (format from the extension).
QString save(const QTemporaryDir& dir, const QString& name, const QImage& picture);

} // namespace TestPictures
