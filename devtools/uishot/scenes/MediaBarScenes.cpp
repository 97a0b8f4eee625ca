// The media bin's bars, list and category column without the bin: the media
// bar with its filter pop-up open, the bars with committed search texts
// (media page, favourites page, an effect page's content bar), the category
// column with the backgrounds row open, and the file list's items in the
// grid and the row view (records without an engine, so without their
// information line) beside its import invitation.
#include <memory>
#include <vector>

#include <QLinearGradient>
#include <QPainter>

#include "ZEBitmap.h"
#include "ZEContentBar.h"
#include "ZEFileListCtrl.h"
#include "ZEMediaData.h"
#include "ZEMediaBar.h"
#include "ZEMediaCategoryWnd.h"
#include "ZEPopupTracker.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEViewTypePopupWnd.h"
#include "ui/Window.h"

namespace {

// A host window at (40, 40) of the scaled size, shown.
std::unique_ptr<CZEShotColorWnd> MakeHost(int width, int height)
{
    // The caller owns the returned host and has to keep it alive longer than the bars, columns and
    // lists created on it, because they take it as their parent. Null is returned when the window
    // could not be created, and each scene here turns that into a failed Build.
    auto host = std::make_unique<CZEShotColorWnd>(0x1C1C1C);
    if (!ZE_CreateZEWndEx(host.get(), 0, nullptr))
        return nullptr;
    // Arguments are unscaled units and are scaled here, so callers must not scale them first.
    // SWP_NOZORDER makes the null insert-after window ignored, and SWP_NOACTIVATE keeps the focus
    // where it was.
    host->SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(40), ZE_ScaleInt(width), ZE_ScaleInt(height),
                       ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    host->ShowWindow(ui::SW_SHOW);
    return host;
}

// A media bar across the host at y.
std::unique_ptr<CZEMediaBar> MakeMediaBar(CZEShotColorWnd& host, int y, int width)
{
    // The host is needed twice, as the constructor's argument and as the parent in Create. If
    // Create fails, the unique_ptr destroys the bar on return and the caller gets null.
    auto bar = std::make_unique<CZEMediaBar>(&host);
    if (!bar->Create(&host))
        return nullptr;
    // As in MakeHost, y and width are unscaled. The height is fixed at 30, which callers need to
    // know when they stack bars. The bar is placed before it is shown.
    bar->MoveWindow(0, ZE_ScaleInt(y), ZE_ScaleInt(width), ZE_ScaleInt(30), ui::TRUE);
    bar->ShowWindow(ui::SW_SHOW);
    return bar;
}

// Commits text as the bar's search text of edit which, as typing and
// leaving the field would.
void CommitSearch(CZESearchBar& bar, int which, const std::u16string& text)
{
    (which == 0 ? bar.m_strSearchA : bar.m_strSearchB) = text;
    (which == 0 ? bar.m_editA : bar.m_editB).SetWindowText(text.c_str());
    // Comes last, so the button is refreshed when the stored string and the edit control already
    // hold the same text. A which of 0 takes the A pair, and a value other than 0 takes the B
    // pair.
    bar.UpdateClearButton();
}

// The pop-up tracker has to exist before the filter pop-up is shown and stay until the bar and the
// host are gone, so it brackets the whole life of this scene's windows.
class CMediaFilterPopupScene : public CZEShotScene {
public:
    ~CMediaFilterPopupScene() override
    {
        // Child first, then its parent, then the tracker. The same order works after a Build that
        // stopped halfway, since resetting an empty pointer does nothing.
        m_bar.reset();
        m_host.reset();
        ZE_ReleasePopupTracker();
    }
    bool Build() override
    {
        ZE_CreatePopupTracker();
        m_host = MakeHost(640, 300);
        if (!m_host)
            return false;
        AddTopLevel(*m_host);
        m_bar = MakeMediaBar(*m_host, 0, 640);
        if (!m_bar)
            return false;
        // The field is written directly, with no click on a filter, and before SetMode and
        // ShowFilterPopup, so both already run with this choice in place.
        m_bar->m_nFilter0 = 3; // audio chosen before
        m_bar->SetMode(0);
        m_bar->ShowFilterPopup();
        // The pop-up is reached through the bar. The scene keeps no pointer to it and does not
        // delete it; only the bar is reset at the end.
        CZEViewTypePopupWnd* popup = m_bar->GetFilterPopup();
        if (!popup)
            return false;
        // The pop-up and its dialog are registered separately, after the host they lie over. A
        // missing pop-up fails the scene, while a missing dialog is merely left out.
        AddTopLevel(*popup);
        if (popup->GetDialog())
            AddTopLevel(*popup->GetDialog());
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_host;
    std::unique_ptr<CZEMediaBar> m_bar;
};

// Three rows on one host, at y 0, 36 and 72. Each is 30 high, so there are 6 units between rows,
// and the last ends at 102 inside the host's 110.
class CMediaBarSearchScene : public CZEShotScene {
public:
    ~CMediaBarSearchScene() override
    {
        // All three bars were created with the host as parent, so they are destroyed while it
        // still exists.
        m_bars.clear();
        m_content.reset();
        m_host.reset();
    }
    bool Build() override
    {
        m_host = MakeHost(640, 110);
        if (!m_host)
            return false;
        AddTopLevel(*m_host);
        for (int mode = 0; mode < 2; ++mode) {
            // Row offset from the mode: mode 0 gives y = 0 and mode 1 gives y = 36.
            auto bar = MakeMediaBar(*m_host, mode * 36, 640);
            if (!bar)
                return false;
            bar->m_nFilter1 = 6;
            bar->SetMode(mode);
            // The mode also picks the search pair: the bar in mode 0 gets "beach" in its A string
            // and edit, the bar in mode 1 gets the longer text in the B pair. SetMode has already
            // run, so the text goes into a bar that is in its final mode.
            CommitSearch(*bar, mode, mode == 0 ? u"beach" : u"sunset at the pier");
            m_bars.push_back(std::move(bar));
        }
        m_content = std::make_unique<CZEContentBar>(m_host.get());
        if (!m_content->Create(m_host.get()))
            return false;
        m_content->MoveWindow(0, ZE_ScaleInt(72), ZE_ScaleInt(640), ZE_ScaleInt(30), ui::TRUE);
        m_content->ShowWindow(ui::SW_SHOW);
        // The category is set before the search text is committed. The content bar goes through
        // the same CommitSearch as the media bars because both are CZESearchBar types, and it uses
        // the A pair.
        m_content->SetCategory(4, 2);
        CommitSearch(*m_content, 0, u"blur");
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_host;
    std::vector<std::unique_ptr<CZEMediaBar>> m_bars;
    std::unique_ptr<CZEContentBar> m_content;
};

class CMediaCategoriesScene : public CZEShotScene {
public:
    ~CMediaCategoriesScene() override
    {
        m_column.reset();
        m_host.reset();
    }
    bool Build() override
    {
        m_host = MakeHost(240, 420);
        if (!m_host)
            return false;
        AddTopLevel(*m_host);
        m_column = std::make_unique<CZEMediaCategoryWnd>();
        // The column takes the host's full 240 x 420, scaled with the same calls as the host
        // itself, so the two sizes agree at each scale. The final 1 is its child id.
        if (!m_column->Create(ui::WS_VISIBLE, ui::RECT{0, 0, ZE_ScaleInt(240), ZE_ScaleInt(420)}, m_host.get(), 1))
            return false;
        CZEMediaCategoryDlg* dialog = m_column->GetDialog();
        if (!dialog)
            return false;
        // The row is opened by sending its command to the column's dialog instead of simulating a
        // click. SendMessage returns only after the command is handled, so the row's state is
        // settled when Build ends.
        dialog->SendMessage(ui::WM_COMMAND, ZE_MCAT_BACKGROUND_OPEN, 0);
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_host;
    std::unique_ptr<CZEMediaCategoryWnd> m_column;
};

// A gradient picture of width x height.
CZEBitmap* BarPicture(QColor from, QColor to, int width, int height)
{
    QImage picture(width, height, QImage::Format_RGBA8888);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, width, height);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(picture.rect(), gradient);
    // The painter has to let go of the image before its pixels are read below.
    painter.end();
    SZE_RAW_IMAGE raw;
    raw.format = 1;
    raw.width = picture.width();
    // QImage keeps its rows from the top down. The height is negated to say so, in the manner of a
    // DIB header.
    raw.height = -picture.height();
    // The pixels are borrowed from picture, which lives until this function returns, so CreateFrom
    // must run before that. constBits gives read access without detaching the image.
    raw.pixels = picture.constBits();
    auto* bitmap = new CZEBitmap;
    bitmap->CreateFrom(raw, gdi::SIZE{width, height}, nullptr);
    return bitmap;
}

// Both filled lists show the same five records, so the records belong to the scene and the lists
// are handed plain pointers.
class CMediaFileListScene : public CZEShotScene {
public:
    ~CMediaFileListScene() override
    {
        // The lists go first because they were given pointers into m_media; freeing the records
        // earlier would leave those pointers dangling while the lists are torn down.
        m_lists.clear();
        m_host.reset();
        m_media.clear();
    }
    bool Build() override
    {
        m_host = MakeHost(900, 330);
        if (!m_host)
            return false;
        AddTopLevel(*m_host);
        // A width of 0 marks an item without a picture, and its two colours are then never read.
        // The widths differ, with 60 x 90 upright and 160 x 90 wide, so that tiles of different
        // proportions appear.
        const struct {
            int kind;
            const char16_t* name;
            QColor from, to;
            int width, height;
        } items[] = {{3, u"Beach walk.mp4", QColor(0x1E, 0x88, 0xE5), QColor(0xFF, 0xD5, 0x4F), 160, 90},
                     {2, u"Portrait.jpg", QColor(0x8E, 0x24, 0xAA), QColor(0xF4, 0x8F, 0xB1), 60, 90},
                     {4, u"Theme song.wav", QColor(), QColor(), 0, 0},
                     {11, u"Poster layers.psd", QColor(0x2E, 0x7D, 0x32), QColor(0xC0, 0xCA, 0x33), 120, 90},
                     {3, u"A clip whose name is far too long to show.mov", QColor(0x37, 0x47, 0x4F),
                      QColor(0xB0, 0xBE, 0xC5), 160, 90}};
        for (const auto& item : items) {
            auto media = std::make_unique<CZENormalMData>(uint8_t(item.kind), u"/media/x", nullptr, item.name);
            if (item.width)
                media->m_pThumb = BarPicture(item.from, item.to, ZE_ScaleInt(item.width), ZE_ScaleInt(item.height));
            m_media.push_back(std::move(media));
        }
        // Three lists side by side with gaps of 10: 0 to 360, 370 to 670 and 680 to 900, which
        // fills the host's width of 900. The last one stays empty so that its import invitation
        // shows.
        const struct {
            int x, width, mode;
            bool empty;
        } lists[] = {{0, 360, 2, false}, {370, 300, 0, false}, {680, 220, 2, true}};
        for (const auto& l : lists) {
            auto list = std::make_unique<CZEFileListCtrl>();
            // The right edge is scaled from the sum, for example 370 + 300 = 670, because the
            // rectangle holds edges and not a width.
            const ui::RECT r{ZE_ScaleInt(l.x), 0, ZE_ScaleInt(l.x + l.width), ZE_ScaleInt(330)};
            if (!list->Create(ui::WS_VISIBLE, r, m_host.get(), 1))
                return false;
            list->SetEmptyNotice(3412, u"No files added yet", u"Add media files here.", ZE_FILE_LIST_IMPORT_NOTICE);
            list->ChangeViewMode(l.mode, false, false);
            if (!l.empty)
                for (const auto& media : m_media)
                    list->AddMedia(media.get(), -1, false);
            // Layout runs once, after the items are in and before one of them is selected. It also
            // runs for the list that stays empty.
            list->UpdateLayout(true);
            // Index 1 counts from zero, so "Portrait.jpg" is selected in both filled lists. The
            // empty list has nothing to select and is skipped.
            if (!l.empty)
                list->SelectItem(1, 0x24, true);
            m_lists.push_back(std::move(list));
        }
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_host;
    std::vector<std::unique_ptr<CZEMediaData>> m_media;
    std::vector<std::unique_ptr<CZEFileListCtrl>> m_lists;
};

} // namespace

ZE_SHOT_SCENE(media-file-list, CMediaFileListScene);
ZE_SHOT_SCENE(media-filter-popup, CMediaFilterPopupScene);
ZE_SHOT_SCENE(media-bar-search, CMediaBarSearchScene);
ZE_SHOT_SCENE(media-categories-row2, CMediaCategoriesScene);
