// CZEMainContentsWnd: the frame's contents pane beside the player: a thin
// select bar along the top and, under it, one of eleven full-size panes: the
// content library's contents window (tabs over pages) at rest, or the
// property pane of the object being edited. While it stands in the frame it
// is the clip manager's contents side: play positions reach it, it takes
// part in clip edits (it opens those of library units itself) and in preset
// edits (a new bin unit's, and the effect pages' additions previewed on the
// timeline before they are kept), and the library's undo commands replay
// through the media page. Made by the frame
// inside its splitter; UI thread only.
#pragma once

#include <memory>

#include "ZEClipEditAnchor.h"
#include "ZEContentsWnd.h"
#include "ZEPlayerSeams.h"
#include "ZEWnd.h"

class CZEClipMgr;
class CZEItemData;
class CZEMediaData;
class CZEPropertyPaneDlg;
class CZEMediaDlg;
class CZESelectBar;
namespace tinyxml2 {
class XMLElement;
}

// The user styles of the UI resources as the user-style document's section:
// saved into element (the document's root), loaded from element (the
// section) and appended; both answer 1.
int ZE_SaveUserStyles(tinyxml2::XMLElement* element);
int ZE_LoadUserStyles(tinyxml2::XMLElement* element);

// Bits of the contents word while a property pane is shown (0x20 for a
// library unit's).
inline constexpr int32_t ZE_CONTENTS_PANE_SHOWN = 0x10, ZE_CONTENTS_UNIT_PANE = 0x20;

class CZEMainContentsWnd : public CZEWnd, public CZEContentsSeam, public CZEClipEditParter, public CZEPreSetEditParter {
public:
    // The property panes in their creation order.
    enum EPane {
        PANE_TEXT,
        PANE_EFFECT,
        PANE_IMAGE,
        PANE_STICKER,
        PANE_BACKGROUND,
        PANE_SHAPE,
        PANE_TRANSITION,
        PANE_TRANSFILTER,
        PANE_AUDIO,
        PANE_PROPERTIES,
        PANE_COUNT
    };

    CZEMainContentsWnd();
    ~CZEMainContentsWnd() override;

    // A hidden child of parent; false when a pane cannot be made.
    bool CreatePane(ui::Wnd* parent);
    void SetClipMgr(CZEClipMgr* manager) { m_pClipMgr = manager; }
    CZEClipMgr* GetClipMgr() const { return m_pClipMgr; }

    CZEContentsWnd* GetContentsWnd() const { return m_pContents.get(); }
    CZESelectBar* GetSelectBar() const { return m_pSelectBar.get(); }
    CZEMediaWnd* GetMediaWnd() const { return m_pContents ? m_pContents->GetMediaWnd() : nullptr; }
    CZEMediaDlg* GetBin() const;

    // The contents window's least size, at least 257 high (scaled parts);
    // FALSE (size unchanged) before the contents window exists.
    ui::BOOL GetMinSize(int& cx, int& cy) const;
    // The frame's layout: the least size, zero before the panes exist.
    void GetMinimumSize(int& cx, int& cy) const;
    // The select bar one scaled pixel high, the contents window below.
    static void LayoutRects(int cx, int cy, ui::RECT& bar, ui::RECT& pane);

    CZEPropertyPaneDlg* GetPane(int pane) const;
    // The one child pane now visible (the contents window at rest).
    ui::Wnd* GetShownPane() const { return m_pShown; }
    CZEClipEditAnchor* GetEditAnchor() const { return m_pAnchor; }
    // The preset anchor while this window takes part in a preset edit.
    CZEPreSetAnchor* GetJoinedPreset() const { return m_pPreset; }

    // Back to the contents window; from the image or background pane the
    // media tab returns unless keepTab. TRUE.
    ui::BOOL ShowContentsPane(int keepTab);
    // Opens the edit of a library unit (a unit of the media list or of a
    // timeline clip) and shows its kind's pane; other kinds do nothing.
    void EditContentsUnit(CZEItemData* unit);
    // The effect or transition pane for a library item; the frame has
    // checked the timeline first.
    void ShowEffectPane(CZEItemData* effect);
    // The clip effects pane, shown for the running clip edit, selects the
    // panel of the clip's effect index with its frame over the player.
    void SelectClipEffect(int index);
    // With null, the transition of the open edit.
    void ShowTransitionPane(CZEItemData* transition);
    // Ends the open edit (0 accept, 1 cancel), the clip edit it takes part
    // in or else its preset edit, and shows the contents.
    void EndCurrentEdit(int result);
    // The end code the edit's own end uses: 1 (cancel) for an emptied
    // title, else 0.
    int GetEditEndCode() const;

    // CZEClipEditParter: edits of timeline clips, transitions and
    // trans-filters show their pane while they run.
    void JoinEdit(CZEClipEditAnchor* anchor, CZEObjEditModeData* record) override;
    void OnEditEnd(int result) override;
    void OnEditBegin(CZEObjEditData* edit) override { (void)edit; }
    void OnEditUpdate(int code) override { (void)code; }
    // The running edit's frame codes reach the shown pane.
    void OnEditValueChanged(int code) override;
    // A pane that changes nothing leaves nothing to record.
    int TakeOverEnd(CZEClipEditAnchor* anchor) override { return (void)anchor, 0; }

    // CZEPreSetEditParter: joins the preset edits of library units (kind 1)
    // only; the stand-in panes have no on-preview editor to hand changes
    // to, and nothing of a preset is its to record.
    void JoinPreset(CZEPreSetAnchor* anchor, int kind) override;
    void OnPresetEnd(int result) override;
    CVXIFObject* GetPresetSource(int section[2], CZEObjFrameInfo* info, intptr_t extra) override
    {
        return (void)section, (void)info, (void)extra, nullptr;
    }
    void OnPresetUpdate(int code) override { (void)code; }
    int TakeOverPresetEnd(CZEPreSetAnchor* anchor) override { return (void)anchor, 0; }

    // CZEContentsSeam
    CZEClipEditParter* GetEditParter() override { return this; }
    CZEPreSetEditParter* GetPresetParter() override { return this; }
    int GetEditResult() override { return GetEditEndCode(); }
    // The play head reaches the shown pane too.
    void SetPlayPosition(int position) override;
    // Playing holds the clip effects pane's scope on every effect; the
    // scope it had comes back when playing stops.
    void SetPlayState(int state) override;
    int UndoCmd(int kind, CZEUndoCmd* command) override;
    int RedoCmd(int kind, CZEUndoCmd* command) override;
    int GetPlayPosition() const { return m_nPosition; }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int OnCreate();
    void Layout(int cx, int cy);
    // Hides the shown pane and shows pane; bits are set in the contents word.
    void ShowPane(ui::Wnd* pane, int32_t bits);
    // While the contents show: the main window's focused window outside the
    // panes (the timeline or the player) is where the keys go back to.
    void NoteKeysHolder();
    // The keys back to that window (else the main window) when the focus
    // went with what was hidden or destroyed: a pane, its pop-up, the
    // player's frame.
    void ReturnKeys();
    // The pane of a unit kind (8, 9, 11, 12, 13), else null.
    CZEPropertyPaneDlg* UnitPane(int kind) const;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam);
    // The shape pane's Save: media stored as a user item of its object page.
    bool SaveObjectItem(CZEMediaData* media);

    CZEClipMgr* m_pClipMgr = nullptr;
    std::unique_ptr<CZESelectBar> m_pSelectBar;
    std::unique_ptr<CZEContentsWnd> m_pContents;
    std::unique_ptr<CZEPropertyPaneDlg> m_panes[PANE_COUNT];
    ui::Wnd* m_pShown = nullptr;
    CZEClipEditAnchor* m_pAnchor = nullptr; // the clip manager's, while joined
    CZEPreSetAnchor* m_pPreset = nullptr;   // while joined to a preset edit
    ui::HWND m_hKeysHolder = nullptr;       // see NoteKeysHolder
    int m_nPosition = 0;
};
