#include "program_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace orvendal {

ProgramLanguage programLanguageFor(const QLocale &locale)
{
    return locale.language() == QLocale::English ? ProgramLanguage::English : ProgramLanguage::Japanese;
}

ProgramTranslations::ProgramTranslations(const QLocale &locale) : m_language(programLanguageFor(locale))
{
    // Built into the programs from translations/orvendal_en.ts. Qt's words
    // are English as they are written.
    if (m_language == ProgramLanguage::English) {
        if (m_own.load(QStringLiteral(":/i18n/orvendal_en.qm")))
            QCoreApplication::installTranslator(&m_own);
    } else if (locale.language() == QLocale::Japanese
               && m_qt.load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                            QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        QCoreApplication::installTranslator(&m_qt);
    }
}

ProgramTranslations::~ProgramTranslations()
{
    QCoreApplication::removeTranslator(&m_qt);
    QCoreApplication::removeTranslator(&m_own);
}

}  // namespace orvendal
