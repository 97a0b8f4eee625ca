// The clip length dialog's checks on OK, one table over the outcomes: a
// length that fits (the section follows it), one that leaves the cut ends
// no frame (message 6947), one that runs into the next unit (question 6952
// unless running over is allowed; nothing after the clip: no check), an
// unchanged one (the section stays), one that reaches the timeline's
// maximum (message 7374); and a 29.97 fps project counting 30 frames a
// second. The dialog runs modal over a clip of 80 frames whose section
// keeps frames 10-59 (10 cut at the head, 20 at the tail) at frame 100.
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "PropertiesSuite.h"
#include "ZEClipEditLengthDlg.h"
#include "ui/kit/Dialog.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/TestKit.h"

namespace proptest {
namespace {

class ClipLengthDialog : public PropertiesSuite {
protected:
    static constexpr int kStart = 100;
    // Runs the dialog over the clip with act inside; its answer.
    int Run(const SZE_CLIP_EDIT_RANGE& range, const std::function<void(CZEClipEditLengthDlg&)>& act, double fps = 25.0)
    {
        CZEClipEditLengthDlg dialog(range, nullptr, m_parent.get());
        dialog.m_timing = SZE_CLIP_TIMING{fps, 10, 59, 80, 100};
        bool ran = false;
        ui::testkit::OnNextModal([&](ui::HWND) {
            ui::testkit::DrainPosted();
            ran = true;
            act(dialog);
        });
        const int answer = int(dialog.DoModal());
        EXPECT_TRUE(ran);
        m_section = dialog.m_section;
        m_flags = dialog.m_nResultFlags;
        return answer;
    }
    static void Press(CZEClipEditLengthDlg& dialog, int id)
    {
        dialog.SendMessage(ui::WM_COMMAND, ui::WPARAM(id), reinterpret_cast<ui::LPARAM>(dialog.GetDlgItem(id)));
    }
    static SZE_CLIP_EDIT_RANGE Range(int limit, int maxLength = 1000000)
    {
        SZE_CLIP_EDIT_RANGE range;
        range.maxLength = maxLength;
        range.start = kStart;
        range.limit = limit;
        range.unlimited = 1;
        return range;
    }

    ST_SECTION m_section{};
    uint8_t m_flags = 0;
};

TEST_F(ClipLengthDialog, OkChecksTheLengthByItsOutcome)
{
    using Check = CZEClipEditLengthDlg::Check;
    struct Case {
        const char* name;
        int frames;
        bool keepHead, keepTail, overrun;
        int limit, maxLength;
        Check check;
        int answer;    // the question's answer, or 0 for none asked
        int message;   // the text shown, 0 none
        bool closes;
        int in, out;   // the section after IDOK
        bool overrunFlag;
    };
    const int wide = 1000000, near = kStart + 50 + 5; // the next unit 5 frames after the section
    const Case cases[] = {
        {"shorter, fitting", 60, false, false, false, -1, wide, Check::kFits, 0, 0, true, 10, 39, false},
        {"no more frames than head and tail", 30, false, false, false, -1, wide, Check::kVanishes, 0, 6947, false},
        {"the kept head leaves the section room", 25, true, false, false, -1, wide, Check::kFits, 0, 0, true, 0, 4,
         false},
        {"into the next unit, refused", 90, false, false, false, near, wide, Check::kOverruns, ui::kit::IDNO, 6952,
         false},
        {"into the next unit, accepted", 90, false, false, false, near, wide, Check::kOverruns, ui::kit::IDYES, 6952,
         true, 10, 69, true},
        {"into the next unit, running over allowed", 90, false, false, true, near, wide, Check::kFits, 0, 0, true, 10,
         69, true},
        {"nothing after the clip", 90, false, false, false, -1, wide, Check::kFits, 0, 0, true, 10, 69, false},
        {"unchanged", 80, false, false, false, near, wide, Check::kUnchanged, 0, 0, true, 10, 59, false},
        {"unchanged, the kept tail runs into the next unit", 80, false, true, false, near, wide, Check::kOverruns,
         ui::kit::IDNO, 6952, false},
        {"unchanged, the kept tail fits", 80, false, true, false, kStart + 70, wide, Check::kFits, 0, 0, true, 10, 79,
         false},
        {"to the timeline's maximum", 80, false, false, false, -1, kStart + 80, Check::kTooLong, 0, 7374, false},
        {"past the maximum, shorter", 60, false, false, false, -1, kStart + 60, Check::kTooLong, 0, 7374, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ui::testkit::MessageBoxAnswers answers({c.answer ? c.answer : ui::kit::IDOK});
        bool open = false;
        const int answer = Run(Range(c.limit, c.maxLength), [&](CZEClipEditLengthDlg& dialog) {
            EXPECT_EQ(dialog.m_btnLength.GetFrame(), 80);
            dialog.m_chkKeepHead.SetCheck(c.keepHead ? 1 : 0);
            dialog.m_chkKeepTail.SetCheck(c.keepTail ? 1 : 0);
            dialog.m_chkOverrun.SetCheck(c.overrun ? 1 : 0);
            dialog.m_btnLength.SetFrame(c.frames);
            EXPECT_EQ(dialog.CheckLength(c.frames), c.check);
            Press(dialog, ui::kit::IDOK);
            open = dialog.IsModalRunning();
            if (open)
                Press(dialog, ui::kit::IDCANCEL);
        });
        EXPECT_EQ(open, !c.closes);
        EXPECT_EQ(answer, c.closes ? ui::kit::IDOK : ui::kit::IDCANCEL);
        if (c.message) {
            ASSERT_EQ(answers.Shown().size(), 1u);
            EXPECT_EQ(answers.Shown()[0].text, std::u16string(ZE_GetResText(c.message).GetString()));
        } else {
            EXPECT_TRUE(answers.Shown().empty());
        }
        if (c.closes) {
            EXPECT_EQ(m_section.in, c.in);
            EXPECT_EQ(m_section.out, c.out);
            EXPECT_EQ((m_flags & ZE_CLIPLEN_OVERRUN) != 0, c.overrunFlag);
        }
    }
}

// A project at 29.97 frames a second shows and reads its time codes with
// 30 frames a second; 25 counts 25.
TEST_F(ClipLengthDialog, TimeCodesCountThirtyFramesASecondAt2997)
{
    for (const double fps : {30000.0 / 1001.0, 25.0}) {
        SCOPED_TRACE(fps);
        Run(Range(-1), [&](CZEClipEditLengthDlg& dialog) {
            const int second = fps == 25.0 ? 25 : 30;
            dialog.m_btnLength.SetFrame(second + 2);
            EXPECT_EQ(dialog.m_btnLength.m_shown.seconds, 1);
            EXPECT_EQ(dialog.m_btnLength.m_shown.frames, 2);
            EXPECT_EQ(dialog.m_btnLength.GetFrame(), second + 2);
            EXPECT_EQ(dialog.m_btnLength.m_nMinFrame, 1);
            Press(dialog, ui::kit::IDCANCEL);
        }, fps);
    }
}

} // namespace
} // namespace proptest
