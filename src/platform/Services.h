#pragma once

#include <QSizeF>
#include <QString>
#include <QtGlobal>

class QDialog;
class QWidget;

// Message box button codes: 0 OK only, 16 error icon, 64 information icon.
namespace MessageCode {
constexpr int kOkOnly = 0;
constexpr int kError = 16;
constexpr int kInformation = 64;
} // namespace MessageCode

// The answers to "save before leaving?".
enum class SaveAnswer { Save, DontSave, Cancel };

// A screen as the game measures it: its size in twips and the device pixels
// to each of its pixels.
struct ScreenMetrics {
    QSizeF sizeTwips;
    double devicePixelRatio = 1;
};

// Everything modal, slow or nondeterministic that the game asks of the outside
// world. The program uses QtServices; tests use a scripted fake.
class Services {
  public:
    virtual ~Services() = default;

    // The path chosen, or an empty text when the dialog is cancelled.
    virtual QString openFileDialog(QWidget* owner, const QString& title, const QString& filterName,
                                   const QString& patterns, const QString& initialDirectory) = 0;
    // An empty title stands for the application's title.
    virtual void messageBox(QWidget* owner, const QString& prompt, int buttons,
                            const QString& title = QString()) = 0;
    // The typed text; empty on Cancel.
    virtual QString inputBox(QWidget* owner, const QString& prompt, const QString& title,
                             const QString& defaultAnswer = QString()) = 0;
    // Asks `prompt` with the buttons Save (the default), Don't Save and Cancel.
    // One that cannot ask answers Cancel, which loses nothing.
    virtual SaveAnswer askToSave(QWidget* owner, const QString& prompt,
                                 const QString& title = QString());
    // Asks `prompt` with two buttons, `yes` (the default) and `no`; true for
    // `yes`. One that cannot ask answers `no`.
    virtual bool askYesNo(QWidget* owner, const QString& prompt, const QString& title,
                          const QString& yes, const QString& no);
    // The save dialog, opening at `suggestedPath` and offering `filterName`
    // (`patterns` separated by ";"): the path chosen, or an empty text when it
    // is cancelled. One that cannot ask answers an empty text.
    virtual QString saveFileDialog(QWidget* owner, const QString& title,
                                   const QString& suggestedPath, const QString& filterName,
                                   const QString& patterns);
    // Where the player's documents go.
    virtual QString documentsDirectory();
    // The program's own data folder, made when missing; empty when there is
    // none to be had.
    virtual QString dataDirectory();
    virtual void showModal(QDialog& dialog) = 0;
    virtual void beep() = 0;

    // Uniform in [0, 1).
    virtual double random() = 0;
    // Mixes the clock into the generator's state (never restarts it).
    virtual void reseedFromClock() = 0;

    virtual void processPendingEvents() = 0;
    virtual bool deleteFile(const QString& path) = 0;
    virtual QSizeF screenSizeTwips() = 0;
    // A steady clock in milliseconds, for the time played: never set back.
    virtual qint64 clockMilliseconds();
    // The screen `window` stands on now, which the player may have moved it to
    // since the game started: the one whose pixels a picture is shown on.
    // Unless told otherwise, that of screenSizeTwips(), a device pixel a pixel.
    virtual ScreenMetrics screenOf(const QWidget* /*window*/) { return {screenSizeTwips(), 1.0}; }
    virtual QString currentDirectory() = 0;
    virtual void setCurrentDirectory(const QString& directory) = 0;
};
