// The notice window: a fixed-size dialog (1190 × 801 at 100 %) that explains
// the program in steps, a category list on the left (CZENoticeCategoryDlg)
// and the step pane with its picture on the right (CZENoticeStepDlg), both
// held by CZENoticeMainDlg, which keeps them in step: a category chosen
// shows its step, a step turned selects its category. In Korea (country 1)
// there are three categories and steps, elsewhere two, the second and third
// of the Korean sequence. Closing any pane closes the window. Run modally by
// the frame; UI thread only.
#pragma once

#include "ZEButton.h"
#include "ZEBtnContents.h"
#include "ZEDialog.h"
#include "ZEStatic.h"

inline constexpr ui::UINT ZE_NOTICE_TEMPLATE = 242, ZE_NOTICE_MAIN_TEMPLATE = 479, ZE_NOTICE_CATEGORY_TEMPLATE = 480,
                          ZE_NOTICE_STEP_TEMPLATE = 481;
// The report between the panes: ZE_CTRL_NOTIFY code 26 with an int of kind 14.
inline constexpr int ZE_NOTICE_REPORT_KIND = 14;
inline constexpr int ZE_NOTICE_MAX_STEPS = 3;

// The number of categories and steps for a country code.
int ZE_NoticeStepCount(int country);
// The texts and picture of category or step index for a country code.
int ZE_NoticeCaptionText(int country, int index);
int ZE_NoticeDescriptionText(int country, int index);
int ZE_NoticeStepTitleText(int country, int step);
int ZE_NoticeStepPicture(int country, int step);

class CZENoticeCategoryDlg : public CZEDialog {
public:
    enum : int { ID_FIRST = 11261, ID_GUIDE = 11265, ID_TITLE = 11260 };

    CZENoticeCategoryDlg(ui::Wnd* parent, int country);

    ui::BOOL OnInitDialog() override;
    // Makes index current (pressing its button, releasing the last one);
    // with report, tells the parent when the index changed.
    void Select(int index, bool report);
    int GetCurrent() const { return m_nCurrent; }
    void Layout(int cx, int cy);

    CZEStatic m_title;
    CZERoundMultiTextButton m_buttons[ZE_NOTICE_MAX_STEPS];
    CZERoundButton m_btnGuide;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Paint();

    int m_nCountry;
    int m_nCount;
    int m_nCurrent = -1;
};

class CZENoticeStepDlg : public CZEDialog {
public:
    enum : int { ID_PICTURE = 11269, ID_PREVIOUS = 11266, ID_NEXT = 11267, ID_CLOSE = 11064 };

    CZENoticeStepDlg(ui::Wnd* parent, int country);

    ui::BOOL OnInitDialog() override;
    // Shows step (kept within 0 .. count − 1) without reporting it.
    void SetStep(int step);
    int GetStep() const { return m_nStep; }
    // Shows the current step's picture and the buttons that lead on.
    void Refresh();
    void Layout(int cx, int cy);
    // The title's rectangle for a pane of width cx.
    static ui::RECT TitleRect(int cx);

    CZEStatic m_picture;
    CZEXRoundImgButton m_btnPrevious, m_btnNext;
    CZEImageButton m_btnClose;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Turn(int delta);
    void Paint();

    int m_nCountry;
    int m_nCount;
    int m_nStep = 0;
};

class CZENoticeMainDlg : public CZEDialog {
public:
    CZENoticeMainDlg(ui::Wnd* parent, int country);

    ui::BOOL OnInitDialog() override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void Layout(int cx, int cy);
    // False when a pane could not be made.
    bool IsComplete() const { return m_bComplete; }

    CZENoticeCategoryDlg m_category;
    CZENoticeStepDlg m_step;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    bool m_bComplete = false;
};

class CZENoticeDlg : public CZEDialog {
public:
    // country: the environment's country code (1 Korea).
    explicit CZENoticeDlg(ui::Wnd* parent, int country = 5);

    ui::BOOL OnInitDialog() override;

    CZENoticeMainDlg m_main;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};
