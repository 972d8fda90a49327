#pragma once

#include <QList>
#include <QMetaType>
#include <QString>
#include <QTranslator>

// The languages the program speaks, for tests that check each: English, its own, and
// every translation compiled into it.
struct ProgramLanguage {
    QString name;        // "en", "de"...
    QString translation; // the compiled translation's resource; empty for English
};

Q_DECLARE_METATYPE(ProgramLanguage)

QList<ProgramLanguage> ProgramLanguages();

// The program speaks the language while this lives: windows built meanwhile show it.
class LanguageScope final {
public:
    explicit LanguageScope(const ProgramLanguage& language);
    ~LanguageScope();
    LanguageScope(const LanguageScope&) = delete;
    LanguageScope& operator=(const LanguageScope&) = delete;

private:
    QTranslator m_translator;
};
