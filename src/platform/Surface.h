#pragma once

#include <QImage>

// An off-screen picture that keeps what is drawn on it. Its size is given in
// twips; its pixels follow the screen's density (twips per pixel and device
// pixel ratio), so what it hands to a view is as sharp as the view can show.
class Surface {
  public:
    void setDevicePixelRatio(double ratio) { ratio_ = ratio > 0 ? ratio : 1.0; }
    double devicePixelRatio() const { return ratio_; }
    // More pixels than the screen shows at actual size, for a board shown
    // magnified: so many times the screen's density (at least 1).
    void setOversampling(double factor) { oversampling_ = factor > 1 ? factor : 1.0; }
    double oversampling() const { return oversampling_; }

    void setSize(double widthTwips, double heightTwips);
    double width() const { return width_; }
    double height() const { return height_; }

    void clear();
    // Paints the whole picture scaled into the rectangle from (x, y) to
    // (x + w, y + h) in twips. A negative w mirrors it left-right, a negative h
    // top-bottom.
    void paint(const QImage& picture, double x, double y, double w, double h);

    const QImage& image() const { return image_; }
    void setImage(const QImage& image) { image_ = image; }

  private:
    double width_ = 0, height_ = 0;
    double ratio_ = 1.0;
    double oversampling_ = 1.0;
    QImage image_;
};
