/*
 * Logs the messages that reach a test window and then decides their answer. WindowProc builds a
 * SpyMessage, copies the notify record into it if the code is one of m_recordCodes, stores it and
 * calls onMessage. Only then is the record freed, so the callback can still read the original
 * through lParam. Other messages get the answer set for their number, or the base class's
 * processing.
 */
#include "SpyParent.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include <malloc.h>

#include "ui/ClassRegistry.h"
#include "ui/MessageLoop.h"

namespace ui::testkit {

namespace {

const char16_t* SpyClass()
{
    static const bool registered = [] {
        WNDCLASSW wc;
        wc.style = CS_DBLCLKS;
        wc.lpfnWndProc = &ui::DefWindowProc;
        wc.lpszClassName = u"VXTestSpyParent";
        return RegisterClass(&wc) != 0;
    }();
    (void)registered;
    return u"VXTestSpyParent";
}

} // namespace

SpyParent::SpyParent(std::set<WPARAM> recordCodes, int width, int height) : m_recordCodes(std::move(recordCodes))
{
    CreateEx(0, SpyClass(), u"spy", WS_POPUP | WS_VISIBLE, 0, 0, width, height, nullptr, 0);
}

SpyParent::~SpyParent()
{
    // Destroying the window here, while the members still exist, lets messages sent during
    // destruction be recorded.
    DestroyWindow();
}

std::vector<SpyMessage> SpyParent::Of(UINT message) const
{
    std::vector<SpyMessage> found;
    for (const SpyMessage& m : m_messages) {
        if (m.message == message)
            found.push_back(m);
    }
    return found;
}

LRESULT SpyParent::WindowProc(UINT message, WPARAM wParam, LPARAM lParam)
{
    SpyMessage m;
    m.message = message;
    m.wParam = wParam;
    m.lParam = lParam;
    m.posted = IsCurrentMessagePosted();
    const bool record = message == ZE_CTRL_NOTIFY && lParam && m_recordCodes.count(wParam);
    if (record) {
        auto* header = reinterpret_cast<SZE_NOTIFY_DATA*>(lParam);
        m.hasRecord = true;
        m.kind = header->kind;
        m.sender = header->sender;
        void* inlineValue = header + 1;
        // The value is inline when the header's pointer leads to the byte right after the header;
        // otherwise only the pointer is kept and nothing behind it is read.
        m.valueInline = header->value == inlineValue;
        if (m.valueInline) {
            // The block holds at least its usable size; the value's own size is
            // the one the test gave, if any.
            const size_t block = malloc_usable_size(header);
            const size_t room = block > sizeof(SZE_NOTIFY_DATA) ? block - sizeof(SZE_NOTIFY_DATA) : 0;
            const auto given = m_valueSizes.find({wParam, header->kind});
            // With 24 bytes of room, a given size of 32 copies 24, and no given size copies 16.
            const size_t bytes = std::min<size_t>(given != m_valueSizes.end() ? given->second : 16, room);
            m.value.assign(static_cast<uint8_t*>(inlineValue), static_cast<uint8_t*>(inlineValue) + bytes);
        } else {
            m.valuePointer = header->value;
        }
    }
    m_messages.push_back(m);
    if (onMessage)
        onMessage(m_messages.back());
    // Records return here, before m_answers is consulted, so an answer set for ZE_CTRL_NOTIFY
    // applies only to notifications that are not records.
    if (record) {
        // The receiver frees the record on every path that reads it.
        std::free(reinterpret_cast<void*>(lParam));
        return 1;
    }
    const auto answer = m_answers.find(message);
    if (answer != m_answers.end())
        return answer->second;
    return Wnd::WindowProc(message, wParam, lParam);
}

} // namespace ui::testkit
