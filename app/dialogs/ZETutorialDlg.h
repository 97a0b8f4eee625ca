// The guided tour: CZETutorialDlg lays CZEGuideMainDlg over the darkened main
// window; its left pane (CZEGuideCategoryDlg) lists the five topics and the
// close button, its right pane (CZEGuideStepDlg) walks through the twenty
// steps, a title picture and a large picture each, with previous and next
// buttons that cross from topic to topic. The panes keep each other in step
// through their parent with ZE_CTRL_NOTIFY code 26 (a kind-14 record holding
// a step); code 5 from either closes the tour. Run modally by the main frame;
// the overlay owns the main pane, which owns the two panes. UI thread only.
#pragma once

#include "ZEBtnContents.h"
#include "ZEButton.h"
#include "ZEFGuideDialog.h"
#include "ZEStatic.h"

inline constexpr ui::UINT ZE_GUIDE_MAIN_TEMPLATE = 441, ZE_GUIDE_CATEGORY_TEMPLATE = 442,
                          ZE_GUIDE_STEP_TEMPLATE = 443;
inline constexpr int ZE_GUIDE_STEP_KIND = 14;
inline constexpr int ZE_GUIDE_STEP_COUNT = 20, ZE_GUIDE_TOPIC_COUNT = 5;

// A topic of the tour: its button, texts and steps.
struct SZE_GUIDE_TOPIC {
    int buttonId;
    int titleText;
    int descriptionText;
    int firstStep;
    int lastStep;
};
extern const SZE_GUIDE_TOPIC kZEGuideTopics[ZE_GUIDE_TOPIC_COUNT];
// The topic (0-based) a step belongs to.
int ZE_GuideTopicOfStep(int step);

class CZEGuideCategoryDlg : public CZEDialog {
public:
    enum : int { ID_HEADING = 10364, ID_CLOSE = 11265 };

    CZEGuideCategoryDlg(ui::Wnd* parent, int firstRun);

    ui::BOOL OnInitDialog() override;
    // Moves the topic highlight to the topic step v shows (4, 8, 12 and 17
    // the topics 2-5, any other topic 1); 0 when v was already current.
    int SelectStep(int step);
    int GetCurrentStep() const { return m_nCurrentStep; }
    // The topic (0-based) shown selected.
    int SelectedTopic() const;
    void Layout(int cx, int cy);

    CZEStatic m_heading;
    CZERoundMultiTextButton m_topics[ZE_GUIDE_TOPIC_COUNT];
    CZERoundButton m_btnClose;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int m_nCurrentStep = -1;
    int m_nFirstRun;
};

class CZEGuideStepDlg : public CZEDialog {
public:
    enum : int {
        ID_TITLE = 11268,
        ID_PICTURE = 11269,
        ID_LEFT_LABEL = 11270,
        ID_RIGHT_LABEL = 11271,
        ID_PREVIOUS = 11266,
        ID_NEXT = 11267,
        ID_CLOSE = 11064
    };

    explicit CZEGuideStepDlg(ui::Wnd* parent);

    ui::BOOL OnInitDialog() override;
    // Shows the current step: its pictures, the buttons that lead on and the
    // labels naming the topic they cross into.
    void ShowStep();
    // Makes the pictures a turn either way shows next on worker threads;
    // shortly after each turn, while the user reads the step.
    void PrepareNeighbours();
    // Until the pictures made for the next turns are ready (a closing step
    // pane waits so; the benchmark waits as a reading user does).
    static void SettlePictures();
    void Previous();
    void Next();
    void Layout(int cx, int cy);

    int m_nStep = 0;
    CZEStatic m_title, m_picture, m_leftLabel, m_rightLabel;
    CZEXRoundImgButton m_btnPrevious, m_btnNext;
    CZEImageButton m_btnClose;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
};

class CZEGuideMainDlg : public CZEDialog {
public:
    CZEGuideMainDlg(ui::Wnd* parent, int firstRun);

    ui::BOOL OnInitDialog() override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void Layout(int cx, int cy);
    bool IsComplete() const { return m_bComplete; }

    CZEGuideCategoryDlg m_category;
    CZEGuideStepDlg m_step;
    int m_nFirstRun;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    bool m_bComplete = false;
};

class CZETutorialDlg : public CZEFGuideDialog {
public:
    // firstRun: 1 after a new project (the close button's first-run text).
    // Laid out at the UI's factor, or smaller where the parent is too small
    // for the content at it (the tour's own factor, while it lives).
    CZETutorialDlg(ui::Wnd* parent, int firstRun);
    ~CZETutorialDlg() override;

    // The left 250 (scaled) in 0x353535 with its left corners rounded, the
    // rest in the box colour with its right corners rounded.
    void DrawBox(QPainter& painter, const ui::RECT& box) override;
    bool CreateContent() override;
    CZEGuideMainDlg* GetMain() const;

    int m_nFirstRun;
};
