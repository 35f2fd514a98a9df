#include "app/program_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace orvendal {

ProgramLanguage programLanguageFor(const QLocale &locale)
{
    // C and POSIX are no desktop's language: the program's own is kept.
    const QLocale::Language language = locale.language();
    return language == QLocale::Japanese || language == QLocale::C ? ProgramLanguage::Japanese
                                                                    : ProgramLanguage::English;
}

ProgramTranslations::ProgramTranslations(const QLocale &locale) : m_language(programLanguageFor(locale))
{
    // Built into the programs from translations/orvendal_en.ts. Qt's words
    // are English as they are written.
    if (m_language == ProgramLanguage::English) {
        if (m_own.load(QStringLiteral(":/i18n/orvendal_en.qm")))
            QCoreApplication::installTranslator(&m_own);
    } else if (m_qt.load(QStringLiteral("qtbase_ja"), QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&m_qt);
    }
}

ProgramTranslations::~ProgramTranslations()
{
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_own);
}

}  // namespace orvendal
