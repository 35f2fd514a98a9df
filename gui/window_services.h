#pragma once

#include "desktop/banner_opener.h"
#include "engine/io_result.h"

#include <QLocale>
#include <QMessageBox>
#include <QString>

#include <chrono>
#include <functional>
#include <optional>

class QWidget;

namespace orvendal {

class TextRenderer;

// What the window tells the user: one box with one OK button.
struct Message {
    QMessageBox::Icon icon = QMessageBox::Information;
    QString title;
    QString text;
};

using ShowMessage = std::function<void(QWidget *parent, const Message &message)>;
// Opens the file in an editor without waiting, and tells `ended` the outcome.
using LaunchEditor = std::function<void(const QString &path, EditorEnded ended)>;
// Told the number of lines written so far, after each line of a run.
using LineWritten = std::function<void(int lines)>;

// What the window reaches outside itself for. An empty member takes the
// default: a modal QMessageBox, the desktop's editor, the banner file of
// defaultBannerPlace().
struct MainWindowServices {
    ShowMessage showMessage;
    LaunchEditor launchEditor;
    QString bannerFilePath;
    // The program's folder when the banner goes elsewhere because that
    // folder cannot be written (BannerPlace); the first banner says so.
    QString unwritableProgramFolder;
    LineWritten lineWritten; // none by default; tests pace a run with it
    // The desktop's locale by default: how wide an ambiguous-width
    // replacement (■ ● ★ ※) reads, and so its blanks.
    std::optional<QLocale> locale;
    // A run lets events through at most this often: every cell would cost
    // more than the scan, and nobody sees the difference.
    std::chrono::milliseconds eventInterval{5};
    // What the runs draw with, kept by the caller for the window's life; by
    // default the window's own renderer. Tests draw with one that fails on
    // request, as a real one does only when memory runs out.
    TextRenderer *renderer = nullptr;
};

void showMessageBox(QWidget *parent, const Message &message);
MainWindowServices withDefaults(MainWindowServices services);

}  // namespace orvendal
