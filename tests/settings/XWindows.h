#pragma once

#include <QList>
#include <QPoint>
#include <QString>
#include <optional>

// What a window manager does with the windows of an X display, done directly: there is
// no window manager on the test's own X server.

// Asks a top-level window to close with the WM_DELETE_WINDOW message, as a window manager
// does when the user clicks the window's close button. False when it could not be sent.
bool RequestClose(const QString& display, quint32 window);

// The top-level windows that are mapped (visible) on the display.
QList<quint32> MappedTopLevelWindows(const QString& display);

// Where a top-level window's top-left corner is on the screen, in pixels.
std::optional<QPoint> WindowPosition(const QString& display, quint32 window);
