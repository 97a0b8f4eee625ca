// CZEExportProgressDlg: runs one export into folder/name.<extension> and
// shows its progress: percent, time left, a progress bar and (every 40th
// frame, while the box is checked) a preview of the frame encoded. Button 1
// pauses and resumes the encoder and, once done, opens the result; button 2
// asks before cancelling (result 2: the caller removes the partial file) and
// closes once done (result 1); an after-export action other than 0 closes the
// dialog by itself at 100 %. A starter thread builds the path and starts the
// engine's export; the frame forwards every export-progress engine event to
// OnExportProgress. Modal on the caller's stack; UI thread but the starter.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>

#include "VXWString.h"
#include "ZEButton.h"
#include "ZECheckRadioButton.h"
#include "ZEComboBox.h"
#include "ZEConControls.h"
#include "ZEDialog.h"
#include "ZEStatic.h"

class CZEClipMgr;
class CZEClipPlant;
class CZEFrameSourceInfo;
struct SVX_EXPORT_FRAME_INFO;

inline constexpr ui::UINT ZE_EXPORT_PROGRESS_TEMPLATE = 137;

// The percent of an exported position: 100 at the last position, else the
// integer part of position × 100 / last (0 for an empty range).
int ZE_ExportPercent(int position, int last);
// The time left after elapsedMs at percent (0 taken as 1), split into hours,
// minutes and seconds; all 0 when nothing elapsed or at 100 %.
void ZE_ExportTimeLeft(int percent, int64_t elapsedMs, int hms[3]);
// The exported length of positions 0..last at rate in whole seconds, split.
void ZE_ExportDuration(int last, double rate, int hms[3]);

class CZEExportProgressDlg : public CZEDialog, public CZEConFactory {
public:
    enum : int {
        ID_MAIN = 1,
        ID_CANCEL = 2,
        ID_OPEN_FOLDER = 10891,
        ID_PREVIEW = 10324,
        ID_PERCENT = 10203,
        ID_TIME = 10836,
        ID_AFTER = 11091,
        ID_LINE = 11158
    };
    // Texts of button 1 by state, and of the question.
    static constexpr int kPauseText = 6801, kResumeText = 6159, kPlayText = 6097, kCancelText = 6001,
                         kCloseText = 6544, kOpenFolderText = 6937, kPreviewText = 6098, kDoneText = 7111,
                         kAudioText = 7693, kTimeLeftText = 7187, kLengthText = 6167, kCancelQuestion = 7120,
                         kMissingResult = 6815, kWriteFailedText = 9689;
    static constexpr int kPreviewEvery = 40;

    CZEExportProgressDlg(CZEClipMgr* clipMgr, const CZEFrameSourceInfo& source, ui::Wnd* parent);
    ~CZEExportProgressDlg() override;

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;

    void InitControls();
    // The frame calls this for every export-progress engine event: the
    // engine's newest record, when it has one, goes to ShowFrameInfo.
    void OnExportProgress();
    // Shows a record: preview, percent, time left, the end at 100 %; frees
    // its pixels.
    void ShowFrameInfo(SVX_EXPORT_FRAME_INFO& info);
    void OnMainButton();
    void OnCancelButton();
    void OnOpenFolder();
    // The desktop opens path; a message says when it could not.
    void OpenWithDesktop(const CVXWString& path);
    void OnPreviewToggle();
    void OnAfterExportChange();
    void OnChildNotify(ui::WPARAM code, ui::LPARAM value);
    void Layout(int cx, int cy);

    bool IsAudioOnly() const { return m_nFormat == 2; }
    // The export's file is finished: the encoder stopped after its last frame.
    bool IsDone() const { return m_bDone; }
    const CVXWString& GetOutputPath() const { return m_strOutputPath; }

    CVXWString m_strFolder, m_strName; // set before DoModal
    CVXWString m_strOutputPath;
    int32_t m_nPercent = 0;
    int64_t m_nStartClock = 0; // 0 until taken at 0 %
    int32_t m_nAfterAction = 0;
    bool m_bDone = false; // the 100 % state shown (and its usage record sent)
    bool m_bFailed = false; // the encoder could not write: the message shown
    bool m_bFinishing = false; // the last frame is in; the encoder still writes
    bool m_bEncoderStopped = false; // StopEncoder ran
    int32_t m_nLastFrame = 0;
    int32_t m_nButtonWidth = 0;
    uint8_t m_nMinimised = 0;
    int32_t m_exportSize[2] = {0, 0};
    double m_fFrameRate = 25.0;
    int32_t m_nFormat = 0;

    CZERoundButton m_btnMain, m_btnCancel, m_btnFolder;
    CZECheckRadioButton m_chkPreview;
    CZEStatic m_lblPercent, m_lblTime, m_lblLine;
    CZEComboBox m_cmbAfter;
    CZEConBImageStatic* m_pPreview = nullptr;
    CZEConProgress* m_pProgress = nullptr;
    CZEConStatic* m_pDoneMessage = nullptr;
    CZEConStatic* m_pAudioMessage = nullptr;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void StarterThread();
    // Wakes the starter with the stop flag set and joins it.
    void StopStarter();
    // The starter joined and the engine's export stopped, once.
    void StopEncoder();
    void SignalStarter();
    void Pause();
    void Resume();
    void SetButtonText(ui::Wnd& button, int textId);
    void SetTimeLabel(int textId, const int hms[3]);
    void ClearPreview();
    void OnPaint();
    // 1 when the engine's encoder has stopped (or there is no engine).
    bool EncoderStopped();
    // Polled while finishing: the done state once the encoder stopped.
    void OnFinishTimer();
    void ShowPercent(int shown);
    // The finished window: its message, length, buttons and after-action.
    void ShowDone();
    static constexpr uintptr_t kFinishTimer = 1;
    static constexpr uint32_t kFinishPollMs = 50;

    CZEClipPlant* m_pPlant = nullptr;
    std::thread m_starter;
    std::mutex m_starterLock;
    std::condition_variable m_starterWake;
    bool m_bSignalled = false, m_bStop = false;
};
