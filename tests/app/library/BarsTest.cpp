// The content bar's and the media bar's search fields (committed text apart
// from the hint, one notification per change, Esc, the 30-character limit,
// clear), their page switching and layouts, the filter pop-up, and the
// media category column's buttons, rows and heights.
#include <gtest/gtest.h>

#include <memory>
#include <tuple>
#include <utility>

#include <QImage>
#include <QPoint>

#include "ProcessScale.h"
#include "ZEContentBar.h"
#include "ZEMediaBar.h"
#include "ZEMediaCategoryWnd.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZETabWnd.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEViewTypeNotifier.h"
#include "ZEViewTypePopupWnd.h"
#include "ui/Input.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"
#include "UsageCallLog.h"

namespace {

using namespace ui;

// Drives the search bars, the filter pop-up and the media category column through window messages,
// under a spy parent that records what they report. The base fixture sets up fonts and English
// resources first, then the spy, and each test builds the one window it needs. Input helpers post
// messages and empty the queue before returning, so the checks that follow see the finished state.
// Notifications pile up in the spy until it is cleared, so the counts run from the last clear, not
// from the last action. A derived fixture adds the category column and reads the category numbers
// out of the same records.
class BarsTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void SetUp() override
    {
        ZE_CreateUIFontCache();
        resources = std::make_unique<CZEUIResources>();
        ASSERT_TRUE(resources->LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
        spy = std::make_unique<testkit::SpyParent>(std::set<WPARAM>{26}, 700, 400);
        // The size registered here has to agree with Reported(), which accepts only four-byte
        // values before it reads them as an int32_t.
        spy->SetValueSize(26, ZE_NOTIFY_KIND_MEDIA_CATEGORY, sizeof(int32_t));
        spy->ShowWindow(SW_SHOW);
    }
    void TearDown() override
    {
        // Undoes SetUp in reverse. The bars go before the spy because it is their parent, and the
        // queue is drained once the windows are gone, while resources and fonts still exist for
        // anything left in it.
        bar.reset();
        content.reset();
        spy.reset();
        testkit::DrainPosted();
        resources.reset();
        ZE_ReleaseUIFontCache();
    }
    void MakeMediaBar()
    {
        bar = std::make_unique<CZEMediaBar>(spy.get());
        ASSERT_TRUE(bar->Create(spy.get()));
        bar->MoveWindow(0, 0, 640, 30, TRUE);
        bar->ShowWindow(SW_SHOW);
        // Creating, sizing and showing the bar may already reach the spy; dropping those records
        // lets the tests count from zero.
        Settle();
    }
    void MakeContentBar()
    {
        content = std::make_unique<CZEContentBar>(spy.get());
        ASSERT_TRUE(content->Create(spy.get()));
        content->MoveWindow(0, 0, 640, 30, TRUE);
        content->ShowWindow(SW_SHOW);
        Settle();
    }
    void Settle()
    {
        // Drain first, then clear: in the other order a message still in the queue would be
        // recorded after the clear and be counted by the test.
        testkit::DrainPosted();
        spy->Clear();
    }
    // Kind-13 notifications the parent received.
    int Changes() const
    {
        int n = 0;
        for (const auto& m : spy->Of(ZE_CTRL_NOTIFY))
            n += m.wParam == 26 && m.hasRecord && m.kind == ZE_NOTIFY_KIND_SEARCH_CHANGED;
        // Each record adds 0 or 1, the whole condition being a bool. The kind is looked at only
        // when hasRecord says there is one. Nothing is consumed, so a second call gives the same
        // number.
        return n;
    }
    // Posts one WM_CHAR per UTF-16 unit straight to the edit, with no key-down messages. All of
    // them are queued before the first is handled.
    void Type(CZEEdit& edit, const std::u16string& text)
    {
        for (char16_t c : text)
            PostMessage(edit, WM_CHAR, c, 0);
        testkit::DrainPosted();
    }
    // For keys that act on WM_KEYDOWN, here Enter and Esc; no character message or key-up goes
    // with it.
    void Key(CZEEdit& edit, WPARAM key)
    {
        PostMessage(edit, WM_KEYDOWN, key, 0);
        testkit::DrainPosted();
    }
    void Focus(Wnd& window)
    {
        window.SetFocus();
        testkit::DrainPosted();
    }

    std::unique_ptr<CZEUIResources> resources;
    std::unique_ptr<testkit::SpyParent> spy;
    std::unique_ptr<CZEMediaBar> bar;
    std::unique_ptr<CZEContentBar> content;
};

TEST_F(BarsTest, EnterCommitsOnceEscRestoresAndTheHintIsNeverASearchText)
{
    MakeMediaBar();
    const std::u16string hint = CZESearchBar::HintText();
    // A fatal check, because the later comparisons with the hint would mean little if the English
    // text had not been loaded.
    ASSERT_EQ(hint, u"Search");
    EXPECT_EQ(bar->m_editA.GetWindowText(), hint);

    Focus(bar->m_editA);
    EXPECT_EQ(bar->m_editA.GetWindowText(), u"") << "focusing the field removes the hint";
    EXPECT_TRUE(bar->m_btnSearch.IsSelected());
    Type(bar->m_editA, u"abc");
    EXPECT_EQ(Changes(), 0) << "typing does not tell the parent";
    EXPECT_TRUE(bar->m_btnClear.IsWindowVisible());
    Key(bar->m_editA, VK_RETURN);
    EXPECT_EQ(bar->m_strSearchA, u"abc");
    // Enter also gives up the focus, which is why each later step focuses the field again before
    // it sends keys.
    EXPECT_NE(GetFocus(), bar->m_editA.GetSafeHwnd());
    EXPECT_EQ(Changes(), 1);
    EXPECT_FALSE(bar->m_btnSearch.IsSelected());

    // Enter again in the unchanged field: nothing.
    Focus(bar->m_editA);
    Key(bar->m_editA, VK_RETURN);
    EXPECT_EQ(Changes(), 1);

    // Typing then Esc restores "abc" and tells nobody.
    Focus(bar->m_editA);
    // The focused field holds "abc" again at this point, so these characters change a text that
    // was already committed.
    Type(bar->m_editA, u"de");
    Key(bar->m_editA, VK_ESCAPE);
    EXPECT_EQ(bar->m_strSearchA, u"abc");
    EXPECT_EQ(bar->m_editA.GetWindowText(), u"abc");
    EXPECT_EQ(Changes(), 1);

    // Emptied by the user and committed: one notification, the hint again.
    Focus(bar->m_editA);
    // Selects the whole text, so that the single backspace character below removes all of it.
    bar->m_editA.SetSel(0, -1);
    Type(bar->m_editA, u"\b");
    // The string is empty before Enter is pressed: it follows the edit while typing, and only the
    // notification waits for the commit.
    EXPECT_EQ(bar->m_strSearchA, u"");
    EXPECT_FALSE(bar->m_btnClear.IsWindowVisible());
    Key(bar->m_editA, VK_RETURN);
    EXPECT_EQ(bar->m_editA.GetWindowText(), hint);
    // Two in total since the bar was made: one for "abc" and one for the emptied field. The
    // repeated Enter and the Esc added none.
    EXPECT_EQ(Changes(), 2);
}

TEST_F(BarsTest, FocusingAnEmptyFieldAndLeavingItCommitsNothing)
{
    MakeContentBar();
    content->SetCategory(1, 0); // favourites: edit B
    ASSERT_TRUE(content->m_editB.IsWindowVisible());
    Focus(content->m_editB);
    EXPECT_EQ(content->m_editB.GetWindowText(), u"");
    // Moves the focus away without Enter. The hint comes back in the window, but the stored string
    // has to stay empty, or the hint would be used as a search.
    Focus(*spy);
    EXPECT_EQ(content->m_editB.GetWindowText(), CZESearchBar::HintText());
    EXPECT_EQ(content->m_strSearchB, u"");
    EXPECT_EQ(Changes(), 0);
    // Typed and committed on this page, the text stays B's: A is untouched.
    Focus(content->m_editB);
    Type(content->m_editB, u"glow");
    Key(content->m_editB, VK_RETURN);
    // Category 0 reads B's string and category 2 reads A's, the same pairing by which the two
    // edits are shown.
    EXPECT_EQ(content->GetSearchTextFor(0), u"glow");
    EXPECT_EQ(content->GetSearchTextFor(2), u"");
    EXPECT_EQ(Changes(), 1);
}

TEST_F(BarsTest, TheSearchFieldTakesThirtyCharactersAtMost)
{
    MakeMediaBar();
    Focus(bar->m_editA);
    // Five more than the limit: the last five are dropped, and both the window text and the stored
    // string stop at 30.
    Type(bar->m_editA, std::u16string(35, u'x'));
    EXPECT_EQ(bar->m_editA.GetWindowText().size(), 30u);
    EXPECT_EQ(bar->m_strSearchA.size(), 30u);
}

TEST_F(BarsTest, ClearEmptiesOnlyTheShownPagesText)
{
    MakeContentBar();
    // Written into the member without typing, so the clear button expected in category 2 has to
    // come from the stored string when the category is set.
    content->m_strSearchA = u"blur";
    struct Case {
        int category;
        bool searchShown;
        int changes;
        std::u16string textA;
    };
    // Category 0 shows edit B (empty): clear does nothing though A is set;
    // category 5 shows no search; category 2 clears A.
    const Case cases[] = {{0, true, 0, u"blur"}, {5, false, 0, u"blur"}, {2, true, 1, u""}};
    // The order of the cases matters: category 2 empties A, so it comes last, after the two cases
    // that expect "blur" to survive.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.category);
        content->SetCategory(4, c.category);
        EXPECT_EQ(content->m_btnSearch.IsWindowVisible(), c.searchShown);
        EXPECT_EQ(content->m_editA.IsWindowVisible(), c.category == 2);
        EXPECT_EQ(content->m_editB.IsWindowVisible(), c.category == 0);
        EXPECT_EQ(content->m_btnClear.IsWindowVisible(), c.category == 2);
        // Called directly because the clear button is hidden in categories 0 and 5, yet the
        // handler must still leave A alone there.
        content->OnClear();
        testkit::DrainPosted();
        EXPECT_EQ(Changes(), c.changes);
        EXPECT_EQ(content->m_strSearchA, c.textA);
        // Makes the expected number of changes count for one case only.
        spy->Clear();
    }
    EXPECT_EQ(content->m_editA.GetWindowText(), CZESearchBar::HintText());
    EXPECT_FALSE(content->m_btnClear.IsWindowVisible());
}

TEST_F(BarsTest, ContentBarTitlesFollowKindAndCategory)
{
    struct Case {
        int kind, category, id;
    };
    // The id depends on both numbers. Category 13, for example, gives 6009 for kind 4, 0 for kind
    // 6 and 6214 for kind 7.
    const Case cases[] = {{4, 0, 6063}, {6, 1, 7650}, {1, 2, 6935}, {1, 7, 9313},  {2, 9, 9305},  {3, 4, 6571},
                          {4, 13, 6009}, {5, 14, 6414}, {5, 3, 0},   {6, 12, 6459}, {6, 13, 0},   {7, 13, 6214},
                          {7, 14, 6834}, {0, 14, 6834}, {3, 5, 0}};
    for (const Case& c : cases)
        EXPECT_EQ(ZE_GetContentBarTitleId(c.kind, c.category), c.id) << c.kind << "/" << c.category;
}

TEST_F(BarsTest, MediaBarModesShowTheirControlsAndKeepTheirFilters)
{
    MakeMediaBar();
    struct Case {
        int mode;
        bool imports, title, filter, editA, editB;
    };
    // The import button and the label share one column, as do the filter button and the underline.
    // At most one edit shows, and modes 2 and 3 have neither edit nor filter.
    const Case cases[] = {{0, true, false, true, true, false},
                          {1, false, true, true, false, true},
                          {2, false, true, false, false, false},
                          {3, false, true, false, false, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        bar->SetMode(c.mode);
        EXPECT_EQ(bar->m_btnImport.IsWindowVisible(), c.imports);
        EXPECT_EQ(bar->m_label.IsWindowVisible(), c.imports);
        EXPECT_EQ(bar->m_title.IsWindowVisible(), c.title);
        EXPECT_EQ(bar->m_btnFilter.IsWindowVisible(), c.filter);
        EXPECT_EQ(bar->m_underline.IsWindowVisible(), c.filter);
        EXPECT_EQ(bar->m_editA.IsWindowVisible(), c.editA);
        EXPECT_EQ(bar->m_editB.IsWindowVisible(), c.editB);
    }
    // The loop leaves the bar in mode 3, so this is that mode's title.
    EXPECT_EQ(bar->m_title.GetWindowText(), u"Music");

    // The third popup entry in mode 0 sets mode 0's filter only.
    bar->SetMode(0);
    bar->SendMessage(WM_COMMAND, WPARAM(ZE_MEDIA_BAR_FILTER), 0);
    ASSERT_NE(bar->GetFilterPopup(), nullptr);
    EXPECT_TRUE(bar->m_btnFilter.IsSelected());
    CZEViewTypePopupWnd* popup = bar->GetFilterPopup();
    EXPECT_EQ(popup->GetKind(), ZE_VIEW_POPUP_MEDIA);
    ASSERT_NE(popup->GetDialog(), nullptr);
    ASSERT_EQ(popup->GetDialog()->GetButtonCount(), 6);
    EXPECT_TRUE(popup->GetDialog()->GetButton(0)->IsSelected());
    // Entries count from 0 and filters from 1: index 2 is stored as filter 3, just as the selected
    // button 0 above stands for filter 1.
    popup->GetDialog()->SendMessage(WM_COMMAND, WPARAM(ZE_VIEW_POPUP_FIRST_ID + 2), 0);
    testkit::DrainPosted();
    // The pop-up is gone from the bar once the queue is empty, so the local pointer must not be
    // used past this point.
    EXPECT_EQ(bar->GetFilterPopup(), nullptr);
    EXPECT_FALSE(bar->m_btnFilter.IsSelected());
    EXPECT_EQ(bar->m_nFilter0, 3);
    EXPECT_EQ(bar->m_nFilter1, 1);
    EXPECT_EQ(bar->GetFilter(), 3);
    EXPECT_EQ(Changes(), 1);
    bar->SetMode(1);
    // Mode 1 reads its own m_nFilter1, still 1, although mode 0 was just set to 3.
    EXPECT_EQ(bar->GetFilter(), 1);

    // Twice opens and closes; a click outside closes without a change.
    bar->SendMessage(WM_COMMAND, WPARAM(ZE_MEDIA_BAR_FILTER), 0);
    ASSERT_NE(bar->GetFilterPopup(), nullptr);
    EXPECT_EQ(bar->GetFilterPopup()->GetKind(), ZE_VIEW_POPUP_FAVOURITES);
    bar->SendMessage(WM_COMMAND, WPARAM(ZE_MEDIA_BAR_FILTER), 0);
    EXPECT_EQ(bar->GetFilterPopup(), nullptr);
    bar->SendMessage(WM_COMMAND, WPARAM(ZE_MEDIA_BAR_FILTER), 0);
    // The pointer is cast to Wnd* before it becomes an LPARAM: the integer carries no type, so the
    // base class address has to be fixed on the sending side.
    bar->SendMessage(ZE_CTRL_NOTIFY, 6, reinterpret_cast<LPARAM>(static_cast<Wnd*>(bar->GetFilterPopup())));
    EXPECT_EQ(bar->GetFilterPopup(), nullptr);
    EXPECT_EQ(bar->m_nFilter1, 1);
    // Still the one change from picking the third entry; opening, toggling shut and the outside
    // click added nothing.
    EXPECT_EQ(Changes(), 1);
}

// The image buttons paint the bar's face behind their icons, in the normal
// and the selected state: a cleared face shows the window system's black.
TEST_F(BarsTest, TheMediaBarsButtonsPaintTheBarsFace)
{
    MakeMediaBar();
    bar->m_btnSearch.ShowWindow(SW_SHOW);
    // A fatal check inside a lambda leaves only the lambda, so one button without an image does
    // not stop the others from being checked.
    const auto expectFace = [](Wnd& button, const char* name) {
        const QImage face = testkit::Render(button);
        ASSERT_FALSE(face.isNull()) << name;
        for (const QPoint& at : {QPoint(0, 0), QPoint(face.width() - 1, 0), QPoint(0, face.height() - 1),
                                 QPoint(face.width() - 1, face.height() - 1)})
            EXPECT_EQ(face.pixel(at), 0xFF222222u) << name << " at " << at.x() << "," << at.y();
    };
    const std::pair<CZEImageButton*, const char*> buttons[] = {
        {&bar->m_btnImport, "import"},   {&bar->m_btnImportUnit, "import unit"}, {&bar->m_btnFilter, "filter"},
        {&bar->m_btnViewType, "view"}, {&bar->m_btnSearch, "search"},          {&bar->m_btnClear, "clear"}};
    for (const auto& [button, name] : buttons)
        expectFace(*button, name);
    // Of the six buttons only these two are rendered a second time in the selected state.
    bar->m_btnFilter.SetSelect(true, true);
    bar->m_btnSearch.SetSelect(true, true);
    expectFace(bar->m_btnFilter, "selected filter");
    expectFace(bar->m_btnSearch, "selected search");
}

TEST_F(BarsTest, TheImportButtonsSendTheirRequests)
{
    MakeMediaBar();
    bar->SendMessage(WM_COMMAND, WPARAM(ZE_MEDIA_BAR_IMPORT), 0);
    bar->SendMessage(WM_COMMAND, WPARAM(ZE_MEDIA_BAR_IMPORT_UNIT), 0);
    const auto messages = spy->Of(ZE_CTRL_NOTIFY);
    // The list is not filtered by kind, so exactly two also means that neither command sent
    // anything else. It relies on the clear done when the bar was made.
    ASSERT_EQ(messages.size(), 2u);
    // The request was sent, not posted, so the parent has handled it by the time SendMessage
    // returns.
    EXPECT_FALSE(messages[0].posted);
    EXPECT_EQ(messages[0].kind, ZE_NOTIFY_KIND_IMPORT_MEDIA_FILES);
    EXPECT_EQ(messages[1].kind, ZE_NOTIFY_KIND_IMPORT_UNIT);
    EXPECT_EQ(messages[1].sender, bar.get());
}

TEST_F(BarsTest, TheMediaBarLaysItsControlsOutFromTheRight)
{
    MakeMediaBar();
    // Each length is scaled alone and then added, since scaling a sum could round differently. At
    // 100 % these are g = 20, f = 24 and m = 10, and y below is (30 - 20) / 2 = 5.
    const int W = 640, g = ZE_ScaleInt(20), f = ZE_ScaleInt(24), m = ZE_ScaleInt(10);
    const int y = (ZE_ScaleInt(30) - g) / 2;
    bar->MoveWindow(0, 0, W, ZE_ScaleInt(30), TRUE);
    testkit::DrainPosted();
    // Window rectangles are in screen coordinates; subtracting the screen position of the bar's
    // client origin makes them relative to the bar.
    const auto rectOf = [&](Wnd& w) {
        RECT r;
        w.GetWindowRect(&r);
        POINT origin{0, 0};
        bar->ClientToScreen(&origin);
        return RECT{r.left - origin.x, r.top - origin.y, r.right - origin.x, r.bottom - origin.y};
    };
    // At 100 %, X = 640 - 40 - 24 - 12 = 564 and L = 564 - 12 = 552. The view button then spans
    // 596 to 616 and the filter button 564 to 584. The edit's width is read from the bar; only its
    // lower bound is checked.
    const int X = W - 2 * g - f - f / 2, L = X - ZE_ScaleInt(12), w = bar->m_nEditWidth;
    EXPECT_GE(w, ZE_ScaleInt(110));
    EXPECT_EQ(rectOf(bar->m_btnViewType), (RECT{W - g - f, y, W - f, y + g}));
    EXPECT_EQ(rectOf(bar->m_btnFilter), (RECT{X, y, X + g, y + g}));
    EXPECT_EQ(rectOf(bar->m_btnImportUnit), (RECT{f + g + m, y, f + 2 * g + m, y + g}));
    EXPECT_EQ(rectOf(bar->m_editA), (RECT{L - w, y + ZE_ScaleInt(3), L, y + g}));
    EXPECT_EQ(rectOf(bar->m_underline), (RECT{L - w, y + g, L, y + g + 1}));
    EXPECT_EQ(rectOf(bar->m_btnSearch).left, L - w - 2 * m - ZE_ScaleInt(6));
    // A committed text narrows the edit for the clear button.
    Focus(bar->m_editA);
    // No Enter follows: the typed characters alone move the edit's right edge from 552 to 538 at
    // 100 %, and the clear button takes the 14 pixels freed.
    Type(bar->m_editA, u"abc");
    EXPECT_EQ(rectOf(bar->m_editA).right, L - ZE_ScaleInt(14));
    EXPECT_EQ(rectOf(bar->m_btnClear), (RECT{L - ZE_ScaleInt(14), y + ZE_ScaleInt(2), L, y + ZE_ScaleInt(16)}));
    int minW = 0, minH = 0;
    EXPECT_TRUE(bar->GetMinSize(&minW, &minH));
    EXPECT_EQ(minH, ZE_ScaleInt(30));
    EXPECT_GT(minW, w + 6 * g);
}

TEST_F(BarsTest, TheViewButtonCyclesTheSharedMode)
{
    MakeMediaBar();
    CZEViewTypeNotifier& notifier = CZEViewTypeNotifier::Get();
    struct Listener : CZEViewTypeListener {
        std::vector<int> modes;
        void OnViewTypeChanged(int mode) override { modes.push_back(mode); }
    } listener;
    notifier.AddListener(&listener);
    // The notifier is reached through Get() and outlives the bar, so the test takes whatever mode
    // it finds as its starting point and does not assume 0.
    const int start = notifier.GetViewType();
    for (int i = 0; i < 3; ++i)
        bar->SendMessage(WM_COMMAND, WPARAM(ZE_BAR_VIEW_TYPE), 0);
    // Removed before the fatal check below, which could leave the function while the notifier
    // still held a pointer to this local object.
    notifier.RemoveListener(&listener);
    EXPECT_EQ(notifier.GetViewType(), start);
    ASSERT_EQ(listener.modes.size(), 3u);
    // The mode steps by one modulo 3: from 2 it goes to 0, then 1, then back to 2. Three presses
    // therefore also leave the shared mode as it was for other tests.
    EXPECT_EQ(listener.modes[0], (start + 1) % 3);
    EXPECT_EQ(listener.modes[1], (start + 2) % 3);
}

class CategoryTest : public BarsTest {
protected:
    void MakeColumn()
    {
        column = std::make_unique<CZEMediaCategoryWnd>();
        ASSERT_TRUE(column->Create(WS_VISIBLE, RECT{0, 0, 240, 500}, spy.get(), 7));
        // Borrowed from the column, which has to stay alive for as long as dlg is used.
        dlg = column->GetDialog();
        ASSERT_NE(dlg, nullptr);
        Settle();
    }
    void TearDown() override
    {
        // The column is a child of the spy, so it goes before the base class destroys the spy.
        column.reset();
        BarsTest::TearDown();
    }
    void Press(UINT id) { dlg->SendMessage(WM_COMMAND, WPARAM(id), 0); }
    // The categories reported to the pane, in order.
    std::vector<int> Reported() const
    {
        std::vector<int> out;
        // The size is tested before the bytes are read as an int32_t, so a record with a value of
        // another length is skipped.
        for (const auto& m : spy->Of(ZE_CTRL_NOTIFY))
            if (m.wParam == 26 && m.kind == ZE_NOTIFY_KIND_MEDIA_CATEGORY && m.value.size() == 4)
                out.push_back(*reinterpret_cast<const int32_t*>(m.value.data()));
        return out;
    }
    std::unique_ptr<CZEMediaCategoryWnd> column;
    CZEMediaCategoryDlg* dlg = nullptr;
};

TEST_F(CategoryTest, ContentHeightIs220WithoutARowAnd382Or328WithOne)
{
    MakeColumn();
    // 220, 382 and 328 at 100 %; each length scaled alone otherwise.
    const int base = ZE_ScaleInt(10) + 5 * ZE_ScaleInt(42), row = ZE_ScaleInt(26) + ZE_ScaleInt(1);
    // The plain numbers hold only at 100 %: 10 + 5 * 42 = 220, and a row entry is 26 + 1 = 27, so
    // six entries give 220 + 162 = 382 and four give 220 + 108 = 328.
    if (ZE_ScaleInt(100) == 100)
        EXPECT_EQ(std::tuple(base, base + 6 * row, base + 4 * row), std::tuple(220, 382, 328));
    EXPECT_EQ(dlg->GetContentHeight(), base);
    Press(ZE_MCAT_BACKGROUND_OPEN);
    EXPECT_EQ(dlg->GetCategory(), 2);
    EXPECT_TRUE(dlg->IsRowShown(2));
    EXPECT_EQ(dlg->GetContentHeight(), base + 6 * row);
    Press(ZE_MCAT_SAMPLE_OPEN);
    EXPECT_FALSE(dlg->IsRowShown(2)) << "only the current category's row shows";
    EXPECT_EQ(dlg->GetContentHeight(), base + 4 * row);
    // One report per press, in order; closing the background row on the way to the samples is not
    // reported by itself.
    EXPECT_EQ(Reported(), (std::vector<int>{2, 3}));
    // The samples row lies below its button; the AI voice button below it.
    RECT rowRect, voice;
    dlg->GetRow(3)->GetWindowRect(&rowRect);
    dlg->GetButton(ZE_MCAT_AI_VOICE)->GetWindowRect(&voice);
    // Both rectangles are in screen coordinates and bottom is exclusive, so equal values mean the
    // button follows the row with no gap.
    EXPECT_EQ(voice.top, rowRect.bottom);
    EXPECT_EQ(rowRect.Height(), 4 * row);
}

// The AI voice button opens the voice window through the frame and tells
// the usage statistics the window was entered.
TEST_F(CategoryTest, TheVoiceButtonIsCountedAsAnEntry)
{
    MakeColumn();
    // Has to exist before the press to record it. The whole log is compared, so a second call
    // would fail the test as well.
    UsageCallLog usage;
    Press(ZE_MCAT_AI_VOICE);
    EXPECT_EQ(usage.log, std::vector<std::string> {"voice entry"});
}

TEST_F(CategoryTest, RowsCloseAndReopenWithoutExtraReports)
{
    MakeColumn();
    Press(ZE_MCAT_BACKGROUND_OPEN);
    spy->Clear();
    // The open form while the row shows closes the row; the category stays.
    Press(ZE_MCAT_BACKGROUND_OPEN);
    EXPECT_FALSE(dlg->IsRowShown(2));
    EXPECT_FALSE(dlg->GetButton(ZE_MCAT_BACKGROUND_OPEN)->IsWindowVisible());
    EXPECT_TRUE(dlg->GetButton(ZE_MCAT_BACKGROUND_CLOSED)->IsWindowVisible());
    EXPECT_TRUE(dlg->GetButton(ZE_MCAT_BACKGROUND_CLOSED)->IsSelected());
    EXPECT_EQ(dlg->GetCategory(), 2);
    EXPECT_TRUE(Reported().empty());
    // To media, then the closed form reopens the row and reports 2 once.
    Press(ZE_MCAT_MEDIA);
    Press(ZE_MCAT_BACKGROUND_CLOSED);
    // The list runs from the clear above: 0 for the media button, then 2 for the reopened row.
    EXPECT_EQ(Reported(), (std::vector<int>{0, 2}));
    EXPECT_TRUE(dlg->IsRowShown(2));
    EXPECT_TRUE(dlg->GetButton(ZE_MCAT_BACKGROUND_OPEN)->IsSelected());
    EXPECT_FALSE(dlg->GetButton(ZE_MCAT_MEDIA)->IsSelected());
    // The current category again reports nothing.
    Press(ZE_MCAT_MEDIA);
    // The second press finds category 0 already current, so the list below gains one 0, not two.
    Press(ZE_MCAT_MEDIA);
    EXPECT_EQ(Reported(), (std::vector<int>{0, 2, 0}));
}

TEST_F(CategoryTest, ASubCategoryReselectsItsCategoryWithForce)
{
    MakeColumn();
    Press(ZE_MCAT_SAMPLE_OPEN);
    spy->Clear();
    CZESubCategoryWnd* row = dlg->GetRow(3);
    ASSERT_NE(row, nullptr);
    ASSERT_EQ(row->GetCount(), 4);
    row->SendMessage(WM_COMMAND, WPARAM(ZE_SUB_CATEGORY_FIRST_ID + 2), 0);
    // Category 3 was already current, yet it is reported again, unlike a repeated press on a
    // category button: the parent has to hear that the sub-category changed.
    EXPECT_EQ(Reported(), (std::vector<int>{3}));
    EXPECT_EQ(dlg->GetSubCategory(3), 2);
    // The other row keeps its own count; six and four entries are the multiples behind the two
    // content heights.
    EXPECT_EQ(dlg->GetRow(2)->GetCount(), 6);
}

} // namespace
