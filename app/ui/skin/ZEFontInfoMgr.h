// CZEFontInfoMgr: the catalogue of font faces a user can pick: installed
// faces with Hangul, the other installed faces, and the extra-resources
// library's two embedded sets, filled once by a loader thread. Lookups answer
// nothing until the loader has finished. The environment owns the one
// catalogue: Start after making it, Stop (stop, wake, join) before deleting
// it. Start and Stop on the UI thread; lookups on any thread.
#pragma once

#include <cstdint>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <memory>
#include <string>

#include "VXMutex.h"
#include "VXThread.h"
#include "ZEFontInfo.h"

enum EZE_FONT_CATALOGUE_FLAG : uint8_t {
    ZE_FONTS_LOADED = 1,
    ZE_FONTS_DEFAULT_IN_SECOND_POOL = 2,
    ZE_FONTS_STOP = 4,
};

class CZEFontInfoMgr {
public:
    CZEFontInfoMgr();
    CZEFontInfoMgr(const CZEFontInfoMgr&) = delete;
    CZEFontInfoMgr& operator=(const CZEFontInfoMgr&) = delete;
    // Stops the loader first.
    ~CZEFontInfoMgr();

    // Picks the default face by language, loads the extra-resources library,
    // makes the lock and starts the loader; false (catalogue stays unloaded,
    // no lock) when the thread cannot be started.
    bool Start();
    // Sets the stop bit under the lock and joins the loader (a loader still
    // running after a while is logged and still waited for, never killed),
    // then empties the pools and unloads the library.
    void Stop();

    // The first entry that is the face, searching the Hangul pool, the other
    // installed faces and the two embedded pools in that order; null for no
    // name or while not loaded.
    CZEFontInfo* FindFont(const VXWChar* face);
    // Index of the face in pool, -1 when absent, for no name or while not
    // loaded.
    int GetIndexInPool(const CZEFontInfoPool& pool, const VXWChar* face);

    bool IsLoaded();
    // Blocks until the loader has finished or stopped; true when the
    // catalogue is loaded. Without a started loader it answers at once. Any
    // thread but the loader's.
    bool WaitLoaded();
    // Waits at most ms for the loader to finish or stop; true when it has
    // (loaded or not), at once without a started loader. Any thread but the
    // loader's.
    bool WaitLoaderEnd(uint32_t ms);
    // True from a successful Start until Stop has joined the loader.
    bool HasLoader() const { return m_thread.IsBegin() != 0; }
    // The lock the loader holds while it adds a face or changes the flags
    // (null before Start and after Stop); held, the loader waits before its
    // next step. Recursive: the lookups may be called while holding it.
    CVXMutex* GetLock() const { return m_pLock.get(); }
    // Called on the loader thread, under the lock, right after each installed
    // face joins its pool: lets a test look at the catalogue mid-load. Set
    // before Start.
    void SetFaceAddedHook(std::function<void()> hook) { m_faceAdded = std::move(hook); }
    uint8_t GetFlags();
    // The current face (the default face until set; its name read on the UI
    // thread): its name, and its index in the Hangul pool, or in the other
    // installed faces' pool when flag ZE_FONTS_DEFAULT_IN_SECOND_POOL is set.
    const VXWChar* GetDefaultFace() const { return m_defaultFace.c_str(); }
    int GetDefaultFaceIndex();
    // Makes face the current face when the loaded catalogue has it among the
    // installed faces, matched by hash: first in the Hangul pool, then in the
    // other pool (which sets ZE_FONTS_DEFAULT_IN_SECOND_POOL). False, and
    // nothing changes, for no name, an unknown face or while not loaded. UI
    // thread.
    bool SetCurrentFace(const VXWChar* face);

    CZESysFontInfoPool& GetHangulPool() { return m_hangulPool; }
    CZESysFontInfoPool& GetOtherPool() { return m_otherPool; }
    CZEEMFontInfoPool& GetEmbeddedPool() { return m_embeddedPool; }
    CZEEMPFontInfoPool& GetSecondEmbeddedPool() { return m_secondEmbeddedPool; }

private:
    friend uint32_t ZE_FontLoaderThread(void* catalogue);
    // The loader's three steps; false when stopped.
    bool LoadSystemFaces();
    void LoadEmbeddedSets();
    void FinishLoading();

    uint8_t m_nFlags = 0;
    std::u16string m_defaultFace = u"NanumGothic";
    int m_nDefaultFaceIndex = -1;
    CVXThread m_thread;
    std::unique_ptr<CVXMutex> m_pLock;
    bool m_bLibraryLoaded = false;
    CZESysFontInfoPool m_hangulPool;
    CZESysFontInfoPool m_otherPool;
    CZEEMFontInfoPool m_embeddedPool;
    CZEEMPFontInfoPool m_secondEmbeddedPool;
    std::function<void()> m_faceAdded;
    std::mutex m_doneMutex;
    std::condition_variable m_doneSignal;
    bool m_bLoaderDone = true;
};

// The loader thread's body; catalogue is the CZEFontInfoMgr.
uint32_t ZE_FontLoaderThread(void* catalogue);
