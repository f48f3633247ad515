/*
 * Stands in for the platform's services in tests. Each dialog or question records what it was
 * asked, then takes the next answer from its queue. An empty queue gives a cancel, a "no" or an
 * empty text. Message boxes, deletions and modal windows are recorded, not shown. The clock, the
 * screen and the random draws are values the test sets. The current directory is a plain field,
 * which the open dialog moves the way the real one does.
 */
#include "FakeServices.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

QString FakeServices::openFileDialog(QWidget*, const QString& title, const QString& filterName,
                                     const QString& patterns, const QString& initialDirectory)
{
    dialogs.push_back({title, filterName, patterns, initialDirectory});
    // An empty text is what callers read as a cancel.
    if (openAnswers.empty()) return QString();
    const QString answer = openAnswers.front();
    openAnswers.pop_front();
    // The folder comes from the trimmed answer, but the answer is returned untrimmed. For example,
    // " /t/a/p.png" makes the directory "/t/a".
    if (!answer.trimmed().isEmpty()) directory = QFileInfo(answer.trimmed()).absolutePath();
    return answer;
}

void FakeServices::messageBox(QWidget*, const QString& prompt, int buttons, const QString& title)
{
    messages.push_back({prompt, buttons, title});
}

QString FakeServices::inputBox(QWidget*, const QString& prompt, const QString& title,
                               const QString&)
{
    questions.push_back({prompt, title});
    if (inputAnswers.empty()) return QString();
    const QString answer = inputAnswers.front();
    inputAnswers.pop_front();
    return answer;
}

SaveAnswer FakeServices::askToSave(QWidget*, const QString& prompt, const QString& title)
{
    saveQuestions.push_back({prompt, title});
    if (saveAnswers.empty()) return SaveAnswer::Cancel;
    const SaveAnswer answer = saveAnswers.front();
    saveAnswers.pop_front();
    return answer;
}

bool FakeServices::askYesNo(QWidget*, const QString& prompt, const QString& title, const QString&,
                            const QString&)
{
    yesNoQuestions.push_back({prompt, title});
    if (yesNoAnswers.empty()) return false;
    const bool answer = yesNoAnswers.front();
    yesNoAnswers.pop_front();
    return answer;
}

QString FakeServices::saveFileDialog(QWidget*, const QString& title, const QString& suggestedPath,
                                     const QString& filterName, const QString& patterns)
{
    // The suggested path is kept in the record's initialDirectory field.
    saveDialogs.push_back({title, filterName, patterns, suggestedPath});
    if (saveDialogAnswers.empty()) return QString();
    const QString answer = saveDialogAnswers.front();
    saveDialogAnswers.pop_front();
    return answer;
}

QString FakeServices::dataDirectory()
{
    // The folder is created on first use. An unset folder, or one that cannot be made, gives an
    // empty path.
    if (data.isEmpty() || !QDir().mkpath(data)) return QString();
    return data;
}

void FakeServices::showModal(QDialog& dialog)
{
    // The dialog is never run. Only its name is noted, falling back to its title when it has none.
    modalWindows << (dialog.objectName().isEmpty() ? dialog.windowTitle() : dialog.objectName());
}

double FakeServices::random()
{
    ++randomDraws;
    if (randoms.empty()) return 0.5;
    // With randoms {0.1, 0.7}, the draws run 0.1, 0.7, 0.1. randomDraws counts every call, even
    // when the list is empty.
    const double value = randoms[nextRandom_ % randoms.size()];
    ++nextRandom_;
    return value;
}

void FakeServices::processPendingEvents()
{
    ++pendingEventRuns;
    if (onPendingEvents) {
        // The callback is cleared before it runs. If the callback pauses for events again, it
        // finds nothing to run and is not called twice.
        auto once = std::move(onPendingEvents);
        onPendingEvents = nullptr;
        once();
    }
}

bool FakeServices::deleteFile(const QString& path)
{
    // The path is recorded even when the removal fails.
    deleted.push_back(path);
    return QFile::remove(path);
}
