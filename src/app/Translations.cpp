#include "app/Translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>
#include <memory>

namespace {

// Installs the translation `name`_<language>.qm from `folder`, owned by the application.
bool installTranslation(QCoreApplication& application, const QLocale& language, const QString& name,
                        const QString& folder)
{
    auto translator = std::make_unique<QTranslator>();
    if (!translator->load(language, name, QStringLiteral("_"), folder)) {
        return false;
    }
    QTranslator* const installed = translator.release();
    installed->setParent(&application);
    QCoreApplication::installTranslator(installed);
    return true;
}

} // namespace

QList<QLocale> PreferredLanguages(const QLocale& locale)
{
    QList<QLocale> languages;
    for (const QString& name : locale.uiLanguages()) {
        const QLocale language(name);
        if (language.language() == QLocale::English) {
            break;
        }
        languages.append(language);
    }
    return languages;
}

void InstallTranslations(QCoreApplication& application, const QLocale& locale)
{
    for (const QLocale& language : PreferredLanguages(locale)) {
        if (installTranslation(application, language, QStringLiteral("tarvik"),
                               QStringLiteral(":/i18n"))) {
            // Qt's own words, such as the standard buttons', where Qt's translations are
            // installed; else they stay English.
            installTranslation(application, language, QStringLiteral("qtbase"),
                               QLibraryInfo::path(QLibraryInfo::TranslationsPath));
            return;
        }
    }
}
