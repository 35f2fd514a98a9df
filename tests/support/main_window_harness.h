#pragma once

// A real MainWindow with its messages and editor launches recorded and its banner
// file in a fresh directory, driven through the controls' objectNames.

#include "engine/banner_layout.h"
#include "desktop/banner_opener.h"
#include "engine/banner_settings.h"
#include "gui/banner_viewer_window.h"
#include "engine_banner.h"
#include "file_contents.h"
#include "render/image_renderer.h"
#include "gui/main_window.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLineEdit>
#include <QLocale>
#include <QPointer>
#include <QProcess>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <memory>
#include <optional>

namespace orvendal::testing {

// The controls a run locks and unlocks.
inline const QStringList kInputControls = {
    "textBox", "replacementBox", "sizeList", "fontList", "startButton", "quitButton", "autoGlyphButton",
    "replacementButton", "horizontalBox", "italicBox", "boldBox", "glyphFrame", "fontFrame",
};

// The title of the window and of its messages.
inline const QString kWindowTitle = QStringLiteral("Orvendal");

inline QStringList decodedLines(const QByteArray &bytes)
{
    // UTF-8 after its mark where the system's code page could not hold the banner.
    const QByteArray mark("\xEF\xBB\xBF");
    if (bytes.startsWith(mark))
        return QString::fromUtf8(bytes.mid(mark.size())).split(QStringLiteral("\r\n"));
    QStringDecoder decode(QStringConverter::System);
    return QString(decode(bytes)).split(QStringLiteral("\r\n"));
}

// None when the file is empty or cannot be read.
inline QStringList readFileLines(const QString &path)
{
    const QByteArray bytes = fileContents(path);
    return bytes.isEmpty() ? QStringList() : decodedLines(bytes);
}

// The shape of the banner a run of `text` gets in the window, at the screen's resolution.
inline BannerLayout layoutFor(const QString &text, const QString &font, double points, bool bold,
                              bool italic, bool horizontal)
{
    return bannerLayoutFor(settingsFor(text, font, points, bold, italic, horizontal), screenResolution());
}

// Heap-held so the recorders' addresses stay put for the services' lambdas.
struct Harness {
    QTemporaryDir dir;
    QString path;
    // As messages and the viewer show it: in the system's separators.
    QString shownPath() const { return QDir::toNativeSeparators(path); }
    QList<Message> messages;
    QStringList editorPaths;
    OpenerOutcome editorAnswer; // what the recorded editor launch answers
    // A real opener instead, run on the file as xdg-open is; each outcome is
    // kept when it ends, before the window hears of it.
    EditorCommand opener;
    QList<OpenerOutcome> openerOutcomes;
    QList<QPointer<QProcess>> openers;
    std::function<void(int lines)> onLine; // after each line a run writes
    std::function<void(const Message &)> onMessage; // after a message is recorded
    std::unique_ptr<MainWindow> window;

    // An opener that a failed test left waiting must not outlive the tests.
    ~Harness()
    {
        for (const QPointer<QProcess> &process : openers)
            if (process && process->state() != QProcess::NotRunning) {
                process->kill();
                process->waitForFinished();
            }
    }

    template <class T = QWidget>
    T *control(const QString &name) const
    {
        return window->findChild<T *>(name);
    }
    QLineEdit *edit(const QString &name) const { return control<QLineEdit>(name); }
    void setText(const QString &name, const QString &text) { edit(name)->setText(text); }
    void click(const QString &name) { QTest::mouseClick(control(name), Qt::LeftButton); }
    void choose(const QString &name, bool on) { control<QAbstractButton>(name)->setChecked(on); }
    void setSize(int points) { control<QComboBox>("sizeList")->setCurrentText(QString::number(points)); }
    void run() { click(QStringLiteral("startButton")); }
    QString fontName() const { return control<QComboBox>("fontList")->currentText(); }
    QStringList fileLines() const { return readFileLines(path); }

    // What a control shows as its caption: a button's text, a frame's title,
    // a text box's text.
    QString caption(const QString &name) const
    {
        QWidget *widget = control(name);
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            return edit->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            return button->text();
        if (auto *frame = qobject_cast<QGroupBox *>(widget))
            return frame->title();
        return QString();
    }

    // The caption is shown whole in the control's fixed place, clear of any
    // control laid over its right end (the replacement box over its button).
    bool captionFits(const QString &name) const
    {
        QWidget *widget = control(name);
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            return edit->fontMetrics().horizontalAdvance(edit->text()) <= edit->contentsRect().width();
        if (qobject_cast<QGroupBox *>(widget))
            return widget->minimumSizeHint().width() <= widget->width();
        int room = widget->width();
        for (const QWidget *sibling : widget->parentWidget()->findChildren<QWidget *>(Qt::FindDirectChildrenOnly))
            if (sibling != widget && sibling->geometry().intersects(widget->geometry())
                && sibling->x() > widget->x())
                room = std::min(room, sibling->x() - widget->x());
        return widget->sizeHint().width() <= room;
    }

    // The window's own banner viewer, once an editor has failed.
    BannerViewerWindow *viewer() const
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *viewer = qobject_cast<BannerViewerWindow *>(widget))
                return viewer;
        return nullptr;
    }

    QStringList enabledControls() const
    {
        QStringList enabled;
        for (const QString &name : kInputControls)
            if (control(name)->isEnabled())
                enabled.append(name);
        return enabled;
    }
};

// Every control's user-visible state, one line each, so a difference names the control.
inline QStringList snapshot(const Harness &h)
{
    QStringList lines;
    for (QWidget *widget : h.window->findChildren<QWidget *>()) {
        if (widget->objectName().isEmpty())
            continue;
        QString line = widget->objectName()
            + QStringLiteral(" enabled=%1 shown=%2").arg(widget->isEnabled()).arg(!widget->isHidden());
        if (auto *edit = qobject_cast<QLineEdit *>(widget))
            line += QStringLiteral(" text=") + edit->text();
        if (auto *button = qobject_cast<QAbstractButton *>(widget))
            line += QStringLiteral(" checked=%1").arg(button->isChecked());
        if (auto *combo = qobject_cast<QComboBox *>(widget))
            line += QStringLiteral(" current=") + combo->currentText();
        lines.append(line);
    }
    return lines;
}

// `path` empty: "Vorlett（無題）.txt" in the harness's own directory.
// `locale`: the desktop's, by default the test's own.
// `renderer`: what the runs draw with, kept by the test; the window's own by default.
// `unwritableProgramFolder`: the folder the banner would have gone into, had it been writable.
inline std::unique_ptr<Harness> makeHarness(const QString &path = QString(),
                                            const std::optional<QLocale> &locale = std::nullopt,
                                            TextRenderer *renderer = nullptr,
                                            const QString &unwritableProgramFolder = QString())
{
    auto harness = std::make_unique<Harness>();
    Harness *h = harness.get();
    h->path = path.isEmpty() ? h->dir.filePath(QStringLiteral("Vorlett（無題）.txt")) : path;
    h->editorAnswer = OpenerOutcome::opened(h->path);
    MainWindowServices services;
    services.showMessage = [h](QWidget *, const Message &message) {
        h->messages.append(message);
        if (h->onMessage)
            h->onMessage(message);
    };
    services.launchEditor = [h](const QString &editorPath, EditorEnded ended) {
        h->editorPaths.append(editorPath);
        if (h->opener.program.isEmpty()) {
            OpenerOutcome answer = h->editorAnswer;
            answer.path = editorPath;
            ended(answer);
            return;
        }
        EditorCommand command = h->opener;
        command.arguments.append(editorPath);
        h->openers.append(openBannerFile(editorPath, command, [h, ended](const OpenerOutcome &result) {
            h->openerOutcomes.append(result);
            ended(result);
        }));
    };
    services.bannerFilePath = h->path;
    services.unwritableProgramFolder = unwritableProgramFolder;
    services.locale = locale;
    services.renderer = renderer;
    services.lineWritten = [h](int lines) {
        if (h->onLine)
            h->onLine(lines);
    };
    // Events at every chance a run gives, so what a test posts is seen at the
    // run's next turn of events however fast the machine.
    services.eventInterval = std::chrono::milliseconds(0);
    h->window = std::make_unique<MainWindow>(services);
    h->window->show();
    h->window->activateWindow();
    if (!QTest::qWaitForWindowActive(h->window.get()))
        return nullptr;
    return harness;
}

}  // namespace orvendal::testing
