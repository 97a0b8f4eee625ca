// The media library pane: the category column beside the media bin with a
// few media tiles (two videos, a picture, an audio file; the picture
// selected), the same pane with the media list's context menu open over the
// picture, the pane with an empty bin inviting an import, two panes
// searching the bin (one search finding three tiles, one finding nothing)
// and the pane on the shipped sample rows and on the shipped background
// rows, each with its category row open.
#include <memory>
#include <vector>

#include <QLinearGradient>
#include <QPainter>

#include "ShotDatabases.h"
#include "ZEBitmap.h"
#include "ZEDBMgr.h"
#include "ZEMediaBar.h"
#include "ZEMediaCategoryWnd.h"
#include "ZEDib.h"
#include "ZEFileListCtrl.h"
#include "ZEMediaData.h"
#include "ZEMediaDlg.h"
#include "ZEMediaWnd.h"
#include "ZEPopupMenu.h"
#include "ZEUIFont.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEObjListCtrl.h"
#include "ui/Window.h"
#include "ui/kit/PopupMenu.h"

namespace {

// A tile picture: a gradient with a light disc, at the tile's size.
CZEBitmap* Picture(QColor from, QColor to)
{
    // The size is scaled before anything is drawn, so the picture is made at the tile's real pixel
    // size and does not have to be stretched from a smaller one.
    const int width = ZE_ScaleInt(142), height = ZE_ScaleInt(80);
    QImage picture(width, height, QImage::Format_RGBA8888);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(picture.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 80));
    // The disc follows the tile's size. At 142 x 80 its centre is (99.4, 28) and its radius 14.4;
    // using the height for both radii keeps it round.
    painter.drawEllipse(QPointF(width * 0.7, height * 0.35), height * 0.18, height * 0.18);
    // Drawing must be finished before the image's bits are handed over below.
    painter.end();
    SZE_RAW_IMAGE raw;
    raw.format = 1;
    raw.width = picture.width();
    // Negative because the first row in memory is the top one.
    raw.height = -picture.height();
    // Valid only as long as picture is, so the bitmap has to be created before this function
    // returns.
    raw.pixels = picture.constBits();
    auto* bitmap = new CZEBitmap;
    bitmap->CreateFrom(raw, gdi::SIZE{width, height}, nullptr);
    return bitmap;
}

// Shared base of the item, empty and menu scenes. The flag given to the constructor decides
// whether Build fills the bin; the host and the pane are set up the same way in both cases.
class CMediaBinScene : public CZEShotScene {
public:
    explicit CMediaBinScene(bool withItems) : m_bItems(withItems) {}
    ~CMediaBinScene() override
    {
        // The pane holds the media list, which was given plain pointers to the records, so it has
        // to go before m_media. The host goes last, as the pane's parent.
        m_pane.reset();
        m_media.clear();
        m_host.reset();
    }

    bool Build() override
    {
        m_host = std::make_unique<CZEShotColorWnd>(0x111111);
        if (!ZE_CreateZEWndEx(m_host.get(), 0, nullptr))
            return false;
        const int width = ZE_ScaleInt(760), height = ZE_ScaleInt(420);
        m_host->SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(40), width, height,
                             ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_host->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_host);
        m_pane = std::make_unique<CZEMediaWnd>();
        if (!m_pane->CreatePane(m_host.get()))
            return false;
        // The pane covers the host completely: both use the same scaled width and height.
        m_pane->MoveWindow(0, 0, width, height, ui::TRUE);
        m_pane->ShowWindow(ui::SW_SHOW);
        if (m_bItems) {
            const struct {
                int kind;
                const char16_t* name;
                QColor from, to;
            } items[] = {{3, u"beach-sunset.mp4", QColor(0xF2, 0x8C, 0x38), QColor(0x5A, 0x2D, 0x82)},
                         {3, u"city-timelapse.mov", QColor(0x1E, 0x2A, 0x5A), QColor(0x3F, 0xA4, 0xD4)},
                         {2, u"mountains.jpg", QColor(0x2E, 0x7D, 0x32), QColor(0xC0, 0xCA, 0x33)},
                         {4, u"theme-music.mp3", QColor(0x30, 0x30, 0x30), QColor(0x50, 0x50, 0x50)}};
            // GetMediaList returns the base list type, and AddMedia is called on the derived one.
            // The cast is unchecked, so it relies on the bin's list really being a
            // CZEFileListCtrl.
            auto* list = static_cast<CZEFileListCtrl*>(m_pane->GetBin()->GetMediaList());
            for (const auto& item : items) {
                auto media = std::make_unique<CZENormalMData>(uint8_t(item.kind), item.name, nullptr, item.name);
                // Kind 4, the audio file, is given no picture, and its m_pThumb stays as the
                // constructor left it.
                if (item.kind != 4)
                    media->m_pThumb = Picture(item.from, item.to);
                // The list receives the plain pointer first and m_media takes ownership on the
                // next line. Moving the unique_ptr does not move the record, so the list's pointer
                // stays valid, also when the vector grows.
                list->AddMedia(media.get(), -1, false);
                m_media.push_back(std::move(media));
            }
            list->UpdateLayout(true);
            // Index 2 counts from zero and is "mountains.jpg". The menu scene opens its menu over
            // the same index, so a change in the order of the items affects both.
            list->SelectItem(2, 0x22, true);
        }
        return true;
    }

protected:
    // For derived scenes, and only once Build has created the pane; before that m_pane is null.
    CZEMediaDlg* Bin() const { return m_pane->GetBin(); }

private:
    bool m_bItems;
    std::unique_ptr<CZEShotColorWnd> m_host;
    std::vector<std::unique_ptr<CZENormalMData>> m_media;
    std::unique_ptr<CZEMediaWnd> m_pane;
};

class CMediaBinItemsScene : public CMediaBinScene {
public:
    CMediaBinItemsScene() : CMediaBinScene(true) {}
};

class CMediaBinEmptyScene : public CMediaBinScene {
public:
    CMediaBinEmptyScene() : CMediaBinScene(false) {}
};

// The right button on the selected picture: menu 101 with the items its
// kind enables.
class CMediaBinMenuScene : public CMediaBinScene {
public:
    CMediaBinMenuScene() : CMediaBinScene(true) {}
    // Runs before the base destructor, so the menu is closed while the pane and the host it was
    // opened over still exist.
    ~CMediaBinMenuScene() override
    {
        ui::kit::PopupMenu::CloseActive();
        // The manager is released only if this scene created it. One that was already there
        // belongs to someone else and is left in place.
        if (m_bOwnMenus)
            ZE_ReleaseContextMenuMgr();
    }
    bool Build() override
    {
        // The base builds the pane, adds the tiles and selects the picture; the menu depends on
        // all three, so its failure ends the scene here.
        if (!CMediaBinScene::Build())
            return false;
        // Needed before ShowContextMenu. An existing manager is reused, and the flag records which
        // case applied for the destructor.
        if (!ZE_GetContextMenuMgr()) {
            ZE_CreateContextMenuMgr();
            m_bOwnMenus = true;
        }
        // Set before the menu is shown, so it opens with this font.
        ui::kit::PopupMenu::SetMenuFont(ZE_GetUIFont(9, 0));
        CZEObjListCtrl* list = Bin()->GetMediaList();
        const ui::RECT cell = list->GetItemRect(2);
        // The middle of the tile, so the point surely hits it. A cell from 10 to 152 across, for
        // example, gives x = 81.
        ui::POINT at{(cell.left + cell.right) / 2, (cell.top + cell.bottom) / 2};
        // The item's rectangle is in the list's client coordinates, while the menu is opened at a
        // screen position.
        list->ClientToScreen(&at);
        if (!Bin()->ShowContextMenu(at.x, at.y))
            return false;
        // ShowContextMenu only reports success, so the open pop-up is fetched through the kit's
        // active menu. It can be null even after success, and the scene then fails.
        ui::kit::PopupMenu* popup = ui::kit::PopupMenu::GetActive();
        if (!popup)
            return false;
        // Highlights an entry without asking for a sub-menu; the popup menu scene passes true
        // where it needs one opened.
        popup->SetHotItem(1, false);
        AddTopLevel(*popup);
        return true;
    }

private:
    bool m_bOwnMenus = false;
};

// A search typed into a bin's bar and committed: the bin lists what its
// pool holds under that text (the scene's tiles stand for a pool).
class CMediaBinSearchScene : public CZEShotScene {
public:
    ~CMediaBinSearchScene() override
    {
        // Panes before records, because their lists point at them, and the host after both.
        m_panes.clear();
        m_media.clear();
        m_host.reset();
    }

    bool Build() override
    {
        m_host = std::make_unique<CZEShotColorWnd>(0x111111);
        if (!ZE_CreateZEWndEx(m_host.get(), 0, nullptr))
            return false;
        // Pane width and gap are scaled first and added afterwards, so the host is exactly as wide
        // as its contents whatever the rounding. Unscaled that is 2 * 560 + 10 = 1130.
        const int paneWidth = ZE_ScaleInt(560), height = ZE_ScaleInt(420), gap = ZE_ScaleInt(10);
        m_host->SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(40), 2 * paneWidth + gap, height,
                             ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_host->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_host);
        const struct {
            int kind;
            const char16_t* name;
            QColor from, to;
        } pool[] = {{3, u"beach-sunset.mp4", QColor(0xF2, 0x8C, 0x38), QColor(0x5A, 0x2D, 0x82)},
                    {3, u"city-timelapse.mov", QColor(0x1E, 0x2A, 0x5A), QColor(0x3F, 0xA4, 0xD4)},
                    {2, u"Beach volleyball.jpg", QColor(0xFF, 0xD5, 0x4F), QColor(0x1E, 0x88, 0xE5)},
                    {2, u"mountains.jpg", QColor(0x2E, 0x7D, 0x32), QColor(0xC0, 0xCA, 0x33)},
                    {4, u"beach waves.wav", QColor(), QColor()},
                    {4, u"theme-music.mp3", QColor(), QColor()}};
        // One search for each pane, matched by index. The first finds three names in the pool and
        // the second finds none, which shows the bin's look without results.
        const char16_t* searches[] = {u"beach", u"zebra crossing"};
        for (int p = 0; p < 2; ++p) {
            auto pane = std::make_unique<CZEMediaWnd>();
            if (!pane->CreatePane(m_host.get()))
                return false;
            pane->MoveWindow(p * (paneWidth + gap), 0, paneWidth, height, ui::TRUE);
            pane->ShowWindow(ui::SW_SHOW);
            CZEMediaBar* bar = pane->GetBin()->GetMediaBar();
            if (!bar)
                return false;
            // The stored string and the edit are both set, then the clear button is refreshed,
            // which are the same steps as for a bar standing alone.
            bar->m_strSearchA = searches[p];
            bar->m_editA.SetWindowText(searches[p]);
            bar->UpdateClearButton();
            // The bin is told the filter before the loop below adds tiles, so whatever this call
            // does to the list happens before they go in.
            pane->GetBin()->SetMediaFilter(0, CVXWString(searches[p]));
            auto* list = static_cast<CZEFileListCtrl*>(pane->GetBin()->GetMediaList());
            const QString search = QString::fromStdU16String(searches[p]);
            for (const auto& item : pool) {
                // The match ignores case and may lie anywhere in the name: "beach" keeps
                // "beach-sunset.mp4", "Beach volleyball.jpg" and "beach waves.wav". The filtering
                // is done here because the tiles are added by hand and do not come from a pool.
                if (!QString::fromStdU16String(item.name).contains(search, Qt::CaseInsensitive))
                    continue;
                auto media = std::make_unique<CZENormalMData>(uint8_t(item.kind), item.name, nullptr, item.name);
                if (item.kind != 4)
                    media->m_pThumb = Picture(item.from, item.to);
                list->AddMedia(media.get(), -1, false);
                // The records of both panes share this vector; each list knows only the ones it
                // was given.
                m_media.push_back(std::move(media));
            }
            list->UpdateLayout(true);
            m_panes.push_back(std::move(pane));
        }
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_host;
    std::vector<std::unique_ptr<CZENormalMData>> m_media;
    std::vector<std::unique_ptr<CZEMediaWnd>> m_panes;
};

// A library category chosen in the column (samples or backgrounds): its row
// open, the bin listing the rows the program ships (copies of the build's
// databases).
class CMediaBinRowsScene : public CZEShotScene {
public:
    explicit CMediaBinRowsScene(ui::UINT button = ZE_MCAT_SAMPLE_CLOSED) : m_nButton(button) {}
    ~CMediaBinRowsScene() override
    {
        // The windows are destroyed while g_pZEDBMgr is still set, so code that runs during their
        // teardown can still reach the databases.
        m_pane.reset();
        m_host.reset();
        // Cleared only if the global still points to this scene's set. If Build got no set, m_set
        // is null and the global is left alone.
        if (m_set && g_pZEDBMgr == m_set)
            g_pZEDBMgr = nullptr; // the run keeps the set open for the next scene
    }

    bool Build() override
    {
        // The set is borrowed. Without it there are no rows to show, so the scene fails before it
        // touches the global or creates a window.
        m_set = ZE_ShotDatabases();
        if (!m_set)
            return false;
        // Set before the pane is created, so code that looks for the databases while the windows
        // are built finds them.
        g_pZEDBMgr = m_set;
        m_host = std::make_unique<CZEShotColorWnd>(0x111111);
        if (!ZE_CreateZEWndEx(m_host.get(), 0, nullptr))
            return false;
        const int width = ZE_ScaleInt(760), height = ZE_ScaleInt(480);
        m_host->SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(40), width, height,
                             ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        m_host->ShowWindow(ui::SW_SHOW);
        AddTopLevel(*m_host);
        m_pane = std::make_unique<CZEMediaWnd>();
        if (!m_pane->CreatePane(m_host.get()))
            return false;
        m_pane->MoveWindow(0, 0, width, height, ui::TRUE);
        m_pane->ShowWindow(ui::SW_SHOW);
        // As a click on the category's closed button does.
        CZEMediaCategoryDlg* column = m_pane->GetCategoryWnd() ? m_pane->GetCategoryWnd()->GetDialog() : nullptr;
        // Covers both cases, a pane without a category window and a category window without its
        // dialog.
        if (!column)
            return false;
        // The button id from the constructor decides which row opens: samples by default,
        // backgrounds for the derived scene. The call returns once the command is handled.
        column->SendMessage(ui::WM_COMMAND, ui::WPARAM(m_nButton), 0);
        return true;
    }

private:
    ui::UINT m_nButton;
    CZEDBMgr* m_set = nullptr; // the run's, not owned
    std::unique_ptr<CZEShotColorWnd> m_host;
    std::unique_ptr<CZEMediaWnd> m_pane;
};

class CMediaBinBackgroundRowsScene : public CMediaBinRowsScene {
public:
    CMediaBinBackgroundRowsScene() : CMediaBinRowsScene(ZE_MCAT_BACKGROUND_CLOSED) {}
};

} // namespace

ZE_SHOT_SCENE(media-bin-background-rows, CMediaBinBackgroundRowsScene);
ZE_SHOT_SCENE(media-bin-search, CMediaBinSearchScene);
ZE_SHOT_SCENE(media-bin-rows, CMediaBinRowsScene);
ZE_SHOT_SCENE(media-bin, CMediaBinItemsScene);
ZE_SHOT_SCENE(media-bin-menu, CMediaBinMenuScene);
ZE_SHOT_SCENE(media-bin-empty, CMediaBinEmptyScene);
