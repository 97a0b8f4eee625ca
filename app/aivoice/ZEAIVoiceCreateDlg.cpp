/*
 * Lets the user turn a short text into speech with a chosen voice, emotion, language, speed and
 * pitch, hear it and save it as a file. The option buttons and SetVoice write into m_pJob, and the
 * edit feeds m_strText. Listen and Save clean and check the text, put it into the job, submit it
 * to the client and pump messages until the client is idle. The sound is then read from the
 * client's last job, which Play previews and Save writes to disk. SetVoice has an effect only once
 * the dialog is initialised, because the job does not exist before that.
 */
#include "ZEAIVoiceCreateDlg.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <thread>

#include <QString>

#include "QFTempData.h"
#include "QFWorkProc.h"
#include "VXLog.h"
#include "ZEAIVoiceContext.h"
#include "ZEAIVoiceListCtrl.h"
#include "ZEAIVoiceLook.h"
#include "ZEAIVoiceMakeDlg.h"
#include "ZEConnection.h"
#include "ZEDraw.h"
#include "ZEFrameCommands.h"
#include "ZEFileNameChars.h"
#include "ZEImageHelpers.h"
#include "ZEMemDC.h"
#include "ZEMessageBox.h"
#include "ZEMessagePump.h"
#include "ZENotify.h"
#include "ZEQtText.h"
#include "ZEScale.h"
#include "ZETTSClient.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEWaitWnd.h"
#include "ZEWnd.h"
#include "ui/Window.h"

namespace {

constexpr gdi::COLORREF kBack = 0x222222, kBar = 0x111111;
// The row arrays share one index: emotion, language, speed, pitch. The button ids of a row run on
// from its first id, so a button's index is its id minus that first id.
constexpr int kRowFirst[4] = {CZEAIVoiceCreateDlg::ID_EMOTION, CZEAIVoiceCreateDlg::ID_LANGUAGE,
                              CZEAIVoiceCreateDlg::ID_SPEED, CZEAIVoiceCreateDlg::ID_PITCH};
constexpr int kRowCount[4] = {5, 5, 11, 11};
constexpr int kRowLabel[4] = {10008, 10009, 10010, 10011};
constexpr int kRowTop[4] = {175, 240, 305, 370};

int S(int v)
{
    return ZE_ScaleInt(v);
}

// Widens byte by byte, which is right for plain ASCII such as the numbers it is used for here, but
// not for UTF-8 text.
std::u16string Ascii(const std::string& text)
{
    return std::u16string(text.begin(), text.end());
}

// Besides the usual blanks this counts the wide ideographic space (0x3000) and the no-break space
// (0xA0), which can come from typed or pasted text.
bool IsBlank(char16_t c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n' || c == 0x3000 || c == 0xA0;
}

} // namespace

CZEAIVoiceCreateDlg::CZEAIVoiceCreateDlg(const VXWChar* initialText, ui::Wnd* parent)
    : CZEWaitLogoDialog(ZE_AIVOICE_CREATE_TEMPLATE, parent), m_btnBack(kBack, false, false),
      m_btnListen(kBack, false, false), m_btnSave(kBack, false, false), m_edtText(kBack, 0)
{
    m_pSpeech = std::make_unique<CQFMCIPlay>();
    if (CZEAIVoiceContext* context = ZE_GetAIVoiceContext()) {
        // m_pClient is set only when the worker has started. A null therefore covers a missing
        // context, a missing client and a failed start alike, and the later steps test for it.
        CZETTSClient* client = context->GetClient();
        if (client && client->StartWorker())
            m_pClient = client;
    }
    if (initialText) {
        const std::u16string text(initialText);
        // Cut to the same limit as the edit, so the starting text cannot exceed what the counter
        // and the job allow.
        m_strText = text.substr(0, ZE_TTS_MAX_TEXT);
    }
    m_nFlags |= ZE_DLG_AFTER_INIT;
    // The default action on saving: the main frame is asked to import the file. The pointer is the
    // path's own buffer, so the receiver may use it only during the call.
    m_onSaved = [](const CVXWString& path) {
        ZE_SendToMainFrame(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_IMPORT_MEDIA, reinterpret_cast<ui::LPARAM>(path.GetString()));
    };
}

CZEAIVoiceCreateDlg::~CZEAIVoiceCreateDlg()
{
    // The window goes first: its last messages still find every member.
    if (GetSafeHwnd())
        DestroyWindow();
    for (auto& row : m_rows)
        row.clear();
    // The player goes before the bed file it may have open is removed at the end.
    m_pSpeech.reset();
    // The worker is stopped before the job is freed, because Submit was handed a raw pointer to
    // that job. The null test also keeps StopWorker paired with a StartWorker that succeeded.
    if (m_pClient)
        m_pClient->StopWorker();
    m_pJob.reset();
    if (!m_strSoundFile.IsEmpty()) {
        std::error_code error;
        std::filesystem::remove(ZE_ToUtf8(m_strSoundFile), error);
    }
}

// Builds the four button rows while the window is being created, so they exist before OnInitDialog
// selects in them. Returning -1 makes the creation of the window fail.
int CZEAIVoiceCreateDlg::OnCreate(ui::CREATESTRUCTW* create)
{
    const int result = CZEWaitLogoDialog::OnCreate(create);
    if (result == -1)
        return -1;
    for (int row = 0; row < 4; ++row)
        for (int i = 0; i < kRowCount[row]; ++i) {
            const int mask = i == 0 ? 5 : i == kRowCount[row] - 1 ? 10 : 0;
            auto button = std::make_unique<CZEXRoundButton>(mask, false, false, kBack);
            std::u16string text;
            // Emotion labels are texts 10017 to 10021 and language labels 10022 to 10026. Speed
            // and pitch show the value itself: button 0 reads -5, button 5 reads 0 and button 10
            // reads 5.
            if (row < 2)
                text = ZE_AIVoiceText((row == 0 ? 10017 : 10022) + i);
            else
                text = Ascii(std::to_string(i - 5));
            if (!button->Create(text.c_str(), ui::WS_CHILD | ui::WS_VISIBLE, ui::RECT {}, this,
                                ui::UINT(kRowFirst[row] + i)))
                return -1;
            button->SetFaceColors(kBack, 0x353535, 0x444444, kBack, false);
            button->SetTextColors(0xAAAAAA, 0xFFFFFF, 0xFFFFFF, 0x444444);
            // Stored in creation order, so the position in the vector equals the option index that
            // the ids and selections use.
            m_rows[row].push_back(std::move(button));
        }
    return result;
}

// Gives null for an index out of range and also for a row that has not been built yet. The dialog
// keeps ownership of the button.
CZEButton* CZEAIVoiceCreateDlg::RowButton(int row, int index) const
{
    if (row < 0 || row > 3 || index < 0 || index >= int(m_rows[row].size()))
        return nullptr;
    return m_rows[row][size_t(index)].get();
}

ui::BOOL CZEAIVoiceCreateDlg::OnInitDialog()
{
    CZEWaitLogoDialog::OnInitDialog();
    // The player reports the end of playback to this window, so it can be set only now that the
    // handle exists.
    m_pSpeech->m_hNotify = GetSafeHwnd();
    InitControls();
    // After InitControls, because it writes the counter and marks the default buttons.
    InitJob();
    ui::RECT client {};
    GetClientRect(&client);
    Relayout(client.right, client.bottom);
    m_edtText.SetFocus();
    // Selects the whole text, so that typing replaces it.
    m_edtText.SetSel(0, -1);
    // FALSE keeps the focus on the edit; TRUE would let the dialog choose a control itself.
    return ui::FALSE;
}

void CZEAIVoiceCreateDlg::InitControls()
{
    const uint32_t child = ui::WS_CHILD | ui::WS_VISIBLE;
    const uint32_t label = child | ui::SS_CENTERIMAGE | ui::SS_NOPREFIX;
    m_btnBack.Create(ZE_AIVoiceText(10004).c_str(), child, ui::RECT {}, this, ID_BACK);
    m_btnBack.SetBackImage(3332);
    for (int row = 0; row < 4; ++row) {
        m_lblRows[row].Create(ZE_AIVoiceText(kRowLabel[row]).c_str(), label, ui::RECT {}, this,
                              ui::UINT(ID_EMOTION_LABEL + row));
        m_lblRows[row].m_clrText = 0xFFFFFF;
        m_lblRows[row].m_clrBackground = kBack;
    }
    const int endIds[4] = {ID_SPEED_SLOW, ID_SPEED_FAST, ID_PITCH_LOW, ID_PITCH_HIGH};
    const int endTexts[4] = {10027, 10028, 10029, 10030};
    for (int i = 0; i < 4; ++i) {
        // The odd entries name the upper ends, fast and high, and are aligned right so that they
        // sit under the last button of their row.
        m_lblEnds[i].Create(ZE_AIVoiceText(endTexts[i]).c_str(), label | (i % 2 ? ui::SS_RIGHT : 0), ui::RECT {},
                            this, ui::UINT(endIds[i]));
        m_lblEnds[i].m_clrText = 0x666666;
        m_lblEnds[i].m_clrBackground = kBack;
    }
    m_lblText.Create(ZE_AIVoiceText(10073).c_str(), label, ui::RECT {}, this, ID_TEXT_LABEL);
    m_lblText.m_clrText = 0xFFFFFF;
    m_lblText.m_clrBackground = kBack;
    m_edtText.Create(child | ui::WS_TABSTOP, ui::RECT {}, this, ID_TEXT);
    m_edtText.SetLimitText(ZE_TTS_MAX_TEXT);
    m_lblCounter.Create(u"", label, ui::RECT {}, this, ID_COUNTER);
    m_lblCounter.m_clrBackground = kBar;
    m_radFirst20.Create(ZE_AIVoiceText(10055).c_str(), child | ui::BS_AUTORADIOBUTTON, ui::RECT {}, this, ID_FIRST20);
    m_radWhole.Create(ZE_AIVoiceText(10056).c_str(), child | ui::BS_AUTORADIOBUTTON, ui::RECT {}, this, ID_WHOLE);
    m_radWhole.SetCheck(1);
    m_radFirst20.SetCheck(0);
    m_lblNote.Create(ZE_AIVoiceText(10044).c_str(), label, ui::RECT {}, this, ID_NOTE);
    m_btnListen.Create(ZE_AIVoiceText(10013).c_str(), child, ui::RECT {}, this, ID_LISTEN);
    m_btnListen.SetBackImage(3332);
    m_btnPlay.Create(ZE_AIVoiceText(10014).c_str(), child, ui::RECT {}, this, ID_PLAY);
    m_btnPlay.SetImages(4427, 4428, 4429, 4430, 4428);
    // Stays disabled until Listen has brought a reply with data.
    m_btnPlay.EnableWindow(ui::FALSE);
    // Created hidden: it shares its place with Play, and one of the two is shown at a time.
    m_btnStop.Create(ZE_AIVoiceText(10012).c_str(), ui::WS_CHILD, ui::RECT {}, this, ID_STOP);
    m_btnStop.SetImages(4435, 4436, 4437, 4438, 4436);
    m_btnSave.Create(ZE_AIVoiceText(10016).c_str(), child, ui::RECT {}, this, ID_SAVE);
    m_btnSave.SetBackImage(3332);
    m_btnSave.SetFaceColors(0x5636F2, 0x452BC2, 0x6B4EF4, 0x2D2D2D, false);
    m_btnSave.SetTextColors(0xFFFFFF, 0xB4AAE7, 0xFFFFFF);
    // The EN_CHANGE handler writes the counter and switches Listen and Save, so the text goes in
    // after those controls exist.
    m_edtText.SetWindowText(m_strText.c_str());
    EnableActions(!m_strText.empty());
}

void CZEAIVoiceCreateDlg::InitJob()
{
    // Made before the selections below, because the Select methods store a value only when there
    // is a job.
    m_pJob = std::make_unique<SZE_TTS_JOB>();
    uint32_t length = 0;
    // The background sound is put into a temporary file, since the player takes it by path. When
    // the resource is missing or empty the path stays empty and the preview plays the speech
    // alone.
    if (uint8_t* bed = ZE_LoadMp3Resource(20000, &length)) {
        if (length > 0)
            ZE_WriteTempFile(bed, int(length), m_strSoundFile);
        free(bed);
    }
    UpdateCounter();
    SelectEmotion(0);
    SelectLanguage(0);
    // Button 5 is the middle one and stands for speed 0; the same holds for pitch.
    SelectSpeed(5);
    SelectPitch(5);
}

void CZEAIVoiceCreateDlg::OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam)
{
    CZEWaitLogoDialog::OnAfterInit(wParam, lParam);
    ApplyFonts();
}

void CZEAIVoiceCreateDlg::ApplyFonts()
{
    auto set = [](ui::Wnd& w, gdi::HFONT font) {
        if (font && w.GetSafeHwnd())
            w.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
    };
    const gdi::HFONT regular = ZE_AIVoiceFont(9, false), bold = ZE_AIVoiceFont(9, true);
    set(m_edtText, regular);
    set(m_lblCounter, ZE_AIVoiceFont(8, false));
    for (ui::Wnd* w : std::initializer_list<ui::Wnd*> {&m_btnBack, &m_btnPlay, &m_btnStop, &m_btnSave, &m_btnListen})
        set(*w, bold);
    for (ui::Wnd* w : std::initializer_list<ui::Wnd*> {&m_lblText, &m_lblRows[0], &m_lblRows[1], &m_lblRows[2],
                                                       &m_lblRows[3], &m_lblNote, &m_lblEnds[0], &m_lblEnds[1],
                                                       &m_lblEnds[2], &m_lblEnds[3]})
        set(*w, regular);
    set(m_radFirst20, ZE_AIVoiceFont(9, false));
    set(m_radWhole, ZE_AIVoiceFont(9, false));
    m_edtText.SetTextMargins(S(8), S(8)); // margins 8 all round: several lines, not one centred
    m_edtText.SetLimitText(ZE_TTS_MAX_TEXT);
    // Repeats the stored selections, because the choice between bold and regular font is made in
    // SelectInRow.
    for (int row = 0; row < 4; ++row)
        SelectInRow(row, m_nSelected[row]);
    ui::RECT client {};
    GetClientRect(&client);
    // Several widths come from measured text, so the layout is repeated once the fonts have been
    // handed out.
    Relayout(client.right, client.bottom);
}

// Counts m_strText, the text after cutting, and not what the edit may hold at that moment.
void CZEAIVoiceCreateDlg::UpdateCounter()
{
    char text[64];
    snprintf(text, sizeof text, "%d / %d ", int(m_strText.size()), ZE_TTS_MAX_TEXT);
    if (m_lblCounter.GetSafeHwnd())
        m_lblCounter.SetWindowText((Ascii(text) + ZE_AIVoiceText(10042)).c_str());
}

void CZEAIVoiceCreateDlg::EnableActions(bool enable)
{
    m_btnListen.EnableWindow(enable ? ui::TRUE : ui::FALSE);
    m_btnSave.EnableWindow(enable ? ui::TRUE : ui::FALSE);
}

// Remembers the choice and restyles the whole row, so exactly the button at index ends up checked,
// lit and bold. It does not touch the job; the Select methods do that before calling it.
void CZEAIVoiceCreateDlg::SelectInRow(int row, int index)
{
    m_nSelected[row] = index;
    const gdi::HFONT regular = ZE_AIVoiceFont(9, false), bold = ZE_AIVoiceFont(9, true);
    for (size_t i = 0; i < m_rows[row].size(); ++i) {
        CZEXRoundButton& button = *m_rows[row][i];
        const bool selected = int(i) == index;
        button.SetCheck(selected ? 1 : 0);
        button.SetFaceColors(selected ? 0x444444 : kBack, 0x353535, 0x444444, kBack, false);
        button.SetTextColors(selected ? 0xFFFFFF : 0xAAAAAA, 0xFFFFFF, 0xFFFFFF, 0x444444);
        if (const gdi::HFONT font = selected ? bold : regular)
            button.SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
        button.Invalidate();
    }
}

// The index is stored as the emotion code itself, so it matches the bit numbers of the voice's
// mask.
void CZEAIVoiceCreateDlg::SelectEmotion(int index)
{
    if (m_pJob)
        m_pJob->m_nEmotion = index;
    SelectInRow(ROW_EMOTION, index);
}

void CZEAIVoiceCreateDlg::SelectLanguage(int index)
{
    if (m_pJob)
        m_pJob->m_nLanguage = index;
    SelectInRow(ROW_LANGUAGE, index);
}

// Takes a button index and not a speed: the job gets button - 5, so button 8 stores 3 and button 0
// stores -5. An index outside 0 to 10 leaves both the job and the row as they were.
void CZEAIVoiceCreateDlg::SelectSpeed(int button)
{
    if (button < 0 || button > 10)
        return;
    if (m_pJob)
        m_pJob->m_nSpeed = button - 5;
    SelectInRow(ROW_SPEED, button);
}

// Works like SelectSpeed, with the same shift by 5.
void CZEAIVoiceCreateDlg::SelectPitch(int button)
{
    if (button < 0 || button > 10)
        return;
    if (m_pJob)
        m_pJob->m_nPitch = button - 5;
    SelectInRow(ROW_PITCH, button);
}

// Points the job at a voice, moves options the voice does not offer to ones it does, and refreshes
// the header texts that Paint draws. The test for a job also covers the button rows used below,
// since the job is made after them.
void CZEAIVoiceCreateDlg::SetVoice(CZEKAVoice* voice)
{
    CZEAIVoiceContext* context = ZE_GetAIVoiceContext();
    if (!voice || !voice->m_pInfo || !context || !m_pJob)
        return;
    if (voice->m_nOrdinal < context->GetVoiceList().GetCount())
        m_pJob->m_nVoice = voice->m_nOrdinal;
    const uint8_t emotions = voice->m_pInfo->emotions, languages = voice->m_pInfo->languages;
    // Finds the first offered code: 0x1E has bit 0 clear and gives 1, while 0x0B gives 0. An empty
    // mask also gives 0.
    auto lowest = [](uint8_t mask) {
        for (int i = 0; i < 5; ++i)
            if (mask & (1u << i))
                return i;
        return 0;
    };
    // A choice the new voice offers too is kept. With 0x0B, which has bits 0, 1 and 3, emotion 3
    // stays and emotion 2 falls back to 0.
    if (!(emotions & (1u << m_pJob->m_nEmotion)))
        SelectEmotion(lowest(emotions));
    if (!(languages & (1u << m_pJob->m_nLanguage)))
        SelectLanguage(lowest(languages));
    for (int i = 0; i < 5; ++i) {
        // Options not offered are disabled after the selection has moved, so the marked button is
        // not one of them.
        m_rows[ROW_EMOTION][size_t(i)]->EnableWindow((emotions >> i) & 1 ? ui::TRUE : ui::FALSE);
        m_rows[ROW_LANGUAGE][size_t(i)]->EnableWindow((languages >> i) & 1 ? ui::TRUE : ui::FALSE);
    }
    m_strName = context->GetDisplayName(voice->m_pInfo->name).GetString();
    m_nPortrait = ZE_GetAIVoicePortraitId(voice);
    const CVXWString ageSex = ZE_GetAIVoiceAgeSexText(voice), tags = ZE_GetAIVoiceTagText(voice);
    // An empty string may hand back a null pointer, which must not be assigned to a
    // std::u16string.
    m_strAgeSex = ageSex.GetString() ? ageSex.GetString() : u"";
    m_strTags = tags.GetString() ? tags.GetString() : u"";
    if (GetSafeHwnd())
        Invalidate();
}

// Makes one line of the text for the job and leaves m_strText as typed. A CR LF pair becomes a
// single blank, a lone LF or tab becomes a blank, and a double quote becomes an apostrophe. No
// step lengthens the text, so the result keeps within the limit already applied.
std::u16string CZEAIVoiceCreateDlg::GetCleanText() const
{
    std::u16string out;
    for (size_t i = 0; i < m_strText.size(); ++i) {
        const char16_t c = m_strText[i];
        if (c == u'\r' && i + 1 < m_strText.size() && m_strText[i + 1] == u'\n') {
            out += u' ';
            // Skips the LF of the pair, which would otherwise add a second blank.
            ++i;
        } else if (c == u'\n' || c == u'\t') {
            out += u' ';
        } else if (c == u'"') {
            out += u'\'';
        } else {
            out += c;
        }
    }
    return out;
}

// Without a client the status counts as failed, so the message appears. A cancelled job stays
// silent, as the user needs no error for it.
void CZEAIVoiceCreateDlg::ShowClientError()
{
    const int status = m_pClient ? m_pClient->m_nStatus.load() : ZE_TTS_FAILED;
    if (status != ZE_TTS_OK && status != ZE_TTS_CANCELLED)
        ZE_MessageBoxOKById(10065, m_hWnd);
}

// Keeps the calling handler waiting while the window still repaints: it sleeps 100 ms, handles
// pending messages and looks again until m_nBusy reads zero. The wait window is laid over the
// whole client area for that time.
void CZEAIVoiceCreateDlg::WaitForClient()
{
    CZEWaitWnd* wait = GetWaitWnd();
    if (wait) {
        ui::RECT client {};
        GetClientRect(&client);
        wait->MoveWindow(client);
        wait->Show(true);
    }
    // Handles the messages from showing the wait window before the first sleep, so that it is
    // painted at once.
    ZE_PumpPendingMessages();
    while (m_pClient && m_pClient->m_nBusy.load() != 0) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        ZE_PumpPendingMessages();
    }
    if (wait)
        wait->Show(false);
}

namespace {

// Blank-trimmed emptiness and a leading blank (the checks of Listen and Save).
int TextRefusal(const std::u16string& text)
{
    // Also true for a text without characters, so front() below has a character to read.
    const bool empty = std::all_of(text.begin(), text.end(), IsBlank);
    if (empty)
        return 10077;
    if (IsBlank(text.front()))
        return 10076;
    return 0;
}

} // namespace

bool CZEAIVoiceCreateDlg::InternetReady(ui::HWND owner) const
{
    // The service on this machine needs no internet.
    if (!m_pClient || m_pClient->IsLocalService() || ZE_IsInternetConnected())
        return true;
    ZE_MessageBoxOKById(6897, owner);
    return false;
}

// Makes the speech but does not play it; success shows as the enabled Play button. Each check that
// fails shows its message and ends the method before anything is submitted.
void CZEAIVoiceCreateDlg::OnListen()
{
    std::u16string text = GetCleanText();
    // Cut after cleaning, so a CR LF pair counts as one of the 20 characters. The blank checks
    // below then judge this shortened text: 20 leading blanks are refused even when words follow.
    if (m_radFirst20.GetCheck())
        text = text.substr(0, 20);
    if (!InternetReady(m_hWnd))
        return;
    if (const int refusal = TextRefusal(text)) {
        ZE_MessageBoxOKById(refusal, m_hWnd);
        return;
    }
    // Zero means the text was accepted; any other answer is added as a number under the message.
    if (const int answer = ZE_TTSJobSetText(m_pJob.get(), text.c_str(), int(text.size()))) {
        const std::string code = "\n" + std::to_string(answer);
        const std::u16string message = ZE_AIVoiceText(10082) + u"\n" + ZE_AIVoiceText(10081) + Ascii(code);
        ZE_MessageBoxOK(message.c_str(), m_hWnd);
        return;
    }
    if (!m_pClient) {
        const std::u16string message = ZE_AIVoiceText(10083) + u"\n" + ZE_AIVoiceText(10081);
        ZE_MessageBoxOK(message.c_str(), m_hWnd);
        return;
    }
    int started = 0;
    if (!m_pClient->Submit(m_pJob.get(), started)) {
        ShowClientError();
        return;
    }
    // Submit can succeed without starting work. There is nothing to wait for then, and the last
    // job is examined as it stands.
    if (!started) {
        ZE_MessageBoxOKById(10075, m_hWnd);
    } else {
        WaitForClient();
    }
    // The result is judged by the reply's size, so a finished request without sound counts as a
    // failure and Play is not enabled.
    SZE_TTS_JOB* last = m_pClient->GetLastJob();
    if (!last || ZE_RecvDataGetSize(last->m_pReply) == 0)
        ShowClientError();
    else
        m_btnPlay.EnableWindow(ui::TRUE);
}

void CZEAIVoiceCreateDlg::OnPlay()
{
    SZE_TTS_JOB* last = m_pClient ? m_pClient->GetLastJob() : nullptr;
    if (!last) {
        ShowClientError();
        return;
    }
    if (!last->m_pReply->m_pData || last->m_pReply->m_nDataLength == 0)
        return;
    if (!m_pSpeech->OpenData(last->m_pReply->m_pData, int(last->m_pReply->m_nDataLength)))
        return;
    // The bed under the speech, through the same player.
    if (!m_strSoundFile.IsEmpty())
        m_pSpeech->AddBed(m_strSoundFile.GetString());
    m_pSpeech->Play();
    // A device id of zero means that playback did not start; the buttons then keep their idle
    // state.
    if (!m_pSpeech->GetDeviceId())
        return;
    m_bPlaying = true;
    m_btnPlay.ShowWindow(ui::SW_HIDE);
    m_btnStop.ShowWindow(ui::SW_SHOW);
    // Listen and Save stay off during the preview, so neither replaces the reply being played nor
    // clears it.
    EnableActions(false);
}

// Can be called at any time, because it returns at once when nothing plays. A playback
// notification that arrives after m_bPlaying is cleared is ignored by OnMciNotify.
void CZEAIVoiceCreateDlg::StopPreview()
{
    if (!m_pSpeech || !m_bPlaying)
        return;
    m_pSpeech->Close();
    m_btnPlay.ShowWindow(ui::SW_SHOW);
    m_btnStop.ShowWindow(ui::SW_HIDE);
    // Listen and Save come back only if there is text, the same rule the edit handler follows.
    EnableActions(!m_strText.empty());
    m_bPlaying = false;
}

ui::LRESULT CZEAIVoiceCreateDlg::OnMciNotify(ui::WPARAM wParam, ui::LPARAM)
{
    // The first end of the speech or the bed ends the preview of both.
    if (!m_bPlaying)
        return 1;
    if (wParam != ZE_MCI_NOTIFY_SUPERSEDED)
        m_pSpeech->Close();
    m_btnPlay.ShowWindow(ui::SW_SHOW);
    m_btnStop.ShowWindow(ui::SW_HIDE);
    EnableActions(!m_strText.empty());
    m_bPlaying = false;
    return 1;
}

// Returns true once the sound is under its final name. On false, a filled failure is the text to
// show, and an empty one means there was no sound to write.
bool CZEAIVoiceCreateDlg::WriteVoiceFile(const CVXWString& path, std::u16string& failure)
{
    const SZE_RECV_DATA* reply = m_pClient && m_pClient->GetLastJob() ? m_pClient->GetLastJob()->m_pReply : nullptr;
    if (!reply || !reply->m_pData || reply->m_nDataLength == 0)
        return false;
    // A temporary file beside the target, renamed over it: a failed write
    // leaves no half file.
    const std::filesystem::path target(ZE_ToUtf8(path));
    const std::filesystem::path temporary = target.string() + ".part";
    {
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(reply->m_pData), std::streamsize(reply->m_nDataLength));
        // Flushed before the test, so an error held back in the buffer shows up here. A file that
        // could not be opened fails the same test.
        out.flush();
        if (!out) {
            std::error_code ignored;
            std::filesystem::remove(temporary, ignored);
            failure = ZE_AIVoiceText(10067);
            VXI_LogOut(EVX_LOG_ERROR, "CZEAIVoiceCreateDlg: the voice file could not be written");
            return false;
        }
    }
    std::error_code error;
    // The stream has closed at the end of the block above, so the file is complete and no longer
    // open when it takes its final name.
    std::filesystem::rename(temporary, target, error);
    if (error) {
        std::filesystem::remove(temporary, error);
        failure = ZE_AIVoiceText(10067);
        VXI_LogOut(EVX_LOG_ERROR, "CZEAIVoiceCreateDlg: the voice file could not be put in place");
        return false;
    }
    return true;
}

// Makes the speech from the whole text, whatever the radio buttons say, and writes it to the
// chosen path. A path is asked for only after the text has passed its checks.
void CZEAIVoiceCreateDlg::OnSave()
{
    const std::u16string text = GetCleanText();
    if (!InternetReady(m_hWnd))
        return;
    if (const int refusal = TextRefusal(text)) {
        ZE_MessageBoxOKById(refusal, m_hWnd);
        return;
    }
    CVXWString path;
    // When set, this callback supplies the path in place of the dialog; returning false cancels
    // the save without a message.
    if (m_askPath) {
        if (!m_askPath(int(text.size()), path))
            return;
    } else {
        CZEAIVoiceMakeDlg dialog(int(text.size()), this);
        if (dialog.DoModal() != 1)
            return;
        path = ZE_AIVoiceOutputPath(dialog);
    }
    // Asked again because the connection may have gone while the path was being chosen.
    if (!InternetReady(m_hWnd))
        return;
    if (ZE_TTSJobSetText(m_pJob.get(), text.c_str(), int(text.size())) != 0)
        return;
    if (!m_pClient) {
        const std::u16string message = ZE_AIVoiceText(10083) + u"\n" + ZE_AIVoiceText(10081);
        ZE_MessageBoxOK(message.c_str(), m_hWnd);
        return;
    }
    int started = 0;
    if (!m_pClient->Submit(m_pJob.get(), started)) {
        ShowClientError();
        return;
    }
    // Without started work there is no wait, and the sound comes from the last job as it stands.
    if (started)
        WaitForClient();
    SZE_TTS_JOB* last = m_pClient->GetLastJob();
    if (!last || ZE_RecvDataGetSize(last->m_pReply) == 0) {
        ShowClientError();
        return;
    }
    std::u16string failure;
    if (WriteVoiceFile(path, failure)) {
        // The sound and its hash are dropped together once the file is in place, so the job does
        // not keep a hash for a reply that is gone. This comes before the callback and the message
        // box.
        ZE_RecvDataClear(last->m_pReply, true);
        last->m_nResultHash = 0;
        if (m_onSaved)
            m_onSaved(path);
        ZE_MessageBoxOKById(10054, m_hWnd);
    } else if (!failure.empty()) {
        ZE_MessageBoxOK(failure.c_str(), m_hWnd);
    }
}

void CZEAIVoiceCreateDlg::OnBack()
{
    // Closes the player before the parent acts on the notification.
    StopPreview();
    ZE_NotifyParent(this, ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VOICE_BACK, 0, nullptr);
}

// The left column has fixed places up to the divider at 524; the right column runs from 538 to 24
// short of the right edge, so cx - 562 is its width: 438 for a cx of 1000 at scale 1. Paint draws
// its lines and bars with the same numbers, so a change here has to be made there too.
void CZEAIVoiceCreateDlg::Relayout(int cx, int cy)
{
    if (cx <= 0 || cy <= 0 || !m_btnBack.GetSafeHwnd())
        return;
    if (CZEWaitWnd* wait = GetWaitWnd())
        wait->MoveWindow(0, 0, cx, cy);
    const gdi::HFONT bold = ZE_AIVoiceFont(9, true);
    // Buttons have a least width and grow with a longer translation; Back keeps its right edge at
    // 510 and grows to the left.
    const int backWidth = std::max(S(90), ZE_AIVoiceTextWidth(ZE_AIVoiceText(10004), bold) + S(20));
    ZE_AIVoicePlace(m_btnBack, S(524) - backWidth - S(14), S(90), backWidth, S(30));
    for (int row = 0; row < 4; ++row) {
        const int top = S(kRowTop[row]);
        ZE_AIVoicePlace(m_lblRows[row], S(24), top, S(108), S(30));
        // Five buttons of 75 or eleven of 34 fill nearly the same span: 132 + 5 * 75 = 507 and 132
        // + 11 * 34 = 506. The step is the scaled width times the index, so neighbours meet
        // without rounding gaps.
        const int width = row < 2 ? 75 : 34;
        for (size_t i = 0; i < m_rows[row].size(); ++i)
            ZE_AIVoicePlace(*m_rows[row][i], S(132) + S(width) * int(i), top, S(width), S(30));
    }
    ZE_AIVoicePlace(m_lblEnds[0], S(132), S(335), S(238), S(16));
    ZE_AIVoicePlace(m_lblEnds[1], S(370), S(335), S(136), S(16));
    ZE_AIVoicePlace(m_lblEnds[2], S(132), S(400), S(238), S(16));
    ZE_AIVoicePlace(m_lblEnds[3], S(370), S(400), S(136), S(16));
    ZE_AIVoicePlace(m_lblText, S(538), S(90), cx - S(562), S(16));
    ZE_AIVoicePlace(m_edtText, S(538), S(114), cx - S(562), S(109));
    // Measured with a long sample and not the current count, so the label does not change its
    // width while the user types.
    const int counterWidth =
        ZE_AIVoiceTextWidth(u"120 / 120 " + ZE_AIVoiceText(10042), ZE_AIVoiceFont(8, false)) + S(16);
    ZE_AIVoicePlace(m_lblCounter, S(548), S(224), counterWidth, S(40));
    const gdi::HFONT radioFont = ZE_AIVoiceFont(9, false);
    // The label's measure plus the box column and a little air.
    const int wholeWidth = S(26) + ZE_AIVoiceTextWidth(ZE_AIVoiceText(10056), radioFont) + S(8);
    const int firstWidth = S(26) + ZE_AIVoiceTextWidth(ZE_AIVoiceText(10055), radioFont) + S(8);
    // Centres the radio buttons in the bar that Paint draws from 224 to 264: 224 + (40 - 20) / 2 =
    // 234.
    const int radioTop = S(224) + (S(40) - S(20)) / 2;
    ZE_AIVoicePlace(m_radWhole, cx - S(34) - wholeWidth, radioTop, wholeWidth, S(20));
    // Placed from the right, after the other radio button: with cx 1000 and widths of 100 and 120
    // at scale 1, the whole-text button starts at 866 and this one at 866 - 10 - 120 = 736.
    ZE_AIVoicePlace(m_radFirst20, cx - S(34) - wholeWidth - S(10) - firstWidth, radioTop, firstWidth, S(20));
    ZE_AIVoicePlace(m_lblNote, S(538), S(300), cx - S(562), S(16));
    const int listenWidth = std::max(S(114), ZE_AIVoiceTextWidth(ZE_AIVoiceText(10013), bold) + S(20));
    ZE_AIVoicePlace(m_btnListen, S(538), cy - S(128), listenWidth, S(30));
    const int playWidth = std::max(S(108), ZE_AIVoiceTextWidth(ZE_AIVoiceText(10014), bold) + S(41));
    ZE_AIVoicePlace(m_btnPlay, cx - S(24) - playWidth, cy - S(128), playWidth, S(30));
    ZE_AIVoicePlace(m_btnStop, cx - S(24) - playWidth, cy - S(128), playWidth, S(30));
    const int saveWidth = std::max(S(123), ZE_AIVoiceTextWidth(ZE_AIVoiceText(10016), bold) + S(20));
    ZE_AIVoicePlace(m_btnSave, cx - S(24) - saveWidth, cy - S(54), saveWidth, S(30));
    Invalidate();
}

void CZEAIVoiceCreateDlg::Paint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (dc) {
        ui::RECT client {};
        GetClientRect(&client);
        const int cx = client.right, cy = client.bottom;
        CZEMemDC buffer(dc, GetSafeHwnd());
        gdi::Dc* t = buffer ? buffer.GetDC() : dc;
        t->FillSolidRect(client, kBack);
        const gdi::HFONT bold = ZE_AIVoiceFont(9, true);
        const int line = ZE_GetFontLineHeight(bold);
        const uint32_t format = gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_NOPREFIX | gdi::DT_END_ELLIPSIS;
        ZE_AIVoiceDrawText(t, ZE_AIVoiceText(10002), ui::RECT {S(24), S(26), cx - S(24), S(26) + line}, bold, 0xFFFFFF,
                           format);
        // At least one pixel, so the lines do not vanish when the scale rounds down to zero.
        const int one = std::max(1, S(1));
        t->FillSolidRect(ui::RECT {0, S(26) + line + S(21), cx, S(26) + line + S(21) + one}, kBar);
        t->FillSolidRect(ui::RECT {0, cy - S(64), cx, cy - S(64) + one}, kBar);
        t->FillSolidRect(ui::RECT {S(524), S(90), S(524) + one, cy - S(99)}, kBar);
        t->FillSolidRect(ui::RECT {S(538), S(224), cx - S(24), S(264)}, kBar);
        // The voice header.
        const ui::RECT portrait {S(24), S(75), S(84), S(135)};
        // Id 0 means the voice has no portrait; that case and a picture that fails to load both
        // end in a plain filled square.
        ZEImagePtr picture = m_nPortrait ? ZE_LoadPngResource(m_nPortrait) : ZEImagePtr();
        if (picture)
            ZE_DrawImageStretched(t, picture.get(), portrait);
        else
            t->FillSolidRect(portrait, kBar);
        const gdi::HFONT name = ZE_AIVoiceFont(10, true), regular = ZE_AIVoiceFont(9, false);
        ZE_AIVoiceDrawText(t, m_strName, ui::RECT {S(108), S(75), S(520), S(105)}, name, 0xFFFFFF, format);
        // The age and sex follow the name directly: a name 40 wide at scale 1 puts them at 108 +
        // 40 + 5 = 153. The right limit of 520 keeps the header left of the divider.
        const int after = S(108) + ZE_AIVoiceTextWidth(m_strName, name) + S(5);
        ZE_AIVoiceDrawText(t, m_strAgeSex, ui::RECT {after, S(75), S(520), S(105)}, regular, 0xAAAAAA, format);
        ZE_AIVoiceDrawText(t, m_strTags, ui::RECT {S(108), S(105), S(520), S(135)}, regular, 0xAAAAAA, format);
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEAIVoiceCreateDlg::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_ERASEBKGND:
        return 1;
    case ui::WM_PAINT:
        Paint();
        return 0;
    case ui::WM_SIZE:
        // A zero width or height, as when minimised, leaves the layout alone.
        if (ui::LOWORD(lParam) && ui::HIWORD(lParam))
            Relayout(ui::LOWORD(lParam), ui::HIWORD(lParam));
        break;
    case ui::WM_COMMAND: {
        const int id = ui::LOWORD(wParam), code = ui::HIWORD(wParam);
        if (id == ID_TEXT) {
            if (code == int(ui::kit::EN_CHANGE)) {
                // The speech being played no longer matches the text. StopPreview switches Listen
                // and Save by the old text, so they are set once more after m_strText has been
                // updated.
                StopPreview();
                m_strText = m_edtText.GetWindowText().substr(0, ZE_TTS_MAX_TEXT);
                UpdateCounter();
                EnableActions(!m_strText.empty());
            } else if (code == int(ui::kit::EN_KILLFOCUS)) {
                // The edit may hold more than the limit when the program sets its text; on
                // leaving, it is made to show what will really be used.
                if (m_edtText.GetWindowText() != m_strText)
                    m_edtText.SetWindowText(m_strText.c_str());
            }
            return 0;
        }
        if (code != int(ui::BN_CLICKED))
            break;
        for (int row = 0; row < 4; ++row)
            if (id >= kRowFirst[row] && id < kRowFirst[row] + kRowCount[row]) {
                // A changed option makes the running preview out of date, so it stops before the
                // job is altered.
                StopPreview();
                const int index = id - kRowFirst[row];
                if (row == ROW_EMOTION)
                    SelectEmotion(index);
                else if (row == ROW_LANGUAGE)
                    SelectLanguage(index);
                else if (row == ROW_SPEED)
                    SelectSpeed(index);
                else
                    SelectPitch(index);
                return 0;
            }
        switch (id) {
        case ID_BACK: OnBack(); return 0;
        case ID_LISTEN: OnListen(); return 0;
        case ID_PLAY: OnPlay(); return 0;
        case ID_STOP: StopPreview(); return 0;
        case ID_SAVE: OnSave(); return 0;
        case ID_FIRST20:
        case ID_WHOLE:
            StopPreview();
            // Both buttons are set by hand, so exactly one of the two is checked after a click.
            m_radFirst20.SetCheck(id == ID_FIRST20 ? 1 : 0);
            m_radWhole.SetCheck(id == ID_WHOLE ? 1 : 0);
            return 0;
        default: break;
        }
        break;
    }
    default:
        break;
    }
    return CZEWaitLogoDialog::WindowProc(message, wParam, lParam);
}
