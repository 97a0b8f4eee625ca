// The project size and rate dialog and the new-project form: what a profile
// opens as, the aspect lock's arithmetic, the remembered lock, and the name
// and folder checks of the form.
#include <filesystem>
#include <fstream>

#include "DialogKeys.h"
#include "HomeFixture.h"
#include "ModalRun.h"
#include "ZENewProjectDlg.h"
#include "ZEProjectContent.h"
#include "ZEProjectSetDlg.h"
#include "ui/testkit/MessageBoxAnswers.h"

namespace fs = std::filesystem;

namespace {

// The open project's profile as the engine would report it.
class ProfileContent : public CZEProjectContent {
public:
    // Hands out the public members as they stand, so a test sets the profile on m_content before
    // it builds a dialog and needs no engine.
    void GetProfile(int& width, int& height, double& fps) override
    {
        width = m_width;
        height = m_height;
        fps = m_fps;
    }
    // The remaining overrides only satisfy the interface: they touch no state, so nothing a dialog
    // calls here can change the profile a later case sets.
    void ChangeProfile(int, int, double) override {}
    void Clear(bool) override {}
    int ReadSection(CZEProjElement&, const CVXWString&, bool) override { return 0; }
    bool WriteMediaBin(CZEProjElement&, std::vector<CVXWString>*) override { return true; }
    bool WriteTracks(CZEProjElement&) override { return true; }

    int m_width = 1920, m_height = 1080;
    double m_fps = 25;
};

std::u16string Text(const ui::Wnd& window) { return window.GetWindowText(); }

// Registers its own content object globally for the length of one test, on top of the settings
// store and folders that HomeFixture provides.
class ProjectSet : public HomeFixture {
protected:
    void SetUp() override
    {
        HomeFixture::SetUp();
        ZE_SetProjectContent(&m_content);
    }
    void TearDown() override
    {
        // The registered pointer is the address of a member, so it is withdrawn here, before the
        // fixture and m_content with it are destroyed.
        ZE_SetProjectContent(nullptr);
        HomeFixture::TearDown();
    }
    int32_t StoredLock() const
    {
        // Starts at -1, which is neither lock state, so a value that was not read cannot pass for
        // a stored 0 or 1.
        int32_t keep = -1;
        m_store.GetValue(5, 11, keep);
        return keep;
    }

    ProfileContent m_content;
};

} // namespace

TEST_F(ProjectSet, AProfileOpensOnItsAspectResolutionAndRate)
{
    // The lock label follows the chosen aspect and not the pixel ratio: 720 x 576 divides to 5 : 4
    // but is expected as 4 : 3. Only the custom row shows the reduced size, 1000 x 700 divided by
    // 100 giving 10 : 7. The rate text is the list's own: 24000/1001 is 23.976, yet 23.97 is
    // wanted, not the rounded 23.98. A rate of 48 has no entry of its own and lands on 30.00.
    struct Case {
        int width, height;
        double fps;
        int aspect, resolution, rate;
        const char16_t* lock;
        const char16_t* rateText;
        bool boxesEnabled;
    } const cases[] = {
        {1920, 1080, 30000.0 / 1001.0, 0, 2, 3, u"16 : 9", u"29.97", false},
        {720, 576, 25, 5, 2, 2, u"4 : 3", u"25.00", false},
        {720, 480, 24000.0 / 1001.0, 5, 1, 0, u"4 : 3", u"23.97", false},
        {1000, 700, 60, ZE_ASPECT_CUSTOM, 0, 7, u"10 : 7", u"60.00", true},
        {1280, 720, 48, 0, 1, 4, u"16 : 9", u"30.00", false},
        // An engine never given a size: Full HD offered.
        {0, 0, 25, 0, 2, 2, u"16 : 9", u"25.00", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " at " << c.fps);
        m_content.m_width = c.width;
        m_content.m_height = c.height;
        m_content.m_fps = c.fps;
        // Built after the profile is set and anew for each case, so no selection carries over from
        // the case before.
        CZEProjectSetDlg dialog(&m_spy);
        RunModal(dialog, [&] {
            EXPECT_EQ(dialog.m_cmbAspect.GetCurSel(), c.aspect);
            EXPECT_EQ(dialog.m_cmbResolution.GetCurSel(), c.resolution);
            EXPECT_EQ(dialog.m_cmbRate.GetCurSel(), c.rate);
            EXPECT_EQ(Text(dialog.m_chkLock), c.lock);
            EXPECT_EQ(std::u16string(dialog.m_strFrameRate.GetString()), c.rateText);
            EXPECT_EQ(dialog.m_numWidth.m_nValue, c.width ? c.width : 1920);
            EXPECT_EQ(dialog.m_numHeight.m_nValue, c.height ? c.height : 1080);
            EXPECT_EQ(bool(ui::IsWindowEnabled(dialog.m_numWidth.GetSafeHwnd())), c.boxesEnabled);
            // The resolution list and the size boxes exclude each other: a known aspect picks from
            // the list, the custom one types into the boxes.
            EXPECT_EQ(bool(ui::IsWindowEnabled(dialog.m_cmbResolution.GetSafeHwnd())), !c.boxesEnabled);
            if (c.aspect == ZE_ASPECT_CUSTOM) {
                EXPECT_EQ(dialog.m_cmbResolution.GetCount(), 1);
            }
        });
    }
}

// The labels and size boxes are made after the dialog hands its font out;
// they carry it too (at 1.5 they kept the unscaled default).
TEST_F(ProjectSet, EveryLabelAndBoxCarriesTheDialogFont)
{
    // The new-project form is used because it has the name and folder labels as well as the size
    // and rate controls.
    CZENewProjectDlg dialog(&m_spy);
    RunModal(dialog, [&] {
        // Without this check a null dialog font would match controls that answer WM_GETFONT with
        // null, and the loop would pass with no font set at all.
        ASSERT_NE(dialog.m_pFont, nullptr);
        for (ui::Wnd* control :
             {static_cast<ui::Wnd*>(&dialog.m_lblName), static_cast<ui::Wnd*>(&dialog.m_lblFolder),
              static_cast<ui::Wnd*>(&dialog.m_lblAspect), static_cast<ui::Wnd*>(&dialog.m_lblResolution),
              static_cast<ui::Wnd*>(&dialog.m_lblRate), static_cast<ui::Wnd*>(&dialog.m_numWidth),
              static_cast<ui::Wnd*>(&dialog.m_numHeight)})
            EXPECT_EQ(reinterpret_cast<gdi::HFONT>(control->SendMessage(ui::WM_GETFONT, 0, 0)), dialog.m_pFont)
                << ui::GetDlgCtrlID(control->GetSafeHwnd());
    });
}

TEST_F(ProjectSet, TheLockKeepsTheRatioWithinTheSidesLimits)
{
    // Each side must stay within 64 to 4096, and the limit wins over the typed value. Typing width
    // 100 at 16 : 9 asks for height 56.25, so the height becomes 64 and the width 64 * 16 / 9 =
    // 113.8, rounded to 114. Typing width 3000 at 9 : 16 asks for height 5333, so the height stops
    // at 4096 and the width falls back to 2304.
    struct Case {
        int width, height; // the opening size, its ratio locked
        bool widthEdited;
        int typed;
        int wantWidth, wantHeight;
    } const cases[] = {
        {1920, 1080, true, 4096, 4096, 2304},
        {1920, 1080, true, 100, 114, 64},
        {1080, 1920, false, 4096, 2304, 4096},
        {1080, 1920, true, 3000, 2304, 4096},
        {1000, 700, true, 1400, 1400, 980},
    };
    // Stored before the first dialog is built, since the lock box takes its state from the store
    // at opening.
    m_store.SetValue(5, 11, int32_t(1));
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height << " typed " << c.typed);
        m_content.m_width = c.width;
        m_content.m_height = c.height;
        CZEProjectSetDlg dialog(&m_spy);
        RunModal(dialog, [&] {
            ASSERT_TRUE(dialog.m_chkLock.GetCheck());
            // The custom aspect frees the boxes and keeps their size.
            dialog.m_cmbAspect.SetCurSel(ZE_ASPECT_CUSTOM);
            // The selection change is announced by hand, with the notification code in the high
            // word and the control id in the low word, so that the dialog's own handler runs.
            dialog.SendMessage(ui::WM_COMMAND, (ui::kit::CBN_SELCHANGE << 16) | CZEProjectSetDlg::ID_ASPECT,
                               reinterpret_cast<ui::LPARAM>(dialog.m_cmbAspect.GetSafeHwnd()));
            ASSERT_TRUE(ui::IsWindowEnabled(dialog.m_numWidth.GetSafeHwnd()));
            (c.widthEdited ? dialog.m_numWidth : dialog.m_numHeight).SetValue(c.typed, true);
            // Posted messages are run before the values are read, so that anything the edit left
            // in the queue has taken effect.
            ui::testkit::DrainPosted();
            EXPECT_EQ(dialog.m_numWidth.m_nValue, c.wantWidth);
            EXPECT_EQ(dialog.m_numHeight.m_nValue, c.wantHeight);
            // The dialog's result members must agree with the boxes, because callers read the
            // members once the dialog has closed.
            EXPECT_EQ(dialog.m_nWidth, c.wantWidth);
            EXPECT_EQ(dialog.m_nHeight, c.wantHeight);
        });
    }
}

TEST_F(ProjectSet, PickingAnAspectTakesItsResolutionAndOKHandsTheValuesOn)
{
    CZEProjectSetDlg dialog(&m_spy);
    const intptr_t result = RunModal(dialog, [&] {
        dialog.m_cmbAspect.SetCurSel(3); // 4:5 (Instagram)
        dialog.SendMessage(ui::WM_COMMAND, (ui::kit::CBN_SELCHANGE << 16) | CZEProjectSetDlg::ID_ASPECT, 0);
        // 1080 * 5 / 4 = 1350, the one size expected for this aspect.
        EXPECT_EQ(Text(dialog.m_cmbResolution), u"1080 x 1350");
        dialog.m_cmbRate.SetCurSel(6);
        dialog.SendMessage(ui::WM_COMMAND, (ui::kit::CBN_SELCHANGE << 16) | CZEProjectSetDlg::ID_RATE, 0);
        // Command 1 is OK and ends the modal run with that same number, which RunModal returns.
        dialog.SendMessage(ui::WM_COMMAND, 1, 0);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(dialog.m_nWidth, 1080);
    EXPECT_EQ(dialog.m_nHeight, 1350);
    EXPECT_EQ(std::u16string(dialog.m_strFrameRate.GetString()), u"59.94");
    // The rate is parsed back from the text, so it is exactly 59.94 and not 60000/1001, which is
    // about 59.94006.
    EXPECT_DOUBLE_EQ(ZE_ParseFrameRateText(dialog.m_strFrameRate), 59.94);
}

TEST_F(ProjectSet, TheLockStateIsKeptAfterCancel)
{
    m_store.SetValue(5, 11, int32_t(0));
    // The second round opens on what the first one left: round 0 finds 0 and leaves 1, round 1
    // finds 1 and leaves 0. Both directions are thus covered, each across a Cancel.
    for (int round = 0; round < 2; ++round) {
        CZEProjectSetDlg dialog(&m_spy);
        const intptr_t result = RunModal(dialog, [&] {
            EXPECT_EQ(dialog.m_chkLock.GetCheck(), round);
            dialog.m_chkLock.SetCheck(round ? 0 : 1);
            dialog.SendMessage(ui::WM_COMMAND, 2, 0);
        });
        EXPECT_EQ(result, 2);
        EXPECT_EQ(StoredLock(), round ? 0 : 1);
    }
}

TEST_F(ProjectSet, TheNewProjectNameRefusesWhatFileNamesCannotHold)
{
    const fs::path folder = fs::path(m_folders.m_dir.Path()) / "Projects";
    // Keys 4, 1 and 5, 1 supply the folder and the name that the form opens with. The folder
    // itself is not created here, so its existence at the end shows that OK made it.
    m_store.SetValue(4, 1, CVXWString(U(folder.string()).c_str()));
    m_store.SetValue(5, 1, CVXWString(u"Holiday"));
    ui::testkit::MessageBoxAnswers answers({ui::kit::IDOK, ui::kit::IDOK, ui::kit::IDOK});
    CZENewProjectDlg dialog(&m_spy);
    const intptr_t result = RunModal(dialog, [&] {
        EXPECT_EQ(Text(dialog.m_editName), u"Holiday");
        EXPECT_EQ(Text(dialog.m_editFolder), U(folder.string()));
        // A typed colon is refused with its message.
        dialog.m_editName.SetSel(-1, -1);
        dialog.m_editName.SendMessage(ui::WM_CHAR, u':', 0);
        ui::testkit::DrainPosted();
        EXPECT_EQ(Text(dialog.m_editName), u"Holiday");
        // An assertion, not an expectation, because the next line indexes the list.
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text, std::u16string(ZE_GetResText(7608).GetString()));
        // A pasted one is undone.
        dialog.m_editName.SetSel(0, -1);
        // The whole paste is taken back rather than stripped of its colon, and without a message:
        // the count of boxes is only 2 after the blank name below.
        dialog.m_editName.SendMessage(ui::kit::EM_REPLACESEL, 1, reinterpret_cast<ui::LPARAM>(u"Trip: day 1"));
        ui::testkit::DrainPosted();
        EXPECT_EQ(Text(dialog.m_editName), u"Holiday");
        EXPECT_EQ(dialog.m_strName, u"Holiday");
        // Blanks only: 6923, the dialog stays.
        dialog.m_editName.SetWindowText(u"   ");
        dialog.SendMessage(ui::WM_COMMAND, 1, 0);
        ui::testkit::DrainPosted();
        ASSERT_EQ(answers.Shown().size(), 2u);
        EXPECT_EQ(answers.Shown()[1].text, std::u16string(ZE_GetResText(6923).GetString()));
        EXPECT_TRUE(dialog.IsWindowVisible());
        // A good name in a folder not made yet.
        dialog.m_editName.SetWindowText(u"  Trip  ");
        // The blanks round the name are trimmed, so the path ends in Trip.qvxp, and the third
        // queued answer stays unused.
        dialog.SendMessage(ui::WM_COMMAND, 1, 0);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(answers.Shown().size(), 2u);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(std::u16string(dialog.GetProjectPath().GetString()), U((folder / "Trip.qvxp").string()));
}

TEST_F(ProjectSet, AnExistingProjectIsReplacedOnlyWhenTheUserAgrees)
{
    const fs::path folder = fs::path(m_folders.m_dir.Path());
    m_store.SetValue(4, 1, CVXWString(U(folder.string()).c_str()));
    // The temporary stream closes at the end of this statement, so the file is on disk before the
    // dialog looks for it.
    std::ofstream(folder / "Work.qvxp") << "kept";
    // Answers are used in order: Cancel to the first question keeps the form open, OK to the
    // second lets it end with 1.
    ui::testkit::MessageBoxAnswers answers({ui::kit::IDCANCEL, ui::kit::IDOK});
    CZENewProjectDlg dialog(&m_spy);
    const intptr_t result = RunModal(dialog, [&] {
        dialog.m_editName.SetWindowText(u"Work");
        dialog.SendMessage(ui::WM_COMMAND, 1, 0);
        ui::testkit::DrainPosted();
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text, std::u16string(ZE_GetResText(6933).GetString()));
        EXPECT_TRUE(dialog.IsWindowVisible());
        dialog.SendMessage(ui::WM_COMMAND, 1, 0);
    });
    EXPECT_EQ(result, 1);
    EXPECT_EQ(answers.Shown().size(), 2u);
}

// Enter acts as OK and Escape as Cancel, in the form's name box as in the
// settings dialog (the form ignored Enter): Enter hands the project on,
// Escape leaves without one.
TEST_F(ProjectSet, EnterIsOKAndEscapeIsCancelInBothDialogs)
{
    m_store.SetValue(4, 1, CVXWString(U(fs::path(m_folders.m_dir.Path()).string()).c_str()));
    struct Case {
        bool form;
        int key;
        intptr_t result;
    } const cases[] = {
        {true, int(Qt::Key_Return), 1},  {true, int(Qt::Key_Enter), 1},  {true, int(Qt::Key_Escape), 2},
        {false, int(Qt::Key_Return), 1}, {false, int(Qt::Key_Enter), 1}, {false, int(Qt::Key_Escape), 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.form ? "new project " : "settings ") << c.key);
        // Both kinds are held through the base class, so one body serves both; c.form alone tells
        // which type the casts below may assume.
        std::unique_ptr<CZEProjectSetDlg> dialog =
            c.form ? std::make_unique<CZENewProjectDlg>(&m_spy) : std::make_unique<CZEProjectSetDlg>(&m_spy);
        // Needed apart from the result: the fallback Cancel below also returns 2, so an Escape
        // that did nothing would otherwise look like a success.
        bool ended = false;
        const intptr_t result = RunModal(*dialog, [&] {
            if (c.form) {
                auto& form = static_cast<CZENewProjectDlg&>(*dialog);
                ASSERT_EQ(ui::GetFocus(), form.m_editName.GetSafeHwnd()) << "the name box has the keyboard";
                // OK refuses a blank name, so the form needs one before Enter can end it.
                form.m_editName.SetWindowText(u"Keyed");
            }
            PressInDialog(dialog->GetSafeHwnd(), c.key);
            ended = !dialog->IsModalRunning();
            // Closes a dialog the key did not end, so that a failure is reported instead of
            // leaving the modal run open.
            if (!ended)
                dialog->SendMessage(ui::WM_COMMAND, 2, 0);
        });
        EXPECT_TRUE(ended) << "the key left the dialog up";
        EXPECT_EQ(result, c.result);
        if (c.form && c.result == 1)
            EXPECT_EQ(std::u16string(static_cast<CZENewProjectDlg&>(*dialog).GetProjectPath().GetString()),
                      U((fs::path(m_folders.m_dir.Path()) / "Keyed.qvxp").string()));
    }
}
