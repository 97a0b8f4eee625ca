// The engine's preload: the framework's modules and the GL display opened on
// a worker while the host sets itself up, joined by VXIEG_Load.
#include <thread>

#include "VXEGLDisplay.h"
#include "VXIEG.h"
#include "VXIEGPreload.h"
#include "vxmlcore.h"

namespace {

// Joins a worker still running when the library goes (a host that preloaded
// and never loaded the engine).
class CPreload {
public:
    CPreload() = default;
    CPreload(const CPreload&) = delete;
    CPreload& operator=(const CPreload&) = delete;
    ~CPreload() { Join(); }

    void Start()
    {
        if (m_bStarted)
            return;
        m_bStarted = true;
        // The calls the engine's start makes first, in its order; each keeps
        // what it opened for that start (a second framework start on the
        // same folder and a second display request answer what is there),
        // and what failed is done again by it, so it fails as it always did.
        m_thread = std::thread([] {
            vxmlcore_factory_init(nullptr);
            CVXEGLDisplay::Get();
        });
    }
    void Join()
    {
        if (m_thread.joinable())
            m_thread.join();
    }

private:
    std::thread m_thread;
    bool m_bStarted = false;
};

CPreload g_preload;

} // namespace

VX_EXTERN_C void VXIEG_Preload() { g_preload.Start(); }

void VXIEG_JoinPreload() { g_preload.Join(); }
