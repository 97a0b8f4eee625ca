// CZEStateListener: a listener of the application state, told of every change
// of a state word its filter mask accepts. Implemented by windows, which
// register with CZEAppState's pool and remove themselves before they die;
// called on the UI thread.
#pragma once

#include <cstdint>

#include "ZEListener.h"

class CZEStateListener : public CZEListener {
public:
    // kind: 0 document, 1 contents, 2 track and edit commands, 3 preview;
    // word: the word's new value; changed: the bits that changed. The answer
    // is ignored.
    virtual int OnAppStateChanged(int32_t kind, int32_t word, int32_t changed) = 0;
};
