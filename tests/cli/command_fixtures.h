#pragma once

// What the command's tests share: the program run as a script runs it, a
// run of parsed options in the test's own process, the engine's banners to
// compare with, and a pseudo-terminal as standard input. POSIX only, as
// these tests are. The including test defines ORVENDAL_BANNER_PROGRAM.

#include "cli/banner_options.h"
#include "banner_process.h"
#include "engine/banner_settings.h"
#include "cli/command_arguments.h"
#include "cli/command_run.h"
#include "engine_banner.h"
#include "render/font_substitutes.h"
#include "engine/text_renderer.h"

#include <QMetaType>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <cstdio>
#include <functional>
#include <memory>

#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

namespace orvendal::testing {

// No display of any kind, as in a script run from cron or a container.
inline QProcessEnvironment headlessEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.remove(QStringLiteral("DISPLAY"));
    environment.remove(QStringLiteral("WAYLAND_DISPLAY"));
    environment.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return environment;
}

// The command as a script without a display runs it.
inline CommandOutcome Run(const QStringList &arguments,
                          const QProcessEnvironment &environment = headlessEnvironment(),
                          const QString &standardOutputFile = QString())
{
    return runCommand(arguments, environment, standardOutputFile);
}

// The options of the command line, program name first, as main parses them.
inline BannerOptions parsed(const QStringList &arguments, bool inputIsTerminal)
{
    return parseBannerOptions(CommandArguments{QStringList{"orvendal-banner"} + arguments, {}}, inputIsTerminal);
}

inline QByteArray streamContents(std::FILE *stream)
{
    std::fflush(stream);
    std::rewind(stream);
    QByteArray bytes;
    char buffer[4096];
    for (std::size_t read; (read = std::fread(buffer, 1, sizeof buffer, stream)) > 0;)
        bytes.append(buffer, qsizetype(read));
    return bytes;
}

// A run of the options in this process, on files standing in for its
// streams; standard input holds `input`. Drawn by `renderer` when given.
inline CommandOutcome runInProcess(const BannerOptions &options, const QByteArray &input,
                                   TextRenderer *renderer = nullptr)
{
    using Stream = std::unique_ptr<std::FILE, decltype(&std::fclose)>;
    const Stream in(std::tmpfile(), &std::fclose);
    const Stream out(std::tmpfile(), &std::fclose);
    const Stream err(std::tmpfile(), &std::fclose);
    CommandOutcome outcome;
    if (!in || !out || !err)
        return outcome;
    std::fwrite(input.constData(), 1, std::size_t(input.size()), in.get());
    std::rewind(in.get());
    outcome.exitCode = renderer ? runBannerCommand(options, *renderer, in.get(), out.get(), err.get())
                                : runBannerCommand(options, in.get(), out.get(), err.get());
    outcome.out = streamContents(out.get());
    outcome.err = QString::fromUtf8(streamContents(err.get()));
    return outcome;
}

inline QByteArray joined(const QStringList &lines, const char *end)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toUtf8() + end;
    return bytes;
}

inline BannerSettings makeSettings(const QString &text, double points)
{
    BannerSettings settings;
    settings.text = text;
    settings.fontName = kDefaultGothic;
    settings.fontSize = points;
    return settings;
}

// The banners of the texts, one after another, as the engine makes them.
inline QByteArray engineBanners(BannerSettings settings, const QStringList &texts)
{
    QByteArray bytes;
    for (const QString &text : texts) {
        settings.text = text;
        bytes += joined(engineBanner(settings), "\n");
    }
    return bytes;
}

inline QStringList printedLines(const QByteArray &out)
{
    QStringList lines = QString::fromUtf8(out).split(u'\n');
    lines.removeLast(); // after the last line end
    return lines;
}

// A pseudo terminal as the command's standard input, as when a user types
// the command in a terminal window of `columns` columns.
class Terminal {
public:
    explicit Terminal(int columns)
    {
        m_master = ::posix_openpt(O_RDWR | O_NOCTTY);
        if (m_master < 0 || ::grantpt(m_master) != 0 || ::unlockpt(m_master) != 0)
            return;
        m_slave = ::open(::ptsname(m_master), O_RDWR | O_NOCTTY);
        winsize size{};
        size.ws_row = 24;
        size.ws_col = static_cast<unsigned short>(columns);
        if (m_slave >= 0 && ::ioctl(m_slave, TIOCSWINSZ, &size) != 0) {
            ::close(m_slave);
            m_slave = -1;
        }
    }
    ~Terminal()
    {
        for (const int fd : {m_slave, m_master})
            if (fd >= 0)
                ::close(fd);
    }
    Terminal(const Terminal &) = delete;
    Terminal &operator=(const Terminal &) = delete;

    bool isOpen() const { return m_slave >= 0; }
    std::function<void(QProcess &)> asStandardInput() const
    {
        const int slave = m_slave;
        return [slave](QProcess &process) {
            process.setChildProcessModifier([slave] { ::dup2(slave, STDIN_FILENO); });
        };
    }

private:
    int m_master = -1;
    int m_slave = -1;
};

}  // namespace orvendal::testing

Q_DECLARE_METATYPE(orvendal::BannerSettings)
