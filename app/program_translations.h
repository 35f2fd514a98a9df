#pragma once

#include <QTranslator>

class QLocale;

namespace orvendal {

// The language both programs speak: English on an English desktop, else
// Japanese, the language they are written in.
enum class ProgramLanguage { Japanese, English };

ProgramLanguage programLanguageFor(const QLocale &locale);

// Orvendal's texts, and Qt's own words (buttons, menus, the command line's
// help), in the language of the desktop's locale, installed into the
// application for as long as this lives: English texts for an English locale,
// Qt's words in Japanese for a Japanese one, so no window mixes two
// languages. Every other locale, C and POSIX too, gets the program exactly as
// it is written.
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
