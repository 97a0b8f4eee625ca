/*
 * Holds the application's state words and tells registered listeners when their bits change. A
 * change to a word is merged into its old value and reported with the bits that flipped, under the
 * kind and filter that kReports gives for the word. While the state is frozen, changes to the
 * words are dropped, not queued. The track and edit command words can also be deferred: their
 * changes then collect in m_pending and are applied in one go when Defer ends.
 */
#include "ZEAppState.h"

#include "ZEClipboard.h"
#include "ZEStateListener.h"
#include "ZEUndoQuery.h"

namespace {

// Track and edit commands have equal entries, so a listener cannot tell the two apart by kind.
struct WordReport {
    int32_t kind;
    int32_t filter;
};

// Report kind and listener filter of each word, in EZE_STATE_WORD order.
constexpr WordReport kReports[5] = {
    {2, 2}, // track
    {2, 2}, // edit commands
    {1, 4}, // contents
    {0, 1}, // document
    {3, 8}, // preview
};

bool IsDeferrable(EZE_STATE_WORD word) { return word == ZE_WORD_TRACK || word == ZE_WORD_EDIT_CMD; }

} // namespace

CZEAppState::CZEAppState() { ZE_SetAppStateWords(this); }

CZEAppState::~CZEAppState()
{
    // Another instance may have registered itself since; its registration must stay.
    if (ZE_GetAppStateWords() == this)
        ZE_SetAppStateWords(nullptr);
}

CZEState& CZEAppState::Word(EZE_STATE_WORD word) { return m_words[word]; }
const CZEState& CZEAppState::Word(EZE_STATE_WORD word) const { return m_words[word]; }

bool CZEAppState::IsBusy() const
{
    return (GetProcessFlags() & (ZE_PROCESS_LOADING | ZE_PROCESS_SAVING | ZE_PROCESS_BACKGROUND_WORK)) != 0;
}

void CZEAppState::ChangeProcessFlags(int32_t set, int32_t clear)
{
    int32_t flags = m_nProcessFlags.load(std::memory_order_relaxed);
    // Clear is applied last, so a bit named in both masks ends up off.
    m_nProcessFlags.store((flags | set) & ~clear, std::memory_order_release);
}

void CZEAppState::ChangeState(EZE_STATE_WORD word, int32_t set, int32_t clear)
{
    if (IsFrozen())
        return;
    if (IsDeferrable(word) && (GetProcessFlags() & ZE_PROCESS_DEFERRING)) {
        m_pending[word].set |= set;
        m_pending[word].clear |= clear;
        return;
    }
    Apply(word, set, clear);
}

void CZEAppState::Apply(EZE_STATE_WORD word, int32_t set, int32_t clear)
{
    CZEState& state = Word(word);
    const int32_t old = state.GetValue();
    const int32_t value = (old | set) & ~clear;
    // Only bits that really flip are reported: with old 0101, set 0011 and clear 0100, the value
    // is 0011 and changed is 0110.
    const int32_t changed = (set & ~old) | (clear & old);
    state.SetValue(value);
    // A set of -1 forces a report even when no bit flipped.
    if (changed != 0 || set == -1)
        NotifyListeners(kReports[word].kind, value, changed, kReports[word].filter);
}

void CZEAppState::SetDocumentBit(int32_t bit, bool on)
{
    if (IsFrozen())
        return;
    const int32_t old = m_document.GetValue();
    const int32_t value = on ? (old | bit) : (old & ~bit);
    // Setting a bit to the value it already has stays silent, so listeners hear of real changes
    // only.
    if (value == old)
        return;
    m_document.SetValue(value);
    NotifyListeners(kReports[ZE_WORD_DOCUMENT].kind, value, bit, kReports[ZE_WORD_DOCUMENT].filter);
}

void CZEAppState::SetUntitled() { SetDocumentBit(ZE_DOC_UNTITLED, true); }
void CZEAppState::SetModified() { SetDocumentBit(ZE_DOC_MODIFIED, true); }
void CZEAppState::SetObjectFrameEdit(bool on) { SetDocumentBit(ZE_DOC_OBJECT_FRAME_EDIT, on); }

void CZEAppState::UpdateUndoRedoState()
{
    if (IsFrozen())
        return;
    const int32_t old = m_document.GetValue();
    // Both bits start cleared, so an open edit or a missing history leaves undo and redo off
    // whatever the counts are.
    int32_t value = old & ~(ZE_DOC_UNDO | ZE_DOC_REDO);
    const CZEUndoQuery* history = ZE_GetUndoMgr();
    if (!(old & ZE_DOC_EDIT_OPEN) && history) {
        if (history->GetDoneCount() > 0)
            value |= ZE_DOC_UNDO;
        if (history->GetRedoCount() > 0)
            value |= ZE_DOC_REDO;
    }
    if (value == old)
        return;
    m_document.SetValue(value);
    // The report names 0x10 whichever of the two bits changed.
    NotifyListeners(kReports[ZE_WORD_DOCUMENT].kind, value, ZE_DOC_UNDO, kReports[ZE_WORD_DOCUMENT].filter);
}

void CZEAppState::Defer(EZE_STATE_WORD word, bool start)
{
    Pending& pending = m_pending[word];
    if (start) {
        ChangeProcessFlags(ZE_PROCESS_DEFERRING, 0);
        // Masks left from an earlier deferral must not leak into this one.
        pending = Pending{};
        return;
    }
    // The flag drops before the frozen test, so deferring ends even when the collected changes are
    // not applied. It also drops before Apply, so a listener changing these words during the
    // report has its change applied at once.
    ChangeProcessFlags(0, ZE_PROCESS_DEFERRING);
    if (IsFrozen())
        return;
    Apply(word, pending.set, pending.clear);
}

void CZEAppState::NotifyListeners(int32_t kind, int32_t word, int32_t changed, int32_t filter)
{
    // By index: a listener may register another while it is called.
    for (int i = 0; i < m_listeners.GetCount(); ++i) {
        // The entry is copied, so it stays valid if the list grows during the call.
        const CZEListenAdapter entry = m_listeners.GetAt(i);
        auto* listener = dynamic_cast<CZEStateListener*>(entry.listener);
        if (!listener)
            continue;
        const uint32_t mask = entry.mask;
        const auto need = static_cast<uint32_t>(filter);
        // A zero mask hears everything; otherwise the mask must hold every bit of the filter. A
        // mask of 5 gets contents (4) and document (1) but not preview (8).
        if (mask == 0 || need == 0 || (mask & need) == need)
            listener->OnAppStateChanged(kind, word, changed);
    }
}

bool CZEAppState::CanPaste() const
{
    if (m_document.Has(ZE_DOC_EDIT_OPEN))
        return false;
    // Without preview bit 0x1 the edit command word alone decides; with it, the contents word must
    // allow the paste and the clipboard must hold data matching one of the two queries.
    if (!Word(ZE_WORD_PREVIEW).Has(0x1))
        return Word(ZE_WORD_EDIT_CMD).Has(0x40);
    if (!Word(ZE_WORD_CONTENTS).Has(0x2))
        return false;
    const CZEClipboardQuery* clipboard = ZE_GetClipboard();
    return clipboard && (clipboard->HasDataLike(SZE_CLIP_QUERY{1, 0, 0}) || clipboard->HasDataLike(SZE_CLIP_QUERY{4, 0, 0}));
}
