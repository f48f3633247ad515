#pragma once

#include <QDialog>
#include <QPixmap>

class QLabel;
class QPushButton;
class Services;

// The information window: the program line and the credits on a picture.
class InformationWindow : public QDialog {
    Q_OBJECT
  public:
    static constexpr double kLeftTwips = 2000;
    static constexpr double kTopTwips = 2000;
    static constexpr double kWidthTwips = 4170;
    static constexpr double kHeightTwips = 2970;

    InformationWindow(QWidget* parent, Services& services);

    // Places the window near the top left of its screen.
    void load();

    QLabel* programLabel = nullptr;     // Label1
    QLabel* makerLabel = nullptr;       // Label2
    QLabel* aboutLabel = nullptr;       // Label3
    QPushButton* closeButton = nullptr; // Command1

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QPixmap background_;
};
