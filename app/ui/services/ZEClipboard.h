// CZEClipboardQuery: what the UI foundation and the application state ask of
// the program clipboard: whether it holds data like a query. The internal
// clipboard (CZEClipboard of the editing model) derives from it and registers
// its instance with ZE_SetClipboard, keeping ownership. UI thread.
#pragma once

#include <cstdint>

// A clipboard query: kind 5 (key-frame values) matches when the held data's
// category equals a and its effect id equals b; other kinds match by kind.
struct SZE_CLIP_QUERY {
    int32_t kind = 0;
    int32_t a = 0;
    int32_t b = 0;
};

class CZEClipboardQuery {
public:
    virtual ~CZEClipboardQuery() = default;
    virtual bool HasDataLike(const SZE_CLIP_QUERY& query) const = 0;
};

inline CZEClipboardQuery* g_pZEClipboard = nullptr;

inline void ZE_SetClipboard(CZEClipboardQuery* clipboard) { g_pZEClipboard = clipboard; }
inline CZEClipboardQuery* ZE_GetClipboard() { return g_pZEClipboard; }
