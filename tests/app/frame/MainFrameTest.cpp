// The main frame offscreen, made without the engine: its window, the layout
// written at close and read at the next start, the engine failure, the frame
// commands outside the table, the caption's empty area, the hand-over value
// and the splash.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>

#include <QString>
#include <QStringList>
#include <memory>
#include <optional>
#include <tuple>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "FrameScreen.h"
#include "MainFrm.h"
#include "ZEMainContentsWnd.h"
#include "ZEMediaWnd.h"
#include "ZETrackDockWnd.h"
#include "ZEPopupToggles.h"
#include "Registry.h"
#include "PrivateHome.h"
#include "TempDir.h"
#include "ZEAppEnv.h"
#include "ZEAppState.h"
#include "ZEDocumentServices.h"
#include "ZEEngineHost.h"
#include "ZEFontComboBox.h"
#include "ZEFontInfoMgr.h"
#include "ZEMessagePump.h"
#include "ZEPanePlaceholder.h"
#include "ZEPlayerWnd.h"
#include "ZEScale.h"
#include "ZESingleInstance.h"
#include "ZEHomeFrm.h"
#include "ZESplashLayerWnd.h"
#include "ZETextPropertyDlg.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEVisualManager.h"
#include "gdi/Dc.h"
#include "gdi/GdiObjects.h"
#include "ui/Window.h"
#include "ui/MessageLoop.h"
#include "ui/NonClient.h"
#include "ui/Screen.h"
#include "ui/kit/KitFont.h"
#include "ui/kit/PopupMenu.h"
#include "ui/testkit/MessageBoxAnswers.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

// Takes main frames through whole lives in one process: made over an engine host without an
// engine, sent commands and window messages, closed, and in some tests made again over the same
// registry. MakeFrame makes the window and then runs the queue, because the first showing is
// posted and not done by InitFrame itself. WriteDword and ReadDword play the run before and the
// run after. Where a test needs a fresh environment for each round, it takes the same steps as
// TearDown: the frame goes, the queue is drained, then the environment is destroyed.
class MainFrame : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::testkit::EnsureApp();
        // An unset variable and one set to nothing are both kept as an empty string, and TearDown
        // unsets the variable for either.
        m_oldConfig = getenv("XDG_CONFIG_HOME") ? getenv("XDG_CONFIG_HOME") : "";
        setenv("XDG_CONFIG_HOME", m_dir.File("config").c_str(), 1);
        UseScreen(1.0);
        ZE_InstallVisualManager();
    }
    void TearDown() override
    {
        // The frame goes first and the environment last, so what the frame still uses while it is
        // destroyed, and what its queued messages may reach, is there until the end.
        m_frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
        ui::Screen::ClearOverride();
        // Worked out again after the override is cleared, so a scale such as 1.5 from this test is
        // not carried into the next.
        CZEScaleInfo().Init();
        if (m_oldConfig.empty())
            unsetenv("XDG_CONFIG_HOME");
        else
            setenv("XDG_CONFIG_HOME", m_oldConfig.c_str(), 1);
    }

    // The screen is 1920 x 1080 at the given scale. It has to be chosen before a window is made;
    // SetUp picks 1.0, which the pixel sizes in most tests count on, and scale tests call this
    // again.
    static void UseScreen(double factor)
    {
        frametest::UseFullHdScreen(factor);
    }

    // A frame over no engine, its window made.
    CMainFrame& MakeFrame(int homeScreen = 0)
    {
        m_frame = std::make_unique<CMainFrame>(homeScreen);
        // EXPECT and not ASSERT, since an ASSERT can only return from a function without a result.
        // A failed start is therefore reported, and the caller goes on.
        EXPECT_TRUE(m_frame->InitFrame([] { return CZEEngineHost::WithoutEngine(); }));
        ui::testkit::DrainPosted();
        // The reference lives as long as m_frame holds this object. WM_CLOSE destroys only the
        // window, so a closed frame can still be asked for its handle; a reset or a second
        // MakeFrame ends the object itself.
        return *m_frame;
    }

    // Creates the key when the private home has none yet. The ASSERT leaves only this helper, so a
    // test would carry on with the value unwritten.
    static void WriteDword(const char16_t* name, uint32_t value)
    {
        reg::HKEY key = nullptr;
        ASSERT_EQ(reg::RegCreateKeyExW(reg::HKEY_CURRENT_USER, ZE_APP_REGISTRY_KEY, 0, reg::KEY_ALL_ACCESS, &key,
                                       nullptr),
                  reg::ERROR_SUCCESS);
        reg::RegSetValueExW(key, name, 0, reg::REG_DWORD, reinterpret_cast<const uint8_t*>(&value), 4);
        reg::RegCloseKey(key);
    }

    // A missing key, a missing value and a value of another type all give nullopt. Comparing with
    // optional 0 therefore proves that a zero was really stored.
    static std::optional<uint32_t> ReadDword(const char16_t* name)
    {
        reg::HKEY key = nullptr;
        if (reg::RegOpenKeyExW(reg::HKEY_CURRENT_USER, ZE_APP_REGISTRY_KEY, 0, reg::KEY_READ, &key) !=
            reg::ERROR_SUCCESS)
            return std::nullopt;
        reg::DWORD type = 0, size = 4;
        uint32_t value = 0;
        const bool ok =
            reg::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<uint8_t*>(&value), &size) ==
                reg::ERROR_SUCCESS &&
            type == reg::REG_DWORD;
        reg::RegCloseKey(key);
        return ok ? std::optional<uint32_t>(value) : std::nullopt;
    }

    PrivateHome m_home; // settings, backups and documents stay private
    TempDir m_dir;
    std::string m_oldConfig;
    // Declared after the private folders, so that it would be destroyed before them even if
    // TearDown had not already emptied it.
    std::unique_ptr<CMainFrame> m_frame;
};

TEST_F(MainFrame, OpensAsTheProgramsWindowOnItsBackground)
{
    CMainFrame& frame = MakeFrame();
    ASSERT_TRUE(ui::IsWindow(frame));
    EXPECT_EQ(frame.GetWindowText(), u"Qor Vantel");
    EXPECT_EQ(ui::GetClassName(frame), u"QORVANTEL");
    ui::RECT window;
    frame.GetWindowRect(&window);
    // The default layout (1280 x 895 less the fixed frames) plus the frames.
    EXPECT_EQ(window.Width(), 1280);
    EXPECT_EQ(window.Height(), 895);
    // The window has no system caption: the bar of 34 pixels checked next is a child window that
    // takes its place.
    EXPECT_FALSE(frame.GetStyle() & ui::WS_CAPTION);
    EXPECT_EQ(frame.m_wndCaptionBar.GetBarHeight(), 34);
    const QImage picture = ui::testkit::Render(frame);
    ASSERT_FALSE(picture.isNull());
    // The mask drops the alpha byte. Row 5 is below the 3-pixel frame and above the bar's lower
    // edge.
    EXPECT_EQ(picture.pixel(600, 5) & 0xFFFFFF, 0x111111u); // the caption bar, inside the frame
    ui::RECT client;
    frame.GetClientRect(&client);
    // 1280 less 3 pixels on each side is 1274, and 895 less the same is 889.
    EXPECT_EQ(client.Width(), 1274);
    EXPECT_EQ(client.Height(), 889);
    EXPECT_TRUE(frame.m_nFlags & ZE_FRM_PANES_SHOWN);
}

// The frame's background is 0x1C1C1C: erasing fills the client area with it
// before the panes are shown and while a layout is busy, and leaves it to the
// panes otherwise.
TEST_F(MainFrame, ErasingFillsTheBackgroundUnlessThePanesCoverIt)
{
    CMainFrame& frame = MakeFrame();
    // Kept so that each case changes just the two flags under test and the frame ends with the
    // flags it had.
    const uint32_t kept = frame.m_nFlags;
    const struct {
        const char* name;
        uint32_t flags;
        bool filled;
    } cases[] = {
        {"panes shown", ZE_FRM_PANES_SHOWN, false},
        {"panes not shown yet", 0, true},
        {"a busy layout", ZE_FRM_PANES_SHOWN | ZE_FRM_LAYOUT_BUSY, true},
        {"a busy layout before the panes", ZE_FRM_LAYOUT_BUSY, true},
    };
    // A colour unlike the frame's background, so a pixel that still has it proves that erasing
    // painted nothing.
    constexpr gdi::COLORREF kBefore = 0x0000FF;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        void* bits = nullptr;
        // The negative height asks for a top-down bitmap.
        gdi::HBITMAP bitmap = gdi::CreateDIBSection32(16, -16, &bits);
        ASSERT_NE(bitmap, nullptr);
        gdi::Dc* dc = gdi::Dc::CreateCompatibleDC(nullptr);
        ASSERT_NE(dc, nullptr);
        dc->SelectObject(bitmap);
        dc->FillSolidRect(ui::RECT{0, 0, 16, 16}, kBefore);
        // Both flags are cleared before the case's own are set, so nothing is left over from the
        // case before.
        frame.m_nFlags = (kept & ~(ZE_FRM_PANES_SHOWN | ZE_FRM_LAYOUT_BUSY)) | c.flags;
        // The answer is 1 whether or not anything was filled, so only the pixel below tells the
        // cases apart.
        EXPECT_EQ(frame.SendMessage(ui::WM_ERASEBKGND, reinterpret_cast<ui::WPARAM>(dc), 0), 1);
        EXPECT_EQ(dc->GetPixel(8, 8), c.filled ? ZE_FRAME_BACK : kBefore);
        // The bitmap is still selected into this context, so the context has to go first.
        gdi::Dc::DeleteDC(dc);
        gdi::DeleteObject(bitmap);
    }
    frame.m_nFlags = kept;
}

// A close releases everything and the engine last: when it unloads, the
// panes, the home screen and the environment are gone and the layout's
// closing value is written.
TEST_F(MainFrame, TheEngineIsReleasedLast)
{
    // Each field starts at a value that would fail the checks below, so a hook that never ran
    // could not pass for a good release.
    struct Seen {
        bool unloaded = false;
        bool environment = true;
        bool panes = true;
        bool home = true;
        std::optional<uint32_t> backup;
    } seen;
    std::vector<ui::HWND> panes;
    ui::HWND home = nullptr;
    m_frame = std::make_unique<CMainFrame>(0);
    ASSERT_TRUE(m_frame->InitFrame([&] {
        auto host = CZEEngineHost::WithoutEngine();
        // The hook refers to the test's own variables. The panes and the home screen are filled in
        // after InitFrame and read only when the engine unloads.
        host->SetUnloadHook([&] {
            seen.unloaded = true;
            seen.environment = g_pZEAppEnv != nullptr;
            seen.panes = std::any_of(panes.begin(), panes.end(), [](ui::HWND w) { return ui::IsWindow(w); });
            seen.home = ui::IsWindow(home);
            seen.backup = ReadDword(u"Backup");
        });
        return host;
    }));
    ui::testkit::DrainPosted();
    // The handles are copied now because IsWindow can be asked about a handle after its window is
    // gone, when the frame's pane pointers may no longer be followed.
    for (ui::Wnd* pane : std::initializer_list<ui::Wnd*>{m_frame->m_pPreview, m_frame->m_pContents, m_frame->m_pDock})
        panes.push_back(pane->GetSafeHwnd());
    home = m_frame->m_pHome->GetSafeHwnd();
    // Shows that the windows existed, since the hook's later "not a window" would otherwise be
    // true of empty handles too.
    ASSERT_TRUE(std::all_of(panes.begin(), panes.end(), [](ui::HWND w) { return ui::IsWindow(w); }));
    ASSERT_TRUE(ui::IsWindow(home));

    m_frame->SendMessage(ui::WM_CLOSE, 0, 0);
    ui::testkit::DrainPosted();
    EXPECT_FALSE(ui::IsWindow(*m_frame));
    ASSERT_TRUE(seen.unloaded);
    EXPECT_FALSE(seen.environment);
    EXPECT_FALSE(seen.panes);
    EXPECT_FALSE(seen.home);
    EXPECT_EQ(seen.backup, std::optional<uint32_t>(0));
    // Reset here and not left to TearDown, because the hook refers to variables that end with this
    // function.
    m_frame.reset();
}

TEST_F(MainFrame, AResizedFrameShowsWhatAFullRepaintShows)
{
    // A resize repaints only what changed; nothing stale may stay behind.
    CMainFrame& frame = MakeFrame();
    // The first size enlarges the default 1280 x 895 window and the second shrinks it again, so
    // both newly uncovered and cut-off areas are tried.
    const QSize sizes[] = {{1500, 1000}, {1400, 950}};
    for (const QSize& size : sizes) {
        frame.SetWindowPos(nullptr, 0, 0, size.width(), size.height(), ui::SWP_NOMOVE | ui::SWP_NOZORDER);
        const QImage resized = ui::testkit::Render(frame);
        // Marks the client area, the frame and all children for painting, which makes the next
        // rendering a full one to compare with.
        ui::RedrawWindow(frame, nullptr, ui::RDW_INVALIDATE | ui::RDW_ERASE | ui::RDW_FRAME | ui::RDW_ALLCHILDREN);
        EXPECT_TRUE(resized == ui::testkit::Render(frame)) << size.width() << " x " << size.height();
    }
}

TEST_F(MainFrame, WritesTheLayoutOnCloseAndReadsItAtTheNextStart)
{
    {
        // The first run. Its scope ends with the frame destroyed and the queue empty, so what the
        // registry holds afterwards is what the close wrote.
        CMainFrame& frame = MakeFrame();
        EXPECT_EQ(ReadDword(u"Backup"), std::optional<uint32_t>(1)) << "the first showing marks the run";
        // A window of 1500 x 900, which gives the client size of 1494 x 894 expected in the stored
        // layout.
        frame.SetWindowPos(nullptr, 40, 30, 1500, 900, ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        frame.SendMessage(ui::WM_CLOSE);
        EXPECT_FALSE(ui::IsWindow(m_frame->GetSafeHwnd()));
        m_frame.reset();
        ui::testkit::DrainPosted();
    }
    // The client size, inside the 3-pixel frame.
    EXPECT_EQ(ReadDword(u"Layout.cx"), std::optional<uint32_t>(1494));
    EXPECT_EQ(ReadDword(u"Layout.cy"), std::optional<uint32_t>(894));
    EXPECT_EQ(ReadDword(u"Pos.x"), std::optional<uint32_t>(40));
    EXPECT_EQ(ReadDword(u"Pos.y"), std::optional<uint32_t>(30));
    EXPECT_EQ(ReadDword(u"ListViewType"), std::optional<uint32_t>(1));
    // The scale the sizes are at, so a start at another scale converts them.
    EXPECT_EQ(ReadDword(u"Layout.Scale"), std::optional<uint32_t>(uint32_t(std::lround(ZE_GetScaleFactor() * 100))));
    // The first showing had set this to 1. An orderly close puts it back to 0, so a value left at
    // 1 tells of a run that did not end that way.
    EXPECT_EQ(ReadDword(u"Backup"), std::optional<uint32_t>(0));
    // Read back and not written as a number here, because it depends on how the panes shared the
    // resized window.
    const std::optional<uint32_t> playerCx = ReadDword(u"Player.cx");
    ASSERT_TRUE(playerCx.has_value());

    CMainFrame& again = MakeFrame();
    // The stored client size returns unchanged, and the frame's 3 pixels a side are added only for
    // the window: 1494 + 6 is 1500.
    EXPECT_EQ(again.m_nLayoutCx, 1494);
    EXPECT_EQ(again.m_nLayoutCy, 894);
    EXPECT_EQ(again.m_nPlayerCx, int(*playerCx));
    ui::RECT window;
    again.GetWindowRect(&window);
    // The same window again: the size does not creep from run to run.
    EXPECT_EQ(window, (ui::RECT{40, 30, 40 + 1500, 30 + 900}));
}

// 3000 is wider than the 1920-pixel screen. The other three values would fit, yet they are given
// up as well, so no part of a layout made for another monitor is mixed with the defaults.
TEST_F(MainFrame, ALayoutWiderThanThePrimaryMonitorTakesTheDefaults)
{
    WriteDword(u"Layout.cx", 3000);
    WriteDword(u"Layout.cy", 900);
    WriteDword(u"Player.cx", 700);
    WriteDword(u"Player.cy", 500);
    m_frame = std::make_unique<CMainFrame>(0);
    // Called directly, without InitFrame: the values can be checked before any window exists to
    // change them.
    m_frame->ReadLayout();
    EXPECT_EQ(m_frame->m_nLayoutCx, 1280 - 6);
    EXPECT_EQ(m_frame->m_nLayoutCy, 895 - 6);
    EXPECT_EQ(m_frame->m_nPlayerCx, 577);
    EXPECT_EQ(m_frame->m_nPlayerCy, 448);
}

TEST_F(MainFrame, TheOptionPutsThePreviewLeft)
{
    // Options have to be in the registry before MakeFrame, which reads them while it builds the
    // panes.
    WriteDword(u"FrmOption", ZE_FRMOPT_PREVIEW_LEFT);
    CMainFrame& frame = MakeFrame();
    // Panes are asked for by row and column, so (0, 0) is the left one.
    EXPECT_EQ(frame.m_wndInnerSplitter.GetPane(0, 0), frame.m_pPreview->GetSafeHwnd());
    EXPECT_EQ(frame.m_wndInnerSplitter.GetPane(0, 1), frame.m_pContents->GetSafeHwnd());
    int width = 0, minimum = 0;
    frame.m_wndInnerSplitter.GetColumnInfo(0, width, minimum);
    // With the preview on the left, the first column is the player's, so its width is the one from
    // the layout.
    EXPECT_EQ(width, frame.m_nPlayerCx);
}

// The maximised option maximises the new window once: a restore stays.
TEST_F(MainFrame, TheMaximisedOptionMaximisesOnce)
{
    WriteDword(u"FrmOption", ZE_FRMOPT_MAXIMIZED);
    CMainFrame& frame = MakeFrame();
    EXPECT_TRUE(ui::IsZoomed(frame));
    EXPECT_TRUE(frame.m_nFrmOption & ZE_FRMOPT_MAXIMIZED);
    // Restoring must also clear the option in the frame, or the state written at close would
    // maximise the next run.
    frame.SendMessage(ui::WM_SYSCOMMAND, ui::SC_RESTORE, 0);
    ui::testkit::DrainPosted();
    // A further size message is sent by hand. If the option were applied at every sizing and not
    // once, the window would be maximised again here.
    frame.SendMessage(ui::WM_SIZE, 0, ui::MAKELPARAM(frame.m_nLayoutCx, frame.m_nLayoutCy));
    ui::testkit::DrainPosted();
    EXPECT_FALSE(ui::IsZoomed(frame));
    EXPECT_FALSE(frame.m_nFrmOption & ZE_FRMOPT_MAXIMIZED);
}

// The option seen by the editors must follow the frame's present state and not only the stored
// value: it is read after the start, after each of two swaps, and after the frame is gone, when it
// is 0.
TEST_F(MainFrame, PopUpEditorsSeeWhichSideThePanesAreOn)
{
    WriteDword(u"FrmOption", ZE_FRMOPT_PREVIEW_LEFT);
    CMainFrame& frame = MakeFrame();
    EXPECT_TRUE(ZE_GetMainLayoutOption() & ZE_LAYOUT_PANES_SWAPPED);
    frame.SwapPanes();
    EXPECT_FALSE(ZE_GetMainLayoutOption() & ZE_LAYOUT_PANES_SWAPPED);
    frame.SwapPanes();
    EXPECT_TRUE(ZE_GetMainLayoutOption() & ZE_LAYOUT_PANES_SWAPPED);
    m_frame.reset();
    EXPECT_EQ(ZE_GetMainLayoutOption(), 0);
}

TEST_F(MainFrame, AnEngineThatDoesNotStartShowsItsTextAndFails)
{
    // The answer has to be ready before InitFrame, which shows the message box and waits for it to
    // close.
    ui::testkit::MessageBoxAnswers answers({ui::testkit::MessageBoxAnswers::kClose});
    m_frame = std::make_unique<CMainFrame>(1);
    bool splashHidden = false;
    // Stands in for the program's splash, which must not stay up when the start fails.
    m_frame->m_hideSplash = [&splashHidden] { splashHidden = true; };
    CVXWString expected;
    ASSERT_TRUE(CZEUIResources::Get() && CZEUIResources::Get()->FindText(7227, expected));
    // Copied before InitFrame, because the failing start also takes the environment down, as the
    // check on g_pZEAppEnv shows.
    const std::u16string text(expected.GetString());
    // An empty pointer from the factory is how an engine that did not start is reported to
    // InitFrame.
    EXPECT_FALSE(m_frame->InitFrame([] { return std::unique_ptr<CZEEngineHost>(); }));
    ASSERT_EQ(answers.Shown().size(), 1u);
    EXPECT_EQ(answers.Shown()[0].text, text);
    EXPECT_TRUE(splashHidden);
    EXPECT_EQ(g_pZEAppEnv, nullptr);
    EXPECT_FALSE(m_frame->GetSafeHwnd());
}

TEST_F(MainFrame, CodesOutsideTheTableAnswerOneAndDoNothing)
{
    CMainFrame& frame = MakeFrame();
    const uint32_t flags = frame.m_nFlags;
    // The codes include gaps between known commands as well as one far above them. The answer of 1
    // alone would not show that nothing happened, so the window and the flags are checked too.
    for (ui::WPARAM code : {1u, 7u, 36u, 42u, 50u, 51u, 1000u}) {
        EXPECT_EQ(frame.SendMessage(ui::ZE_FRAME_COMMAND, code, 0), 1) << code;
        EXPECT_TRUE(ui::IsWindow(frame)) << code;
    }
    EXPECT_EQ(frame.m_nFlags, flags);
}

// Command 15 starts the program once more, without arguments, as the window
// closes; a cancelled save question keeps this one and starts none, not even
// at a later close.
TEST_F(MainFrame, Command15StartsOneNewInstanceOnlyWhenTheWindowCloses)
{
    std::vector<QStringList> started;
    // Replaces the real start of a process by a record of its arguments. Returning true tells the
    // frame that the start succeeded.
    ZE_SetProgramStarter([&started](const QString& program, const QStringList& arguments) {
        EXPECT_FALSE(program.isEmpty());
        started.push_back(arguments);
        return true;
    });
    for (const bool cancel : {false, true}) {
        SCOPED_TRACE(cancel ? "cancelled" : "closed");
        started.clear();
        CMainFrame& frame = MakeFrame();
        // Without a change in the document the close would ask nothing, and the cancelled case
        // could not be tried.
        ZE_GetAppState()->SetModified();
        {
            // The answers last only for this command, so the later close in the cancelled case
            // needs its own.
            ui::testkit::MessageBoxAnswers answers({cancel ? 2 : 7}); // Cancel or No
            frame.SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_RESTART, 0);
        }
        // Only the cancelled round keeps its window; answering No lets the close go through.
        EXPECT_EQ(ui::IsWindow(frame.GetSafeHwnd()) != ui::FALSE, cancel);
        if (cancel) {
            EXPECT_TRUE(started.empty());
            // The restart that was cancelled must be forgotten: this close is answered with No and
            // goes through, yet still starts nothing.
            ui::testkit::MessageBoxAnswers answers({7});
            frame.SendMessage(ui::WM_CLOSE);
            EXPECT_FALSE(ui::IsWindow(frame.GetSafeHwnd()));
        }
        // One empty argument list means one start without arguments; no entry at all means that
        // nothing was started.
        EXPECT_EQ(started, cancel ? std::vector<QStringList>{} : std::vector<QStringList>{QStringList{}});
        m_frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
    }
    // The starter refers to the local vector, so it must be taken out before the function returns.
    ZE_SetProgramStarter(nullptr);
}

// Layout values of the wrong type or size take their defaults, however good
// their bytes look.
TEST_F(MainFrame, LayoutValuesOfTheWrongTypeTakeTheDefaults)
{
    // Stored as binary, these four bytes read the same as the number 1500, so only a check of the
    // type can refuse them. The eight-byte value likewise begins with the same bytes.
    const uint32_t good = 1500;
    const uint64_t wide = 1500;
    // Each pair of values stands or falls together.
    const struct {
        const char16_t* name;
        reg::DWORD type;
        const void* data;
        reg::DWORD size;
        int layoutCx, playerCy;
        bool centred;
    } cases[] = {{u"Layout.cx", reg::REG_BINARY, &good, 4, 1280 - 6, 500, false},
                 {u"Player.cy", reg::REG_QWORD, &wide, 8, 1500, 448, false},
                 {u"Pos.y", reg::REG_BINARY, &good, 4, 1500, 500, true}};
    // In the first case the bad Layout.cx brings the default width of 1274 while Player.cy keeps
    // its 500. In the second, the player's height falls to 448 and the width stays 1500. In the
    // third, a bad Pos.y makes the frame give up the good Pos.x of 40 as well.
    for (const auto& c : cases) {
        SCOPED_TRACE(QString::fromStdU16String(c.name).toStdString());
        // All six values are written again in each round, which also undoes the wrong one from the
        // round before.
        WriteDword(u"Layout.cx", 1500);
        WriteDword(u"Layout.cy", 900);
        WriteDword(u"Player.cx", 700);
        WriteDword(u"Player.cy", 500);
        WriteDword(u"Pos.x", 40);
        WriteDword(u"Pos.y", 30);
        reg::HKEY key = nullptr;
        ASSERT_EQ(reg::RegCreateKeyExW(reg::HKEY_CURRENT_USER, ZE_APP_REGISTRY_KEY, 0, reg::KEY_ALL_ACCESS, &key,
                                       nullptr),
                  reg::ERROR_SUCCESS);
        reg::RegSetValueExW(key, c.name, 0, c.type, static_cast<const uint8_t*>(c.data), c.size);
        reg::RegCloseKey(key);
        CMainFrame frame(0);
        frame.ReadLayout();
        EXPECT_EQ(frame.m_nLayoutCx, c.layoutCx);
        EXPECT_EQ(frame.m_nPlayerCy, c.playerCy);
        // The centred position is not worked out here; it is enough that x is no longer the stored
        // 40.
        EXPECT_EQ(frame.m_nPosX != 40, c.centred);
    }
}

TEST_F(MainFrame, ADoubleClickOnTheEmptyCaptionMaximisesAndRestores)
{
    CMainFrame& frame = MakeFrame();
    ui::RECT bar;
    frame.m_wndCaptionBar.GetWindowRect(&bar);
    // Goes through PreTranslateAndDispatch and not SendMessage, so the frame's and the bar's
    // handling before dispatch takes part as it would with a real click.
    auto doubleClick = [&] {
        ui::MSG msg;
        msg.hwnd = frame.m_wndCaptionBar;
        msg.message = ui::WM_LBUTTONDBLCLK;
        ui::RECT now;
        // Read at every click, because maximising and restoring move the bar on the screen.
        frame.m_wndCaptionBar.GetWindowRect(&now);
        // The same point twice: here in screen coordinates, and in lParam relative to the bar. It
        // is 700 pixels along the bar, away from its buttons.
        msg.pt = ui::POINT{now.left + 700, now.top + 15};
        msg.lParam = ui::MAKELPARAM(700, 15);
        ui::PreTranslateAndDispatch(&msg);
        ui::testkit::DrainPosted();
    };
    doubleClick();
    EXPECT_TRUE(ui::IsZoomed(frame));
    EXPECT_TRUE(frame.m_nFrmOption & ZE_FRMOPT_MAXIMIZED);
    // The two buttons take turns: only the one that would change the present state is shown.
    EXPECT_FALSE(frame.m_wndCaptionBar.IsItemVisible(ZE_CAP_MAXIMIZE));
    EXPECT_TRUE(frame.m_wndCaptionBar.IsItemVisible(ZE_CAP_RESTORE));
    doubleClick();
    EXPECT_FALSE(ui::IsZoomed(frame));
    EXPECT_FALSE(frame.m_nFrmOption & ZE_FRMOPT_MAXIMIZED);
    EXPECT_TRUE(frame.m_wndCaptionBar.IsItemVisible(ZE_CAP_MAXIMIZE));
}

TEST_F(MainFrame, MinimisedAroundAnExportItComesBackMaximised)
{
    CMainFrame& frame = MakeFrame();
    // The maximised round comes first, so the second one also shows that its state is not
    // remembered once the window has been restored.
    for (const bool maximized : {true, false}) {
        frame.SendMessage(ui::WM_SYSCOMMAND, maximized ? ui::SC_MAXIMIZE : ui::SC_RESTORE, 0);
        // The last parameter chooses the direction: 1 minimises before an export and 0 brings the
        // window back.
        frame.SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MINIMIZE_FOR_EXPORT, 1);
        EXPECT_TRUE(ui::IsIconic(frame)) << maximized;
        frame.SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_MINIMIZE_FOR_EXPORT, 0);
        EXPECT_FALSE(ui::IsIconic(frame)) << maximized;
        // The state before the export returns, so a window that was not maximised must not come
        // back maximised.
        EXPECT_EQ(ui::IsZoomed(frame) != ui::FALSE, maximized);
    }
}

TEST_F(MainFrame, ACancelledSaveQuestionKeepsTheProgramOpenAndALaterCloseAsksAgain)
{
    CMainFrame& frame = MakeFrame();
    ZE_GetAppState()->SetModified();
    {
        ui::testkit::MessageBoxAnswers answers({2}); // Cancel
        // With 1 as its parameter the quit command asks about unsaved changes before it closes.
        frame.SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_QUIT, 1);
        EXPECT_EQ(answers.Shown().size(), 1u);
    }
    ASSERT_TRUE(ui::IsWindow(frame));
    // The closing flag must not be left behind by a cancelled attempt, since the program goes on
    // running.
    EXPECT_FALSE(ZE_GetAppState()->GetProcessFlags() & ZE_PROCESS_CLOSING);
    // The first showing set this to 1, and only a close that goes through sets it to 0.
    EXPECT_NE(ReadDword(u"Backup"), std::optional<uint32_t>(0)) << "nothing saved while the program stays";
    // A new set of answers starts its own count, so the single box checked below is the second
    // question and not the first.
    ui::testkit::MessageBoxAnswers answers({7}); // No
    frame.SendMessage(ui::WM_CLOSE);
    EXPECT_EQ(answers.Shown().size(), 1u);
    EXPECT_FALSE(ui::IsWindow(m_frame->GetSafeHwnd()));
    EXPECT_EQ(ReadDword(u"Backup"), std::optional<uint32_t>(0));
}

TEST_F(MainFrame, AResetAtTheDefaultSizeChangesOnlyTheRatios)
{
    CMainFrame& frame = MakeFrame();
    ui::RECT before;
    frame.GetWindowRect(&before);
    const float widthRatio = frame.m_fWidthRatio;
    // Altered by hand while the window keeps its default size, so the reset has something to put
    // right without a resize.
    frame.m_fWidthRatio = 0.7f;
    frame.SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_RESET_LAYOUT, 0);
    EXPECT_FLOAT_EQ(frame.m_fWidthRatio, widthRatio);
    EXPECT_EQ(frame.m_nPlayerCx, 577);
    ui::RECT after;
    frame.GetWindowRect(&after);
    EXPECT_EQ(after, before);
    // The busy flag is set during a layout change. Left on, it would make erasing fill the
    // background over the panes.
    EXPECT_FALSE(frame.m_nFlags & ZE_FRM_LAYOUT_BUSY);
}

TEST_F(MainFrame, AResetAtAnotherSizePutsTheDefaultWindowBack)
{
    CMainFrame& frame = MakeFrame();
    frame.SetWindowPos(nullptr, 50, 60, 1600, 1000, ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
    frame.SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_RESET_LAYOUT, 0);
    ui::RECT after;
    frame.GetWindowRect(&after);
    // The reset keeps the window's corner at (50, 60) and changes only its size, so the right and
    // lower edges are 1330 and 955.
    EXPECT_EQ(after, (ui::RECT{50, 60, 50 + 1280, 60 + 895}));
    EXPECT_EQ(frame.m_nPlayerCx, 577);
    EXPECT_EQ(frame.m_nPlayerCy, 448);
}

TEST_F(MainFrame, SwappingPutsThePreviewOnTheOtherSideAndBack)
{
    CMainFrame& frame = MakeFrame();
    // The preview starts on the right, so the first swap puts it on the left and the second puts
    // it back.
    for (const bool left : {true, false}) {
        frame.SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_SWAP_PANES, 0);
        EXPECT_EQ(frame.m_wndInnerSplitter.GetPane(0, left ? 0 : 1), frame.m_pPreview->GetSafeHwnd()) << left;
        EXPECT_EQ(frame.m_wndInnerSplitter.GetPane(0, left ? 1 : 0), frame.m_pContents->GetSafeHwnd()) << left;
        // The first column keeps the player's width; the last takes the rest.
        int width = 0, minimum = 0;
        frame.m_wndInnerSplitter.GetColumnInfo(0, width, minimum);
        // On the right, the player's width is left for the last column: with a width of 577 the
        // first column gets 1274 - 577 - 11 = 686.
        EXPECT_EQ(width, left ? frame.m_nPlayerCx : 1274 - frame.m_nPlayerCx - 11) << left;
    }
}

TEST_F(MainFrame, AHandOverDuringALongOperationOnlyBringsTheFrameToTheFront)
{
    CMainFrame& frame = MakeFrame();
    const std::string project = m_dir.File("project.qvxp");
    // The file has to exist, because a request for a missing one is dropped and would leave
    // nothing pending at the end. Its content does not matter.
    std::FILE* file = std::fopen(project.c_str(), "w");
    ASSERT_TRUE(file);
    std::fclose(file);
    const std::u16string path = QString::fromStdString(project).toStdU16String();
    auto storeRequest = [&] {
        reg::HKEY key = nullptr;
        ASSERT_EQ(reg::RegCreateKeyExW(reg::HKEY_CURRENT_USER, ZE_APP_REGISTRY_KEY, 0, reg::KEY_ALL_ACCESS, &key,
                                       nullptr),
                  reg::ERROR_SUCCESS);
        // The size is in bytes and counts the terminator, so a path of n units is stored as (n +
        // 1) * 2 bytes.
        reg::RegSetValueExW(key, u"ReqProj", 0, reg::REG_SZ, reinterpret_cast<const uint8_t*>(path.c_str()),
                            reg::DWORD((path.size() + 1) * 2));
        reg::RegCloseKey(key);
    };
    // Asks only for the size, so looking does not use the request up as ZE_TakeRequestedProject
    // would.
    auto requestStored = [] {
        reg::HKEY key = nullptr;
        if (reg::RegOpenKeyExW(reg::HKEY_CURRENT_USER, ZE_APP_REGISTRY_KEY, 0, reg::KEY_READ, &key) !=
            reg::ERROR_SUCCESS)
            return false;
        reg::DWORD type = 0, size = 0;
        const bool found = reg::RegQueryValueExW(key, u"ReqProj", nullptr, &type, nullptr, &size) == reg::ERROR_SUCCESS;
        reg::RegCloseKey(key);
        return found;
    };

    // Two hand-overs while a long operation pumps: neither is taken.
    storeRequest();
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(ui::PostMessage(frame, ZE_GetExtCommandMessage(), 1, 0));
        // The pump stands for the message handling inside a long operation. Opening a project
        // there would replace the document under that operation, so the stored request has to stay
        // as it was.
        EXPECT_EQ(ZE_PumpPendingMessages(), 0);
        EXPECT_TRUE(requestStored()) << i;
    }
    // The hand-over messages were taken off the queue and not put back for later; only the
    // registry value is left.
    EXPECT_EQ(ui::testkit::DrainPosted(), 0) << "the pump removed the hand-overs";

    // In the ordinary loop the value is read once and the project is pending.
    ASSERT_TRUE(ui::PostMessage(frame, ZE_GetExtCommandMessage(), 1, 0));
    ui::MSG msg;
    // One message is taken and dispatched by hand. Draining the queue would also run the command
    // that opens the project, and the pending path could then no longer be checked.
    ASSERT_TRUE(ui::PeekMessage(&msg, nullptr, 0, 0, ui::PM_REMOVE));
    ui::DispatchMessage(&msg);
    EXPECT_FALSE(requestStored());
    EXPECT_EQ(std::u16string(frame.m_strPendingProject.GetString()), path);
}

TEST_F(MainFrame, ACloseWhileBusyIsOnlyMarkedPending)
{
    CMainFrame& frame = MakeFrame();
    // The caption's close, the quit command with and without its question,
    // and a plain close: the work below pumping messages still uses the panes.
    const std::vector<std::pair<const char*, std::function<void()>>> closes = {
        {"system close", [&] { frame.SendMessage(ui::WM_SYSCOMMAND, ui::SC_CLOSE, 0); }},
        {"quit", [&] { frame.SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_QUIT, 0); }},
        {"quit after asking", [&] { frame.SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_QUIT, 1); }},
        {"close", [&] { frame.SendMessage(ui::WM_CLOSE); }},
    };
    for (const int32_t busy : {ZE_PROCESS_LOADING, ZE_PROCESS_SAVING, ZE_PROCESS_BACKGROUND_WORK}) {
        for (const auto& [name, close] : closes) {
            // Sets the busy flag and clears the pending mark in one step, so the mark seen below
            // was made by this close and not by the one before.
            ZE_GetAppState()->ChangeProcessFlags(busy, ZE_PROCESS_CLOSE_PENDING_FLAG);
            close();
            ASSERT_TRUE(ui::IsWindow(frame)) << busy << " " << name;
            EXPECT_TRUE(ZE_GetAppState()->GetProcessFlags() & ZE_PROCESS_CLOSE_PENDING_FLAG) << busy << " " << name;
            // The closing flag would tell the rest of the program that it is ending, while the
            // work is still running.
            EXPECT_FALSE(ZE_GetAppState()->GetProcessFlags() & ZE_PROCESS_CLOSING) << busy << " " << name;
        }
        // Only the busy flag of this round is cleared, so the next round is busy for a single
        // reason.
        ZE_GetAppState()->ChangeProcessFlags(0, busy);
    }
    // With no work left, the same system close that was put off above goes through. The document
    // is unmodified, so no question comes up.
    frame.SendMessage(ui::WM_SYSCOMMAND, ui::SC_CLOSE, 0);
    EXPECT_FALSE(ui::IsWindow(m_frame->GetSafeHwnd()));
}

TEST_F(MainFrame, TheSaveButtonIsEnabledWhileTheDocumentIsModified)
{
    CMainFrame& frame = MakeFrame();
    ui::HWND save = ui::GetDlgItem(frame.m_wndCaptionBar, ZE_ID_CAP_SAVE);
    ASSERT_TRUE(save);
    // A new document has no changes, so the button starts disabled.
    EXPECT_FALSE(ui::IsWindowEnabled(save));
    ZE_GetAppState()->SetModified();
    // No messages are run in between: the change of state reaches the button directly.
    EXPECT_TRUE(ui::IsWindowEnabled(save));
}

// A hand-over names the project to open next (command 25) when its file
// exists, quoted or not (a later start quotes a path holding a space);
// without one the frame only comes to the front.
TEST_F(MainFrame, AHandedOverProjectOpensQuotedOrNot)
{
    CMainFrame& frame = MakeFrame();
    const std::string file = m_dir.File("my project.qvxp");
    // An empty file is enough, since the frame only looks whether the name exists before it
    // accepts the project.
    std::fclose(std::fopen(file.c_str(), "w"));
    const std::u16string path = QString::fromStdString(file).toStdU16String();
    // Only a pair around the whole value goes: quotes in the name stay.
    const std::string named = m_dir.File("\"take\" 2.qvxp");
    // This name begins with a quote of its own. Stripping quotes one by one, or all of them, would
    // give a path that does not exist.
    std::fclose(std::fopen(named.c_str(), "w"));
    const std::u16string quotes = QString::fromStdString(named).toStdU16String();
    const struct {
        const char* name;
        std::u16string value;
        std::u16string pending;
    } cases[] = {
        {"a path", path, path},
        {"a quoted path", u"\"" + path + u"\"", path},
        {"a quoted name holding quotes", u"\"" + quotes + u"\"", quotes},
        {"no arguments", u"", u""},
        {"a missing file", path + u".gone", u""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        reg::HKEY key = nullptr;
        ASSERT_EQ(reg::RegCreateKeyExW(reg::HKEY_CURRENT_USER, ZE_APP_REGISTRY_KEY, 0, reg::KEY_ALL_ACCESS, &key,
                                       nullptr),
                  reg::ERROR_SUCCESS);
        reg::RegSetValueExW(key, u"ReqProj", 0, reg::REG_SZ, reinterpret_cast<const uint8_t*>(c.value.c_str()),
                            reg::DWORD((c.value.size() + 1) * 2));
        reg::RegCloseKey(key);
        // Cleared before each case, so a path accepted earlier cannot stand in for one that should
        // be refused now.
        frame.m_strPendingProject = u"";
        frame.SendMessage(ZE_GetExtCommandMessage(), 1, 0);
        const VXWChar* pending = frame.m_strPendingProject.GetString();
        // The string may give null when it holds nothing, which is compared as an empty text.
        EXPECT_EQ(std::u16string(pending ? pending : u""), c.pending);
        bool opens = false; // command 25, taken off the queue unrun
        ui::MSG msg;
        // The filter takes only frame commands for this window. They are removed without being
        // dispatched, so no project is opened here.
        while (ui::PeekMessage(&msg, frame, ui::ZE_FRAME_COMMAND, ui::ZE_FRAME_COMMAND, ui::PM_REMOVE))
            opens = opens || msg.wParam == 25;
        // The opening command must be queued exactly when a project is pending, so an empty or
        // missing path brings the frame forward and does no more.
        EXPECT_EQ(opens, !c.pending.empty());
    }
    frame.m_strPendingProject = u"";
}

TEST_F(MainFrame, TheHandOverValueIsReadOnceAndOnlyAsText)
{
    // The key stays open for the whole test, and each case puts its own value under the same name.
    reg::HKEY key = nullptr;
    ASSERT_EQ(reg::RegCreateKeyExW(reg::HKEY_CURRENT_USER, ZE_APP_REGISTRY_KEY, 0, reg::KEY_ALL_ACCESS, &key, nullptr),
              reg::ERROR_SUCCESS);
    const std::u16string path = u"/tmp/a project.qvxp";
    const struct {
        const char* name;
        reg::DWORD type;
        std::u16string text;
        bool read;
    } cases[] = {
        {"a path", reg::REG_SZ, path, true},
        {"empty (a start without arguments)", reg::REG_SZ, u"", true},
        {"a number", reg::REG_DWORD, u"", false},
    };
    for (const auto& c : cases) {
        if (c.type == reg::REG_DWORD) {
            // The number case has no text to give: the call must answer false and leave the string
            // empty.
            const uint32_t value = 7;
            reg::RegSetValueExW(key, u"ReqProj", 0, reg::REG_DWORD, reinterpret_cast<const uint8_t*>(&value), 4);
        } else {
            reg::RegSetValueExW(key, u"ReqProj", 0, c.type, reinterpret_cast<const uint8_t*>(c.text.c_str()),
                                reg::DWORD((c.text.size() + 1) * 2));
        }
        CVXWString read;
        // The answer tells whether a text was stored, not whether it names a project: an empty
        // text still counts as read.
        EXPECT_EQ(ZE_TakeRequestedProject(read), c.read) << c.name;
        EXPECT_EQ(std::u16string(read.GetString() ? read.GetString() : u""), c.text) << c.name;
        CVXWString again;
        // The first call took the value away. Without that, the same project would be opened again
        // at the next hand-over.
        EXPECT_FALSE(ZE_TakeRequestedProject(again)) << c.name << ": read twice";
    }
    reg::RegCloseKey(key);
}

TEST_F(MainFrame, TheSplashIsCentredAtItsScaledSize)
{
    // At 1.5 the size is 382 * 1.5 = 573 by 229 * 1.5 = 343.5, rounded up to 344. Centred on 1920
    // x 1080, that puts the corner at 673 and 368, the halves cut off.
    for (const auto& c : {std::tuple{1.0, 382, 229}, std::tuple{1.5, 573, 344}}) {
        // The scale must be in place before the splash is created, since its size comes from it.
        UseScreen(std::get<0>(c));
        CZESplashLayerWnd splash;
        ASSERT_TRUE(splash.Create());
        splash.Show(true);
        ui::RECT rect;
        splash.GetWindowRect(&rect);
        EXPECT_EQ(rect.Width(), std::get<1>(c));
        EXPECT_EQ(rect.Height(), std::get<2>(c));
        EXPECT_EQ(rect.left, (1920 - std::get<1>(c)) / 2);
        EXPECT_EQ(rect.top, (1080 - std::get<2>(c)) / 2);
    }
}

// The language set in the store when the frame starts decides the language
// module (the texts) and the UI face, whatever module the environment loaded.
TEST_F(MainFrame, TheFrameSwitchesToTheLanguageOfTheSettings)
{
    const struct {
        uint8_t language;
        const char* text7227;
        const char16_t* face; // null: the system's choice for other languages
    } cases[] = {
        {ZE_LANGUAGE_JAPANESE, "編集エンジンを起動できません。Qor Vantel を終了します。", u"Yu Gothic UI"},
        {ZE_LANGUAGE_KOREAN, "편집 엔진을 시작할 수 없습니다. Qor Vantel을 종료합니다.", nullptr},
        {ZE_LANGUAGE_ENGLISH, "The editing engine could not be started. Qor Vantel will close.", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(int(c.language));
        m_frame = std::make_unique<CMainFrame>(0);
        CZEUIResources* resources = CZEUIResources::Get();
        ASSERT_NE(resources, nullptr);
        // The module the environment loaded is another language's.
        resources->LoadLanguageModule(c.language == ZE_LANGUAGE_ENGLISH ? ZE_LANGUAGE_KOREAN : ZE_LANGUAGE_ENGLISH);
        // Stored after the constructor has made the environment and before InitFrame, which
        // applies it.
        ZE_GetDocumentServices()->Settings().SetValue(4, 0, c.language);
        ASSERT_TRUE(m_frame->InitFrame([] { return CZEEngineHost::WithoutEngine(); }));
        EXPECT_EQ(resources->GetLanguage(), c.language);
        EXPECT_EQ(QString::fromStdU16String(ZE_GetResText(7227).GetString()).toStdString(), c.text7227);
        if (c.face) {
            EXPECT_EQ(ui::kit::GetDefaultFont()->Log().lfFaceName, std::u16string(c.face));
        }
        // Every language gets a new frame and environment, so the module of the last round cannot
        // answer for the next.
        m_frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
    }
}

// The program's set-up starts the font catalogue; once it has loaded, the UI
// face becomes its current face, matched among the installed faces: a
// current face taken from the other installed faces (marked) goes back to
// the UI face's entry among the Hangul faces, unmarked.
TEST_F(MainFrame, TheFontCataloguesCurrentFaceIsTheUIFace)
{
    // On only while the frame is made, because that is when the set-up decides whether to start
    // the loader. It is switched off at once so that later tests do not start one.
    ZE_SetFontCatalogueLoading(true); // as the program does
    MakeFrame();
    ZE_SetFontCatalogueLoading(false);
    CZEFontInfoMgr* catalogue = ZE_GetFontInfoMgr();
    ASSERT_NE(catalogue, nullptr);
    // The loader works on its own thread. 3000 waits of 10 ms allow it 30 seconds before the test
    // gives up.
    for (int i = 0; i < 3000 && !catalogue->IsLoaded(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(catalogue->IsLoaded());
    const std::u16string face = ZE_GetDefaultFaceName();
    // Indexes count within one pool, so the same number can mean a face in either; the second-pool
    // flag checked below tells which pool is meant.
    const int hangulIndex = catalogue->GetIndexInPool(catalogue->GetHangulPool(), face.c_str());
    ASSERT_GE(hangulIndex, 0) << "the UI face is installed with Hangul";
    const int otherIndex = catalogue->GetIndexInPool(catalogue->GetOtherPool(), u"DejaVu Sans");
    ASSERT_GE(otherIndex, 0);

    // Moves the current face away from the UI face first, so that ApplyDefaultFonts has something
    // to change back.
    ASSERT_TRUE(catalogue->SetCurrentFace(u"DejaVu Sans"));
    EXPECT_EQ(std::u16string(catalogue->GetDefaultFace()), u"DejaVu Sans");
    EXPECT_EQ(catalogue->GetDefaultFaceIndex(), otherIndex);
    EXPECT_TRUE(catalogue->GetFlags() & ZE_FONTS_DEFAULT_IN_SECOND_POOL);
    // An unknown name and a null one are both refused, and the face set before stays in force.
    EXPECT_FALSE(catalogue->SetCurrentFace(u"No Such Face"));
    EXPECT_FALSE(catalogue->SetCurrentFace(nullptr));
    EXPECT_EQ(catalogue->GetDefaultFaceIndex(), otherIndex) << "an unknown face changes nothing";

    m_frame->ApplyDefaultFonts();
    EXPECT_EQ(std::u16string(catalogue->GetDefaultFace()), face);
    EXPECT_EQ(catalogue->GetDefaultFaceIndex(), hangulIndex);
    EXPECT_FALSE(catalogue->GetFlags() & ZE_FONTS_DEFAULT_IN_SECOND_POOL);
}

// The first showing waits for the font catalogue, pumping messages, and
// then fills the text pane's face list: a catalogue whose loader is held
// until a posted message lets it go has filled the list when the showing
// returns: the recent face the catalogue knows under 7711, the embedded
// groups under 7712 (when it has faces) and 7713, the installed faces (Hangul ones first) under 7710.
// Without a started loader the showing goes on with the headers alone.
TEST_F(MainFrame, TheFirstShowingFillsTheTextPanesFacesOnceTheCatalogueHasLoaded)
{
    for (const bool loader : {true, false}) {
        SCOPED_TRACE(loader);
        // Made without MakeFrame, which would drain the queue and so run the first showing before
        // the settings, the hook and the loader are ready.
        m_frame = std::make_unique<CMainFrame>(0);
        ASSERT_TRUE(m_frame->InitFrame([] { return CZEEngineHost::WithoutEngine(); }));
        // Two recent faces, of which the catalogue knows only the second. The list must leave out
        // the first, so one recent row is expected.
        ZE_GetDocumentServices()->Settings().SetValue(5, 5, std::vector<CVXWString>{u"No Such Face", u"DejaVu Sans"});
        CZEFontInfoMgr* catalogue = ZE_GetFontInfoMgr();
        ASSERT_NE(catalogue, nullptr);
        ASSERT_FALSE(catalogue->HasLoader()) << "the set-up starts none in tests";
        // The loader stops after its first face, its lock let go, until the
        // window below receives a posted message.
        std::atomic<bool> released{false};
        std::atomic<int> faces{0};
        ui::testkit::SpyParent releaser;
        releaser.onMessage = [&](const ui::testkit::SpyMessage& message) {
            if (message.message == ui::WM_USER + 7)
                released = true;
        };
        if (loader) {
            catalogue->SetFaceAddedHook([&] {
                // The old count is compared, so only the first face stops the loader and the later
                // ones pass straight through.
                if (faces++ != 0)
                    return;
                // The frame may need the catalogue's lock while the loader is held here. It is
                // taken again before the hook returns, since the loader goes on as its holder.
                catalogue->GetLock()->Leave();
                while (!released)
                    std::this_thread::sleep_for(std::chrono::milliseconds(2));
                catalogue->GetLock()->Enter();
            });
            ASSERT_TRUE(catalogue->Start());
            // Waits until the loader is surely inside the hook, so the showing starts with a
            // catalogue that is not finished.
            while (faces == 0)
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        // Queued behind the first showing, which InitFrame posted. A showing that waited without
        // pumping messages would never deliver it, and the loader would stay held for good.
        releaser.PostMessage(ui::WM_USER + 7, 0, 0);
        ui::testkit::DrainPosted(); // the first showing, then the rest
        EXPECT_TRUE(released);
        EXPECT_FALSE(m_frame->m_nFlags & ZE_FRM_START_POSITION) << "the start went on";
        auto* text = dynamic_cast<CZETextPropertyDlg*>(
            m_frame->m_pContents->GetPane(CZEMainContentsWnd::PANE_TEXT));
        ASSERT_NE(text, nullptr);
        CZEFontComboBox& combo = text->GetFaceCombo();
        std::vector<std::u16string> headers;
        int faceRows = 0;
        // A row without item data is a group's header, and its text is kept in order. The other
        // rows stand for faces and are only counted.
        for (int row = 0; row < combo.GetCount(); ++row)
            if (combo.GetItemData(row))
                ++faceRows;
            else
                headers.push_back(combo.GetLBText(row));
        const auto header = [](int id) { return std::u16string(ZE_GetResText(id).GetString()); };
        if (!loader) {
            // Without a loader there are no faces, so the headers for recent faces and for the
            // second embedded pool are left out as well.
            EXPECT_EQ(headers, (std::vector<std::u16string>{header(7713), header(7710)}));
            EXPECT_EQ(faceRows, 0);
        } else {
            ASSERT_TRUE(catalogue->IsLoaded());
            const int second = catalogue->GetSecondEmbeddedPool().GetCount();
            std::vector<std::u16string> expected{header(7711), header(7713), header(7710)};
            // The optional header belongs right after the recent faces, which makes the order
            // 7711, 7712, 7713, 7710.
            if (second)
                expected.insert(expected.begin() + 1, header(7712));
            EXPECT_EQ(headers, expected);
            EXPECT_EQ(text->GetRecentShown(), 1);
            ASSERT_GE(combo.GetCount(), 2);
            // Row 0 is the recent group's header, so its only face is in row 1.
            EXPECT_EQ(combo.GetLBText(1), u"DejaVu Sans");
            const int installed = catalogue->GetHangulPool().GetCount() + catalogue->GetOtherPool().GetCount();
            ASSERT_GT(installed, 1);
            // The 1 is the recent face, which appears a second time here because it is also listed
            // in its own group.
            EXPECT_EQ(faceRows, 1 + second + catalogue->GetEmbeddedPool().GetCount() + installed);
            // The installed faces end the list in the catalogue's order.
            const int first = combo.GetCount() - installed;
            // The row's data is the address of the catalogue's own entry. The installed part
            // begins with the first Hangul face, or with the first other face when there is no
            // Hangul one.
            EXPECT_EQ(combo.GetItemData(first), reinterpret_cast<uintptr_t>(
                                                    catalogue->GetHangulPool().IsEmpty()
                                                        ? catalogue->GetOtherPool().Get(0)
                                                        : catalogue->GetHangulPool().Get(0)));
        }
        m_frame.reset();
        ui::testkit::DrainPosted();
        // The next round expects a catalogue without a loader, so the environment must go too. The
        // hook also refers to variables that end with this round.
        ZE_DestroyAppEnv();
    }
}

// The kit's controls and menus draw with the UI face at the skin's base size
// + 9 once the frame is up, at every scale: the menus with the cached font.
TEST_F(MainFrame, TheKitDrawsWithTheUIFaceAtTheScaledSize)
{
    for (const double factor : {1.0, 1.5}) {
        SCOPED_TRACE(factor);
        // Set before the frame is made, because the fonts are created for the scale found at that
        // time.
        UseScreen(factor);
        MakeFrame();
        const CZEUIResources* resources = CZEUIResources::Get();
        ASSERT_NE(resources, nullptr);
        // A size in points, turned into pixels below. For 9 points, 9 * 96 / 72 gives 12 pixels at
        // scale 1.0 and 18 at 1.5; the height is negative because it measures the characters and
        // not the whole line.
        const int pointSize = resources->GetFontSizeBase() + 9;
        const gdi::HFONT font = ui::kit::GetDefaultFont();
        ASSERT_NE(font, nullptr);
        EXPECT_EQ(font->Log().lfFaceName, std::u16string(ZE_GetDefaultFaceName()));
        // Point size to pixels at the screen's 96 x factor DPI.
        EXPECT_EQ(font->Log().lfHeight, -int(std::lround(pointSize * 96 * factor / 72)));
        ASSERT_TRUE(ZE_HasUIFontCache());
        // Compares the handle itself: the menus must share the cached font and not hold a copy of
        // the same size.
        EXPECT_EQ(ui::kit::PopupMenu::GetMenuFont(), ZE_GetUIFont(pointSize, 0));
        // Needed beside the comparison above, which two null fonts would also pass.
        EXPECT_NE(ui::kit::PopupMenu::GetMenuFont(), nullptr);
        m_frame.reset();
        ui::testkit::DrainPosted();
        ZE_DestroyAppEnv();
        // The cache's fonts are gone: menus no longer draw with one of them.
        EXPECT_EQ(ui::kit::PopupMenu::GetMenuFont(), nullptr);
    }
}

} // namespace
