#pragma once

#include <QSemaphore>
#include <QString>
#include <QThread>

#include <atomic>

// A print server out of reach as a laptop meets one: it takes every connection on the
// local machine and never answers a word. Programs reach it through CUPS_SERVER. It
// accepts on a thread of its own, so it keeps taking connections whatever the test does.
class SilentPrintServer final : public QThread {
public:
    SilentPrintServer();
    ~SilentPrintServer() override;
    Q_DISABLE_COPY_MOVE(SilentPrintServer)

    bool isListening() const { return m_port != 0; }
    // "127.0.0.1:port", for CUPS_SERVER.
    QString address() const;

protected:
    void run() override;

private:
    QSemaphore m_listening;
    std::atomic<quint16> m_port = 0;
};
