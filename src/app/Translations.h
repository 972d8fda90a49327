#pragma once

#include <QList>
#include <QLocale>

class QCoreApplication;

// The program is written in English and translated into a few other languages; Qt brings
// the translations of its own words, such as those of the standard buttons.

// The languages the user reads, most preferred first (the locale's interface languages:
// LANGUAGE, then LC_ALL, LC_MESSAGES and LANG for the system's locale), up to the first
// English one: English is the program's own, so what the user reads after it is never
// needed.
QList<QLocale> PreferredLanguages(const QLocale& locale);

// Installs the program's translation and Qt's into the first of those languages that the
// program is translated into; in none, the program speaks English.
void InstallTranslations(QCoreApplication& application, const QLocale& locale);
