#include "platform/FilePicture.h"

namespace {
// [first, last) of `fileSpan` pixels mapped onto `pixelSpan` pixels, the ends
// taken down to whole pixels so that neighbouring rectangles meet exactly.
void mapSpan(int first, int last, int fileSpan, int pixelSpan, int& from, int& to)
{
    from = int(qint64(first) * pixelSpan / fileSpan);
    to = int(qint64(last) * pixelSpan / fileSpan);
    if (to - from < 1) to = from + 1;
    if (to > pixelSpan) {
        to = pixelSpan;
        from = pixelSpan - 1;
    }
}
} // namespace

QRect FilePicture::pixelRect(const QRect& fileRect) const
{
    const QRect r = fileRect.intersected(QRect(QPoint(0, 0), fileSize_));
    if (r.isEmpty() || pixels_.isNull()) return QRect();
    if (!isReduced()) return r;
    int left, right, top, bottom;
    mapSpan(r.left(), r.left() + r.width(), fileSize_.width(), pixels_.width(), left, right);
    mapSpan(r.top(), r.top() + r.height(), fileSize_.height(), pixels_.height(), top, bottom);
    return QRect(left, top, right - left, bottom - top);
}
