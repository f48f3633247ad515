#pragma once

#include "platform/FilePicture.h"

#include <QImage>

// Splits a picture into rows x columns cells, numbered from 0 row by row; each
// cell is (width / columns) x (height / rows) pixels of the picture's file. On
// a side with fewer pixels than cells, each cell takes one pixel there, the one
// at floor(column x width / columns) (or row x height / rows). A picture
// decoded at a reduced scale gives each cell the pixels that show it.
class PictureClip {
  public:
    void setPicture(const FilePicture& picture) { picture_ = picture; }
    const FilePicture& picture() const { return picture_; }
    void setRows(int rows) { rows_ = rows; }
    void setColumns(int columns) { columns_ = columns; }
    int rows() const { return rows_; }
    int columns() const { return columns_; }

    // The cell in the file's pixels.
    QRect cellRect(int index) const;
    // The cell in the pixels the picture holds.
    QRect sourceRect(int index) const;
    // The cell's pixels. The cell reads them in place in the source picture,
    // which it keeps alive; painting into the cell gives it pixels of its own
    // and leaves the source as it was.
    QImage cell(int index) const;

  private:
    FilePicture picture_;
    int rows_ = 1;
    int columns_ = 1;
};
