#include "XvfbServer.h"

#include <QDeadlineTimer>

XvfbServer::XvfbServer(const QString& screenSize)
{
    // -displayfd 1: the server picks a free display and writes its number to stdout.
    m_process.start(QStringLiteral("Xvfb"),
                    {QStringLiteral("-displayfd"), QStringLiteral("1"), QStringLiteral("-screen"),
                     QStringLiteral("0"), screenSize, QStringLiteral("-dpi"), QStringLiteral("96"),
                     QStringLiteral("-nolisten"), QStringLiteral("tcp"),
                     // No reset when the last client goes: the next program would find no
                     // server while it resets.
                     QStringLiteral("-noreset")});
    if (!m_process.waitForStarted(30000)) {
        return;
    }
    const QDeadlineTimer deadline(60000);
    QByteArray output;
    while (!output.contains('\n') && !deadline.hasExpired() &&
           m_process.state() == QProcess::Running) {
        m_process.waitForReadyRead(500);
        output += m_process.readAllStandardOutput();
    }
    const QByteArray number = output.trimmed();
    if (!number.isEmpty()) {
        m_display = u':' + QString::fromLatin1(number);
    }
}

XvfbServer::~XvfbServer()
{
    if (m_process.state() != QProcess::NotRunning) {
        m_process.terminate();
        if (!m_process.waitForFinished(10000)) {
            m_process.kill();
            m_process.waitForFinished(10000);
        }
    }
}
