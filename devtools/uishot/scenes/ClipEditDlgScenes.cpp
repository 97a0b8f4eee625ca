// The clip length and speed dialogs: "clip-length-dialog" (a picture of six
// seconds at 25 fps whose section leaves 10 frames cut at its start and 40 at
// its end, the cut start kept, lengthened to 8 s) and "clip-speed-dialog" (a
// 4 s media clip typed to 50 %, backwards, its length then 8 s).
#include <memory>
#include <type_traits>

#include "ZEClipEditLengthDlg.h"
#include "ZEClipEditSpeedDlg.h"
#include "ZEScale.h"
#include "ZEShotScene.h"

namespace {

template <class Dialog>
class CClipEditDlgScene : public CZEShotScene {
public:
    ~CClipEditDlgScene() override { m_dialog.reset(); }

    bool Build() override
    {
        SZE_CLIP_EDIT_RANGE range;
        range.maxLength = 86399 * 25;
        range.start = 250;
        range.limit = 400;
        range.unlimited = std::is_same_v<Dialog, CZEClipEditLengthDlg> ? 1 : 0;
        m_dialog = std::make_unique<Dialog>(range, nullptr, nullptr);
        Fill(*m_dialog);
        const ui::UINT id = range.unlimited ? ZE_CLIP_LENGTH_TEMPLATE : ZE_CLIP_SPEED_TEMPLATE;
        if (!m_dialog->Create(id, nullptr))
            return false;
        m_dialog->SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(40), 0, 0, ui::SWP_NOSIZE | ui::SWP_NOZORDER);
        m_dialog->ShowWindow(ui::SW_SHOW);
        Act(*m_dialog);
        AddTopLevel(*m_dialog);
        return true;
    }

private:
    static void Fill(CZEClipEditLengthDlg& dialog) { dialog.m_timing = SZE_CLIP_TIMING{25.0, 10, 109, 150, 100}; }
    static void Fill(CZEClipEditSpeedDlg& dialog) { dialog.m_timing = SZE_CLIP_TIMING{25.0, 0, 99, 100, 100}; }
    static void Act(CZEClipEditLengthDlg& dialog)
    {
        dialog.m_chkKeepHead.SetCheck(1);
        dialog.m_btnLength.SetFrame(200);
        dialog.SendMessage(ui::WM_COMMAND, ui::WPARAM(CZEClipEditLengthDlg::ID_KEEP_HEAD),
                           reinterpret_cast<ui::LPARAM>(dialog.m_chkKeepHead.GetSafeHwnd()));
    }
    static void Act(CZEClipEditSpeedDlg& dialog)
    {
        dialog.m_speed.SetValue(5);
        dialog.m_speed.NotifyValueChanged();
    }

    std::unique_ptr<Dialog> m_dialog;
};

using CClipLengthScene = CClipEditDlgScene<CZEClipEditLengthDlg>;
using CClipSpeedScene = CClipEditDlgScene<CZEClipEditSpeedDlg>;

} // namespace

ZE_SHOT_SCENE(clip-length-dialog, CClipLengthScene);
ZE_SHOT_SCENE(clip-speed-dialog, CClipSpeedScene);
