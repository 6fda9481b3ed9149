/*
 * Loads Qt's translations and the program's own for the default locale and installs each that is
 * found, independently of the other.
 */
#include "Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace gx5 {

void InstallTranslations() {
    const QLocale locale;
    // English is the texts themselves: nothing to look for.
    if (locale.language() == QLocale::English || locale.language() == QLocale::C)
        return;
    // The application object owns the translator, which must outlive this function because
    // installing does not take ownership.
    auto* qtTexts = new QTranslator(QCoreApplication::instance());
    if (qtTexts->load(locale, QStringLiteral("qtbase"), QStringLiteral("_"),
                      QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(qtTexts);
    // Installed last, so Qt searches it first.
    auto* ownTexts = new QTranslator(QCoreApplication::instance());
    if (ownTexts->load(locale, QStringLiteral("gx5sim"), QStringLiteral("_"),
                       QStringLiteral(":/translations")))
        QCoreApplication::installTranslator(ownTexts);
}

} // namespace gx5
