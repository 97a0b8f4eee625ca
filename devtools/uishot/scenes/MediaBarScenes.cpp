// The media bin's bars and category column without the bin: the media bar
// with its filter pop-up open, the bars with committed search texts (media
// page, favourites page, an effect page's content bar) and the category
// column with the backgrounds row open.
#include <memory>
#include <vector>

#include "ZEContentBar.h"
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
    auto host = std::make_unique<CZEShotColorWnd>(0x1C1C1C);
    if (!ZE_CreateZEWndEx(host.get(), 0, nullptr))
        return nullptr;
    host->SetWindowPos(nullptr, ZE_ScaleInt(40), ZE_ScaleInt(40), ZE_ScaleInt(width), ZE_ScaleInt(height),
                       ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    host->ShowWindow(ui::SW_SHOW);
    return host;
}

// A media bar across the host at y.
std::unique_ptr<CZEMediaBar> MakeMediaBar(CZEShotColorWnd& host, int y, int width)
{
    auto bar = std::make_unique<CZEMediaBar>(&host);
    if (!bar->Create(&host))
        return nullptr;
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
    bar.UpdateClearButton();
}

class CMediaFilterPopupScene : public CZEShotScene {
public:
    ~CMediaFilterPopupScene() override
    {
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
        m_bar->m_nFilter0 = 3; // audio chosen before
        m_bar->SetMode(0);
        m_bar->ShowFilterPopup();
        CZEViewTypePopupWnd* popup = m_bar->GetFilterPopup();
        if (!popup)
            return false;
        AddTopLevel(*popup);
        if (popup->GetDialog())
            AddTopLevel(*popup->GetDialog());
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_host;
    std::unique_ptr<CZEMediaBar> m_bar;
};

class CMediaBarSearchScene : public CZEShotScene {
public:
    ~CMediaBarSearchScene() override
    {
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
            auto bar = MakeMediaBar(*m_host, mode * 36, 640);
            if (!bar)
                return false;
            bar->m_nFilter1 = 6;
            bar->SetMode(mode);
            CommitSearch(*bar, mode, mode == 0 ? u"beach" : u"sunset at the pier");
            m_bars.push_back(std::move(bar));
        }
        m_content = std::make_unique<CZEContentBar>(m_host.get());
        if (!m_content->Create(m_host.get()))
            return false;
        m_content->MoveWindow(0, ZE_ScaleInt(72), ZE_ScaleInt(640), ZE_ScaleInt(30), ui::TRUE);
        m_content->ShowWindow(ui::SW_SHOW);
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
        if (!m_column->Create(ui::WS_VISIBLE, ui::RECT{0, 0, ZE_ScaleInt(240), ZE_ScaleInt(420)}, m_host.get(), 1))
            return false;
        CZEMediaCategoryDlg* dialog = m_column->GetDialog();
        if (!dialog)
            return false;
        dialog->SendMessage(ui::WM_COMMAND, ZE_MCAT_BACKGROUND_OPEN, 0);
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_host;
    std::unique_ptr<CZEMediaCategoryWnd> m_column;
};

} // namespace

ZE_SHOT_SCENE(media-filter-popup, CMediaFilterPopupScene);
ZE_SHOT_SCENE(media-bar-search, CMediaBarSearchScene);
ZE_SHOT_SCENE(media-categories-row2, CMediaCategoriesScene);
