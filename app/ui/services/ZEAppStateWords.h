// CZEAppStateWords: what the UI foundation reads of the application state:
// the process flags (0x200 close pending) and the document word (0x2
// modified). The shell's CZEAppState implements it and registers itself with
// ZE_SetAppStateWords while it lives. Read on the UI thread.
#pragma once

#include <cstdint>

inline constexpr int32_t ZE_PROCESS_CLOSE_PENDING = 0x200;
inline constexpr int32_t ZE_DOCUMENT_MODIFIED = 0x2;

class CZEAppStateWords {
public:
    virtual ~CZEAppStateWords() = default;
    virtual int32_t GetProcessFlags() const = 0;
    virtual int32_t GetDocumentWord() const = 0;
};

inline CZEAppStateWords* g_pZEAppStateWords = nullptr;

inline void ZE_SetAppStateWords(CZEAppStateWords* words) { g_pZEAppStateWords = words; }
inline CZEAppStateWords* ZE_GetAppStateWords() { return g_pZEAppStateWords; }

// 1 when the undo history's done count differs from its saved position or the
// document word's modified bit is set; else 0 (also without either object).
int ZE_IsDocumentModified();
