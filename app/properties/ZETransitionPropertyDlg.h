// CZETransitionPropertyDlg: the transition pane the main contents window
// shows while a transition on an effect row is edited (the running clip
// edit of kind 3) or while one from the library is tried at the cursor (a
// transition preset edit it starts): the transition's name, group and
// picture, its length, its variant within its group, Reverse and, for the
// displacement map, the two intensities and Wrap. Every change goes to the
// engine transition at once; the owner's edit end records or reverts them
// (OK one undo step, Cancel the opening state, a tried one taken off). The
// length button follows the timeline while an edge is dragged there (the
// play-information pool). Owned by the contents window; UI thread only.
#pragma once

#include <memory>

#include "ZEButton.h"
#include "ZECheckRadioButton.h"
#include "ZEClipEditAnchor.h"
#include "ZEComboBox.h"
#include "ZECommonCtrlWnd.h"
#include "ZEPlayInfo.h"
#include "ZEObjectPaneDlg.h"
#include "ZEStatic.h"
#include "ZETimeButton.h"

class CVXIFTransition;
class CZEEIFTransition;
class CZEObjEditData;
class CZETransitionEditData;
struct SZE_EFFECT_ITEM;

inline constexpr int ZE_TRANSPANE_TEMPLATE = 118;
inline constexpr ui::UINT ZE_TRANSPANE_TITLE_ID = 10364, ZE_TRANSPANE_DESCRIPTION_ID = 10212,
                          ZE_TRANSPANE_ICON_ID = 10365, ZE_TRANSPANE_REVERSE_ID = 10325, ZE_TRANSPANE_OK_ID = 10053,
                          ZE_TRANSPANE_CANCEL_ID = 10360, ZE_TRANSPANE_LENGTH_LABEL_ID = 10798,
                          ZE_TRANSPANE_LENGTH_ID = 10799, ZE_TRANSPANE_VARIANTS_ID = 10991,
                          ZE_TRANSPANE_VARIANT_LABEL_ID = 10992, ZE_TRANSPANE_WRAP_ID = 11273;

// The title text of a transition's or trans-filter's pane by its wrapper's
// group and name texts: the name of the library page that lists it (the
// wipes' group text is the "Zoom" page's name; the group of the doorway,
// spread-and-shrink and open-close spans two pages).
int ZE_TransitionGroupTitleId(int groupText, int nameText);
// A transition's or trans-filter's preview (the wrapper's picture id) at the
// pane's icon box (96 x 54, scaled): the pictures are drawn at the 1.5 box.
// Null for id 0 or a missing picture.
ZEImagePtr ZE_LoadTransitionPicture(int id);

class CZETransitionPropertyDlg : public CZEObjectPaneDlg, public CZEPreSetEditParter, public CZEPlayInfoListener {
public:
    CZETransitionPropertyDlg();
    ~CZETransitionPropertyDlg() override;

    // The running edit's data of kind 3 (null: none; any other kind is not
    // taken).
    void SetEditData(CZEObjEditData* edit);
    // With an item: starts the transition preset edit and adds the item's
    // transition at the cursor (message 6840 and the preset cancelled when
    // it cannot be placed); without one: the edit data's transition. Shows
    // it and answers 1, or 0 without a transition.
    int LoadTransition(const SZE_EFFECT_ITEM* item);
    // Which rows the id shows and the list it fills (selected entry -1 for
    // an id without a list).
    void ConfigureForId(int id);
    void FillVariantCombo(const int* textIds, int count);

    void OnVariantChange();
    void OnReverseClick();
    void OnWrapClick();
    // OK (0) or Cancel (1): the edit ends and the parent hears code 5.
    void FinishEdit(int result);

    // The contents window's own ends (its edit's end): forgets the edit.
    ui::BOOL Bind(const VXWChar* itemName) override;
    void EndEdit(int result) override;
    void OnOK() override { FinishEdit(0); }
    void OnCancel() override { FinishEdit(1); }

    CZEEIFTransition* GetTransition() const { return m_pTransition; }
    CZETransitionEditData* GetEditData() const { return m_pEditData; }
    CZEPreSetAnchor* GetPresetAnchor() const { return m_pAnchor; }
    CZEComboBox& GetVariantList() { return m_variants; }
    CZETimeButton& GetLengthButton() { return m_length; }
    CZECheckRadioButton& GetReverseCheck() { return m_reverse; }
    CZECheckRadioButton& GetWrapCheck() { return m_wrap; }
    CZECommonCtrlWnd& GetIntensity(int vertical) { return vertical ? m_vIntensity : m_hIntensity; }
    CZEStatic& GetTitleStatic() { return m_title; }
    CZEStatic& GetDescriptionStatic() { return m_description; }
    CZEStatic& GetIconStatic() { return m_icon; }
    CZEStatic& GetVariantLabel() { return m_variantLabel; }
    int GetSelectedVariant() const { return m_nSelectedVariant; }
    int GetLength() const { return m_nLength; }

    // CZEPreSetEditParter: the preset edit this pane started.
    void JoinPreset(CZEPreSetAnchor* anchor, int kind) override { (void)anchor, (void)kind; }
    void OnPresetEnd(int result) override;
    CVXIFObject* GetPresetSource(int section[2], CZEObjFrameInfo* info, intptr_t extra) override
    {
        return (void)section, (void)info, (void)extra, nullptr;
    }
    void OnPresetUpdate(int code) override { (void)code; }
    int TakeOverPresetEnd(CZEPreSetAnchor* anchor) override { return (void)anchor, 0; }

    // CZEPlayInfoListener: the length follows a drag on the timeline.
    int OnPlayInfo(const CZEPlayInfo& info, uint32_t bits) override;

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
    void OnLengthCommitted();
    CVXIFTransition* Engine() const;
    void WriteValue(int id, int value);
    int ReadValue(int id) const;
    void RepaintItem();
    // Ends the preset edit this pane started (result 1 takes it off).
    void EndPreset(int result);

    CZEStatic m_title, m_description, m_icon, m_lengthLabel, m_variantLabel;
    CZERoundButton m_ok, m_cancel;
    CZECheckRadioButton m_reverse, m_wrap;
    CZERoundTimeButton m_length;
    CZEComboBox m_variants;
    CZECommonCtrlWnd m_hIntensity, m_vIntensity;

    CZEEIFTransition* m_pTransition = nullptr;      // not owned
    CZETransitionEditData* m_pEditData = nullptr;   // the running edit's, not owned
    CZEPreSetAnchor* m_pAnchor = nullptr;           // the clip manager's, while a tried one runs
    int m_nFirst = 0, m_nLast = 0, m_nStart = 0, m_nLength = 0;
    int m_nSelectedVariant = -1;
    bool m_bVariantsShown = false;
    int m_nGroupFirstId = 0;
    bool m_bReverseShown = true;
    bool m_bReverse = false;
    bool m_bWrap = false;
    bool m_bIntensityShown = false;
    bool m_bBlendLabel = false;
    int m_nLabelWidth = 93;
    int m_nVariantListWidth = 170;
    bool m_bListening = false;
};
