#include "platform/PictureClip.h"

QRect PictureClip::cellRect(int index) const
{
    if (rows_ <= 0 || columns_ <= 0 || index < 0 || index >= rows_ * columns_) return QRect();
    const int column = index % columns_, row = index / columns_;
    const QSize size = picture_.fileSize();
    const int w = size.width() / columns_;
    const int h = size.height() / rows_;
    QRect r(column * w, row * h, w, h);
    // On a side with fewer pixels than cells, each cell takes one pixel there,
    // spread evenly over the side: no piece is left without a picture.
    if (w == 0 && size.width() > 0)
        r.setRect(int(qint64(column) * size.width() / columns_), r.y(), 1, r.height());
    if (h == 0 && size.height() > 0)
        r.setRect(r.x(), int(qint64(row) * size.height() / rows_), r.width(), 1);
    return r;
}

QRect PictureClip::sourceRect(int index) const
{
    return picture_.pixelRect(cellRect(index));
}

QImage PictureClip::cell(int index) const
{
    const QRect r = sourceRect(index);
    if (r.isEmpty()) return QImage();
    const QImage& pixels = picture_.pixels();
    // Pixels narrower than a byte cannot start a row mid-byte: copy those.
    if (pixels.depth() < 8) return pixels.copy(r);
    // The pieces only ever read their cells, so a cell is a window onto the
    // source rather than a copy: cutting a big photo into hundreds of pieces
    // would otherwise hold the whole picture twice. The read-only constructor
    // makes any painting into the cell copy it first.
    auto* source = new QImage(pixels);
    const uchar* first = source->constBits() + qsizetype(r.y()) * source->bytesPerLine() +
                         qsizetype(r.x()) * (source->depth() / 8);
    QImage cell(
        first, r.width(), r.height(), source->bytesPerLine(), source->format(),
        [](void* info) { delete static_cast<QImage*>(info); }, source);
    if (source->format() == QImage::Format_Indexed8) cell.setColorTable(source->colorTable());
    cell.setDotsPerMeterX(source->dotsPerMeterX());
    cell.setDotsPerMeterY(source->dotsPerMeterY());
    cell.setDevicePixelRatio(source->devicePixelRatio());
    return cell;
}
