/* Reads and presses the controls of another program's dialog, as a user
 * would: the setup's pages, its message boxes. xdotool types into Wine's
 * windows but cannot read a control or tell whether a box is ticked.
 *   dialog_driver texts SECONDS TITLE [TEXT]
 *       waits for a shown dialog whose title starts with TITLE (with a
 *       button TEXT, as click finds it, when given) and prints
 *       its title, then each of its controls a line: its class, "x" ticked or "-" not for a
 *       check box (else nothing), and its text, tab-separated, in UTF-8;
 *       exit status 1 when none comes in time
 *   dialog_driver click SECONDS TITLE TEXT
 *       waits for such a dialog with an enabled button whose text, without
 *       its access key ("&Install", "完了(&F)"), is TEXT, and presses it */
#include <fcntl.h>
#include <io.h>
#include <stdio.h>
#include <stdlib.h>
#include <wchar.h>
#include <windows.h>

struct search {
    const wchar_t *title;
    const wchar_t *button; /* NULL: any dialog of that title */
    HWND dialog;
    HWND found;
};

/* The text as the user reads it: no "&", no "(&X)" after it. */
static void plain(const wchar_t *text, wchar_t *out, size_t size)
{
    size_t n = 0;
    for (const wchar_t *c = text; *c && n + 1 < size; ++c) {
        if (c[0] == L'(' && c[1] == L'&' && c[2] && c[3] == L')') {
            c += 3;
            continue;
        }
        if (*c != L'&')
            out[n++] = *c;
    }
    out[n] = 0;
}

static int is_check_box(HWND control)
{
    const LONG style = GetWindowLongW(control, GWL_STYLE) & BS_TYPEMASK;
    return style == BS_CHECKBOX || style == BS_AUTOCHECKBOX || style == BS_3STATE || style == BS_AUTO3STATE;
}

/* Another program's controls answer WM_GETTEXT; GetWindowText reads only
 * what Windows keeps of them, which is nothing for an edit box. */
static void text_of(HWND control, wchar_t *text, size_t size)
{
    DWORD_PTR length = 0;
    text[0] = 0;
    if (!SendMessageTimeoutW(control, WM_GETTEXT, (WPARAM)size, (LPARAM)text, SMTO_ABORTIFHUNG, 5000, &length))
        text[0] = 0;
    text[size - 1] = 0;
}

static BOOL CALLBACK find_button(HWND control, LPARAM data)
{
    struct search *search = (struct search *)data;
    wchar_t kind[64], text[1024], shown[1024];
    GetClassNameW(control, kind, 64);
    text_of(control, text, 1024);
    plain(text, shown, 1024);
    if (_wcsicmp(kind, L"Button") == 0 && wcscmp(shown, search->button) == 0 && IsWindowVisible(control)
        && IsWindowEnabled(control)) {
        search->found = control;
        return FALSE;
    }
    return TRUE;
}

static BOOL CALLBACK find_dialog(HWND window, LPARAM data)
{
    struct search *search = (struct search *)data;
    wchar_t kind[64], title[512];
    GetClassNameW(window, kind, 64);
    GetWindowTextW(window, title, 512);
    if (wcscmp(kind, L"#32770") != 0 || !IsWindowVisible(window)
        || wcsncmp(title, search->title, wcslen(search->title)) != 0)
        return TRUE;
    if (search->button) {
        EnumChildWindows(window, find_button, data);
        if (!search->found)
            return TRUE;
    }
    search->dialog = window;
    return FALSE;
}

static void print_utf8(const wchar_t *text)
{
    char bytes[8192];
    const int size = WideCharToMultiByte(CP_UTF8, 0, text, -1, bytes, sizeof bytes, NULL, NULL);
    for (int i = 0; i + 1 < size; ++i)
        putchar(bytes[i] == '\n' ? ' ' : bytes[i] == '\r' ? ' ' : bytes[i]);
}

static BOOL CALLBACK print_control(HWND control, LPARAM data)
{
    (void)data;
    wchar_t kind[64], text[4096];
    GetClassNameW(control, kind, 64);
    text_of(control, text, 4096);
    if (!IsWindowVisible(control))
        return TRUE;
    print_utf8(kind);
    putchar('\t');
    if (_wcsicmp(kind, L"Button") == 0 && is_check_box(control))
        putchar(SendMessageW(control, BM_GETCHECK, 0, 0) == BST_CHECKED ? 'x' : '-');
    putchar('\t');
    print_utf8(text);
    putchar('\n');
    return TRUE;
}

int wmain(int argc, wchar_t **argv)
{
    if (argc < 4 || (wcscmp(argv[1], L"texts") != 0 && wcscmp(argv[1], L"click") != 0)
        || (wcscmp(argv[1], L"click") == 0 && argc < 5)) {
        fputs("usage: dialog_driver texts SECONDS TITLE [TEXT] | click SECONDS TITLE TEXT\n", stderr);
        return 2;
    }
    _setmode(_fileno(stdout), _O_BINARY); /* lines end in LF, as the script reads them */
    const int clicking = wcscmp(argv[1], L"click") == 0;
    const DWORD deadline = GetTickCount() + (DWORD)_wtoi(argv[2]) * 1000;
    struct search search = {argv[3], argc > 4 ? argv[4] : NULL, NULL, NULL};
    /* The other program shows its dialog when it likes: looked for until then. */
    for (;;) {
        search.dialog = NULL;
        search.found = NULL;
        EnumWindows(find_dialog, (LPARAM)&search);
        if (search.dialog)
            break;
        if ((LONG)(GetTickCount() - deadline) > 0)
            return 1;
        Sleep(200);
    }
    if (clicking) {
        DWORD_PTR result;
        SendMessageTimeoutW(search.found, BM_CLICK, 0, 0, SMTO_NORMAL, 10000, &result);
        return 0;
    }
    wchar_t title[512];
    GetWindowTextW(search.dialog, title, 512);
    fputs("#32770\t\t", stdout);
    print_utf8(title);
    putchar('\n');
    EnumChildWindows(search.dialog, print_control, 0);
    return fflush(stdout) == 0 ? 0 : 1;
}
