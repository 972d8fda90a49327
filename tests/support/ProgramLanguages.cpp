#include "ProgramLanguages.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

QList<ProgramLanguage> ProgramLanguages()
{
    QList<ProgramLanguage> languages = {{QStringLiteral("en"), QString()}};
    const QDir compiled(QStringLiteral(":/i18n"));
    for (const QString& file : compiled.entryList({QStringLiteral("tarvik_*.qm")})) {
        languages.append({QFileInfo(file).baseName().section(u'_', 1), compiled.filePath(file)});
    }
    return languages;
}

LanguageScope::LanguageScope(const ProgramLanguage& language)
{
    if (!language.translation.isEmpty() && m_translator.load(language.translation)) {
        QCoreApplication::installTranslator(&m_translator);
    }
}

LanguageScope::~LanguageScope()
{
    QCoreApplication::removeTranslator(&m_translator);
}
