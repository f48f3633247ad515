#pragma once

#include <QPointer>
#include <QWidget>

// Holds back the repainting of an area while many of its views are hidden,
// shown, moved or resized at once, and repaints the area once, whole, when it
// ends. Each view would otherwise add its rectangle to the area still to be
// painted, one by one, which costs more with every view on a board of
// hundreds. Nothing is painted in between either way: the batch only ends
// before events run again.
class RepaintBatch {
  public:
    explicit RepaintBatch(QWidget* area) : area_(area)
    {
        if (area_ && area_->updatesEnabled()) {
            area_->setUpdatesEnabled(false);
            held_ = true;
        }
    }
    ~RepaintBatch() { end(); }
    RepaintBatch(const RepaintBatch&) = delete;
    RepaintBatch& operator=(const RepaintBatch&) = delete;

    void end()
    {
        if (held_ && area_) area_->setUpdatesEnabled(true);
        held_ = false;
    }

  private:
    QPointer<QWidget> area_;
    bool held_ = false;
};
