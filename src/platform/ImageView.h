#pragma once

#include "platform/FilePicture.h"

#include <QImage>
#include <QPixmap>
#include <QWidget>

// The mouse codes the game's handlers take: button 1 left, 2 right, 4 middle;
// shift the sum of 1 Shift, 2 Ctrl, 4 Alt.
namespace MouseCode {
int button(Qt::MouseButton button);
int buttons(Qt::MouseButtons buttons);
int shift(Qt::KeyboardModifiers modifiers);
} // namespace MouseCode

enum class PointerShape { Default, SizeAll, NoDrop };

// A picture on the main window, placed and sized in exact twips. With stretching
// off it takes its picture's natural size, the size of the picture's file; with
// stretching on the picture is scaled into whatever size it is given.
class ImageView : public QWidget {
    Q_OBJECT
  public:
    explicit ImageView(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    void setPicture(const FilePicture& picture);
    // The pixels shown.
    const QImage& picture() const { return picture_.pixels(); }

    void setStretch(bool stretch);
    bool stretch() const { return stretch_; }

    // 1 draws the picture as it is; less lets what lies under the view show
    // through, as much as is left to 1.
    void setOpacity(double opacity);
    double opacity() const { return opacity_; }

    double left() const { return left_; }
    double top() const { return top_; }
    double width() const { return width_; }
    double height() const { return height_; }
    void setLeft(double left);
    void setTop(double top);
    void setWidth(double width);
    void setHeight(double height);
    void move(double left, double top);
    void resize(double width, double height);
    void setRect(double left, double top, double width, double height);

    bool visible() const { return visible_; }
    void setVisible(bool visible) override;
    bool enabled() const { return enabledFlag_; }
    void setEnabledFlag(bool enabled);

    PointerShape pointer() const { return pointer_; }
    void setPointer(PointerShape shape);

    // Rings drawn inside the view's edge, in two contrasting tones so that
    // they show on any picture and to any eye: dashed for a piece that is
    // selected, solid and wider for the piece that has the keyboard's focus.
    enum Mark { kSelected = 1, kFocused = 2 };
    void setMarks(int marks);
    int marks() const { return marks_; }

    // Takes its place anew at the magnification of the board it lies on.
    void applyMagnification() { applyGeometry(); }

    // A point of the view (pixels, as a mouse event gives it) in twips from
    // the view's exact left and top, so a long drag never drifts.
    QPointF relativeTwips(QPointF position) const;

  protected:
    void paintEvent(QPaintEvent* event) override;
    // The main window reads the pointer's events; the view takes them, so
    // that it keeps the pointer from a press until the release.
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void applyGeometry();
    void fitNaturalSize();
    void paintPicture(QPainter& painter);
    void paintMarks(QPainter& painter);

    FilePicture picture_;
    QPixmap scaled_;
    bool stretch_ = false;
    double opacity_ = 1;
    bool visible_ = true;
    bool enabledFlag_ = true;
    double left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    PointerShape pointer_ = PointerShape::Default;
    int marks_ = 0;
};
