// A top-level test window that records every message it receives, marks
// whether it was posted, and deep-copies ZE_CTRL_NOTIFY records (header and
// inline value) before freeing them as a receiver must. Answers can be set
// per message. A record's inline value is copied at the size the test gives
// for its code and kind (SetValueSize): the record itself does not say it.
// Owned by the test; UI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <utility>
#include <vector>

#include "ui/Wnd.h"

namespace ui::testkit {

struct SpyMessage {
    UINT message = 0;
    WPARAM wParam = 0;
    LPARAM lParam = 0;
    bool posted = false;
    // ZE_CTRL_NOTIFY with a record code: the record's copy.
    bool hasRecord = false;
    int32_t kind = 0;
    void* sender = nullptr;
    bool valueInline = false;  // value pointed at the inline copy
    void* valuePointer = nullptr; // the caller's pointer of a type-0 record
    std::vector<uint8_t> value;
};

class SpyParent : public Wnd {
public:
    // recordCodes: the ZE_CTRL_NOTIFY codes whose lParam is a record.
    explicit SpyParent(std::set<WPARAM> recordCodes = {26}, int width = 400, int height = 300);
    ~SpyParent() override;

    const std::vector<SpyMessage>& Messages() const { return m_messages; }
    void Clear() { m_messages.clear(); }
    // Messages with the number, in arrival order.
    std::vector<SpyMessage> Of(UINT message) const;
    // Answer for a message number instead of the default processing.
    void SetAnswer(UINT message, LRESULT answer) { m_answers[message] = answer; }
    // The inline value's size of the records of code and kind: the copy takes
    // that many bytes, fewer when the block is shorter (which the block's
    // usable size tells exactly only under AddressSanitizer's allocator, so
    // there a sender's short block still shows as a short copy). Without a
    // size the copy takes what the block's usable size leaves after the
    // header, at most 16 bytes: exact only under AddressSanitizer.
    void SetValueSize(WPARAM code, int32_t kind, size_t bytes) { m_valueSizes[{code, kind}] = bytes; }
    // Called for every message after recording (before answering).
    std::function<void(const SpyMessage&)> onMessage;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    std::set<WPARAM> m_recordCodes;
    std::vector<SpyMessage> m_messages;
    std::map<UINT, LRESULT> m_answers;
    std::map<std::pair<WPARAM, int32_t>, size_t> m_valueSizes;
};

} // namespace ui::testkit
