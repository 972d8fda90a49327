#include "app/PrintFailure.h"

#include "platform/Printer.h"

#include <QCoreApplication>

QString PrintFailureText(const Printer& printer)
{
    return PrintFailureText(printer.DisplayName(), printer.ErrorText());
}

QString PrintFailureText(const QString& printerName, QString reason)
{
    // The spooler's own reasons come as sentences of their own, with their full stop.
    if (!reason.endsWith(u'.')) {
        reason += u'.';
    }
    return QCoreApplication::translate("frmTarvik", "The page could not be printed on %1: %2")
        .arg(printerName, reason);
}
