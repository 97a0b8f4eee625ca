// CZEListenerPool: listeners with the event mask each registered with, in
// insertion order; Notify calls every listener whose mask holds all the event
// bits. The pool owns its entries, never the listeners (a listener removes
// itself before it dies). Owned by its holder; UI thread, no lock.
#pragma once

#include <cstdint>

#include "VXArray.h"
#include "ZEListener.h"

// One pool entry.
struct CZEListenAdapter {
    CZEListener* listener = nullptr;
    uint32_t mask = 0;
};

class CZEListenerPool {
public:
    // A null listener is ignored; a listener added twice has two entries.
    void AddListener(CZEListener* listener, uint32_t mask);
    // Removes the listener's first entry; nothing when absent or null.
    void RemoveListener(CZEListener* listener);

    // Calls OnListen(argument, bits) of each entry whose mask contains every
    // bit of bits (bits 0 reach every entry) and answers the last answer, 0
    // when nobody was called.
    int Notify(intptr_t argument, uint32_t bits);

    int GetCount() const { return m_entries.GetCount(); }
    const CZEListenAdapter& GetAt(int i) const { return m_entries[i]; }

private:
    CVXArray<CZEListenAdapter> m_entries;
};
