#pragma once

#include <QString>

class Printer;

// What the user is told when a page could not be printed: the printer's name and the
// reason it gave, as a sentence. The window shows it in a message box; the command line
// writes it to its standard error.
QString PrintFailureText(const Printer& printer);
QString PrintFailureText(const QString& printerName, QString reason);
