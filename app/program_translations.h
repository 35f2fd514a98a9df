#pragma once

#include <QTranslator>

class QLocale;

namespace orvendal {

// The language both programs speak: Japanese, the language they are written
// in, on a Japanese desktop and in the C and POSIX locales; English on every
// other.
enum class ProgramLanguage { Japanese, English };

ProgramLanguage programLanguageFor(const QLocale &locale);

// Orvendal's texts, and Qt's own words (buttons, menus, the command line's
// help), in the program's language for the locale, installed into the
// application for as long as this lives: the English texts with Qt's words as
// written, or the Japanese texts as written with Qt's words in Japanese
// (qt6-translations-l10n), so no window and no help mixes two languages.
class ProgramTranslations final {
public:
    explicit ProgramTranslations(const QLocale &locale);
    ~ProgramTranslations();

    ProgramLanguage language() const { return m_language; }
    // Qt's Japanese was found and installed (qt6-translations-l10n).
    bool hasQtWords() const { return !m_qt.isEmpty(); }

private:
    ProgramLanguage m_language;
    QTranslator m_own;
    QTranslator m_qt;
};

}  // namespace orvendal
