#include "platform/ImageView.h"

#include "platform/Twips.h"

#include <QPainter>
#include <QPixmapCache>

namespace {
// A view larger than this (device pixels) is drawn from its picture at every
// paint rather than kept scaled whole: a magnified photo would take tens of
// megabytes, and only a part of it shows at a time.
constexpr qint64 kLargestScaledPixels = 2 << 20;
} // namespace

namespace MouseCode {
int button(Qt::MouseButton b)
{
    switch (b) {
    case Qt::LeftButton: return 1;
    case Qt::RightButton: return 2;
    case Qt::MiddleButton: return 4;
    default: return 0;
    }
}
int buttons(Qt::MouseButtons b)
{
    return (b & Qt::LeftButton ? 1 : 0) | (b & Qt::RightButton ? 2 : 0) |
           (b & Qt::MiddleButton ? 4 : 0);
}
int shift(Qt::KeyboardModifiers m)
{
    return (m & Qt::ShiftModifier ? 1 : 0) | (m & Qt::ControlModifier ? 2 : 0) |
           (m & Qt::AltModifier ? 4 : 0);
}
} // namespace MouseCode

ImageView::ImageView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent, false);
    setAttribute(Qt::WA_NoSystemBackground);
}

void ImageView::setPicture(const QImage& picture)
{
    setPicture(FilePicture(picture));
}

void ImageView::setPicture(const FilePicture& picture)
{
    // The same pixels again: the view keeps what it scaled of them.
    if (picture.shownPixels().cacheKey() == picture_.shownPixels().cacheKey() &&
        picture.isWhole() == picture_.isWhole() && picture.fileSize() == picture_.fileSize())
        return;
    picture_ = picture;
    scaled_ = QPixmap();
    if (!stretch_) fitNaturalSize();
    // A first look is drawn until the whole picture comes, then the picture.
    if (!picture_.isWhole())
        picture_.whenWhole(this, [this] {
            scaled_ = QPixmap();
            update();
        });
    update();
}

void ImageView::setStretch(bool stretch)
{
    stretch_ = stretch;
    if (!stretch_) fitNaturalSize();
    scaled_ = QPixmap();
    update();
}

void ImageView::setOpacity(double opacity)
{
    opacity_ = qBound(0.0, opacity, 1.0);
    update();
}

void ImageView::fitNaturalSize()
{
    width_ = Twips::fromPixels(picture_.fileSize().width());
    height_ = Twips::fromPixels(picture_.fileSize().height());
    applyGeometry();
}

void ImageView::setLeft(double left)
{
    move(left, top_);
}
void ImageView::setTop(double top)
{
    move(left_, top);
}
void ImageView::setWidth(double width)
{
    resize(width, height_);
}
void ImageView::setHeight(double height)
{
    resize(width_, height);
}

void ImageView::move(double left, double top)
{
    left_ = left;
    top_ = top;
    applyGeometry();
}

void ImageView::resize(double width, double height)
{
    width_ = width;
    height_ = height;
    applyGeometry();
}

void ImageView::setRect(double left, double top, double width, double height)
{
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    applyGeometry();
}

void ImageView::applyGeometry()
{
    const QRect r =
        Twips::toPixelRect(QRectF(left_, top_, width_, height_), Twips::magnificationOf(this));
    if (r.size() != QWidget::size()) scaled_ = QPixmap();
    setGeometry(r);
}

void ImageView::setVisible(bool visible)
{
    visible_ = visible;
    QWidget::setVisible(visible);
}

void ImageView::setEnabledFlag(bool enabled)
{
    enabledFlag_ = enabled;
    setEnabled(enabled);
}

void ImageView::setPointer(PointerShape shape)
{
    pointer_ = shape;
    switch (shape) {
    case PointerShape::Default: unsetCursor(); break;
    case PointerShape::SizeAll: setCursor(Qt::SizeAllCursor); break;
    case PointerShape::NoDrop: setCursor(Qt::ForbiddenCursor); break;
    }
}

void ImageView::paintEvent(QPaintEvent*)
{
    if (picture_.isNull() || QWidget::width() <= 0 || QWidget::height() <= 0) return;
    QPainter painter(this);
    paintPicture(painter);
    if (marks_) paintMarks(painter);
}

void ImageView::setMarks(int marks)
{
    if (marks == marks_) return;
    marks_ = marks;
    update();
}

void ImageView::paintMarks(QPainter& painter)
{
    painter.setOpacity(1);
    const bool focused = marks_ & kFocused;
    const int width = focused ? 3 : 2;
    // The dark ring outside, the light one inside it.
    const QRectF outer =
        QRectF(rect()).adjusted(width / 2.0, width / 2.0, -width / 2.0, -width / 2.0);
    const QRectF inner = outer.adjusted(width, width, -width, -width);
    const Qt::PenStyle style = focused ? Qt::SolidLine : Qt::DashLine;
    painter.setPen(QPen(Qt::black, width, style));
    painter.drawRect(outer);
    painter.setPen(QPen(Qt::white, width, style));
    painter.drawRect(inner);
    // A piece both focused and selected shows the selection's dashes too.
    if (focused && (marks_ & kSelected)) {
        painter.setPen(QPen(QColor(255, 214, 0), 2, Qt::DashLine));
        painter.drawRect(inner.adjusted(width, width, -width, -width));
    }
}

void ImageView::paintPicture(QPainter& painter)
{
    painter.setOpacity(opacity_);
    const QImage& pixels = picture_.shownPixels();
    const qreal dpr = devicePixelRatioF();
    const QSize device(qMax(1, qRound(QWidget::width() * dpr)),
                       qMax(1, qRound(QWidget::height() * dpr)));
    if (!stretch_ && !picture_.isReduced() && Twips::magnificationOf(this) == 1.0) {
        painter.drawImage(0, 0, pixels);
        return;
    }
    // Fewer pixels than the natural size, or a view too large to keep scaled
    // whole (the reference picture on a magnified board): the picture is
    // spread over the view as it is drawn, and only the part that shows is.
    if (!stretch_ || qint64(device.width()) * device.height() > kLargestScaledPixels) {
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.drawImage(QRectF(rect()), picture_.pixelsFor(device));
        return;
    }
    // Scale once per size change at the screen's own pixel density; painting
    // afterwards only blits.
    if (scaled_.isNull() || scaled_.size() != device) {
        // Many views can show one picture at one size (the backs of hundreds
        // of turned-over pieces): the first one scales it, the others share
        // it. A picture no other view holds (a piece's own cell) is not kept
        // for sharing.
        const bool shared = !pixels.isDetached();
        const QString key = QStringLiteral("ImageView/%1/%2x%3/%4")
                                .arg(pixels.cacheKey())
                                .arg(device.width())
                                .arg(device.height())
                                .arg(dpr);
        if (!shared || !QPixmapCache::find(key, &scaled_)) {
            scaled_ = QPixmap::fromImage(picture_.pixelsFor(device).scaled(
                device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
            scaled_.setDevicePixelRatio(dpr);
            if (shared) QPixmapCache::insert(key, scaled_);
        }
    }
    painter.drawPixmap(0, 0, scaled_);
}

QPointF ImageView::relativeTwips(QPointF position) const
{
    const QPointF inParent = mapToParent(position);
    const double m = Twips::magnificationOf(this);
    return QPointF(Twips::fromPixels(inParent.x(), m) - left_,
                   Twips::fromPixels(inParent.y(), m) - top_);
}

void ImageView::mousePressEvent(QMouseEvent*) {}
void ImageView::mouseMoveEvent(QMouseEvent*) {}
void ImageView::mouseReleaseEvent(QMouseEvent*) {}
