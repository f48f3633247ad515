/*
 * Paints the selection band over the board: a faint white fill, then a white frame with black
 * dashes drawn over it, placed by Twips::place from a rectangle in board twips.
 */
#include "platform/BandView.h"

#include "platform/Twips.h"

#include <QPainter>

BandView::BandView(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setVisible(false);
}

void BandView::setRect(const QRectF& twips)
{
    Twips::place(this, twips);
    update();
}

void BandView::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    // The half-pixel inset puts the one-pixel pen on pixel centres, so the frame is sharp and
    // stays inside the widget.
    const QRectF frame = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
    painter.fillRect(rect(), QColor(255, 255, 255, 40));
    painter.setPen(QPen(Qt::white, 1));
    painter.drawRect(frame);
    QPen dashes(Qt::black, 1, Qt::DashLine);
    painter.setPen(dashes);
    painter.drawRect(frame);
}
