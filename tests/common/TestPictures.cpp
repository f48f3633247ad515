/*
 * Paints test pictures made of solid blocks and saves them, with the file format taken from the
 * extension. Each block's colour comes from its index, and near compares colours channel by
 * channel so that a scaled or compressed copy can still be matched to its block.
 */
#include "TestPictures.h"

#include <QPainter>

namespace TestPictures {

// Value stays from 80 to 229 and saturation is 200. Example: index 1 gives hue 47 and value 117,
// and index 2 gives hue 94 and value 154.
QColor cellColour(int index)
{
    // Well-separated hues, never pure white.
    return QColor::fromHsv((index * 47) % 360, 200, 80 + (index * 37) % 150);
}

QImage blocks(int rows, int columns, int blockW, int blockH)
{
    QImage image(columns * blockW, rows * blockH, QImage::Format_RGB32);
    QPainter painter(&image);
    // Block index r * columns + c numbers the blocks row by row, so block colours follow reading
    // order.
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            painter.fillRect(c * blockW, r * blockH, blockW, blockH, cellColour(r * columns + c));
    return image;
}

QString save(const QTemporaryDir& dir, const QString& name, const QImage& picture)
{
    const QString path = dir.filePath(name);
    picture.save(path);
    return path;
}

bool near(const QColor& a, const QColor& b, int tolerance)
{
    // The test is strict: a channel that differs by exactly tolerance fails.
    return qAbs(a.red() - b.red()) < tolerance && qAbs(a.green() - b.green()) < tolerance &&
           qAbs(a.blue() - b.blue()) < tolerance;
}

} // namespace TestPictures
