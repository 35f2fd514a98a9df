#pragma once

// A console of the test's own, as a user's cmd window is: the programs
// started in it write to its screen, which is read back as the characters
// it shows, and keys are typed into it. Windows only.

#include <QDir>
#include <QList>
#include <QString>
#include <QStringList>

#include <string>
#include <vector>

#include <qt_windows.h>

namespace orvendal::testing {

class ConsoleScreen {
public:
    // How a program started in the console gets its standard streams.
    enum class Streams {
        Console, // the console's, as a command typed into cmd gets them
        None,    // none: a window program has to find the console itself
    };

    ConsoleScreen()
    {
        // The test's own output stays where ctest reads it: the C runtime
        // keeps the handles it started with.
        FreeConsole();
        if (!AllocConsole())
            return;
        SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
        m_output = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               &inherited, OPEN_EXISTING, 0, nullptr);
        m_input = CreateFileW(L"CONIN$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                              &inherited, OPEN_EXISTING, 0, nullptr);
        CONSOLE_SCREEN_BUFFER_INFO info;
        if (m_output == INVALID_HANDLE_VALUE || m_input == INVALID_HANDLE_VALUE
            || !GetConsoleScreenBufferInfo(m_output, &info))
            return;
        m_columns = info.srWindow.Right - info.srWindow.Left + 1;
        // Wider than its window, so a line as wide as the window does not
        // wrap on the screen; the programs wrap to the window.
        SetConsoleScreenBufferSize(m_output, COORD{SHORT(m_columns * 4), 400});
        m_ok = GetConsoleScreenBufferInfo(m_output, &info) && info.dwSize.X > m_columns;
    }
    ~ConsoleScreen()
    {
        CloseHandle(m_output);
        CloseHandle(m_input);
        FreeConsole();
    }
    ConsoleScreen(const ConsoleScreen &) = delete;
    ConsoleScreen &operator=(const ConsoleScreen &) = delete;

    bool ok() const { return m_ok; }
    // The width of its window, which programs wrap their text to.
    int columns() const { return m_columns; }
    HANDLE input() const { return m_input; }

    void clear()
    {
        CONSOLE_SCREEN_BUFFER_INFO info;
        GetConsoleScreenBufferInfo(m_output, &info);
        DWORD written = 0;
        FillConsoleOutputCharacterW(m_output, L' ', DWORD(info.dwSize.X) * DWORD(info.dwSize.Y), COORD{0, 0},
                                    &written);
        SetConsoleCursorPosition(m_output, COORD{0, 0});
    }

    // Each character as its key pressed and released; "\r" is Enter.
    bool type(const QString &keys)
    {
        QList<INPUT_RECORD> records;
        for (const QChar key : keys) {
            for (const BOOL down : {TRUE, FALSE}) {
                INPUT_RECORD record{};
                record.EventType = KEY_EVENT;
                record.Event.KeyEvent.bKeyDown = down;
                record.Event.KeyEvent.wRepeatCount = 1;
                record.Event.KeyEvent.uChar.UnicodeChar = wchar_t(key.unicode());
                if (key == u'\r')
                    record.Event.KeyEvent.wVirtualKeyCode = VK_RETURN;
                records.append(record);
            }
        }
        DWORD written = 0;
        return WriteConsoleInputW(m_input, records.constData(), DWORD(records.size()), &written)
            && written == DWORD(records.size());
    }

    // The rows written so far, each without the blank cells after its text.
    // A wide character's second cell, where the console gives it one, is
    // part of that character.
    QStringList shownLines() const
    {
        CONSOLE_SCREEN_BUFFER_INFO info;
        GetConsoleScreenBufferInfo(m_output, &info);
        const int rows = info.dwCursorPosition.Y + (info.dwCursorPosition.X > 0 ? 1 : 0);
        QStringList lines;
        std::wstring cells(size_t(info.dwSize.X), L' ');
        std::vector<WORD> attributes(size_t(info.dwSize.X));
        for (SHORT row = 0; row < rows; ++row) {
            DWORD read = 0;
            DWORD attributesRead = 0;
            ReadConsoleOutputCharacterW(m_output, cells.data(), DWORD(cells.size()), COORD{0, row}, &read);
            ReadConsoleOutputAttribute(m_output, attributes.data(), DWORD(attributes.size()), COORD{0, row},
                                       &attributesRead);
            QString line;
            for (DWORD cell = 0; cell < read; ++cell)
                if (cell >= attributesRead || !(attributes[cell] & COMMON_LVB_TRAILING_BYTE))
                    line += QChar(char16_t(cells[cell]));
            while (line.endsWith(u' '))
                line.chop(1);
            lines.append(line);
        }
        return lines;
    }

    // Runs the program in the console and returns its exit status, -1 when
    // it did not start or end within a minute. `output`, when given, is its
    // standard output instead of the console.
    int run(const QString &program, const QStringList &arguments, Streams streams = Streams::Console,
            HANDLE output = nullptr) const
    {
        QString commandLine = u'"' + QDir::toNativeSeparators(program) + u'"';
        for (const QString &argument : arguments)
            commandLine += argument.contains(u' ') ? QStringLiteral(" \"%1\"").arg(argument) : u' ' + argument;
        STARTUPINFOW startup{};
        startup.cb = sizeof startup;
        if (streams == Streams::Console) {
            startup.dwFlags = STARTF_USESTDHANDLES;
            startup.hStdInput = m_input;
            startup.hStdOutput = output ? output : m_output;
            startup.hStdError = m_output;
        }
        PROCESS_INFORMATION process{};
        std::wstring line = commandLine.toStdWString();
        if (!CreateProcessW(nullptr, line.data(), nullptr, nullptr, streams == Streams::Console, 0, nullptr,
                            nullptr, &startup, &process))
            return -1;
        CloseHandle(process.hThread);
        DWORD status = DWORD(-1);
        if (WaitForSingleObject(process.hProcess, 60000) != WAIT_OBJECT_0
            || !GetExitCodeProcess(process.hProcess, &status)) {
            TerminateProcess(process.hProcess, 1);
            status = DWORD(-1);
        }
        CloseHandle(process.hProcess);
        return int(status);
    }

private:
    HANDLE m_output = INVALID_HANDLE_VALUE;
    HANDLE m_input = INVALID_HANDLE_VALUE;
    int m_columns = 0;
    bool m_ok = false;
};

}  // namespace orvendal::testing
