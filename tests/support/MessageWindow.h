#pragma once

#include <QString>
#include <optional>

// A message box of the real program as a user meets it: its window, the icon it shows,
// and its text, selected and copied with the keyboard as a user can copy it. Reading it
// needs a window manager, which gives the box the keyboard focus.
struct MessageWindow {
    enum class Icon { Other, Information, Warning };

    quint32 window = 0;
    Icon icon = Icon::Other;
    QString text;
};

// Waits for a window titled exactly `title` on the display, other than `besides` (a
// dialog of the same title that the message belongs to), and reads it; nullopt when none
// appeared in time.
std::optional<MessageWindow> WaitForMessage(const QString& display, const QString& title,
                                            int timeoutMs = 60000, quint32 besides = 0);

// Presses Enter in the message window: its OK button.
void AcknowledgeMessage(const QString& display, const MessageWindow& message);
