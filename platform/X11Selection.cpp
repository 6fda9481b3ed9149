#include "X11Selection.h"

#include <xcb/xcb.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <poll.h>
#include <string>

namespace gx5 {

namespace {

using TClock = std::chrono::steady_clock;

template <typename T> using TReply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> TReply<T> Owned(T* reply) {
    return TReply<T>(reply, &std::free);
}

class TConnection {
public:
    TConnection() : m_connection(xcb_connect(nullptr, nullptr)) {}
    ~TConnection() { xcb_disconnect(m_connection); }
    TConnection(const TConnection&) = delete;
    TConnection& operator=(const TConnection&) = delete;

    xcb_connection_t* Get() const { return m_connection; }
    bool IsOpen() const { return xcb_connection_has_error(m_connection) == 0; }

    xcb_atom_t Atom(const char* name) const {
        const auto reply = Owned(xcb_intern_atom_reply(
            m_connection,
            xcb_intern_atom(m_connection, 0, static_cast<std::uint16_t>(std::strlen(name)), name),
            nullptr));
        return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }

    // The next event of the given type for which accept is true; null at the deadline, on
    // cancellation or when the connection breaks. Other events are dropped.
    template <typename TAccept>
    TReply<xcb_generic_event_t> WaitFor(std::uint8_t type, TClock::time_point deadline,
                                        const std::atomic<bool>& cancelled, TAccept accept) {
        for (;;) {
            while (auto event = Owned(xcb_poll_for_event(m_connection))) {
                if ((event->response_type & 0x7F) == type && accept(event.get()))
                    return event;
            }
            if (!IsOpen() || cancelled.load())
                return Owned<xcb_generic_event_t>(nullptr);
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(deadline - TClock::now());
            if (left.count() <= 0)
                return Owned<xcb_generic_event_t>(nullptr);
            // Short waits, so a cancellation is seen soon.
            pollfd watched{xcb_get_file_descriptor(m_connection), POLLIN, 0};
            ::poll(&watched, 1, static_cast<int>(std::min<long long>(left.count(), 50)));
        }
    }

private:
    xcb_connection_t* m_connection;
};

} // namespace

TSelectionText ReadX11Clipboard(std::size_t maxBytes, int timeoutMs,
                                const std::atomic<bool>& cancelled) {
    TSelectionText text;
    if (!std::getenv("DISPLAY"))
        return text;
    TConnection connection;
    if (!connection.IsOpen())
        return text;
    xcb_connection_t* c = connection.Get();
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(c)).data;
    const xcb_window_t window = xcb_generate_id(c);
    const std::uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(c, XCB_COPY_FROM_PARENT, window, screen->root, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, screen->root_visual, XCB_CW_EVENT_MASK, &events);
    const xcb_atom_t clipboard = connection.Atom("CLIPBOARD");
    const xcb_atom_t incremental = connection.Atom("INCR");
    const xcb_atom_t property = connection.Atom("GX5SIM_CLIPBOARD");
    // Whole 32-bit units, one more than the bound allows, so "more" shows in bytes_after.
    const std::uint32_t maxUnits = static_cast<std::uint32_t>(maxBytes / 4 + 1);

    // One deadline for the whole read: an owner that answers slowly, or a byte at a time,
    // must not keep this thread and its connection for longer.
    const auto deadline = TClock::now() + std::chrono::milliseconds(timeoutMs);
    text.result = TSelectionText::TResult::Failed;
    bool anyType = false;
    for (const char* typeName : {"UTF8_STRING", "STRING"}) {
        const xcb_atom_t type = connection.Atom(typeName);
        xcb_convert_selection(c, window, clipboard, type, property, XCB_CURRENT_TIME);
        xcb_flush(c);
        const auto notified = connection.WaitFor(
            XCB_SELECTION_NOTIFY, deadline, cancelled, [&](xcb_generic_event_t* event) {
                return reinterpret_cast<xcb_selection_notify_event_t*>(event)->requestor == window;
            });
        if (!notified)
            return text; // no owner answered in time
        if (reinterpret_cast<xcb_selection_notify_event_t*>(notified.get())->property ==
            XCB_ATOM_NONE)
            continue; // not as this type, or no owner at all
        anyType = true;

        auto value = Owned(xcb_get_property_reply(
            c, xcb_get_property(c, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, maxUnits),
            nullptr));
        if (!value)
            return text;
        text.utf8 = std::strcmp(typeName, "UTF8_STRING") == 0;
        if (value->type != incremental) {
            if (value->bytes_after > 0 ||
                static_cast<std::size_t>(xcb_get_property_value_length(value.get())) > maxBytes) {
                text.result = TSelectionText::TResult::TooLong;
                return text;
            }
            text.bytes = QByteArray(static_cast<const char*>(xcb_get_property_value(value.get())),
                                    xcb_get_property_value_length(value.get()));
            text.result = TSelectionText::TResult::Text;
            return text;
        }
        // Incremental: the property was deleted above, which asks for the first piece; each
        // deletion asks for the next, and an empty piece ends the text.
        for (;;) {
            const auto changed = connection.WaitFor(
                XCB_PROPERTY_NOTIFY, deadline, cancelled, [&](xcb_generic_event_t* event) {
                    const auto* notify = reinterpret_cast<xcb_property_notify_event_t*>(event);
                    return notify->window == window && notify->atom == property &&
                           notify->state == XCB_PROPERTY_NEW_VALUE;
                });
            if (!changed) {
                text.bytes.clear();
                return text; // Failed: stalled or gone before the end
            }
            value = Owned(xcb_get_property_reply(
                c, xcb_get_property(c, 1, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, maxUnits),
                nullptr));
            if (!value)
                return text;
            const int length = xcb_get_property_value_length(value.get());
            if (length == 0) {
                text.result = TSelectionText::TResult::Text;
                return text;
            }
            if (text.bytes.size() + length > static_cast<qsizetype>(maxBytes) ||
                value->bytes_after > 0) {
                // The owner is left waiting for the next deletion and gives up by itself.
                text.bytes.clear();
                text.result = TSelectionText::TResult::TooLong;
                return text;
            }
            text.bytes.append(static_cast<const char*>(xcb_get_property_value(value.get())),
                              length);
        }
    }
    if (!anyType)
        text.result = TSelectionText::TResult::NoText;
    return text;
}

} // namespace gx5
