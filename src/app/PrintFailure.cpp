#include "app/PrintFailure.h"

#include "platform/Printer.h"

#include <QCoreApplication>

QString PrintFailureText(const Printer& printer)
{
    // The spooler's own reasons come as sentences of their own, with their full stop.
    QString reason = printer.ErrorText();
    if (!reason.endsWith(u'.')) {
        reason += u'.';
    }
    return QCoreApplication::translate("frmTarvik", "The page could not be printed on %1: %2")
        .arg(printer.DisplayName(), reason);
}
