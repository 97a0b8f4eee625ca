// The item notice on its own: the rounded pop-up a media item shows on hover,
// with its name and two detail lines, over a dark panel.
#include <memory>

#include "ZEItemData.h"
#include "ZEItemPopupDlg.h"
#include "ZEPopupWnd.h"
#include "ZEScale.h"
#include "ZEShotScene.h"

namespace {

// One object plays both parts the notice needs: the item with its name and the source of the
// detail lines.
class CNoticeItem : public CZEItemData, public CZEItemDetailSource {
public:
    CNoticeItem() : CZEItemData(1) { SetName(u"Harbour at dawn.mov"); }
    std::u16string GetDetailText(int line) const override { return line == 0 ? u"3840 x 2160, 25 fps" : u"00:00:42"; }
};

int Scaled(int v) { return ZE_ScaleInt(v); }

class CNoticePopupScene : public CZEShotScene {
public:
    ~CNoticePopupScene() override
    {
        // The notice was created on the host and given the address of m_item, so it goes first.
        m_notice.reset();
        m_host.reset();
    }

    bool Build() override
    {
        m_host = std::make_unique<CZEShotColorWnd>(0x1C1C1C);
        if (!ZE_CreateZEWndEx(m_host.get(), 0, nullptr))
            return false;
        m_host->SetWindowPos(nullptr, Scaled(20), Scaled(20), Scaled(420), Scaled(260),
                             ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_host->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_host);

        m_notice = std::make_unique<CZEPopupWnd>(true, 0x222222, 0x111111, 0xAAAAAA);
        // Chosen in the host's client coordinates and then converted, because the pop-up is placed
        // on the screen.
        ui::POINT at{Scaled(60), Scaled(60)};
        m_host->ClientToScreen(&at);
        // The item is passed by address as a member, not a local, so it is still there after Build
        // returns, when the notice is painted.
        if (!m_notice->Create(m_host.get(), SZE_POPUP_PARAMS{}, nullptr, at, &m_item))
            return false;
        AddTopLevel(*m_notice);
        return true;
    }

private:
    CNoticeItem m_item;
    std::unique_ptr<CZEShotColorWnd> m_host;
    std::unique_ptr<CZEPopupWnd> m_notice;
};

} // namespace

ZE_SHOT_SCENE(notice-popup, CNoticePopupScene);
