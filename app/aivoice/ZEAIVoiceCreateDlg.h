// CZEAIVoiceCreateDlg: the create page of the AI voice window (template
// 523): up to 120 characters for the chosen voice, emotion, language, speed
// and pitch rows, Listen (synthesise and keep), Play and Stop (the speech
// and the sound bed), and Save, which names the file, writes the MP3 and
// hands its path to the main frame (command 49). It owns the window's one
// synthesis job and starts the client's worker. Owned by the main AI voice
// window; UI thread only (the worker is the client's).
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "QFMCIPlay.h"
#include "VXWString.h"
#include "ZEButton.h"
#include "ZEBtnContents.h"
#include "ZECheckRadioButton.h"
#include "ZEDialog.h"
#include "ZEMLRoundEditCtrl.h"
#include "ZEStatic.h"
#include "ZETTSJob.h"

class CZEKAVoice;
class CZETTSClient;

inline constexpr ui::UINT ZE_AIVOICE_CREATE_TEMPLATE = 523;

class CZEAIVoiceCreateDlg : public CZEWaitLogoDialog {
public:
    enum : int {
        ID_BACK = 11497, ID_EMOTION_LABEL = 11473, ID_EMOTION = 11441, ID_LANGUAGE_LABEL = 11474, ID_LANGUAGE = 11446,
        ID_SPEED_LABEL = 11475, ID_SPEED = 11451, ID_SPEED_SLOW = 11479, ID_SPEED_FAST = 11480, ID_PITCH_LABEL = 11476,
        ID_PITCH = 11462, ID_PITCH_LOW = 11481, ID_PITCH_HIGH = 11482, ID_TEXT_LABEL = 11511, ID_TEXT = 11483,
        ID_COUNTER = 11484, ID_FIRST20 = 11500, ID_WHOLE = 11501, ID_NOTE = 11495, ID_LISTEN = 11502, ID_PLAY = 11478,
        ID_STOP = 11512, ID_SAVE = 11477
    };
    enum : int { ROW_EMOTION = 0, ROW_LANGUAGE = 1, ROW_SPEED = 2, ROW_PITCH = 3 };

    CZEAIVoiceCreateDlg(const VXWChar* initialText, ui::Wnd* parent);
    ~CZEAIVoiceCreateDlg() override;

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnMciNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;
    virtual void ApplyFonts();

    void SetVoice(CZEKAVoice* voice);
    void SelectEmotion(int index);
    void SelectLanguage(int index);
    void SelectSpeed(int button);
    void SelectPitch(int button);
    // CR LF, LF and tab → blank; '"' → '\''.
    std::u16string GetCleanText() const;
    void OnListen();
    void OnPlay();
    void StopPreview();
    void OnSave();
    void OnBack();
    void ShowClientError();
    void Relayout(int cx, int cy);

    // What Save hands the saved path to (the main frame's command 49 unless
    // replaced).
    std::function<void(const CVXWString& path)> m_onSaved;
    // The file dialog run by Save: the name it gave (trimmed) and whether OK;
    // replaced only by tests that answer it themselves.
    std::function<bool(int characters, CVXWString& path)> m_askPath;

    SZE_TTS_JOB* GetJob() const { return m_pJob.get(); }
    CZETTSClient* GetClient() const { return m_pClient; }
    const std::u16string& GetText() const { return m_strText; }
    bool IsPlaying() const { return m_bPlaying; }
    CZEButton* RowButton(int row, int index) const;
    int RowSelection(int row) const { return m_nSelected[row]; }

    CZERoundButton m_btnBack, m_btnListen, m_btnSave;
    CZERoundBDerIconTextButton m_btnPlay, m_btnStop;
    CZEStatic m_lblRows[4], m_lblEnds[4], m_lblText, m_lblCounter, m_lblNote;
    CZEMLRoundEditCtrl m_edtText;
    CZECheckRadioButton m_radFirst20, m_radWhole;
    // The speech with the sound bed mixed under it.
    std::unique_ptr<CQFMCIPlay> m_pSpeech;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    int OnCreate(ui::CREATESTRUCTW* create) override;

private:
    void InitControls();
    void InitJob();
    void UpdateCounter();
    void EnableActions(bool enable);
    void SelectInRow(int row, int index);
    // Waits (pumping messages) while the client works, under the busy window.
    void WaitForClient();
    bool WriteVoiceFile(const CVXWString& path, std::u16string& failure);
    void Paint();
    // Message 6897 and false when a service elsewhere cannot be reached.
    bool InternetReady(ui::HWND owner) const;

    std::vector<std::unique_ptr<CZEXRoundButton>> m_rows[4];
    int m_nSelected[4] = {0, 0, 5, 5};
    std::unique_ptr<SZE_TTS_JOB> m_pJob;
    CZETTSClient* m_pClient = nullptr;
    std::u16string m_strText;
    std::u16string m_strName, m_strAgeSex, m_strTags;
    int m_nPortrait = 0;
    bool m_bPlaying = false;
    CVXWString m_strSoundFile;
};
