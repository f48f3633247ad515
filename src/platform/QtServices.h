/*
 * Declares the Qt-backed Services used by the program. It overrides every pure virtual method,
 * plus the asking dialogs and screenOf, for which the base class gives fallback answers.
 * documentsDirectory, dataDirectory and clockMilliseconds keep their base versions. Its only data
 * is one 64-bit word.
 */
#pragma once

#include "platform/Services.h"

#include <cstdint>

class QtServices : public Services {
  public:
    QtServices();

    QString openFileDialog(QWidget* owner, const QString& title, const QString& filterName,
                           const QString& patterns, const QString& initialDirectory) override;
    void messageBox(QWidget* owner, const QString& prompt, int buttons,
                    const QString& title) override;
    QString inputBox(QWidget* owner, const QString& prompt, const QString& title,
                     const QString& defaultAnswer) override;
    SaveAnswer askToSave(QWidget* owner, const QString& prompt, const QString& title) override;
    bool askYesNo(QWidget* owner, const QString& prompt, const QString& title, const QString& yes,
                  const QString& no) override;
    QString saveFileDialog(QWidget* owner, const QString& title, const QString& suggestedPath,
                           const QString& filterName, const QString& patterns) override;
    void showModal(QDialog& dialog) override;
    void beep() override;
    /* By the base contract each value lies in [0, 1), and reseedFromClock mixes the clock into the
       state instead of restarting it. */
    double random() override;
    void reseedFromClock() override;
    void processPendingEvents() override;
    bool deleteFile(const QString& path) override;
    QSizeF screenSizeTwips() override;
    ScreenMetrics screenOf(const QWidget* window) override;
    QString currentDirectory() override;
    void setCurrentDirectory(const QString& directory) override;

  private:
    std::uint64_t state_;
};
