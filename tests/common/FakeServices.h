#pragma once

#include "platform/Services.h"

#include <QDialog>
#include <QStringList>
#include <deque>
#include <functional>
#include <optional>
#include <vector>

// Scripted services for tests: queued answers, recorded messages, a fixed
// random sequence and a fixed screen.
class FakeServices : public Services {
  public:
    struct Message {
        QString prompt;
        int buttons;
        QString title;
    };
    struct Question {
        QString prompt;
        QString title;
    };
    struct Dialog {
        QString title, filterName, patterns, initialDirectory;
    };

    // Answers the next open dialogs in order; an empty text is a cancel. A
    // chosen file makes its folder the current directory, as the real dialog.
    std::deque<QString> openAnswers;
    std::deque<QString> inputAnswers;
    // Answers "save before leaving?" in order; Cancel when none is left.
    std::deque<SaveAnswer> saveAnswers;
    // Answers the questions of two buttons in order; no when none is left.
    std::deque<bool> yesNoAnswers;
    // Answers the save dialogs in order; an empty text is a cancel.
    std::deque<QString> saveDialogAnswers;
    // The player's documents and the program's data folder: the test's own.
    QString documents;
    QString data;
    // Draws in order, cycling when exhausted; empty means 0.5 every time.
    std::vector<double> randoms;
    QSizeF screen{15360, 11520}; // 1024 x 768 pixels at 15 twips per pixel
    // The screen the main window stands on: unless set, the one above at one
    // device pixel a pixel.
    std::optional<ScreenMetrics> windowScreen;

    std::vector<Message> messages;
    std::vector<Question> questions;
    std::vector<Question> saveQuestions;
    std::vector<Question> yesNoQuestions;
    std::vector<Dialog> saveDialogs; // title, filter name, patterns, suggested path
    std::vector<Dialog> dialogs;
    std::vector<QString> deleted;
    QStringList modalWindows; // objectName or window title of each modal dialog shown
    int beeps = 0;
    int reseeds = 0;
    int randomDraws = 0;
    int pendingEventRuns = 0;
    // Runs once at the next pause for pending events (to interrupt a gathering).
    std::function<void()> onPendingEvents;
    QString directory;
    // The steady clock, in milliseconds: it moves only when a test moves it.
    qint64 clock = 0;

    QString openFileDialog(QWidget*, const QString& title, const QString& filterName,
                           const QString& patterns, const QString& initialDirectory) override;
    void messageBox(QWidget*, const QString& prompt, int buttons, const QString& title) override;
    QString inputBox(QWidget*, const QString& prompt, const QString& title,
                     const QString& defaultAnswer) override;
    SaveAnswer askToSave(QWidget*, const QString& prompt, const QString& title) override;
    bool askYesNo(QWidget*, const QString& prompt, const QString& title, const QString& yes,
                  const QString& no) override;
    QString saveFileDialog(QWidget*, const QString& title, const QString& suggestedPath,
                           const QString& filterName, const QString& patterns) override;
    QString documentsDirectory() override { return documents; }
    QString dataDirectory() override;
    void showModal(QDialog& dialog) override;
    void beep() override { ++beeps; }
    double random() override;
    void reseedFromClock() override { ++reseeds; }
    void processPendingEvents() override;
    bool deleteFile(const QString& path) override;
    QSizeF screenSizeTwips() override { return screen; }
    qint64 clockMilliseconds() override { return clock; }
    ScreenMetrics screenOf(const QWidget*) override
    {
        return windowScreen.value_or(ScreenMetrics{screen, 1.0});
    }
    QString currentDirectory() override { return directory; }
    void setCurrentDirectory(const QString& dir) override { directory = dir; }

    QString lastMessage() const { return messages.empty() ? QString() : messages.back().prompt; }

  private:
    size_t nextRandom_ = 0;
};
