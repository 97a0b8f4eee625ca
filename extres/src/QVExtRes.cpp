// The library's exported functions over its one state record.
#include "QVExtRes.h"

#include <exception>
#include <memory>

#include <QtGlobal>

#include "QVERContsMgr.h"
#include "QVERFontMgr.h"
#include "QVResUnitData.h"

namespace {

struct ST_QVER_STATE {
    std::unique_ptr<CQVERFontMgr> pFontMgr;
    std::unique_ptr<CQVERContsMgr> pContsMgr;
};

// Made by QVER_Load, deleted by QVER_UnLoad; never by a static destructor,
// which would run after the QGuiApplication the fonts need has gone.
ST_QVER_STATE* g_pState = nullptr;

} // namespace

int QVER_Load()
{
    if (g_pState)
        return 1;
    try {
        // Whatever a failed step made goes with these holders.
        auto state = std::make_unique<ST_QVER_STATE>();
        state->pFontMgr = std::make_unique<CQVERFontMgr>();
        if (!state->pFontMgr->Load())
            return 0;
        state->pContsMgr = std::make_unique<CQVERContsMgr>();
        if (!state->pContsMgr->Load())
            return 0;
        g_pState = state.release();
        return 1;
    } catch (const std::exception& error) {
        qWarning("QVExtRes: loading failed: %s", error.what());
        return 0;
    }
}

void QVER_UnLoad()
{
    if (!g_pState)
        return;
    std::unique_ptr<ST_QVER_STATE> state(g_pState);
    g_pState = nullptr;
    if (state->pFontMgr)
        state->pFontMgr->UnloadFonts();
    state->pFontMgr.reset();
    state->pContsMgr.reset();
}

int QVER_LoadEmFont()
{
    if (!g_pState || !g_pState->pFontMgr)
        return 0;
    try {
        return g_pState->pFontMgr->LoadFonts();
    } catch (const std::exception& error) {
        // The fonts installed so far stay, as after any partial install.
        qWarning("QVExtRes: installing fonts failed: %s", error.what());
        return 0;
    }
}

void QVER_UnLoadEmFont()
{
    if (g_pState && g_pState->pFontMgr)
        g_pState->pFontMgr->UnloadFonts();
}

CQVERIFFont** QVER_GetFonts(EQVER_FONT_TYPE type, int& count)
{
    count = 0;
    return g_pState && g_pState->pFontMgr ? g_pState->pFontMgr->GetFonts(type, count) : nullptr;
}

const VXWChar* QVER_GetFontPath(const VXWChar* familyName, EQVER_FONT_TYPE& type)
{
    if (!g_pState || !g_pState->pFontMgr)
        return nullptr;
    return g_pState->pFontMgr->GetFontPath(familyName, type);
}

CQVERIFResUnitData* QVER_GetResData(EQV_RES_TYPE type, int index)
{
    if (!g_pState || !g_pState->pContsMgr)
        return nullptr;
    try {
        return g_pState->pContsMgr->GetResData(type, index);
    } catch (const std::exception&) {
        return nullptr;
    }
}
