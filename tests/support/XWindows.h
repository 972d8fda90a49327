#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QRegularExpression>
#include <QString>
#include <memory>
#include <optional>

struct xcb_connection_t;

// What a window manager does with the windows of an X display, done directly, and where
// the windows are: most tests run no window manager on their own X server. This is the
// one way the tests find and wait for windows, through xcb; xdotool only types and
// clicks.

// A window that shows on the display: its id, its title, the process that owns it and
// its own area in pixels of the screen.
struct XWindow {
    quint32 id = 0;
    QString name;
    qint64 pid = 0;
    QRect area;
};

// Every window with a title that shows on the display, searched through the whole tree,
// so that a window a window manager has framed is found too.
QList<XWindow> ShownWindows(const QString& display);

// The shown windows whose title matches `name`, letter case ignored.
QList<XWindow> FindWindows(const QString& display, const QString& name);

// Waits until a window whose title matches `name` shows, other than `besides`; 0 when
// none did in time.
quint32 WaitForWindow(const QString& display, const QString& name, int timeoutMs,
                      quint32 besides = 0);

// A window's title; empty when it has none.
QString WindowTitle(const QString& display, quint32 window);

// Asks a top-level window to close with the WM_DELETE_WINDOW message, as a window manager
// does when the user clicks the window's close button. False when it could not be sent.
bool RequestClose(const QString& display, quint32 window);

// The top-level windows that are mapped (visible) on the display.
QList<quint32> MappedTopLevelWindows(const QString& display);

// Where a top-level window's top-left corner is on the screen, in pixels.
std::optional<QPoint> WindowPosition(const QString& display, quint32 window);

// The window as the user sees it on the screen, in pixels of the screen: with a window
// manager, its outer frame with the title bar; without one, the window itself.
std::optional<QRect> OuterFrame(const QString& display, quint32 window);

// The window's own area, inside any frame, in pixels of the screen.
std::optional<QRect> InsideArea(const QString& display, quint32 window);

// Whether a window manager has announced itself on the display.
bool WindowManagerRunning(const QString& display);

// Takes the window manager's place on a display where none runs, and never shows a window
// that asks to be shown: the program then waits with its window not yet on the screen,
// as it does under a slow window manager.
class HeldMaps final {
public:
    explicit HeldMaps(const QString& display);
    ~HeldMaps();
    HeldMaps(const HeldMaps&) = delete;
    HeldMaps& operator=(const HeldMaps&) = delete;

    // False when another window manager already runs.
    bool isHolding() const { return m_holding; }
    // The next window that asks to be shown, or 0 when none does in time.
    quint32 waitForMapRequest(int timeoutMs);

private:
    struct Disconnect {
        void operator()(xcb_connection_t* connection) const;
    };
    std::unique_ptr<xcb_connection_t, Disconnect> m_connection;
    bool m_holding = false;
};
