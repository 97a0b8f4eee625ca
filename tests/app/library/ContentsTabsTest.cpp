// The contents window's tab bar and pages: button widths and gaps by
// language, a click on the current tab, page switches and the object-page
// bit of the contents word (listeners hear changes only), and the way back
// to the media page.
#include <gtest/gtest.h>

#include <memory>
#include <QImage>
#include <QPoint>
#include <vector>

#include "ProcessScale.h"
#include "ZEAppState.h"
#include "ZEContentsWnd.h"
#include "ZEMediaWnd.h"
#include "ZESettingStore.h"
#include "ZEStateListener.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

class LanguageStore : public CZESettingStore {
public:
    void GetValue(int section, int key, uint8_t& value) const override
    {
        if (section == 4 && key == 0)
            value = language;
    }
    void GetValue(int, int, CVXWString&) const override {}
    uint8_t language = 2;
};

class ContentsListener : public CZEStateListener {
public:
    int OnAppStateChanged(int32_t kind, int32_t word, int32_t changed) override
    {
        // The media page reports its own bits as it hides and shows.
        if (kind == 1 && (changed & ZE_CONTENTS_OBJECT_PAGE))
            calls.push_back({word, changed});
        return 0;
    }
    struct Call {
        int32_t word, changed;
    };
    std::vector<Call> calls;
};

class ContentsTabs : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void SetUp() override
    {
        testkit::EnsureApp();
        ZE_CreateUIFontCache();
        ASSERT_TRUE(m_resources.LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
        ZE_SetSettingStore(&m_store);
        m_state.GetListenerPool().AddListener(&m_listener, 4);
    }
    void TearDown() override
    {
        m_wnd.reset();
        m_bar.reset();
        testkit::DrainPosted();
        m_state.GetListenerPool().RemoveListener(&m_listener);
        ZE_SetSettingStore(nullptr);
        ZE_ReleaseUIFontCache();
    }
    void MakeWnd()
    {
        m_wnd = std::make_unique<CZEContentsWnd>();
        ASSERT_TRUE(m_wnd->CreateWnd(&m_parent));
        m_wnd->MoveWindow(0, 0, 1000, 560, TRUE);
        m_wnd->ShowWindow(SW_SHOW);
        testkit::DrainPosted();
        m_listener.calls.clear();
    }
    void Click(int tab)
    {
        m_wnd->GetTabBar()->SendMessage(WM_COMMAND, WPARAM(g_zeContentsTabs[size_t(tab)].buttonId), 0);
    }
    RECT ButtonRect(CZEContentsTabBar* bar, int index)
    {
        RECT rect;
        bar->GetButton(index)->GetWindowRect(&rect);
        POINT origin{0, 0};
        bar->ClientToScreen(&origin);
        return RECT{rect.left - origin.x, rect.top - origin.y, rect.right - origin.x, rect.bottom - origin.y};
    }
    int32_t Word() const { return m_state.GetWord(ZE_WORD_CONTENTS).GetValue(); }

    CZEUIResources m_resources;
    LanguageStore m_store;
    CZEAppState m_state;
    ContentsListener m_listener;
    testkit::SpyParent m_parent{{}, 1000, 600};
    std::unique_ptr<CZEContentsWnd> m_wnd;
    std::unique_ptr<CZEContentsTabBar> m_bar;
};

// A caption narrower than the least width still gets 30 px; wider captions
// get a 10 px margin each side; Korean leaves 14 px between buttons, other
// languages 7; the row starts 3 px left of the margin and stays put when
// the bar is sized to nothing.
TEST_F(ContentsTabs, ButtonWidthsAndGaps)
{
    struct Width {
        int caption, width;
    };
    for (const Width& w : {Width{0, 30}, Width{9, 30}, Width{10, 30}, Width{11, 31}, Width{48, 68}})
        EXPECT_EQ(CZEContentsTabBar::ButtonWidth(w.caption), w.width) << w.caption;
    struct Gap {
        uint8_t language;
        int gap;
    };
    for (const Gap& g : {Gap{1, 14}, Gap{2, 7}, Gap{3, 7}}) {
        m_store.language = g.language;
        MakeWnd();
        CZEContentsTabBar* bar = m_wnd->GetTabBar();
        EXPECT_EQ(ButtonRect(bar, 0).left, 7);
        for (int i = 0; i < ZE_CONTENTS_TAB_COUNT; ++i) {
            const RECT r = ButtonRect(bar, i);
            EXPECT_EQ(r.top, 5);
            EXPECT_EQ(r.Height(), 50);
            EXPECT_GE(r.Width(), 30);
            EXPECT_TRUE(IsWindowVisible(bar->GetButton(i)->GetSafeHwnd()));
            if (i > 0) {
                EXPECT_EQ(r.left - ButtonRect(bar, i - 1).right, g.gap) << int(g.language) << " " << i;
            }
        }
        const RECT before = ButtonRect(bar, 3);
        bar->MoveWindow(0, 0, 0, 0, TRUE);
        EXPECT_EQ(ButtonRect(bar, 3).left, before.left);
        m_wnd.reset();
    }
}

// Every tab button paints its face in the bar's colour, selected or not: a
// clear face shows the window system's black, boxes behind the captions.
TEST_F(ContentsTabs, ButtonsPaintTheBarsFace)
{
    MakeWnd();
    CZEContentsTabBar* bar = m_wnd->GetTabBar();
    for (int i = 0; i < ZE_CONTENTS_TAB_COUNT; ++i) {
        const QImage face = testkit::Render(bar->GetButton(i)->GetSafeHwnd());
        ASSERT_FALSE(face.isNull()) << i;
        for (const QPoint& at : {QPoint(1, 1), QPoint(face.width() - 2, 1), QPoint(1, face.height() / 2)})
            EXPECT_EQ(face.pixel(at), 0xFF222222u) << "button " << i << " at " << at.x() << "," << at.y();
    }
}

// The bar alone: each click is sent to the parent as code 4 with the button
// id, also a click on the tab already current, which stays the only
// selected button.
TEST_F(ContentsTabs, BarSendsEveryClick)
{
    m_bar = std::make_unique<CZEContentsTabBar>();
    ASSERT_TRUE(m_bar->Create(ZE_CONTENTS_TAB_BAR_TEMPLATE, &m_parent));
    m_bar->MoveWindow(0, 0, 900, 55, TRUE);
    testkit::DrainPosted();
    m_parent.Clear();
    for (int tab : {0, 4, 4}) {
        m_bar->SendMessage(WM_COMMAND, WPARAM(g_zeContentsTabs[size_t(tab)].buttonId), 0);
        const auto sent = m_parent.Of(ZE_CTRL_NOTIFY);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back().wParam, 4u);
        EXPECT_EQ(int(sent.back().lParam), g_zeContentsTabs[size_t(tab)].buttonId);
        EXPECT_EQ(m_bar->GetCurrentTab(), tab);
        for (int i = 0; i < ZE_CONTENTS_TAB_COUNT; ++i)
            EXPECT_EQ(m_bar->GetButton(i)->IsSelected(), i == tab) << tab << " " << i;
    }
    EXPECT_EQ(m_parent.Of(ZE_CTRL_NOTIFY).size(), 3u);
}

// Clicks walk the tabs: the shown page follows, bit 0x80 is set on the text,
// image and object pages and clear elsewhere, and the listeners hear only
// real changes; a click on the current tab changes nothing.
TEST_F(ContentsTabs, PagesAndObjectPageBit)
{
    MakeWnd();
    CZEContentsTabDlg* pages = m_wnd->GetTabDlg();
    EXPECT_EQ(pages->GetActivePage(), -1); // until the first switch
    EXPECT_EQ(m_wnd->GetTabBar()->GetCurrentTab(), 0);
    struct Step {
        int tab;
        bool objectPage;
        size_t reports; // listener calls so far
    };
    const Step steps[] = {{1, true, 1},  {2, true, 1},  {2, true, 1},  {4, false, 2}, {5, false, 2},
                          {3, true, 3},  {7, false, 4}, {6, false, 4}, {0, false, 4}, {0, false, 4}};
    for (const Step& s : steps) {
        Click(s.tab);
        EXPECT_EQ(pages->GetActivePage(), s.tab);
        EXPECT_EQ(m_wnd->GetTabBar()->GetCurrentTab(), s.tab);
        for (int i = 0; i < ZE_CONTENTS_TAB_COUNT; ++i)
            EXPECT_EQ(IsWindowVisible(pages->GetPage(i)->GetSafeHwnd()), i == s.tab) << s.tab << " " << i;
        EXPECT_EQ((Word() & ZE_CONTENTS_OBJECT_PAGE) != 0, s.objectPage) << s.tab;
        ASSERT_EQ(m_listener.calls.size(), s.reports) << s.tab;
        if (s.reports) {
            EXPECT_EQ(m_listener.calls.back().changed & ZE_CONTENTS_OBJECT_PAGE, ZE_CONTENTS_OBJECT_PAGE);
        }
    }
}

// From an object page, the way back to the media page leaves only the media
// button selected and bit 0x80 clear; a frozen state keeps the word as it was.
TEST_F(ContentsTabs, SwitchToMediaTab)
{
    MakeWnd();
    Click(2);
    ASSERT_TRUE(Word() & ZE_CONTENTS_OBJECT_PAGE);
    m_wnd->SwitchToMediaTab();
    EXPECT_EQ(m_wnd->GetTabDlg()->GetActivePage(), 0);
    EXPECT_FALSE(Word() & ZE_CONTENTS_OBJECT_PAGE);
    for (int i = 0; i < ZE_CONTENTS_TAB_COUNT; ++i)
        EXPECT_EQ(m_wnd->GetTabBar()->GetButton(i)->IsSelected(), i == 0) << i;
    EXPECT_TRUE(IsWindowVisible(m_wnd->GetMediaWnd()->GetSafeHwnd()));

    m_state.ChangeProcessFlags(ZE_PROCESS_FROZEN, 0);
    Click(1);
    EXPECT_EQ(m_wnd->GetTabDlg()->GetActivePage(), 1);
    EXPECT_FALSE(Word() & ZE_CONTENTS_OBJECT_PAGE);
    m_state.ChangeProcessFlags(0, ZE_PROCESS_FROZEN);
}

// The least size: 400 wide at least, the media bar's width plus the column
// when larger, and no size before the window exists.
TEST_F(ContentsTabs, MinimumSize)
{
    CZEContentsWnd none;
    int cx = -1, cy = -1;
    EXPECT_FALSE(none.GetMinSize(cx, cy));
    EXPECT_EQ(cx, -1);
    MakeWnd();
    ASSERT_TRUE(m_wnd->GetMinSize(cx, cy));
    EXPECT_GE(cx, 400);
    EXPECT_GT(cy, 56);
}

} // namespace
