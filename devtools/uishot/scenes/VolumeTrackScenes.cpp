// The player's volume pop-up (at 60, not muted) and a muted one beside it,
// and the timeline's play-information notice with a picture, a name and its
// three time codes. The layered pop-ups show in the desktop picture; the
// volume bars run without an engine (the settings decide their state).
#include <map>
#include <memory>
#include <vector>

#include "ZEPlayInfo.h"
#include "ZEPopupTracker.h"
#include "ZEPopupWnd.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEShotScene.h"
#include "ZETrackPopupDlg.h"
#include "ZEVolumeBar.h"
#include "ZEWaitWnd.h"

namespace {

class CVolumeStore : public CZESettingStore {
public:
    void GetValue(int, int, uint8_t&) const override {}
    void GetValue(int, int, CVXWString&) const override {}
    void GetValue(int section, int key, int32_t& value) const override
    {
        if (section == 4 && key == 9)
            value = m_nVolume;
    }
    int32_t m_nVolume = 60;
};

class CVolumeTrackScene : public CZEShotScene {
public:
    ~CVolumeTrackScene() override
    {
        m_notice.reset();
        m_bars.clear();
        m_host.reset();
        ZE_SetSettingStore(m_pOldStore);
        ZE_ReleasePopupTracker();
    }

    bool Build() override
    {
        ZE_CreatePopupTracker();
        m_pOldStore = ZE_GetSettingStore();
        ZE_SetSettingStore(&m_store);
        m_host = std::make_unique<CZEShotColorWnd>(0x1C1C1C);
        if (!m_host->CreateEx(0, ZE_WaitWndClassName(), u"Player", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40),
                              ZE_ScaleInt(40), ZE_ScaleInt(480), ZE_ScaleInt(240), nullptr, 0))
            return false;
        AddTopLevel(*m_host);
        const int32_t volumes[2] = {60, 65536 + 35};
        for (int i = 0; i < 2; ++i) {
            m_store.m_nVolume = volumes[i];
            auto bar = std::make_unique<CZEVolumeBarWnd>(m_host.get());
            if (!bar->Create(m_host.get()))
                return false;
            const ui::POINT at{ZE_ScaleInt(70 + i * 70), ZE_ScaleInt(60)};
            CZEXLayWnd::ShowAt(bar.get(), true, &at);
            AddTopLevel(*bar);
            if (ui::Wnd* content = bar->Bar())
                AddTopLevel(*content);
            m_bars.push_back(std::move(bar));
        }
        // The notice near a point in the player.
        m_notice = std::make_unique<CZEPopupWnd>(false, 0xFFFFFF, 0x1C1C1C, 0x232323);
        SZE_POPUP_PARAMS params;
        params.nPictureId = 636; // an audio unit's picture
        params.ptContent = ui::POINT{0, 0};
        params.strText = u"Beach & Sunset.mp4";
        if (!m_notice->Create(m_host.get(), params, nullptr,
                              ui::POINT{ZE_ScaleInt(560), ZE_ScaleInt(300)}, nullptr))
            return false;
        CZEPlayInfo info;
        info.sign = 1;
        info.start = 0 | (0 << 8) | (12 << 16) | (5 << 24);
        info.end = 0 | (1 << 8) | (3 << 16) | (17 << 24);
        info.length = 0 | (0 << 8) | (51 << 16) | (12 << 24);
        ZE_NotifyPlayInfo(info, 2);
        AddTopLevel(*m_notice);
        return true;
    }

private:
    CVolumeStore m_store;
    CZESettingStore* m_pOldStore = nullptr;
    std::unique_ptr<CZEShotColorWnd> m_host;
    std::vector<std::unique_ptr<CZEVolumeBarWnd>> m_bars;
    std::unique_ptr<CZEPopupWnd> m_notice;
};

} // namespace

ZE_SHOT_SCENE(volume-track-popup, CVolumeTrackScene);
