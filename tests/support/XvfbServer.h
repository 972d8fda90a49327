#pragma once

#include <QProcess>
#include <QString>

// A private X server for one test: started on a free display, stopped by process id
// when the object goes.
class XvfbServer final {
public:
    explicit XvfbServer(const QString& screenSize = QStringLiteral("1280x1024x24"));
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    bool isRunning() const { return !m_display.isEmpty(); }
    // ":N", for DISPLAY.
    const QString& display() const { return m_display; }

private:
    QProcess m_process;
    QString m_display;
};
