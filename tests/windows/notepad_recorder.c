/* Stands in for Notepad in the end-to-end test, found first on PATH as
   Windows finds notepad.exe: writes the command line it was given and the
   arguments Windows splits it into, one a line, in UTF-8, to the file
   ORVENDAL_NOTEPAD_RECORD names. */
#include <windows.h>
#include <shellapi.h>
#include <stdio.h>

static void writeUtf8(FILE *file, const wchar_t *text)
{
    char bytes[8192];
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, NULL, NULL);
    if (size > 0)
        fprintf(file, "%s\n", bytes);
}

int main(void)
{
    wchar_t record[MAX_PATH];
    if (!GetEnvironmentVariableW(L"ORVENDAL_NOTEPAD_RECORD", record, MAX_PATH))
        return 2;
    const wchar_t *line = GetCommandLineW();
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(line, &count);
    FILE *file = _wfopen(record, L"wb");
    if (!file || !arguments)
        return 3;
    writeUtf8(file, line);
    for (int i = 1; i < count; ++i)
        writeUtf8(file, arguments[i]);
    return fclose(file) == 0 ? 0 : 4;
}
