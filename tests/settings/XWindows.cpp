#include "XWindows.h"

#include <cstdlib>
#include <cstring>
#include <memory>
#include <xcb/xcb.h>

namespace {

struct Disconnect {
    void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};
using Connection = std::unique_ptr<xcb_connection_t, Disconnect>;

// xcb hands out its replies from malloc.
struct Free {
    void operator()(void* reply) const { std::free(reply); }
};
template <typename Reply> using ReplyPtr = std::unique_ptr<Reply, Free>;

Connection connect(const QString& display)
{
    Connection connection(xcb_connect(display.toLatin1().constData(), nullptr));
    if (xcb_connection_has_error(connection.get()) != 0) {
        return nullptr;
    }
    return connection;
}

xcb_window_t rootWindow(xcb_connection_t* connection)
{
    return xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
}

xcb_atom_t atom(xcb_connection_t* connection, const char* name)
{
    const ReplyPtr<xcb_intern_atom_reply_t> reply(xcb_intern_atom_reply(
        connection, xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr));
    return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

} // namespace

bool RequestClose(const QString& display, quint32 window)
{
    const Connection connection = connect(display);
    if (!connection) {
        return false;
    }
    const xcb_atom_t protocols = atom(connection.get(), "WM_PROTOCOLS");
    const xcb_atom_t deleteWindow = atom(connection.get(), "WM_DELETE_WINDOW");
    if (protocols == XCB_ATOM_NONE || deleteWindow == XCB_ATOM_NONE) {
        return false;
    }
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = window;
    event.type = protocols;
    event.data.data32[0] = deleteWindow;
    event.data.data32[1] = XCB_CURRENT_TIME;
    const xcb_void_cookie_t sent =
        xcb_send_event_checked(connection.get(), 0, window, XCB_EVENT_MASK_NO_EVENT,
                               reinterpret_cast<const char*>(&event));
    const ReplyPtr<xcb_generic_error_t> error(xcb_request_check(connection.get(), sent));
    return !error;
}

QList<quint32> MappedTopLevelWindows(const QString& display)
{
    QList<quint32> mapped;
    const Connection connection = connect(display);
    if (!connection) {
        return mapped;
    }
    const ReplyPtr<xcb_query_tree_reply_t> tree(xcb_query_tree_reply(
        connection.get(), xcb_query_tree(connection.get(), rootWindow(connection.get())), nullptr));
    if (!tree) {
        return mapped;
    }
    const xcb_window_t* children = xcb_query_tree_children(tree.get());
    for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
        const ReplyPtr<xcb_get_window_attributes_reply_t> attributes(
            xcb_get_window_attributes_reply(
                connection.get(), xcb_get_window_attributes(connection.get(), children[i]),
                nullptr));
        if (attributes && attributes->map_state == XCB_MAP_STATE_VIEWABLE) {
            mapped.append(children[i]);
        }
    }
    return mapped;
}

std::optional<QPoint> WindowPosition(const QString& display, quint32 window)
{
    const Connection connection = connect(display);
    if (!connection) {
        return std::nullopt;
    }
    // A top-level window's parent is the root window when no window manager reparents it.
    const ReplyPtr<xcb_get_geometry_reply_t> geometry(xcb_get_geometry_reply(
        connection.get(), xcb_get_geometry(connection.get(), window), nullptr));
    if (!geometry) {
        return std::nullopt;
    }
    return QPoint(geometry->x, geometry->y);
}
