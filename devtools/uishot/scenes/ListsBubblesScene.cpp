// Lists, headers and layers: two section headers (expanded with a check box,
// collapsed without), the backup list with its second row under the pointer,
// the bad-file list showing a path tooltip, an item notice with two detail
// lines, a message bubble and the loading layer over a busy panel.
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include <QCoreApplication>

#include "ZEBackupListCtrl.h"
#include "ZEExtendCtrlWnd.h"
#include "ZEItemPopupDlg.h"
#include "ZELayerWnd.h"
#include "ZEPopupMsgLayerWnd.h"
#include "ZEPopupWnd.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace {

// Arranges section headers, two file lists, a notice, a bubble and a loading layer around one host
// window. Build creates them in turn and sends mouse moves to the lists to get a hovered row and a
// tooltip. Windows that are not plain children of the host are added to the shot one by one, the
// tooltip last. BeforeShot then keeps events flowing until the loading layer has drawn a few
// frames. The item type here supplies the notice with its detail lines.
class CDetailedItem : public CZEItemData, public CZEItemDetailSource {
public:
    CDetailedItem() : CZEItemData(1) { SetName(u"Beach sunset.mp4"); }
    std::u16string GetDetailText(int line) const override { return line == 0 ? u"1920 x 1080, 29.97 fps" : u"00:01:24"; }
};

int S(int v) { return ZE_ScaleInt(v); }

// Build can stop early with false, which leaves the later members null. The destructor and
// BeforeShot therefore test m_loading before using it.
class CListsBubblesScene : public CZEShotScene {
public:
    // The loading layer goes first, and the host last, because the other windows were created on
    // it.
    ~CListsBubblesScene() override
    {
        // Replaces the animation that Build started with no work before the layer is destroyed.
        if (m_loading)
            m_loading->Run(nullptr);
        m_loading.reset();
        m_bubble.reset();
        m_notice.reset();
        m_badFiles.reset();
        m_backups.reset();
        m_headers.clear();
        m_busy.reset();
        m_host.reset();
    }

    bool Build() override
    {
        m_host = std::make_unique<CZEShotColorWnd>(0x1C1C1C);
        if (!ZE_CreateZEWndEx(m_host.get(), 0, nullptr))
            return false;
        m_host->SetWindowPos(nullptr, S(20), S(20), S(820), S(440), ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_host->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_host);

        // Section headers.
        for (int i = 0; i < 2; ++i) {
            auto header = std::make_unique<CZEExtendCtrlWnd>(i == 0 ? 6140 : 6036, i == 0);
            // Headers are 30 high and 36 apart, so the second spans 46 to 76 and clears the backup
            // list at 90.
            const ui::RECT rect{S(10), S(10) + i * S(36), S(310), S(40) + i * S(36)};
            if (!ZE_CreateZEWnd(header.get(), ui::WS_CHILD | ui::WS_VISIBLE, &rect, m_host.get(), 20 + i))
                return false;
            header->SetExpanded(i == 0);
            // Only the first header was made with a check box, so only that one is ticked.
            if (i == 0)
                header->m_check.SetCheck(1);
            m_headers.push_back(std::move(header));
        }

        // The backup list, its second row under the pointer.
        m_backups = std::make_unique<CZEBackupListCtrl>();
        if (!m_backups->Create(ui::SIZE{S(500), S(40)}, ui::RECT{S(10), S(90), S(510), S(250)}, m_host.get(), 30))
            return false;
        const struct {
            const char16_t* path;
            int64_t time;
        } backups[] = {{u"/home/user/.local/share/Qor/QorVantel/backup/Holiday film.bqvxp", 1767267000},
                       {u"/home/user/.local/share/Qor/QorVantel/backup/Wedding highlights (1).bqvxp", 1767180600},
                       {u"/home/user/.local/share/Qor/QorVantel/backup/Untitled.bqvxp", 1766991000}};
        for (const auto& b : backups) {
            // The record is handed to the list through AddBackupItem; the scene keeps no pointer
            // to it.
            auto* record = new CZEBackupFileData(ZE_FILE_ITEM_KIND);
            record->SetName(b.path);
            record->m_nValue = b.time;
            m_backups->AddBackupItem(record, -1);
        }
        // Rows are 40 high, so y = 60 falls in the second one, which spans 40 to 80.
        m_backups->SendMessage(ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(S(100), S(60)));

        // The bad-file list with the tooltip of its first row.
        m_badFiles = std::make_unique<CZEBadFileListCtrl>();
        if (!m_badFiles->Create(ui::SIZE{S(400), S(32)}, ui::RECT{S(10), S(270), S(410), S(400)}, m_host.get(), 31))
            return false;
        for (const char16_t* path : {u"/media/usb/clips/Drone over the bay.mp4", u"/home/user/Music/Theme.mp3",
                                     u"/home/user/Pictures/Title card.png"}) {
            auto* record = new CZEBadFileData;
            record->SetName(path);
            m_badFiles->InsertItem(new CZEBadFileListItem(m_badFiles.get(), record), -1, true);
        }
        // With rows 32 high, y = 12 is in the first one, whose path the tooltip shows.
        m_badFiles->SendMessage(ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(S(60), S(12)));
        // The tooltip may be absent or hidden. The handle is kept only if it is visible, and
        // otherwise m_tip stays null and nothing is added for it at the end.
        if (CZEToolTipCtrl* tip = m_badFiles->GetToolTip(); tip && ui::IsWindowVisible(tip->GetSafeHwnd()))
            m_tip = tip->GetSafeHwnd();

        // An item notice beside the lists.
        m_notice = std::make_unique<CZEPopupWnd>(true, 0x222222, 0x111111, 0xAAAAAA);
        ui::POINT at{S(540), S(90)};
        // Converts the point in place from the host's client area to the screen, where the notice
        // is positioned.
        m_host->ClientToScreen(&at);
        // Unlike the other windows, a notice that cannot be created does not fail the scene; it is
        // just not added.
        if (m_notice->Create(m_host.get(), SZE_POPUP_PARAMS{}, nullptr, at, &m_item))
            AddTopLevel(*m_notice);

        // A message bubble.
        m_bubble = std::make_unique<CZEPopupMsgLayerWnd>();
        if (!m_bubble->CreateLayer(m_host.get()))
            return false;
        const CZEUIResources* resources = CZEUIResources::Get();
        // Without resources the base counts as 0 and the size is 9.
        m_bubble->m_hFont = ZE_GetUIFont((resources ? resources->GetFontSizeBase() : 0) + 9, 0);
        m_bubble->m_strText = u"3 media files could not be found.";
        // Comes after the font and the text, since the layout depends on both.
        m_bubble->LayoutText();
        ui::POINT bubbleAt{S(540), S(20)};
        m_host->ClientToScreen(&bubbleAt);
        // SWP_NOSIZE makes the two zeros count for nothing, so the bubble is only moved and keeps
        // its size.
        m_bubble->SetWindowPos(nullptr, bubbleAt.x, bubbleAt.y, 0, 0,
                               ui::SWP_NOSIZE | ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_bubble->Show(true);

        // The loading layer over a busy panel.
        m_busy = std::make_unique<CZEShotColorWnd>(0x2D2D2D);
        const ui::RECT busy{S(540), S(200), S(800), S(420)};
        if (!ZE_CreateZEWnd(m_busy.get(), ui::WS_CHILD | ui::WS_VISIBLE, &busy, m_host.get(), 40))
            return false;
        ui::RECT screen;
        // Taken in screen coordinates, so that the layer lies exactly over the busy panel.
        m_busy->GetWindowRect(&screen);
        m_loading = std::make_unique<CZELoadingLayerWnd>(1);
        if (!m_loading->Create(screen, m_host.get()))
            return false;
        SZE_LOADING_WORK animation{nullptr, nullptr, nullptr, nullptr};
        m_loading->Run(&animation);
        // Releases the mouse only if this layer holds it, so a capture by another window is left
        // alone.
        if (ui::GetCapture() == m_loading->GetSafeHwnd())
            ui::ReleaseCapture(); // the shot needs no pointer
        AddTopLevel(*m_bubble);
        AddTopLevel(*m_loading);
        if (m_tip)
            AddTopLevel(m_tip);
        return true;
    }

    void BeforeShot() override
    {
        // Wait (bounded) for a few animation frames to reach the layer.
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        // Each pass handles Qt events and posted window messages on this thread, then sleeps
        // briefly to leave time for the animation. The loop ends at three frames or after ten
        // seconds, so a layer that never draws cannot hang the run.
        while (m_loading && m_loading->FramesDrawn() < 3 && std::chrono::steady_clock::now() < until) {
            QCoreApplication::processEvents();
            ui::testkit::DrainPosted();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // Handles what is still queued, also when the loop above did not run at all.
        ui::testkit::DrainPosted();
    }

private:
    // Passed to the notice by address, so it must outlive it; the destructor resets m_notice while
    // this member still exists.
    CDetailedItem m_item;
    std::unique_ptr<CZEShotColorWnd> m_host, m_busy;
    std::vector<std::unique_ptr<CZEExtendCtrlWnd>> m_headers;
    std::unique_ptr<CZEBackupListCtrl> m_backups;
    std::unique_ptr<CZEBadFileListCtrl> m_badFiles;
    std::unique_ptr<CZEPopupWnd> m_notice;
    std::unique_ptr<CZEPopupMsgLayerWnd> m_bubble;
    std::unique_ptr<CZELoadingLayerWnd> m_loading;
    // A plain handle that the scene does not own; the window belongs to the tooltip of m_badFiles.
    ui::HWND m_tip = nullptr;
};

} // namespace

ZE_SHOT_SCENE(lists-bubbles, CListsBubblesScene);
