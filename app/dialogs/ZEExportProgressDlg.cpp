/*
 * Runs an export behind a modal progress window. OnInitDialog reads the settings, builds the
 * controls and lets a starter thread launch the engine's export; OnExportProgress then fetches
 * frame reports, which drive the preview, percentage and time left. After the last frame a timer
 * polls until the encoder has stopped, and ShowDone turns the window into its finished state. The
 * starter shares m_bSignalled and m_bStop with the UI thread under m_starterLock. Folder and name
 * must be set before the dialog runs. It ends with 1 when finished and 2 when cancelled or failed,
 * and WM_DESTROY stops the encoder.
 */
#include "ZEExportProgressDlg.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "VXExportSettings.h"
#include "VXInterface.h"
#include "VXValue.h"
#include "ZEAppSettingStore.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEDesktopOpen.h"
#include "ZEExportLook.h"
#include "ZEExportValues.h"
#include "ZEFileUtil.h"
#include "ZEFrameCommands.h"
#include "ZEFrameSourceInfo.h"
#include "ZEImageHelpers.h"
#include "ZEMemDC.h"
#include "ZEMessageBox.h"
#include "ZENotifyCodes.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZETextWidth.h"
#include "ZEUsageReports.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEWnd.h"
#include "ui/Messages.h"
#include "ui/Timers.h"
#include "ui/Window.h"

namespace {

// A COLORREF keeps red in its low byte, so kBar is red 0xF2, green 0x36, blue 0x56.
constexpr gdi::COLORREF kBack = 0x222222, kBar = 0x5636F2, kLine = 0x111111, kBorder = 0x2D2D2D;

// Null when there is no store or it is of another class; the callers then keep their defaults.
CZEAppSettingStore* Store() { return dynamic_cast<CZEAppSettingStore*>(ZE_GetSettingStore()); }

int64_t Now() { return ui::GetTimerClock().NowMs(); }

} // namespace

// Rounds down, so 999 of 1000 is 99 and 100 appears only once position reaches last. A one-frame
// export (0 of 0) counts as complete, while position 5 with last 0 gives 0.
int ZE_ExportPercent(int position, int last)
{
    if (position >= last)
        return last > 0 || position == last ? 100 : 0;
    if (last <= 0 || position <= 0)
        return 0;
    // The product is formed in 64 bits; in an int it would overflow from position 21474837 on.
    return int(int64_t(position) * 100 / last);
}

// Takes the average time per percent so far and multiplies it by the percents left. 25 % after
// 50000 ms is 2000 ms each, so 75 more need 150000 ms, giving 0, 2, 30.
void ZE_ExportTimeLeft(int percent, int64_t elapsedMs, int hms[3])
{
    hms[0] = hms[1] = hms[2] = 0;
    if (elapsedMs <= 0 || percent >= 100)
        return;
    // 0 % is reckoned as 1 %, which avoids a division by zero and gives a first rough estimate of
    // 99 times the elapsed time.
    const int64_t p = std::max(percent, 1);
    const int64_t remaining = (100 - p) * (elapsedMs / p);
    hms[0] = int(remaining / 3600000);
    const int64_t seconds = (remaining % 3600000) / 1000;
    hms[1] = int(seconds / 60);
    hms[2] = int(seconds % 60);
}

// last is the index of the last frame, hence the + 1: last 8999 at 25 frames a second is 9000
// frames, 360 seconds, so 0, 6, 0. Part seconds are dropped, and a rate of 0 or less gives zeros.
void ZE_ExportDuration(int last, double rate, int hms[3])
{
    const int64_t total = rate > 0 ? int64_t(double(last + 1) / rate) : 0;
    hms[0] = int(total / 3600);
    hms[1] = int(total % 3600 / 60);
    hms[2] = int(total % 60);
}


// A null clipMgr leaves m_pPlant null. The methods test it before use, so the window still opens
// but no export is started.
CZEExportProgressDlg::CZEExportProgressDlg(CZEClipMgr* clipMgr, const CZEFrameSourceInfo& source, ui::Wnd* parent)
    : CZEDialog(ZE_EXPORT_PROGRESS_TEMPLATE, parent), m_fFrameRate(source.m_fRate), m_btnMain(kBack, false, false),
      m_btnCancel(kBack, false, false), m_btnFolder(kBack, false, false), m_cmbAfter(0, kBack),
      m_pPlant(clipMgr ? clipMgr->GetPlant() : nullptr)
{
    // The usage record carries the export's size (read by the source's Begin).
    m_exportSize[0] = source.m_size[0];
    m_exportSize[1] = source.m_size[1];
    m_nFontSize += 8 - 9; // the dialog font is the skin's base + 8
    m_nFlags |= ZE_DLG_AFTER_INIT;
    m_pPreview = AddControl(std::make_unique<CZEConBImageStatic>(this));
    m_pPreview->m_nCentred = 1;
    m_pPreview->m_nBorderWidth = 1;
    m_pPreview->m_clrBorder = kBorder;
    m_pPreview->m_clrBackground = kBack;
    m_pProgress = AddControl(std::make_unique<CZEConProgress>(this));
    m_pProgress->m_clrBackground = 0x353535;
    m_pProgress->m_clrBar = kBar;
    // Both messages are given the same rectangle in Layout, so at most one may be visible at a
    // time. They start hidden; InitControls shows the audio one, and ShowDone swaps it for the
    // other.
    for (CZEConStatic** message : {&m_pDoneMessage, &m_pAudioMessage}) {
        *message = AddControl(std::make_unique<CZEConStatic>(this));
        (*message)->m_clrBackground = kBack;
        (*message)->m_nHorzAlign = 1;
        (*message)->m_nVisible = 0;
    }
    m_pDoneMessage->m_strText = ZE_ExportText(kDoneText);
    m_pAudioMessage->m_strText = ZE_ExportText(kAudioText);
}

// The starter works on this object's members, so it has to be joined before they go. Destroying a
// std::thread that is still joinable would also end the program.
CZEExportProgressDlg::~CZEExportProgressDlg()
{
    StopStarter();
    if (CZEUBPMCollector* usage = ZE_GetUsageCollector())
        usage->ReportExportEnd();
}

// The order matters: InitControls reads the format that the output path needs, and it creates the
// buttons and their width, without which Layout can do nothing useful. The path must be complete
// before the thread is made.
ui::BOOL CZEExportProgressDlg::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    InitControls();
    ZE_SetScaledWindowSize(this, 768, 580);
    ui::RECT client{};
    ui::GetClientRect(m_hWnd, &client);
    Layout(client.right, client.bottom);
    // Built here so the UI thread reads it without racing the starter.
    m_strOutputPath = ZE_ExportOutputPath(m_strFolder, m_strName, m_nFormat);
    if (CZEUBPMCollector* usage = ZE_GetUsageCollector())
        usage->ReportExportStart();
    try {
        m_starter = std::thread([this] { StarterThread(); });
    } catch (const std::system_error&) {
        // No export starts; the dialog stays at 0 %.
        StopStarter();
        return ui::TRUE;
    }
    // The signal is kept in a flag, so it also counts if the thread has not reached its wait yet.
    SignalStarter();
    return ui::TRUE;
}

void CZEExportProgressDlg::InitControls()
{
    CZEAppSettingStore* store = Store();
    uint8_t format = 0;
    if (store)
        store->GetValue(EVX_EXPORT_FORMAT, EVX_EXPID_FORMAT, format);
    m_nFormat = format;
    const CVXWString extension = ZE_ExportExtension(m_nFormat);
    CVXWString title = m_strName;
    title += u".";
    title += extension;
    SetWindowText(title.GetString() ? title.GetString() : u"");

    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    // The main button has to start with the pause text, because OnMainButton tells from the
    // caption what a click means. The rectangles stay empty until Layout places the buttons.
    for (auto [button, id, text] : {std::tuple{&m_btnMain, int(ID_MAIN), kPauseText},
                                    std::tuple{&m_btnCancel, int(ID_CANCEL), kCancelText},
                                    std::tuple{&m_btnFolder, int(ID_OPEN_FOLDER), kOpenFolderText}}) {
        button->Create(ZE_ExportText(text).c_str(), child, ui::RECT{}, this, ui::UINT(id));
        button->SetBackImage(3332);
    }
    m_chkPreview.m_clrBackground = kBack;
    m_chkPreview.Create(ZE_ExportText(kPreviewText).c_str(), child | ui::BS_AUTOCHECKBOX, ui::RECT{}, this, ID_PREVIEW);
    m_lblPercent.m_clrText = kBar;
    m_lblPercent.m_clrBackground = kBack;
    m_lblPercent.Create(u"0%", child | ui::SS_CENTERIMAGE | ui::SS_NOPREFIX, ui::RECT{}, this, ID_PERCENT);
    m_lblTime.m_clrBackground = kBack;
    m_lblTime.Create(u"", child | ui::SS_CENTERIMAGE | ui::SS_NOPREFIX | ui::SS_RIGHT, ui::RECT{}, this, ID_TIME);
    m_lblLine.m_clrBackground = kLine;
    m_lblLine.Create(u"", child, ui::RECT{}, this, ID_LINE);
    ZE_CreateExportCombo(m_cmbAfter, this, ID_AFTER);
    // The position of an entry is the value kept in m_nAfterAction, so the order here must agree
    // with the stored numbers 0 to 2.
    ZE_FillExportCombo(m_cmbAfter, {ZE_ExportText(7006), ZE_ExportText(6879), ZE_ExportText(7007)});
    // Made after the base handed its font out: the check's and the time's
    // labels would keep the unscaled default.
    SetFontToChildren();

    m_pProgress->m_nMin = 0;
    m_pProgress->m_nMax = 100;
    m_pProgress->SetPos(0);
    m_pDoneMessage->m_nVisible = 0;
    m_pAudioMessage->m_nVisible = 0;
    // With no picture to show, the preview is switched off in the plant as well as in the check
    // box, and the audio message fills the empty area.
    if (IsAudioOnly()) {
        m_chkPreview.SetCheck(0);
        m_chkPreview.EnableWindow(ui::FALSE);
        if (m_pPlant)
            m_pPlant->SetPreview(0);
        m_pAudioMessage->m_nVisible = 1;
    } else {
        // The preview is on unless the store says otherwise.
        uint8_t preview = 1;
        if (store)
            store->GetValue(4, 6, preview);
        m_chkPreview.SetCheck(preview ? 1 : 0);
        if (m_pPlant)
            m_pPlant->SetPreview(preview ? 1 : 0);
    }
    uint8_t action = 0;
    if (store)
        store->GetValue(4, 8, action);
    // A stored number beyond the three entries, such as 7, falls back to 0, the value that leaves
    // the finished window open.
    m_nAfterAction = action <= 2 ? action : 0;
    m_cmbAfter.SetCurSel(m_nAfterAction);

    // The captions change during the export but the width does not, so it is taken from the widest
    // text a button can get. Unscaled, a widest text of 100 gives 120 with its 10 on each side,
    // and one of 60 gives the minimum of 90.
    static constexpr int kButtonTexts[] = {kCloseText, kResumeText, kPauseText, kCancelText, kOpenFolderText, kPlayText};
    m_nButtonWidth = std::max(ZE_ScaleInt(90), ZE_GetMaxTextWidthById(kButtonTexts, int(std::size(kButtonTexts)),
                                                                       ZE_ExportFont(9, true)) +
                                                   2 * ZE_ScaleInt(10));
}

// Runs the base's step first and then sets the larger fonts over what it did. The two messages
// take theirs through a field, so the window is repainted afterwards.
void CZEExportProgressDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEDialog::OnAfterInit(wParam, lParam);
    gdi::HFONT big = ZE_ExportFont(9, true), message = ZE_ExportFont(12, true);
    ZE_SetExportFont({&m_btnMain, &m_btnCancel, &m_btnFolder, &m_lblPercent}, big);
    m_pDoneMessage->m_hFont = m_pAudioMessage->m_hFont = message;
    Invalidate();
}

// Runs on the starter thread and launches at most one export. A stop request wins over a signal
// that is also set, so an export cancelled early is never begun.
void CZEExportProgressDlg::StarterThread()
{
    {
        std::unique_lock<std::mutex> lock(m_starterLock);
        // The condition is tested before waiting and after each wake-up, so neither an early
        // signal nor a spurious wake-up does harm.
        m_starterWake.wait(lock, [this] { return m_bSignalled || m_bStop; });
        m_bSignalled = false;
        if (m_bStop)
            return;
    }
    // The lock has been released by now; otherwise StopStarter could not even set its flag while
    // the engine is starting.
    if (m_pPlant && m_pPlant->GetEngine())
        m_pPlant->GetEngine()->StartExport(ZE_ToUtf8(m_strOutputPath).c_str());
}

void CZEExportProgressDlg::SignalStarter()
{
    {
        std::lock_guard<std::mutex> lock(m_starterLock);
        m_bSignalled = true;
    }
    m_starterWake.notify_all();
}

// May be called again: once the thread is joined, a later call only sets the flag. If the engine's
// start is already under way, the caller waits here until it returns.
void CZEExportProgressDlg::StopStarter()
{
    {
        std::lock_guard<std::mutex> lock(m_starterLock);
        m_bStop = true;
    }
    m_starterWake.notify_all();
    // Joined, never cut off: a thread killed inside the engine's export
    // start would leave its locks held.
    if (m_starter.joinable())
        m_starter.join();
}

// Acts once, so the failure path can stop the encoder early and WM_DESTROY can still call this for
// every ending.
void CZEExportProgressDlg::StopEncoder()
{
    if (m_bEncoderStopped || !m_pPlant || !m_pPlant->GetEngine())
        return;
    m_bEncoderStopped = true;
    // The export is started on the starter; stopping before it ran would
    // leave a late start behind.
    StopStarter();
    m_pPlant->GetEngine()->StopExport();
}

// Fetches the current frame report from the plant; if the command answers false there is nothing
// to show. Pixels that come with a report are released by ShowFrameInfo.
void CZEExportProgressDlg::OnExportProgress()
{
    if (!m_pPreview || !m_pPlant)
        return;
    SVX_EXPORT_FRAME_INFO info;
    if (!m_pPlant->CallCommand("GetExportFrameInfo", VXValue::Object(&info)).boolValue)
        return;
    ShowFrameInfo(info);
}

// Takes over info.image.pixels: both the failure path and the normal one release it with std::free
// and clear the pointer, so the buffer must come from malloc and may not be used by the caller
// afterwards.
void CZEExportProgressDlg::ShowFrameInfo(SVX_EXPORT_FRAME_INFO& info)
{
    if (info.failed) {
        // The encoder could not write (a full disk): the export ends as a
        // cancelled one does, the project as it was. The encoder stops and
        // its unfinished file goes before the message says it is removed.
        std::free(info.image.pixels);
        info.image.pixels = nullptr;
        if (m_bFailed || m_bDone)
            return;
        // Set before the message box opens, because its message loop can deliver another report,
        // which must not start a second clean-up.
        m_bFailed = true;
        m_btnCancel.EnableWindow(ui::FALSE);
        StopEncoder();
        // With an error code the removal does not throw; a file that is missing or cannot be
        // deleted is passed over.
        std::error_code error;
        if (!m_strOutputPath.IsEmpty())
            std::filesystem::remove(std::filesystem::path(ZE_ToUtf8(m_strOutputPath)), error);
        ZE_MessageBoxOK(ZE_GetResText(kWriteFailedText).GetString(), m_hWnd);
        EndDialog(2);
        return;
    }
    if (m_chkPreview.GetCheck() && info.image.pixels && info.image.width > 0 && info.image.height > 0) {
        const gdi::RECT area = m_pPreview->GetHostRect();
        gdi::POINT offset{};
        gdi::SIZE fit{};
        // The 2 leaves room for the one-pixel border on both sides, so an area 720 wide offers 718
        // to the picture.
        ZE_FitAspectSize(gdi::SIZE{info.image.width, info.image.height},
                         gdi::SIZE{area.right - area.left - 2, area.bottom - area.top - 2}, &offset, &fit);
        // frame only borrows the buffer, with rows of width * 4 bytes. The scaled picture has to
        // be made before the pixels are freed below.
        const QImage frame(info.image.pixels, info.image.width, info.image.height, info.image.width * 4,
                           QImage::Format_RGBA8888);
        if (fit.cx > 0 && fit.cy > 0)
            m_pPreview->m_pPicture = std::make_unique<QImage>(
                frame.scaled(fit.cx, fit.cy, Qt::IgnoreAspectRatio, Qt::SmoothTransformation).convertToFormat(QImage::Format_RGB32));
        // While the window is hidden only the redraw is skipped; the new picture is kept and
        // appears with the next paint.
        if (IsWindowVisible())
            m_pPreview->Invalidate(false);
    }
    std::free(info.image.pixels);
    info.image.pixels = nullptr;

    // Reports that arrive after the last frame have had their pixels freed above and change
    // nothing more. Otherwise one could restart the timer or finish the window twice.
    if (m_bDone || m_bFinishing)
        return;
    m_nPercent = ZE_ExportPercent(info.position, info.last);
    // The clock starts with the first report that still rounds to 0 %. As long as it is 0,
    // ShowPercent shows no time left.
    if (m_nPercent == 0 && m_nStartClock == 0)
        m_nStartClock = Now();
    m_nLastFrame = info.last;
    // The last frame encoded is not yet a finished file: the encoder still
    // writes what it holds and the file's index. Until it stops the window
    // says 99 %, and Close cannot cut the file short.
    if (m_nPercent >= 100 && !EncoderStopped()) {
        m_bFinishing = true;
        ShowPercent(99);
        SetTimer(kFinishTimer, kFinishPollMs, nullptr);
        return;
    }
    ShowPercent(m_nPercent);
    if (m_nPercent >= 100)
        ShowDone();
}

// Without a plant there is nothing to wait for, so the encoder counts as stopped.
bool CZEExportProgressDlg::EncoderStopped()
{
    return !m_pPlant || m_pPlant->CallCommand("IsEncodeStopped", VXValue()).intValue != 0;
}

// Each tick asks again whether the encoder has stopped. The timer goes before ShowDone, so the
// finish is shown once.
void CZEExportProgressDlg::OnFinishTimer()
{
    if (!m_bFinishing || !EncoderStopped())
        return;
    KillTimer(kFinishTimer);
    m_bFinishing = false;
    ShowPercent(100);
    ShowDone();
}

// shown can be less than m_nPercent, as while the file is being closed. At 99 % after 198000 ms a
// percent took 2000 ms, so the label reads 00:00:02.
void CZEExportProgressDlg::ShowPercent(int shown)
{
    int hms[3] = {0, 0, 0};
    ZE_ExportTimeLeft(shown, m_nStartClock ? Now() - m_nStartClock : 0, hms);
    char percent[16];
    std::snprintf(percent, sizeof percent, "%d%%", shown);
    m_lblPercent.SetWindowText(ZE_ExportAscii(percent).c_str());
    SetTimeLabel(kTimeLeftText, hms);
    m_pProgress->SetPos(shown);
}

// From here m_bDone makes the cancel button close the window with 1, and the new caption makes the
// main button play the result. The time label changes from time left to the length of the exported
// film.
void CZEExportProgressDlg::ShowDone()
{
    m_bDone = true;
    int hms[3] = {0, 0, 0};
    m_pDoneMessage->m_nVisible = 1;
    m_pAudioMessage->m_nVisible = 0;
    ClearPreview();
    m_pDoneMessage->Invalidate(true);
    m_chkPreview.EnableWindow(ui::FALSE);
    // The choice is fixed now, since m_nAfterAction is read just below.
    m_cmbAfter.EnableWindow(ui::FALSE);
    ZE_ExportDuration(m_nLastFrame, m_fFrameRate, hms);
    SetTimeLabel(kLengthText, hms);
    if (CZEUBPMCollector* usage = ZE_GetUsageCollector())
        usage->PostExportUsage(float(m_fFrameRate), m_exportSize[0], m_exportSize[1], hms[0], hms[1], hms[2]);
    SetButtonText(m_btnCancel, kCloseText);
    SetButtonText(m_btnMain, kPlayText);
    // The finished window closes by Enter and Escape as by its Close button
    // (while the export runs neither key stops it).
    m_nEnterCommand = m_nEscapeCommand = ID_CANCEL;
    // An action other than 0 also closes the window. The message is posted, so the report or timer
    // tick that led here can finish before OnChildNotify ends the dialog.
    if (m_nAfterAction != 0)
        PostMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_POPUP_CLOSE, m_nAfterAction);
}

void CZEExportProgressDlg::SetTimeLabel(int textId, const int hms[3])
{
    char digits[32];
    // Two digits at least for each part: 0, 2, 30 becomes 00:02:30, and hours above 99 simply take
    // more room.
    std::snprintf(digits, sizeof digits, " : %.2d:%.2d:%.2d  ", hms[0], hms[1], hms[2]);
    m_lblTime.SetWindowText((ZE_ExportText(textId) + ZE_ExportAscii(digits)).c_str());
}

void CZEExportProgressDlg::SetButtonText(ui::Wnd& button, int textId)
{
    button.SetWindowText(ZE_ExportText(textId).c_str());
    button.Invalidate();
}

// Drops the last frame and repaints, so that it does not stay behind a message or after the
// preview is switched off.
void CZEExportProgressDlg::ClearPreview()
{
    m_pPreview->ClearPicture();
    m_pPreview->Invalidate(true);
}

// The caption changes along with the encoder, so the next click on the main button leads to
// Resume.
void CZEExportProgressDlg::Pause()
{
    SetButtonText(m_btnMain, kResumeText);
    if (m_pPlant)
        m_pPlant->CallCommand("EncodePause", VXValue());
}

void CZEExportProgressDlg::Resume()
{
    SetButtonText(m_btnMain, kPauseText);
    if (m_pPlant)
        m_pPlant->CallCommand("EncodePlay", VXValue());
}

// The caption is the state: play opens the file, pause pauses, and any other text resumes. The
// texts therefore have to differ from each other in every language.
void CZEExportProgressDlg::OnMainButton()
{
    const std::u16string text = m_btnMain.GetWindowText();
    if (text == ZE_ExportText(kPlayText)) {
        // The file is looked for at the moment of the click, as it may have been moved or deleted
        // since the export ended.
        if (!m_strOutputPath.IsEmpty() && ZE_FileExists(m_strOutputPath.GetString()))
            OpenWithDesktop(m_strOutputPath);
        else
            ZE_MessageBoxOKById(kMissingResult, m_hWnd);
    } else if (text == ZE_ExportText(kPauseText)) {
        Pause();
    } else {
        Resume();
    }
}

void CZEExportProgressDlg::OnCancelButton()
{
    if (m_bDone) {
        m_btnCancel.EnableWindow(ui::FALSE);
        EndDialog(1);
        return;
    }
    // The encoder rests while the question is open, so the export does not run to its end behind
    // it.
    Pause();
    const CVXWString question = ZE_GetResText(kCancelQuestion);
    const int buttons[] = {ui::kit::IDOK, ui::kit::IDCANCEL};
    if (ZE_MessageBox(question.GetString(), buttons, 2, m_hWnd, nullptr) == ui::kit::IDOK) {
        m_btnCancel.EnableWindow(ui::FALSE);
        // The encoder is not stopped here; that happens in WM_DESTROY when the window goes.
        EndDialog(2);
        return;
    }
    // Cancel goes on exporting, also when the export was paused before.
    Resume();
}

void CZEExportProgressDlg::OnOpenFolder()
{
    CVXWString folder;
    if (CZESettingStore* store = ZE_GetSettingStore())
        store->GetValue(4, 3, folder);
    OpenWithDesktop(folder);
}

void CZEExportProgressDlg::OpenWithDesktop(const CVXWString& path)
{
    // A failure found after xdg-open ended speaks for the window if it is
    // still there.
    const ui::HWND self = m_hWnd;
    // The callback may run after the dialog is gone, so it holds copies of the handle and the path
    // and does not touch this.
    ZE_OpenWithDesktop(path, [self, path] {
        ZE_MessageBoxOK(ZE_DesktopOpenFailedText(path).GetString(), ui::IsWindow(self) ? self : nullptr);
    });
}

// Tells the plant as well, not just the window. The choice is stored only when the window is
// destroyed.
void CZEExportProgressDlg::OnPreviewToggle()
{
    const bool on = m_chkPreview.GetCheck() != 0;
    if (m_pPlant)
        m_pPlant->SetPreview(on ? 1 : 0);
    if (!on)
        ClearPreview();
}

// No selection (-1) counts as entry 0.
void CZEExportProgressDlg::OnAfterExportChange() { m_nAfterAction = std::max(0, m_cmbAfter.GetCurSel()); }

// Receives the message ShowDone posts to itself and closes with 1, as the Close button does.
void CZEExportProgressDlg::OnChildNotify(ui::WPARAM code, ui::LPARAM)
{
    if (code == ZE_NOTIFY_POPUP_CLOSE)
        EndDialog(1);
}

ui::LRESULT CZEExportProgressDlg::OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam)
{
    OnChildNotify(wParam, lParam);
    return 1;
}

// Places the buttons from the right edge leftwards and the check box and combo from the left.
// Unscaled, with cx 768 and a button width of 90, the buttons start at 654, 554 and 454. A WM_SIZE
// that comes before the buttons exist is ignored.
void CZEExportProgressDlg::Layout(int cx, int cy)
{
    if (cx <= 0 || cy <= 0 || !m_btnMain.GetSafeHwnd())
        return;
    auto s = [](int v) { return ZE_ScaleInt(v); };
    const int bw = m_nButtonWidth, rowY = cy - s(54), rowH = s(30);
    const int cancelX = cx - s(24) - bw, mainX = cancelX - s(10) - bw, folderX = mainX - s(10) - bw;
    ZE_PlacePixels(m_btnCancel, cancelX, rowY, bw, rowH);
    ZE_PlacePixels(m_btnMain, mainX, rowY, bw, rowH);
    ZE_PlacePixels(m_btnFolder, folderX, rowY, bw, rowH);
    const std::u16string label = m_chkPreview.GetWindowText();
    // The check box is as wide as its box, gap and measured label, since the text depends on the
    // language; the combo follows directly after it.
    const int checkW = s(CZECheckRadioButton::kBox) + s(m_chkPreview.m_nTextGap) +
                       ZE_GetTextWidth(label.c_str(), m_pFont ? m_pFont : ZE_ExportFont(8, false)) + s(4);
    ZE_PlacePixels(m_chkPreview, s(24), rowY, checkW, rowH);
    ZE_PlacePixels(m_cmbAfter, s(24) + checkW + s(10), rowY, s(150), rowH);
    // At least one pixel high, so the line cannot vanish when scaling rounds down to 0.
    ZE_PlacePixels(m_lblLine, 0, cy - s(65), cx, std::max(1, s(1)));
    ZE_PlacePixels(m_lblPercent, s(19), cy - s(106), s(40), s(16));
    ZE_PlacePixels(m_lblTime, cx - s(219), cy - s(106), s(200), s(16));
    m_pProgress->m_rect = gdi::RECT{s(24), cy - s(117), cx - s(24), cy - s(108)};
    // The preview ends exactly where the progress bar begins, at cy - s(117).
    const gdi::RECT area{s(24), s(24), cx - s(24), cy - s(117)};
    m_pPreview->m_rect = area;
    const int middle = (area.top + area.bottom) / 2;
    for (CZEConStatic* message : {m_pDoneMessage, m_pAudioMessage})
        message->m_rect = gdi::RECT{area.left + 1, middle - s(10), area.right - 1, middle + s(10)};
    Invalidate();
}

void CZEExportProgressDlg::OnPaint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
    if (dc) {
        ui::RECT client{};
        GetClientRect(&client);
        {
            // Everything is drawn off screen first to avoid flicker, or straight to dc if the
            // buffer could not be made. The inner block destroys the buffer before EndPaint gives
            // up the dc it was made from.
            CZEMemDC buffer(dc, m_hWnd);
            gdi::Dc* target = buffer ? buffer.GetDC() : dc;
            target->FillSolidRect(client, kBack);
            PaintTo(target, gdi::RECT{client.left, client.top, client.right, client.bottom});
        }
    }
    ui::EndPaint(m_hWnd, &ps);
}

ui::LRESULT CZEExportProgressDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_COMMAND: {
        const int id = ui::LOWORD(wParam), code = ui::HIWORD(wParam);
        if (code == ui::BN_CLICKED) {
            switch (id) {
            case ID_MAIN: OnMainButton(); return 0;
            case ID_CANCEL: OnCancelButton(); return 0;
            case ID_OPEN_FOLDER: OnOpenFolder(); return 0;
            case ID_PREVIEW: OnPreviewToggle(); return 0;
            default: break;
            }
        }
        if (id == ID_AFTER && code == ui::kit::CBN_SELCHANGE) {
            OnAfterExportChange();
            return 0;
        }
        break;
    }
    case ui::WM_SIZE:
        Layout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    case ui::WM_TIMER:
        if (wParam == kFinishTimer) {
            OnFinishTimer();
            return 0;
        }
        break;
    // OnPaint fills the whole client area itself, so erasing first would only flicker.
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT:
        OnPaint();
        return 0;
    // The system uses the low four bits of wParam for itself, so they are masked off before the
    // comparison.
    case ui::WM_SYSCOMMAND:
        // The frame hides the dialog and minimises itself: the export goes on
        // behind the minimised program.
        if ((wParam & 0xFFF0) == ui::SC_MINIMIZE) {
            ZE_PostToMainFrame(ZE_FRAME_CMD_MINIMIZE_FOR_EXPORT, 1);
            return 0;
        }
        break;
    // When the program becomes active again while marked as minimised, the frame is sent the same
    // command with 0 to undo it.
    case ui::WM_ACTIVATEAPP:
        if (wParam && (m_nMinimised & 1))
            ZE_PostToMainFrame(ZE_FRAME_CMD_MINIMIZE_FOR_EXPORT, 0);
        break;
    // Every way of ending passes through here, so the timer and encoder are stopped whichever
    // button, key or failure closed the window.
    case ui::WM_DESTROY:
        KillTimer(kFinishTimer);
        StopEncoder();
        // An audio export forces the check off, and storing that would overwrite the user's choice
        // for later video exports.
        if (!IsAudioOnly())
            if (CZEAppSettingStore* store = Store())
                store->SetValue(4, 6, uint8_t(m_chkPreview.GetCheck() ? 1 : 0));
        break;
    default: break;
    }
    return CZEDialog::WindowProc(message, wParam, lParam);
}
