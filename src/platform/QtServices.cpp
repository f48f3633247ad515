/*
 * The Qt side of the game's services: file dialogs, message and question boxes, a text input box,
 * a beep, a pseudo-random source, the current directory and screen sizes in twips. Most dialogs
 * are built on the stack around `owner`, run modally with exec(), and their outcome turned into a
 * plain value: an empty string, Cancel or false where the player backs out. Random draws come from
 * the one 64-bit state_, seeded from the wall clock when the object is made and stirred again by
 * reseedFromClock().
 */
#include "platform/QtServices.h"
#include "platform/SplitMix.h"

#include "platform/Twips.h"

#include <QApplication>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QGuiApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

// The clock in milliseconds seeds the state, so runs started in different milliseconds draw
// different sequences.
QtServices::QtServices() : state_(static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch()))
{
}

QString QtServices::openFileDialog(QWidget* owner, const QString& title, const QString& filterName,
                                   const QString& patterns, const QString& initialDirectory)
{
    // The filter shows under its own name, patterns separated by ";" as the
    // player knows them; the file list matches them in any letter case.
    QFileDialog dialog(owner, title, initialDirectory);
    dialog.setFileMode(QFileDialog::ExistingFile);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    // The widget dialog is needed for findChild to reach its file model below; where no model is
    // found, the filter text itself carries the patterns.
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    const QStringList patternList = patterns.split(';', Qt::SkipEmptyParts);
    dialog.setNameFilter(filterName);
    if (auto* model = dialog.findChild<QFileSystemModel*>()) {
        // Set after setNameFilter, which would otherwise replace the model's filters with those it
        // reads from the name.
        model->setNameFilters(patternList);
    } else {
        // Keeps the name up to its first "(" and appends the patterns: "Pictures (*.bmp)" with
        // "*.bmp;*.jpg" gives "Pictures (*.bmp *.jpg)".
        dialog.setNameFilter(filterName.section('(', 0, 0) + "(" + patternList.join(' ') + ")");
    }
    if (dialog.exec() != QDialog::Accepted) return QString();
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return QString();
    // The path handed back has native separators and surrounding white space trimmed; the current
    // directory is set from the unconverted path.
    const QString chosen = QDir::toNativeSeparators(files.first());
    // The chosen file's folder becomes the current directory, as the platform's
    // own open dialog does.
    QDir::setCurrent(QFileInfo(files.first()).absolutePath());
    return chosen.trimmed();
}

void QtServices::messageBox(QWidget* owner, const QString& prompt, int buttons,
                            const QString& title)
{
    QMessageBox box(owner);
    box.setText(prompt);
    // An empty title falls back to the application's display name.
    box.setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
    // Only an OK button is ever shown; `buttons` just picks the icon, the error bit before the
    // information bit, and neither gives no icon.
    box.setStandardButtons(QMessageBox::Ok);
    if (buttons & MessageCode::kError)
        box.setIcon(QMessageBox::Critical);
    else if (buttons & MessageCode::kInformation)
        box.setIcon(QMessageBox::Information);
    box.exec();
}

SaveAnswer QtServices::askToSave(QWidget* owner, const QString& prompt, const QString& title)
{
    QMessageBox box(owner);
    box.setText(prompt);
    box.setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
    box.setIcon(QMessageBox::Question);
    // The buttons read the same on every desktop, in the game's own words.
    QPushButton* save =
        box.addButton(QCoreApplication::translate("Services", "Save"), QMessageBox::AcceptRole);
    QPushButton* dontSave = box.addButton(QCoreApplication::translate("Services", "Don't Save"),
                                          QMessageBox::DestructiveRole);
    QPushButton* cancel =
        box.addButton(QCoreApplication::translate("Services", "Cancel"), QMessageBox::RejectRole);
    // Enter chooses Save; Escape, or closing the box, presses Cancel.
    box.setDefaultButton(save);
    box.setEscapeButton(cancel);
    box.exec();
    if (box.clickedButton() == save) return SaveAnswer::Save;
    if (box.clickedButton() == dontSave) return SaveAnswer::DontSave;
    // Any other outcome, including no button clicked, counts as Cancel.
    return SaveAnswer::Cancel;
}

bool QtServices::askYesNo(QWidget* owner, const QString& prompt, const QString& title,
                          const QString& yes, const QString& no)
{
    QMessageBox box(owner);
    box.setText(prompt);
    box.setWindowTitle(title.isEmpty() ? QGuiApplication::applicationDisplayName() : title);
    box.setIcon(QMessageBox::Question);
    QPushButton* yesButton = box.addButton(yes, QMessageBox::AcceptRole);
    QPushButton* noButton = box.addButton(no, QMessageBox::RejectRole);
    box.setDefaultButton(yesButton);
    box.setEscapeButton(noButton);
    box.exec();
    // Escape or closing the box presses `no`, so only the yes button gives true.
    return box.clickedButton() == yesButton;
}

QString QtServices::saveFileDialog(QWidget* owner, const QString& title,
                                   const QString& suggestedPath, const QString& filterName,
                                   const QString& patterns)
{
    QFileDialog dialog(owner, title);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilter(filterName + QStringLiteral(" (") +
                         patterns.split(';', Qt::SkipEmptyParts).join(' ') + QLatin1Char(')'));
    // Appended when the player types a name without a suffix.
    dialog.setDefaultSuffix(QStringLiteral("tsl"));
    // A relative suggested path resolves against the current directory; the dialog opens in its
    // folder with its file name proposed.
    dialog.setDirectory(QFileInfo(suggestedPath).absolutePath());
    dialog.selectFile(QFileInfo(suggestedPath).fileName());
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
    return QDir::toNativeSeparators(dialog.selectedFiles().first());
}

QString QtServices::inputBox(QWidget* owner, const QString& prompt, const QString& title,
                             const QString& defaultAnswer)
{
    bool ok = false;
    const QString text =
        QInputDialog::getText(owner, title, prompt, QLineEdit::Normal, defaultAnswer, &ok);
    // Cancelling gives an empty string, as does accepting an empty field.
    return ok ? text : QString();
}

void QtServices::showModal(QDialog& dialog)
{
    dialog.exec();
}

void QtServices::beep()
{
    QApplication::beep();
}

double QtServices::random()
{
    // Keeps the top 53 bits of the splitMix64 output and scales them by 2^-53, giving a double in
    // [0, 1): all ones gives (2^53 - 1) / 2^53, just below 1.
    return (splitMix64(state_) >> 11) * (1.0 / 9007199254740992.0);
}

void QtServices::reseedFromClock()
{
    // Started on the first reseed and shared by every instance from then on.
    static QElapsedTimer clock = [] {
        QElapsedTimer t;
        t.start();
        return t;
    }();
    // Folded into the state, so the same clock reading twice never repeats a draw.
    std::uint64_t reading = static_cast<std::uint64_t>(clock.nsecsElapsed()) ^
                            static_cast<std::uint64_t>(QDateTime::currentMSecsSinceEpoch());
    // XOR keeps what earlier draws and reseeds left in the state instead of replacing it.
    state_ ^= splitMix64(reading);
}

void QtServices::processPendingEvents()
{
    // Handles the events waiting now and returns without waiting for more.
    QCoreApplication::processEvents();
}

bool QtServices::deleteFile(const QString& path)
{
    // False when the file cannot be removed, including when it does not exist.
    return QFile::remove(path);
}

QSizeF QtServices::screenSizeTwips()
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    // Without a primary screen, 1024 x 768 pixels is assumed.
    const QSize size = screen ? screen->geometry().size() : QSize(1024, 768);
    return QSizeF(Twips::fromPixels(size.width()), Twips::fromPixels(size.height()));
}

ScreenMetrics QtServices::screenOf(const QWidget* window)
{
    const QScreen* screen = window ? window->screen() : nullptr;
    if (!screen) screen = QGuiApplication::primaryScreen();
    // That fallback size goes with a pixel ratio of 1.
    if (!screen) return {screenSizeTwips(), 1.0};
    // Qt measures the geometry in device-independent pixels, so the ratio to physical pixels comes
    // back beside it.
    const QSize size = screen->geometry().size();
    return {QSizeF(Twips::fromPixels(size.width()), Twips::fromPixels(size.height())),
            screen->devicePixelRatio()};
}

QString QtServices::currentDirectory()
{
    return QDir::toNativeSeparators(QDir::currentPath());
}

void QtServices::setCurrentDirectory(const QString& directory)
{
    QDir::setCurrent(directory);
}
