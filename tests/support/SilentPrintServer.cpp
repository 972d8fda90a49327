#include "SilentPrintServer.h"

#include <QTcpServer>
#include <QTcpSocket>

SilentPrintServer::SilentPrintServer()
{
    start();
    m_listening.acquire();
}

SilentPrintServer::~SilentPrintServer()
{
    quit();
    wait();
}

QString SilentPrintServer::address() const
{
    return QStringLiteral("127.0.0.1:%1").arg(m_port.load());
}

void SilentPrintServer::run()
{
    QTcpServer server;
    // Each connection is kept open, and never read or written, until the server goes.
    QObject::connect(&server, &QTcpServer::newConnection, &server, [&server] {
        while (server.nextPendingConnection() != nullptr) {
        }
    });
    if (server.listen(QHostAddress::LocalHost)) {
        m_port = server.serverPort();
    }
    m_listening.release();
    if (m_port != 0) {
        exec();
    }
}
