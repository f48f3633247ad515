#pragma once

#include <QRectF>
#include <QWidget>

// The rectangle a drag over the background draws to select pieces, placed in
// twips on the board. Two contrasting dashes, so that it shows on any
// picture; it takes no press.
class BandView : public QWidget {
    Q_OBJECT
  public:
    explicit BandView(QWidget* parent = nullptr);
    void setRect(const QRectF& twips);

  protected:
    void paintEvent(QPaintEvent* event) override;
};
