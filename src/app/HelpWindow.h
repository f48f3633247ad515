#pragma once

#include <QDialog>
#include <QString>

class QListWidget;
class QPushButton;
class Services;

// The help window: lists the lines of the guide file.
class HelpWindow : public QDialog {
    Q_OBJECT
  public:
    static constexpr const char* kGuideFileName = "TessolinaHelp.txt";
    static constexpr double kWidthTwips = 8100;
    // Below this the list would be gone; a very low main window does not
    // squeeze the help window further.
    static constexpr double kMinimumInnerHeightTwips = 2400;

    HelpWindow(QWidget* mainWindow, Services& services);

    // Takes the main window's top, left and height and lists the guide. When
    // the guide cannot be read, tells the player and returns false: the window
    // is then not to be shown.
    bool load();
    // The list and the button follow the window's inner height.
    void layOut();

    // The second place the guide is looked for, after the current directory
    // (which the open dialog moves to the folder of the last picked file).
    // The program's own folder unless set.
    void setProgramDirectory(const QString& directory) { programDirectory_ = directory; }
    // The language of the guide looked for, in every folder, before the
    // English one, as "it" for TessolinaHelp_it.txt: the language of the
    // game's translation unless set; none when the game speaks English.
    void setGuideLanguage(const QString& language) { guideLanguage_ = language; }

    QListWidget* guideList = nullptr;  // Listai
    QPushButton* exitButton = nullptr; // Command1 "Exit"

  protected:
    void resizeEvent(QResizeEvent* event) override;

  private:
    bool readGuide(QByteArray& text) const;

    QWidget* mainWindow_;
    Services& services_;
    QString programDirectory_;
    QString guideLanguage_;
};
