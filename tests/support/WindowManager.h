#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

// A real window manager, openbox, on a test's X server: it frames each window with a
// title bar, chooses where a new window goes, and gives the keyboard focus as a desktop
// does. Started for one test, with a configuration folder of its own, and stopped by
// process id when the object goes.
class WindowManager final {
public:
    explicit WindowManager(const QString& display);
    ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // True once it manages the display's windows.
    bool isRunning() const { return m_running; }

private:
    QTemporaryDir m_home;
    QProcess m_process;
    bool m_running = false;
};
