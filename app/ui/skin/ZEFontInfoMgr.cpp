/*
 * Builds a catalogue of font faces on a worker thread and answers lookups from it. Start prepares
 * the default face, the library and the lock, then begins the loader, which adds the installed
 * families, then the two embedded sets, and finally sets the loaded bit that lookups test. Flags,
 * pools and the default index are shared under m_pLock, while the end of loading is signalled
 * through a separate mutex and condition variable. Stop sets the stop bit, joins the loader and
 * only then takes the shared state apart.
 */
#include "ZEFontInfoMgr.h"

#include <chrono>

#include <QFontDatabase>

#include "QVExtRes.h"
#include "VXLog.h"
#include "gdi/FontType.h"
#include "ZEQtText.h"
#include "ZESettingStore.h"
#include "ZEUIFont.h"

namespace {

// How long Stop waits before it logs the loader as overrunning.
constexpr uint32_t kStopWaitMs = 5000;

// The pool takes the font types EnumFontFamilies reports.
static_assert(ZE_RASTER_FONTTYPE == gdi::RASTER_FONTTYPE && ZE_DEVICE_FONTTYPE == gdi::DEVICE_FONTTYPE &&
              ZE_TRUETYPE_FONTTYPE == gdi::TRUETYPE_FONTTYPE);

} // namespace

CZEFontInfoMgr::CZEFontInfoMgr() = default;

CZEFontInfoMgr::~CZEFontInfoMgr() { Stop(); }

bool CZEFontInfoMgr::Start()
{
    // Starting again would replace the lock that the running loader is using.
    if (m_thread.IsBegin())
        return true;
    m_defaultFace = ZE_GetDefaultFaceName();
    m_bLibraryLoaded = QVER_Load() != 0;
    if (!m_bLibraryLoaded)
        VXI_LogOut(EVX_LOG_WARNING, "CZEFontInfoMgr: the extra-resources library did not load");
    m_pLock = std::make_unique<CVXMutex>();
    {
        // Cleared before the thread begins: done afterwards, it could overwrite the true of a
        // loader that had already finished, and WaitLoaded would block for good.
        std::lock_guard<std::mutex> done(m_doneMutex);
        m_bLoaderDone = false;
    }
    if (!m_pLock->Init() || !m_thread.Begin(&ZE_FontLoaderThread, this)) {
        {
            // No loader will signal now, so the flag goes back to true and waiters return at once.
            std::lock_guard<std::mutex> done(m_doneMutex);
            m_bLoaderDone = true;
        }
        VXI_LogOut(EVX_LOG_ERROR, "CZEFontInfoMgr: the font loader cannot start");
        m_pLock.reset();
        return false;
    }
    return true;
}

void CZEFontInfoMgr::Stop()
{
    if (m_pLock) {
        {
            // The inner scope releases the lock before the join. The loader needs this lock to see
            // the stop bit, so joining while holding it would deadlock.
            CVXMutexLock hold(*m_pLock);
            m_nFlags |= ZE_FONTS_STOP;
        }
        m_thread.End(kStopWaitMs);
    }
    // Safe to drop only after the join, because the loader dereferences m_pLock at each step.
    // After a failed Start there is no lock, yet the library may be loaded, so the lines below run
    // in either case.
    m_pLock.reset();
    m_nFlags = 0;
    m_nDefaultFaceIndex = -1;
    // The embedded entries borrow the library's fonts: drop them first.
    m_hangulPool.RemoveAll();
    m_otherPool.RemoveAll();
    m_embeddedPool.RemoveAll();
    m_secondEmbeddedPool.RemoveAll();
    if (m_bLibraryLoaded)
        QVER_UnLoad();
    m_bLibraryLoaded = false;
}

bool CZEFontInfoMgr::LoadSystemFaces()
{
    const QStringList hangul = QFontDatabase::families(QFontDatabase::Korean);
    for (const QString& family : QFontDatabase::families()) {
        // Taken anew for each family, so lookups and Stop get in between two faces and a stop
        // request is noticed at the next family.
        CVXMutexLock hold(*m_pLock);
        if (m_nFlags & ZE_FONTS_STOP)
            return false;
        gdi::LOGFONTW font;
        font.lfFaceName = family.toStdU16String();
        const bool isHangul = hangul.contains(family);
        CZESysFontInfoPool& pool = isHangul ? m_hangulPool : m_otherPool;
        font.lfCharSet = isHangul ? 129 : 1;
        if (!pool.AddSystemFont(&font, gdi::FontTypeOfFamily(family)))
            continue;
        if (m_faceAdded)
            m_faceAdded();
        // The face was just appended, so its index is the count minus 1. The index is relative to
        // its pool: a match that is the third entry of m_otherPool gives 2 plus the second-pool
        // bit. The first match wins.
        if (m_nDefaultFaceIndex == -1 && font.lfFaceName == m_defaultFace) {
            m_nDefaultFaceIndex = pool.GetCount() - 1;
            if (!isHangul)
                m_nFlags |= ZE_FONTS_DEFAULT_IN_SECOND_POOL;
        }
    }
    return true;
}

void CZEFontInfoMgr::LoadEmbeddedSets()
{
    CVXMutexLock hold(*m_pLock);
    if ((m_nFlags & ZE_FONTS_STOP) || !m_bLibraryLoaded || !QVER_LoadEmFont())
        return;
    m_embeddedPool.Load(0);
    m_secondEmbeddedPool.Load(1);
}

void CZEFontInfoMgr::FinishLoading()
{
    CVXMutexLock hold(*m_pLock);
    m_nFlags |= ZE_FONTS_LOADED;
    if (m_nDefaultFaceIndex == -1) {
        m_nDefaultFaceIndex = 0;
        // With the default face not installed, the first entry stands in: that of the other pool
        // for a non-Korean setting, or of the Hangul pool for Korean or when the other pool is
        // empty.
        if (ZE_GetLanguageSetting() != ZE_LANGUAGE_KOREAN && !m_otherPool.IsEmpty())
            m_nFlags |= ZE_FONTS_DEFAULT_IN_SECOND_POOL;
    }
}

uint32_t ZE_FontLoaderThread(void* catalogue)
{
    auto* self = static_cast<CZEFontInfoMgr*>(catalogue);
    // Wakes the waiters however the loader ends.
    struct SDone {
        CZEFontInfoMgr* self;
        ~SDone()
        {
            {
                std::lock_guard<std::mutex> done(self->m_doneMutex);
                self->m_bLoaderDone = true;
            }
            self->m_doneSignal.notify_all();
        }
    } done {self};
    // A stopped load leaves here without the loaded bit; the destructor of done still wakes the
    // waiters.
    if (!self->LoadSystemFaces())
        return 0;
    self->LoadEmbeddedSets();
    self->FinishLoading();
    return 0;
}

bool CZEFontInfoMgr::WaitLoaded()
{
    {
        std::unique_lock<std::mutex> done(m_doneMutex);
        // Waits on m_doneMutex and not on the catalogue lock, which the loader needs to make
        // progress. The predicate covers a loader that ended before the wait began.
        m_doneSignal.wait(done, [this] { return m_bLoaderDone; });
    }
    return IsLoaded();
}

bool CZEFontInfoMgr::WaitLoaderEnd(uint32_t ms)
{
    std::unique_lock<std::mutex> done(m_doneMutex);
    return m_doneSignal.wait_for(done, std::chrono::milliseconds(ms), [this] { return m_bLoaderDone; });
}

bool CZEFontInfoMgr::IsLoaded() { return (GetFlags() & ZE_FONTS_LOADED) != 0; }

uint8_t CZEFontInfoMgr::GetFlags()
{
    if (!m_pLock)
        return m_nFlags;
    CVXMutexLock hold(*m_pLock);
    return m_nFlags;
}

int CZEFontInfoMgr::GetDefaultFaceIndex()
{
    if (!m_pLock)
        return m_nDefaultFaceIndex;
    CVXMutexLock hold(*m_pLock);
    return m_nDefaultFaceIndex;
}

CZEFontInfo* CZEFontInfoMgr::FindFont(const VXWChar* face)
{
    if (!face || !m_pLock)
        return nullptr;
    CVXMutexLock hold(*m_pLock);
    if (!(m_nFlags & ZE_FONTS_LOADED))
        return nullptr;
    const CZEFontInfoPool* pools[] = {&m_hangulPool, &m_otherPool, &m_embeddedPool, &m_secondEmbeddedPool};
    // A face present in several pools is answered from the earliest one. The entry stays in its
    // pool and is gone once Stop empties it.
    for (const CZEFontInfoPool* pool : pools) {
        const int i = pool->IndexOf(face);
        if (i >= 0)
            return pool->Get(i);
    }
    return nullptr;
}

int CZEFontInfoMgr::GetIndexInPool(const CZEFontInfoPool& pool, const VXWChar* face)
{
    if (!face || !m_pLock)
        return -1;
    CVXMutexLock hold(*m_pLock);
    return (m_nFlags & ZE_FONTS_LOADED) ? pool.IndexOf(face) : -1;
}

bool CZEFontInfoMgr::SetCurrentFace(const VXWChar* face)
{
    if (!face || !m_pLock)
        return false;
    CVXMutexLock hold(*m_pLock);
    if (!(m_nFlags & ZE_FONTS_LOADED))
        return false;
    int index = m_hangulPool.IndexOf(face);
    const bool second = index < 0;
    if (second)
        index = m_otherPool.IndexOf(face);
    if (index < 0)
        return false;
    // Reached only once a pool has the face, so a miss changes nothing. The loaded bit also means
    // the loader has finished comparing against m_defaultFace.
    m_defaultFace = face;
    m_nDefaultFaceIndex = index;
    if (second)
        m_nFlags |= ZE_FONTS_DEFAULT_IN_SECOND_POOL;
    else
        m_nFlags &= uint8_t(~ZE_FONTS_DEFAULT_IN_SECOND_POOL);
    return true;
}
