// CZEAppState: the program's blackboard of user-interface state: the process
// flags and five words of state bits, each change reported to the state
// listeners whose filter accepts it. Made by the environment before any window
// and destroyed after them; written on the UI thread only (the words are
// atomic for the auto-backup saver, which reads them without a lock).
#pragma once

#include <atomic>
#include <cstdint>

#include "ZEAppStateWords.h"
#include "ZEListenerPool.h"
#include "ZEState.h"

class CZEStateListener;

// Process flags.
enum EZE_PROCESS_FLAG : int32_t {
    ZE_PROCESS_FROZEN = 0x1,
    ZE_PROCESS_DEFERRING = 0x2,
    ZE_PROCESS_CLOSING = 0x100,
    ZE_PROCESS_CLOSE_PENDING_FLAG = ZE_PROCESS_CLOSE_PENDING,
    ZE_PROCESS_LOADING = 0x400,
    ZE_PROCESS_SAVING = 0x800,
    ZE_PROCESS_BACKGROUND_WORK = 0x1000,
};

// Document word bits.
enum EZE_DOC_STATE : int32_t {
    ZE_DOC_UNTITLED = 0x1,
    ZE_DOC_MODIFIED = ZE_DOCUMENT_MODIFIED,
    ZE_DOC_OBJECT_FRAME_EDIT = 0x4,
    ZE_DOC_EDIT_OPEN = 0x8,
    ZE_DOC_UNDO = 0x10,
    ZE_DOC_REDO = 0x20,
    ZE_DOC_SAVING = 0x80,
    ZE_DOC_LAYOUT_FROZEN = 0x100,
};

// The five state words.
enum EZE_STATE_WORD : int32_t {
    ZE_WORD_TRACK = 0,
    ZE_WORD_EDIT_CMD = 1,
    ZE_WORD_CONTENTS = 2,
    ZE_WORD_DOCUMENT = 3,
    ZE_WORD_PREVIEW = 4,
};

class CZEAppState final : public CZEAppStateWords {
public:
    // All zero; registers itself as the UI foundation's state words.
    CZEAppState();
    CZEAppState(const CZEAppState&) = delete;
    CZEAppState& operator=(const CZEAppState&) = delete;
    ~CZEAppState() override;

    int32_t GetProcessFlags() const override { return m_nProcessFlags.load(std::memory_order_acquire); }
    int32_t GetDocumentWord() const override { return m_document.GetValue(); }
    const CZEState& GetWord(EZE_STATE_WORD word) const { return Word(word); }
    // Busy while a project loads or saves or a background work runs.
    bool IsBusy() const;

    // Sets and clears process flags; no report.
    void ChangeProcessFlags(int32_t set, int32_t clear);

    // The change rule on one word: frozen changes are dropped, track and
    // edit-command changes collect while deferring, and a change that alters
    // a bit (or sets -1) is reported with the word's kind and filter.
    void ChangeState(EZE_STATE_WORD word, int32_t set, int32_t clear);
    void ChangeEditCmdState(int32_t set, int32_t clear) { ChangeState(ZE_WORD_EDIT_CMD, set, clear); }

    void SetUntitled();
    void SetModified();
    void SetObjectFrameEdit(bool on);
    // Undo and redo bits from the undo history (both clear while an edit is open).
    void UpdateUndoRedoState();

    void DeferTrackState(bool start) { Defer(ZE_WORD_TRACK, start); }
    void DeferEditCmdState(bool start) { Defer(ZE_WORD_EDIT_CMD, start); }

    // Calls OnAppStateChanged(kind, word, changed) on each state listener
    // whose mask is 0 or holds all of filter (a filter of 0 reaches all).
    void NotifyListeners(int32_t kind, int32_t word, int32_t changed, int32_t filter);

    bool CanPaste() const;

    // Listeners register here with their filter mask.
    CZEListenerPool& GetListenerPool() { return m_listeners; }

private:
    struct Pending {
        int32_t set = 0;
        int32_t clear = 0;
    };

    CZEState& Word(EZE_STATE_WORD word);
    const CZEState& Word(EZE_STATE_WORD word) const;
    bool IsFrozen() const { return (GetProcessFlags() & ZE_PROCESS_FROZEN) != 0; }
    // Steps 3 and 4 of the change rule.
    void Apply(EZE_STATE_WORD word, int32_t set, int32_t clear);
    // Sets or clears one document bit, reporting only a real change.
    void SetDocumentBit(int32_t bit, bool on);
    void Defer(EZE_STATE_WORD word, bool start);

    std::atomic<int32_t> m_nProcessFlags{0};
    CZEState m_words[5];
    CZEState& m_document = m_words[ZE_WORD_DOCUMENT];
    Pending m_pending[2]; // track, edit commands
    CZEListenerPool m_listeners;
};
