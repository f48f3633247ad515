#include "platform/StartPicture.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <vector>

namespace StartPicture {

namespace {

const QColor kCard(0xff, 0xf6, 0xc4);
const QColor kFrame(0xe3, 0xcf, 0x7a);
const QColor kCaption(0x1f, 0x4f, 0xbf);
const QColor kPath(0x5a, 0x6f, 0xa8);

// The dashed inner frame, and the room the words keep from it.
const QRectF kInnerFrame(14.5, 14.5, 333, 223);
constexpr double kMargin = 14;
// The caption above the path: the largest it may be, the most lines it may
// take, and where its room ends.
constexpr int kLargestCaptionPixels = 62;
constexpr int kSmallestPixels = 8;
constexpr double kCaptionTop = 26;
constexpr double kCaptionBottom = 200;
constexpr int kPathPixels = 13;
constexpr double kPathBaseline = 228;
constexpr const char* kPathSeparator = "  >  ";

// As a button or a menu shows its text: the access key's mark left out.
QString asShown(const QString& text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text.at(i) == QLatin1Char('&')) {
            if (i + 1 < text.size() && text.at(i + 1) == QLatin1Char('&')) shown += text.at(++i);
            continue;
        }
        shown += text.at(i);
    }
    return shown;
}

QFont lettering(int pixels, bool bold)
{
    // The card was first drawn in DejaVu Sans; elsewhere the system's own
    // sans-serif takes its place.
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setBold(bold);
    font.setPixelSize(pixels);
    return font;
}

// Where a line starts for its letters, not the room around them, to lie in
// the middle of the card: a digit's advance is wider than its ink.
double centred(const QFontMetricsF& metrics, const QString& line)
{
    const QRectF ink = metrics.tightBoundingRect(line);
    return (kWidth - ink.width()) / 2 - ink.left();
}

// Every way of laying `words` on one, two or three lines, in order.
std::vector<QStringList> layouts(const QStringList& words)
{
    std::vector<QStringList> found;
    const int n = int(words.size());
    auto line = [&words](int from, int to) { return words.mid(from, to - from).join(' '); };
    found.push_back({line(0, n)});
    for (int first = 1; first < n; ++first) {
        found.push_back({line(0, first), line(first, n)});
        for (int second = first + 1; second < n; ++second)
            found.push_back({line(0, first), line(first, second), line(second, n)});
    }
    return found;
}

// The largest size at which `lines` fit the caption's room, 0 when none does.
int fittingPixels(const QStringList& lines, double width, double height)
{
    for (int pixels = kLargestCaptionPixels; pixels >= kSmallestPixels; --pixels) {
        const QFontMetricsF metrics(lettering(pixels, true));
        double widest = 0;
        for (const QString& l : lines)
            widest = std::max(widest, metrics.horizontalAdvance(l));
        if (widest <= width && metrics.height() * lines.size() <= height) return pixels;
    }
    return 0;
}

void paintCaption(QPainter& painter, const QString& caption)
{
    const double width = kInnerFrame.width() - 2 * kMargin;
    const double height = kCaptionBottom - kCaptionTop;
    QStringList best;
    int bestPixels = 0;
    // The largest letters win; for the same size, fewer lines.
    for (const QStringList& lines : layouts(caption.split(' ', Qt::SkipEmptyParts))) {
        const int pixels = fittingPixels(lines, width, height);
        if (pixels > bestPixels) {
            best = lines;
            bestPixels = pixels;
        }
    }
    if (best.isEmpty()) return;
    const QFont font = lettering(bestPixels, true);
    const QFontMetricsF metrics(font);
    painter.setFont(font);
    painter.setPen(kCaption);
    // The lines as one block, in the middle of the caption's room, each
    // line's letters in the middle of the card.
    const double lineHeight = metrics.height();
    double top = kCaptionTop + (height - lineHeight * best.size()) / 2;
    for (const QString& line : best) {
        painter.drawText(QPointF(centred(metrics, line), top + metrics.ascent()), line);
        top += lineHeight;
    }
}

void paintPath(QPainter& painter, const QString& path)
{
    const double width = kInnerFrame.width() - 2 * kMargin;
    int pixels = kPathPixels;
    while (pixels > kSmallestPixels &&
           QFontMetricsF(lettering(pixels, false)).horizontalAdvance(path) > width)
        --pixels;
    const QFont font = lettering(pixels, false);
    painter.setFont(font);
    painter.setPen(kPath);
    painter.drawText(QPointF(centred(QFontMetricsF(font), path), kPathBaseline), path);
}

} // namespace

QImage paint(const QString& command, const QStringList& menuPath)
{
    QImage card(kWidth, kHeight, QImage::Format_RGB32);
    card.fill(kCard);
    QPainter painter(&card);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::TextAntialiasing);
    painter.setPen(QPen(kFrame, 3));
    painter.drawRect(QRectF(6, 6, 349, 239));
    QPen dashes(kFrame, 1);
    dashes.setDashPattern({6, 4});
    painter.setPen(dashes);
    painter.drawRect(kInnerFrame);

    paintCaption(painter, asShown(command));
    QStringList shown;
    for (const QString& step : menuPath)
        shown << asShown(step);
    paintPath(painter, shown.join(QLatin1String(kPathSeparator)));
    return card;
}

} // namespace StartPicture
