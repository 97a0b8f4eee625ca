// The guided tour: the steps turned by next and previous across the topics
// (the topic selected, the labels naming the topics crossed into, the
// buttons at the ends), a topic chosen twice, the close button's text by the
// first-run flag and its closing; the overlay: the target's picture taken at
// opening and darkened, the box round the centred content with its left
// 250 in the topic colour, later changes of the target not showing through.
// Runs at the process's scale.
#include <gtest/gtest.h>

#include <memory>

#include "ProcessScale.h"
#include "ZEImageHelpers.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZETextWidth.h"
#include "ZETutorialDlg.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEWaitWnd.h"
#include "ui/Window.h"
#include "ui/testkit/TestKit.h"

namespace tutorial_test {

using namespace ui;

std::u16string TourRes(int id)
{
    const CVXWString text = ZE_LoadString(id);
    return text.GetString() ? text.GetString() : u"";
}

void Click(Wnd& pane, int id)
{
    pane.SendMessage(WM_COMMAND, (WPARAM(BN_CLICKED) << 16) | WPARAM(id), 0);
}

class TutorialTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { EnsureProcessScale(); }
    void SetUp() override
    {
        ZE_CreateUIFontCache();
        m_resources = std::make_unique<CZEUIResources>();
        ASSERT_TRUE(m_resources->LoadLanguageModule(ZE_LANGUAGE_ENGLISH));
        m_target = std::make_unique<CZEShotColorWnd>(kTargetColour);
        ASSERT_TRUE(m_target->CreateEx(0, ZE_WaitWndClassName(), u"Target", WS_POPUP | WS_VISIBLE, 0, 0,
                                       ZE_ScaleInt(1300), ZE_ScaleInt(880), nullptr, 0));
        testkit::DrainPosted();
    }
    void TearDown() override
    {
        m_target.reset();
        testkit::DrainPosted();
        m_resources.reset();
        ZE_ReleaseUIFontCache();
    }
    // Runs the tour with fn inside it; fn ends it or it ends when idle.
    intptr_t Run(int firstRun, const std::function<void(CZETutorialDlg&)>& fn)
    {
        CZETutorialDlg tour(m_target.get(), firstRun);
        testkit::OnNextModal([&](HWND dialog) {
            ASSERT_EQ(dialog, tour.GetSafeHwnd());
            fn(tour);
        });
        return tour.DoModal();
    }

    static constexpr gdi::COLORREF kTargetColour = 0x2080E0;
    std::unique_ptr<CZEUIResources> m_resources;
    std::unique_ptr<CZEShotColorWnd> m_target;
};

TEST_F(TutorialTest, StepsCrossFromTopicToTopic)
{
    Run(0, [](CZETutorialDlg& tour) {
        CZEGuideMainDlg* main = tour.GetMain();
        ASSERT_NE(main, nullptr);
        CZEGuideStepDlg& steps = main->m_step;
        CZEGuideCategoryDlg& topics = main->m_category;
        // The tour opens at step 0 with the first topic; no previous there.
        EXPECT_EQ(steps.m_nStep, 0);
        EXPECT_EQ(topics.SelectedTopic(), 0);
        EXPECT_TRUE(topics.m_topics[0].IsSelected());
        EXPECT_FALSE(steps.m_btnPrevious.IsWindowVisible());
        EXPECT_TRUE(steps.m_btnNext.IsWindowVisible());
        const struct {
            int from;
            bool next;
            int shown, topic;
            int leftText, rightText; // 0: empty
        } turns[] = {
            {2, true, 3, 0, 0, 7325},  // the last of topic 1 names topic 2
            {3, true, 4, 1, 7324, 0},  // into topic 2: the label names topic 1
            {4, false, 3, 0, 0, 7325}, // back into topic 1
            {16, true, 17, 4, 7327, 0},
            {17, false, 16, 3, 0, 7555}, // topic 4; the right label topic 5
            {9, true, 10, -1, 0, 0},     // inside a topic the highlight stays
        };
        for (const auto& t : turns) {
            SCOPED_TRACE(testing::Message() << t.from << (t.next ? " next" : " previous"));
            const int topicBefore = topics.SelectedTopic();
            steps.m_nStep = t.from;
            steps.ShowStep();
            Click(steps, t.next ? CZEGuideStepDlg::ID_NEXT : CZEGuideStepDlg::ID_PREVIOUS);
            EXPECT_EQ(steps.m_nStep, t.shown);
            EXPECT_EQ(topics.SelectedTopic(), t.topic >= 0 ? t.topic : topicBefore);
            EXPECT_EQ(steps.m_leftLabel.GetWindowText(), t.leftText ? TourRes(t.leftText) : u"");
            EXPECT_EQ(steps.m_rightLabel.GetWindowText(), t.rightText ? TourRes(t.rightText) : u"");
        }
        // The last step has no next.
        steps.m_nStep = 18;
        steps.ShowStep();
        Click(steps, CZEGuideStepDlg::ID_NEXT);
        EXPECT_EQ(steps.m_nStep, 19);
        EXPECT_FALSE(steps.m_btnNext.IsWindowVisible());
        EXPECT_TRUE(steps.m_btnPrevious.IsWindowVisible());
        Click(steps, CZEGuideStepDlg::ID_NEXT);
        EXPECT_EQ(steps.m_nStep, 19);
        // Topic 4 twice shows step 12 twice, the step turned in between.
        for (int round = 0; round < 2; ++round) {
            Click(topics, 11264);
            EXPECT_EQ(steps.m_nStep, 12) << round;
            EXPECT_EQ(topics.SelectedTopic(), 3) << round;
            Click(steps, CZEGuideStepDlg::ID_NEXT);
            EXPECT_EQ(steps.m_nStep, 13) << round;
        }
        Click(topics, kZEGuideTopics[0].buttonId);
        EXPECT_EQ(steps.m_nStep, 0);
        EXPECT_FALSE(steps.m_btnPrevious.IsWindowVisible());
        tour.EndDialog(1);
    });
}

// The labels beside the crossing buttons show each topic's title whole, in
// one line, and lie clear of the buttons and pictures of the step pane; the
// topic buttons show their titles whole, on as many lines as the words need,
// with the whole description below inside the button.
TEST_F(TutorialTest, TheLabelsShowEveryTopicsTitleWhole)
{
    Run(0, [](CZETutorialDlg& tour) {
        CZEGuideCategoryDlg& topics = tour.GetMain()->m_category;
        std::unique_ptr<gdi::Dc, bool (*)(gdi::Dc*)> dc(gdi::Dc::CreateCompatibleDC(nullptr), &gdi::Dc::DeleteDC);
        ASSERT_TRUE(dc);
        // The text's box broken between words at width.
        const auto wrapped = [&dc](const std::u16string& text, gdi::HFONT font, int width) {
            dc->SelectObject(font);
            RECT box{0, 0, width, 0};
            dc->DrawText(text, &box, gdi::DT_WORDBREAK | gdi::DT_NOPREFIX | gdi::DT_CALCRECT);
            return box;
        };
        for (int i = 0; i < ZE_GUIDE_TOPIC_COUNT; ++i) {
            CZERoundMultiTextButton& button = topics.m_topics[i];
            const std::u16string title = TourRes(kZEGuideTopics[i].titleText);
            SCOPED_TRACE(testing::Message() << "topic " << i + 1 << " " << QString::fromStdU16String(title).toStdString());
            RECT client;
            button.GetClientRect(&client);
            const RECT inner{client.left + button.m_nHorzInset, client.top + button.m_nVertInset,
                             client.right - button.m_nHorzInset, client.bottom - button.m_nVertInset};
            ASSERT_GT(inner.Width(), 0);
            const CZEMultiTextContents::TextBoxes boxes = button.Measure(dc.get(), inner);
            const RECT titleLines = wrapped(title, button.GetFont(), inner.Width());
            EXPECT_LE(titleLines.Width(), inner.Width()) << "a word wider than the button";
            const bool oneLine = ZE_GetTextWidth(title.c_str(), button.GetFont()) <= inner.Width();
            EXPECT_GE(boxes.title.Height(), oneLine ? ZE_GetFontLineHeight(button.GetFont()) : titleLines.Height())
                << "the title is cut";
            EXPECT_EQ(boxes.title.left, inner.left);
            EXPECT_EQ(boxes.title.right, inner.right);
            EXPECT_GE(boxes.title.top, inner.top);
            const RECT description = wrapped(button.GetDescription(), button.m_hSecondFont, inner.Width());
            EXPECT_GE(boxes.description.top, boxes.title.bottom);
            EXPECT_LE(boxes.description.top + description.Height(), inner.bottom) << "the description is cut";
        }

        CZEGuideStepDlg& steps = tour.GetMain()->m_step;
        const auto rectOf = [&steps](Wnd& control) {
            RECT placed;
            control.GetWindowRect(&placed);
            POINT origin{0, 0};
            steps.ClientToScreen(&origin);
            return RECT{placed.left - origin.x, placed.top - origin.y, placed.right - origin.x,
                        placed.bottom - origin.y};
        };
        RECT pane;
        steps.GetClientRect(&pane);
        int shown = 0;
        for (int step = 0; step < ZE_GUIDE_STEP_COUNT; ++step) {
            steps.m_nStep = step;
            steps.ShowStep();
            for (CZEStatic* label : {&steps.m_leftLabel, &steps.m_rightLabel}) {
                const std::u16string text = label->GetWindowText();
                if (text.empty())
                    continue;
                ++shown;
                SCOPED_TRACE(testing::Message()
                             << "step " << step << " " << QString::fromStdU16String(text).toStdString());
                const RECT at = rectOf(*label);
                const gdi::HFONT font = label->GetFont();
                ASSERT_NE(font, nullptr);
                EXPECT_LE(ZE_GetTextWidth(text.c_str(), font), at.Width());
                EXPECT_LE(ZE_GetFontLineHeight(font), at.Height());
                EXPECT_GE(at.left, pane.left);
                EXPECT_GE(at.top, pane.top);
                EXPECT_LE(at.right, pane.right);
                EXPECT_LE(at.bottom, pane.bottom);
                for (Wnd* other : {static_cast<Wnd*>(&steps.m_btnPrevious), static_cast<Wnd*>(&steps.m_btnNext),
                                   static_cast<Wnd*>(&steps.m_btnClose), static_cast<Wnd*>(&steps.m_title),
                                   static_cast<Wnd*>(&steps.m_picture)}) {
                    const RECT o = rectOf(*other);
                    EXPECT_FALSE(at.left < o.right && o.left < at.right && at.top < o.bottom && o.top < at.bottom)
                        << "the label overlaps control " << other->GetDlgCtrlID();
                }
            }
        }
        EXPECT_EQ(shown, 8); // the last and first steps of the topics that cross
        tour.EndDialog(1);
    });
}

// Every step shows its own title and large picture at the UI's scale, also
// when a step comes back (forward, back, a topic, a later opening) or was
// made ahead while its neighbour showed: the pictures the tour keeps between
// steps and openings are the step's own.
TEST_F(TutorialTest, EveryStepShowsItsOwnPicturesAlsoWhenItComesBack)
{
    const auto expectStep = [](CZEGuideStepDlg& steps) {
        for (const auto& [label, first] : {std::pair{&steps.m_title, 3876}, std::pair{&steps.m_picture, 5001}}) {
            const ZEImagePtr own = ZE_LoadScaledPngResource(first + steps.m_nStep);
            ASSERT_TRUE(own && label->m_pImage) << first + steps.m_nStep;
            EXPECT_EQ(*label->m_pImage, *own) << "step " << steps.m_nStep << " shows picture " << first;
        }
    };
    for (int opening = 0; opening < 2; ++opening) {
        SCOPED_TRACE(opening);
        Run(0, [&](CZETutorialDlg& tour) {
            CZEGuideStepDlg& steps = tour.GetMain()->m_step;
            expectStep(steps);
            for (int id : {CZEGuideStepDlg::ID_NEXT, CZEGuideStepDlg::ID_NEXT, CZEGuideStepDlg::ID_NEXT,
                           CZEGuideStepDlg::ID_PREVIOUS, CZEGuideStepDlg::ID_PREVIOUS}) {
                // The neighbours' pictures made meanwhile on workers, as a
                // reading user's pause lets them be.
                steps.PrepareNeighbours();
                CZEGuideStepDlg::SettlePictures();
                Click(steps, id);
                expectStep(steps);
            }
            Click(tour.GetMain()->m_category, kZEGuideTopics[3].buttonId);
            EXPECT_EQ(steps.m_nStep, 12);
            expectStep(steps);
            Click(tour.GetMain()->m_category, kZEGuideTopics[0].buttonId);
            expectStep(steps);
            tour.EndDialog(1);
        });
    }
}

TEST_F(TutorialTest, TheCloseButtonsTextFollowsTheFirstRunAndItEndsTheTour)
{
    for (int firstRun : {1, 0}) {
        SCOPED_TRACE(firstRun);
        const intptr_t answer = Run(firstRun, [&](CZETutorialDlg& tour) {
            CZEGuideCategoryDlg& topics = tour.GetMain()->m_category;
            EXPECT_EQ(topics.m_btnClose.GetWindowText(), TourRes(firstRun ? 7328 : 7329));
            EXPECT_EQ(topics.m_heading.GetWindowText(), TourRes(7323));
            for (int i = 0; i < ZE_GUIDE_TOPIC_COUNT; ++i) {
                EXPECT_EQ(topics.m_topics[i].GetWindowText(), TourRes(kZEGuideTopics[i].titleText)) << i;
                EXPECT_EQ(topics.m_topics[i].GetDescription(), TourRes(kZEGuideTopics[i].descriptionText)) << i;
            }
            Click(firstRun ? static_cast<Wnd&>(topics) : static_cast<Wnd&>(tour.GetMain()->m_step),
                  firstRun ? CZEGuideCategoryDlg::ID_CLOSE : CZEGuideStepDlg::ID_CLOSE);
        });
        EXPECT_EQ(answer, kit::IDOK); // the close request ended the run, not the idle queue
    }
}

TEST_F(TutorialTest, TheOverlayDarkensThePictureTakenAtOpeningAndDrawsTheBox)
{
    Run(0, [this](CZETutorialDlg& tour) {
        RECT target, overlay;
        m_target->GetWindowRect(&target);
        tour.GetWindowRect(&overlay);
        EXPECT_EQ(overlay, target); // exactly over the target
        const QImage& picture = tour.Overlay();
        ASSERT_EQ(picture.size(), QSize(target.Width(), target.Height()));
        const RECT box = tour.BoxRect(target.Width(), target.Height());
        const int d = ZE_ScaleInt(7);
        const RECT content = tour.ContentRect(target.Width(), target.Height());
        EXPECT_EQ(content.Width(), ZE_ScaleInt(1190));
        EXPECT_EQ(content.Height(), ZE_ScaleInt(801));
        EXPECT_EQ(content.left, (target.Width() - ZE_ScaleInt(1190)) / 2);
        EXPECT_EQ(content.top, (target.Height() - ZE_ScaleInt(801)) / 2);
        EXPECT_EQ(box, (RECT{content.left - d, content.top - d, content.right + d, content.bottom + d}));
        // Outside the box: the target's colour darkened by black of alpha 0xB2.
        auto darkened = [](int c) { return c * (255 - 0xB2) / 255; };
        const QColor outside = picture.pixelColor(5, 5);
        EXPECT_NEAR(outside.red(), darkened(0xE0), 2);
        EXPECT_NEAR(outside.green(), darkened(0x80), 2);
        EXPECT_NEAR(outside.blue(), darkened(0x20), 2);
        // The box: its left 250 in 0x353535, the rest in 0x2D2D2D, the
        // corners rounded.
        const int mid = box.top + box.Height() / 2;
        EXPECT_EQ(picture.pixelColor(box.left + 2, mid), QColor(0x35, 0x35, 0x35));
        EXPECT_EQ(picture.pixelColor(box.left + ZE_ScaleInt(250) - 2, mid), QColor(0x35, 0x35, 0x35));
        EXPECT_EQ(picture.pixelColor(box.left + ZE_ScaleInt(250) + 2, mid), QColor(0x2D, 0x2D, 0x2D));
        EXPECT_EQ(picture.pixelColor(box.right - 2, mid), QColor(0x2D, 0x2D, 0x2D));
        EXPECT_NE(picture.pixelColor(box.left, box.top), QColor(0x35, 0x35, 0x35));
        // The window shows the picture; the content lies over the box.
        const QImage shown = testkit::Render(tour.GetSafeHwnd());
        EXPECT_EQ(shown.pixelColor(5, 5).rgb(), outside.rgb());
        ASSERT_NE(tour.m_pContent, nullptr);
        RECT placed;
        tour.m_pContent->GetWindowRect(&placed);
        EXPECT_EQ(placed.left - overlay.left, content.left);
        EXPECT_EQ(placed.top - overlay.top, content.top);
        // A change of the target later does not show through.
        auto* green = new CZEShotColorWnd(0x00FF00);
        ASSERT_TRUE(green->CreateEx(0, ZE_WaitWndClassName(), u"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50,
                                    m_target->GetSafeHwnd(), 0));
        m_target->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        tour.Invalidate();
        EXPECT_EQ(testkit::Render(tour.GetSafeHwnd()).pixelColor(5, 5).rgb(), outside.rgb());
        green->DestroyWindow();
        delete green;
        tour.EndDialog(1);
    });
}

// A later opening paints over the picture the first one used (no fresh
// window-sized picture each time) and shows the window as it is then.
TEST_F(TutorialTest, ALaterOpeningReusesThePictureAndShowsTheWindowAsItIsThen)
{
    const uchar* first = nullptr;
    Run(0, [&](CZETutorialDlg& tour) {
        first = tour.Overlay().constBits();
        tour.EndDialog(1);
    });
    ASSERT_NE(first, nullptr);
    auto* green = new CZEShotColorWnd(0x00FF00);
    ASSERT_TRUE(green->CreateEx(0, ZE_WaitWndClassName(), u"", WS_CHILD | WS_VISIBLE, 0, 0, 50, 50,
                                m_target->GetSafeHwnd(), 0));
    m_target->RedrawWindow(nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Run(1, [&](CZETutorialDlg& tour) {
        EXPECT_EQ(tour.Overlay().constBits(), first) << "the first opening's picture painted again";
        const QColor corner = tour.Overlay().pixelColor(5, 5);
        EXPECT_NEAR(corner.green(), 0xFF * (255 - 0xB2) / 255, 2) << "the window as it is now, darkened";
        EXPECT_LE(corner.red(), 2);
        EXPECT_EQ(testkit::Render(tour.GetSafeHwnd()).pixelColor(5, 5).rgb(), corner.rgb());
        tour.EndDialog(1);
    });
    green->DestroyWindow();
    delete green;
}

// Over a window too small for the content at the UI's factor (the tour at
// 1.5 on a 1080-line screen), the tour is laid out smaller: the box, the
// step's picture, the close buttons and the last topic lie inside the window.
TEST_F(TutorialTest, OverASmallWindowTheWholeTourFitsInside)
{
    m_target->SetWindowPos(nullptr, 0, 0, ZE_ScaleInt(1000), ZE_ScaleInt(640), SWP_NOZORDER | SWP_NOMOVE);
    Run(1, [this](CZETutorialDlg& tour) {
        RECT target;
        m_target->GetWindowRect(&target);
        EXPECT_LT(tour.m_dFactor, ZE_GetScaleFactor());
        const RECT box = tour.BoxRect(target.Width(), target.Height());
        EXPECT_GE(box.left, 0);
        EXPECT_GE(box.top, 0);
        EXPECT_LE(box.right, target.Width());
        EXPECT_LE(box.bottom, target.Height());
        CZEGuideMainDlg* main = tour.GetMain();
        ASSERT_NE(main, nullptr);
        for (Wnd* control : {static_cast<Wnd*>(&main->m_step.m_picture), static_cast<Wnd*>(&main->m_step.m_btnClose),
                             static_cast<Wnd*>(&main->m_category.m_btnClose),
                             static_cast<Wnd*>(&main->m_category.m_topics[ZE_GUIDE_TOPIC_COUNT - 1])}) {
            RECT placed;
            control->GetWindowRect(&placed);
            EXPECT_GE(placed.left, target.left);
            EXPECT_GE(placed.top, target.top);
            EXPECT_LE(placed.right, target.right);
            EXPECT_LE(placed.bottom, target.bottom);
        }
        // Its fonts follow: the heading's text is narrower than at the UI's.
        EXPECT_LT(ZE_GetTextWidth(TourRes(7323).c_str(), main->m_category.m_heading.GetFont()),
                  ZE_GetTextWidth(TourRes(7323).c_str(), ZE_GetUIFont(m_resources->GetFontSizeBase() + 22, ZE_FONT_BOLD)));
        tour.EndDialog(1);
    });
}

} // namespace tutorial_test
