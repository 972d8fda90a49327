#include "MessageWindow.h"

#include "TarvikProcess.h"
#include "XWindows.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QRegularExpression>
#include <QThread>

namespace {

// The icon stands in the top-left corner of the box, in Qt's own pictures: a blue "i"
// for information, a yellow triangle for a warning.
MessageWindow::Icon iconOf(const QImage& screen, const QRect& box)
{
    const QRect corner = QRect(box.topLeft(), QSize(64, 64)).intersected(screen.rect());
    int blue = 0;
    int yellow = 0;
    for (int y = corner.top(); y <= corner.bottom(); ++y) {
        for (int x = corner.left(); x <= corner.right(); ++x) {
            const QRgb pixel = screen.pixel(x, y);
            if (qBlue(pixel) > 200 && qRed(pixel) < 60 && qGreen(pixel) < 60) {
                ++blue;
            } else if (qRed(pixel) > 200 && qGreen(pixel) > 150 && qBlue(pixel) < 80) {
                ++yellow;
            }
        }
    }
    if (yellow > 20 && blue == 0) {
        return MessageWindow::Icon::Warning;
    }
    if (blue > 20 && yellow == 0) {
        return MessageWindow::Icon::Information;
    }
    return MessageWindow::Icon::Other;
}

// Clicks into the text, which gives it the focus, selects it all and copies it.
QString copyText(const QString& display, quint32 window, const QRect& box)
{
    const QString id = QString::number(window);
    // The text's first line runs along the top of the box, right of the icon.
    runOnDisplay(display, QStringLiteral("xdotool"),
                 {QStringLiteral("mousemove"), QStringLiteral("--window"), id,
                  QString::number(box.width() / 2), QStringLiteral("18"), QStringLiteral("click"),
                  QStringLiteral("1")});
    runOnDisplay(display, QStringLiteral("xdotool"),
                 {QStringLiteral("key"), QStringLiteral("--clearmodifiers"),
                  QStringLiteral("ctrl+a"), QStringLiteral("ctrl+c")});
    const QDeadlineTimer deadline(10000);
    while (!deadline.hasExpired()) {
        const QString text = QString::fromUtf8(runOnDisplay(
            display, QStringLiteral("xclip"),
            {QStringLiteral("-out"), QStringLiteral("-selection"), QStringLiteral("clipboard")},
            5000));
        if (!text.isEmpty()) {
            return text;
        }
        QThread::msleep(100);
    }
    return {};
}

} // namespace

std::optional<MessageWindow> WaitForMessage(const QString& display, const QString& title,
                                            int timeoutMs, quint32 besides)
{
    const QString exactly = u'^' + QRegularExpression::escape(title) + u'$';
    const quint32 window = WaitForWindow(display, exactly, timeoutMs, besides);
    if (window == 0) {
        return std::nullopt;
    }
    // The window manager maps the box first and draws it a moment later.
    QThread::msleep(300);
    const std::optional<QRect> box = InsideArea(display, window);
    if (!box) {
        return std::nullopt;
    }
    MessageWindow message;
    message.window = window;
    message.icon = iconOf(grabScreen(display), *box);
    message.text = copyText(display, window, *box);
    return message;
}

void AcknowledgeMessage(const QString& display, const MessageWindow& message)
{
    runOnDisplay(display, QStringLiteral("xdotool"),
                 {QStringLiteral("windowactivate"), QStringLiteral("--sync"),
                  QString::number(message.window)});
    runOnDisplay(display, QStringLiteral("xdotool"),
                 {QStringLiteral("key"), QStringLiteral("Return")});
}
