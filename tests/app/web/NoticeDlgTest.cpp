// The notice window: two categories and steps outside Korea (the second and
// third of the Korean sequence), three in Korea; the panes kept in step by
// their reports; closing a pane closes the window.
#include "HomeFixture.h"
#include "ModalRun.h"
#include "ZENoticeDlg.h"

namespace {

class NoticeDlg : public HomeFixture {
protected:
    static void Click(ui::Wnd& pane, int id)
    {
        pane.SendMessage(ui::WM_COMMAND, ui::WPARAM(id), reinterpret_cast<ui::LPARAM>(ui::GetDlgItem(pane.GetSafeHwnd(), id)));
        ui::testkit::DrainPosted();
    }
};

} // namespace

TEST_F(NoticeDlg, KoreaShowsThreeStepsElsewhereTheLastTwo)
{
    const struct {
        int country;
        int count;
        int firstPicture;
        int firstTitle;
        int firstDescription;
    } cases[] = {{1, 3, 5021, 7568, 7563}, {5, 2, 5022, 7569, 7564}, {4, 2, 5022, 7569, 7564}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.country);
        EXPECT_EQ(ZE_NoticeStepCount(c.country), c.count);
        EXPECT_EQ(ZE_NoticeStepPicture(c.country, 0), c.firstPicture);
        EXPECT_EQ(ZE_NoticeStepTitleText(c.country, 0), c.firstTitle);
        EXPECT_EQ(ZE_NoticeDescriptionText(c.country, 0), c.firstDescription);
        EXPECT_EQ(ZE_NoticeCaptionText(c.country, 0), 7559);
        // Every picture and text the window shows is there.
        for (int step = 0; step < c.count; ++step) {
            EXPECT_TRUE(ZE_LoadScaledPngResource(ZE_NoticeStepPicture(c.country, step))) << step;
            EXPECT_FALSE(ZE_GetResText(ZE_NoticeStepTitleText(c.country, step)).IsEmpty()) << step;
            EXPECT_FALSE(ZE_GetResText(ZE_NoticeDescriptionText(c.country, step)).IsEmpty()) << step;
        }

        CZENoticeDlg dialog(nullptr, c.country);
        RunModal(dialog, [&] {
            ASSERT_TRUE(dialog.m_main.IsComplete());
            CZENoticeCategoryDlg& category = dialog.m_main.m_category;
            CZENoticeStepDlg& step = dialog.m_main.m_step;
            ui::RECT window{};
            dialog.GetWindowRect(&window);
            EXPECT_EQ(window.right - window.left, S(1190));
            for (int i = 0; i < 3; ++i)
                EXPECT_EQ(Visible(category, CZENoticeCategoryDlg::ID_FIRST + i), i < c.count) << i;
            EXPECT_TRUE(Visible(category, CZENoticeCategoryDlg::ID_GUIDE));
            EXPECT_EQ(category.GetCurrent(), 0);
            EXPECT_EQ(step.GetStep(), 0);
            EXPECT_TRUE(category.m_buttons[0].IsSelected());
            // At the first step there is no way back.
            EXPECT_FALSE(Visible(step, CZENoticeStepDlg::ID_PREVIOUS));
            EXPECT_TRUE(Visible(step, CZENoticeStepDlg::ID_NEXT));
            // The panes side by side: the categories s(250) − s(7) wide.
            EXPECT_EQ(WindowIn(dialog.m_main, category).right, S(250) - S(7));
            EXPECT_EQ(WindowIn(dialog.m_main, step).left, S(250) - S(7));
            dialog.EndDialog(1);
        });
    }
}

TEST_F(NoticeDlg, ThePanesFollowEachOther)
{
    CZENoticeDlg dialog(nullptr, 1);
    RunModal(dialog, [&] {
        CZENoticeCategoryDlg& category = dialog.m_main.m_category;
        CZENoticeStepDlg& step = dialog.m_main.m_step;
        // Next turns the step and selects its category.
        Click(step, CZENoticeStepDlg::ID_NEXT);
        EXPECT_EQ(step.GetStep(), 1);
        EXPECT_EQ(category.GetCurrent(), 1);
        EXPECT_TRUE(category.m_buttons[1].IsSelected());
        EXPECT_FALSE(category.m_buttons[0].IsSelected());
        Click(step, CZENoticeStepDlg::ID_NEXT);
        EXPECT_EQ(step.GetStep(), 2);
        EXPECT_FALSE(Visible(step, CZENoticeStepDlg::ID_NEXT));
        EXPECT_TRUE(Visible(step, CZENoticeStepDlg::ID_PREVIOUS));
        // The hidden next button's command leaves the last step.
        Click(step, CZENoticeStepDlg::ID_NEXT);
        EXPECT_EQ(step.GetStep(), 2);
        // A category chosen shows its step.
        Click(category, CZENoticeCategoryDlg::ID_FIRST);
        EXPECT_EQ(category.GetCurrent(), 0);
        EXPECT_EQ(step.GetStep(), 0);
        // The selected category again reports nothing: the step turned
        // meanwhile stays.
        Click(step, CZENoticeStepDlg::ID_NEXT);
        EXPECT_EQ(step.GetStep(), 1);
        step.SetStep(2);
        Click(category, CZENoticeCategoryDlg::ID_FIRST + 1);
        EXPECT_EQ(step.GetStep(), 2);
        Click(step, CZENoticeStepDlg::ID_PREVIOUS);
        EXPECT_EQ(step.GetStep(), 1);
        EXPECT_EQ(category.GetCurrent(), 1);
        // The guide button opens the guide site in the browser when online.
        m_online = true;
        Click(category, CZENoticeCategoryDlg::ID_GUIDE);
        ASSERT_EQ(m_opened.size(), 1u);
        EXPECT_EQ(m_opened[0].rfind(u"https://", 0), 0u);
        dialog.EndDialog(1);
    });
}

TEST_F(NoticeDlg, ClosingAPaneClosesTheWindow)
{
    for (int which = 0; which < 3; ++which) {
        SCOPED_TRACE(which);
        CZENoticeDlg dialog(nullptr, 5);
        const intptr_t result = RunModal(dialog, [&] {
            if (which == 0)
                Click(dialog.m_main.m_step, CZENoticeStepDlg::ID_CLOSE);
            else if (which == 1)
                dialog.m_main.m_category.PostMessage(ui::WM_CLOSE);
            else
                dialog.m_main.m_step.PostMessage(ui::WM_CLOSE);
            ui::testkit::DrainPosted();
        });
        EXPECT_EQ(result, ui::kit::IDCANCEL);
    }
}
