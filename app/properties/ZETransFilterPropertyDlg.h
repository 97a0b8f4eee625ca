// CZETransFilterPropertyDlg: the pane the main contents window shows while a
// trans-filter on a clip row is edited (the running clip edit of kind 4):
// its name, group and picture, its three placements at its cut (the end of
// the clip before, across the cut, the start of the clip after) and its
// length. It writes nothing itself: each change goes as a parameter to the
// timeline, which places the trans-filter at once or refuses; the owner's
// edit end records the whole edit as one undo step or puts it back.
// Owned by the contents window; UI thread only.
#pragma once

#include "ZEBtnContents.h"
#include "ZEButton.h"
#include "ZEClipEditAnchor.h"
#include "ZEObjectPaneDlg.h"
#include "ZEPlayInfo.h"
#include "ZEStatic.h"
#include "ZETimeButton.h"

class CZEEIFTransFilter;
class CZEObjEditData;
class CZETFilterEditAttData;

inline constexpr int ZE_TFPANE_TEMPLATE = 468;
inline constexpr ui::UINT ZE_TFPANE_TITLE_ID = 10364, ZE_TFPANE_DESCRIPTION_ID = 10212, ZE_TFPANE_ICON_ID = 10365,
                          ZE_TFPANE_LENGTH_LABEL_ID = 11310, ZE_TFPANE_LENGTH_ID = 11311,
                          ZE_TFPANE_POSITION1_ID = 11312, ZE_TFPANE_POSITION2_ID = 11313,
                          ZE_TFPANE_POSITION0_ID = 11314, ZE_TFPANE_OK_ID = 10053, ZE_TFPANE_CANCEL_ID = 10360,
                          ZE_TFPANE_POSITION_LABEL_ID = 11335;

class CZETransFilterPropertyDlg : public CZEObjectPaneDlg, public CZEPreSetEditParter, public CZEPlayInfoListener {
public:
    CZETransFilterPropertyDlg();
    ~CZETransFilterPropertyDlg() override;

    // The running edit's data of kind 4 (null: none; any other kind is not
    // taken).
    void SetEditData(CZEObjEditData* edit);
    // Shows the edit data's trans-filter: 1, or 0 without one.
    int LoadTransFilter();
    // Another placement (0 start of the clip after, 1 end of the clip
    // before, 2 across the cut); nothing when the timeline refuses it.
    void SetPositionState(int state);
    // OK (0) or Cancel (1): the edit ends and the parent hears code 5.
    void FinishEdit(int result);

    ui::BOOL Bind(const VXWChar* itemName) override;
    void EndEdit(int result) override;
    void OnOK() override { FinishEdit(0); }
    void OnCancel() override { FinishEdit(1); }

    CZEEIFTransFilter* GetTransFilter() const { return m_pTransFilter; }
    CZEObjEditData* GetEditData() const { return m_pEditData; }
    CZETimeButton& GetLengthButton() { return m_length; }
    // The button of state 0, 1 or 2.
    CZEIconTextButton& GetPositionButton(int state);
    CZEStatic& GetTitleStatic() { return m_title; }
    CZEStatic& GetDescriptionStatic() { return m_description; }
    int GetPositionState() const { return m_nPosState; }
    int GetAllowedStates() const { return m_nAllowed; }
    int GetLength() const { return m_nLength; }

    // CZEPreSetEditParter: a preset edit another party ends ends this one.
    void JoinPreset(CZEPreSetAnchor* anchor, int kind) override { (void)anchor, (void)kind; }
    void OnPresetEnd(int result) override;
    CVXIFObject* GetPresetSource(int section[2], CZEObjFrameInfo* info, intptr_t extra) override
    {
        return (void)section, (void)info, (void)extra, nullptr;
    }
    void OnPresetUpdate(int code) override { (void)code; }
    int TakeOverPresetEnd(CZEPreSetAnchor* anchor) override { return (void)anchor, 0; }
    // CZEPlayInfoListener: the pane takes no play information.
    int OnPlayInfo(const CZEPlayInfo& info, uint32_t bits) override { return (void)info, (void)bits, 0; }

    ui::BOOL OnInitDialog() override;
    void DoDataExchange(ui::kit::DataExchange* dx) override;
    void Layout(int cx, int cy) override;

protected:
    using CZEObjectPaneDlg::Layout;
    int OnCreate() override;
    ui::LRESULT OnChildNotify(ui::WPARAM code, ui::LPARAM lParam) override;
    bool OnCommand(ui::UINT id, ui::UINT code) override;

private:
    void InitControls();
    void FillControls();
    void UpdatePositionButtons();
    void OnLengthCommitted();
    void ReadForm();
    CZETFilterEditAttData* Att() const;

    CZEStatic m_title, m_description, m_icon, m_positionLabel, m_lengthLabel;
    CZERoundButton m_ok, m_cancel;
    CZERoundTimeButton m_length;
    CZEIconTextButton m_position[3]; // by state: 0, 1, 2

    CZEEIFTransFilter* m_pTransFilter = nullptr; // not owned
    CZEObjEditData* m_pEditData = nullptr;       // the running edit's, not owned
    int m_nAllowed = 0;
    int m_nPosState = 1;
    int m_nFirst = -1, m_nLast = 0, m_nLength = 0;
};
