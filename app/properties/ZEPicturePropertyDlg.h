// The panes the main contents window shows while a picture object is
// edited: CZEMTImgPropertyDlg for a layered image (template 356) and
// CZEStickerPropertyDlg for a sticker (template 337). Each has its title,
// the animated-view and edit-view buttons, OK and Cancel (and for the
// sticker Save, which stores it as a user item), and in the middle the
// scrolling window (CZEMTImgPropertyWnd, CZEStickerPropertyWnd) with the
// attribute dialog. Binding puts the object in the edit view with its frame
// of handles on the player and takes a snapshot of its values: OK keeps the
// edit as one undo step, Cancel puts the snapshot back. The pane owns the
// unit wrapper of the bound object; the items are the contents window's.
// UI thread only.
#pragma once

#include <memory>

#include "ZEButton.h"
#include "ZEBtnContents.h"
#include "ZEObjectPaneDlg.h"
#include "ZEScrollWnd.h"
#include "ZEStatic.h"
#include "ZEValueData.h"

class CVXIFObject;
class CZEEIFClipUnit;
class CZEItemData;
class CZEMediaData;
class CZEPictureAttDlg;

class CZEPicturePropertyWnd : public CZEScrollWnd {
public:
    explicit CZEPicturePropertyWnd(bool sticker);
    ~CZEPicturePropertyWnd() override;

    CZEPictureAttDlg* GetAttDlg() const { return m_pAtt.get(); }
    // Lays the dialog out for the client size; force: even when unchanged.
    void Relayout(bool force = true);
    void LayoutContent(int width, int height) override;
    // The frame's reports: 1 forgets the frame, 2 applies its change.
    void OnFrameReport(int type);
    // A child's report: 3 lays the window out again.
    void OnChildReport(int code);

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Layout(int cx, int cy, bool force);
    void Paint();

    bool m_bSticker;
    std::unique_ptr<CZEPictureAttDlg> m_pAtt;
    int m_nLastWidth = 0, m_nLastHeight = 0;
};

class CZEMTImgPropertyWnd : public CZEPicturePropertyWnd {
public:
    CZEMTImgPropertyWnd() : CZEPicturePropertyWnd(false) {}
};

class CZEStickerPropertyWnd : public CZEPicturePropertyWnd {
public:
    CZEStickerPropertyWnd() : CZEPicturePropertyWnd(true) {}
};

class CZEPicturePropertyDlg : public CZEObjectPaneDlg {
public:
    enum : int {
        ID_TITLE = 10364, ID_ANIMATED_VIEW = 11383, ID_EDIT_VIEW = 11384, ID_OK = 11385, ID_CANCEL = 11386,
        ID_SAVE = 10350, ID_HOST = 1
    };
    // The edit modes: 0 animated, 1 the edit view (still, with its frame).
    enum { MODE_ANIMATED = 0, MODE_EDIT = 1 };

    ~CZEPicturePropertyDlg() override;

    // The object clip shows (a bin unit's producer or a timeline clip's) as
    // media's; object is the item Save sends (the timeline clip, or the
    // media). 0 when clip holds no unit of the pane's kind.
    int LoadUnit(CVXIFObject* clip, CZEMediaData* media, CZEItemData* object);
    // Binds the pane to unit (taking it): edit mode 1, the dialog bound, the
    // snapshot taken. 0 (unit deleted) when the dialog refuses it.
    int BindUnit(CZEEIFClipUnit* unit, CZEMediaData* media, CZEItemData* object);
    // 0 animated, 1 the edit view; refresh: the player redraws at once,
    // else the unit only updates. The mode already set does nothing.
    void SetEditMode(int mode, int refresh);
    int GetEditMode() const { return m_nEditMode; }
    // The buttons show the mode.
    void ShowEditMode();
    // Ends the edit: 0 keeps it (the parent hears code 9; one undo step),
    // 1 puts the snapshot back. Once per binding.
    void EndEdit(int cancel) override;
    // Playing leaves the edit view for a while; stopping returns to it.
    void OnPlayStateChanged(bool playing) override;
    // The running edit's frame codes for the scrolling window.
    void OnFrameChange(int code) override;

    bool IsSticker() const { return m_bSticker; }
    bool IsSuspended() const { return m_bSuspended; }
    CZEPicturePropertyWnd* GetHost() const { return m_pHost.get(); }
    CZEPictureAttDlg* GetAttDlg() const;
    CZEEIFClipUnit* GetUnit() const { return m_pUnit.get(); }
    CZEItemData* GetObject() const { return m_pObject; }
    CZEStatic& GetTitle() { return m_title; }
    CZEImageButton& GetModeButton(int mode) { return mode == MODE_EDIT ? m_editView : m_animatedView; }

    ui::BOOL OnInitDialog() override;
    void Layout(int cx, int cy) override;

protected:
    CZEPicturePropertyDlg(ui::UINT templateId, int nameText, int titleText, bool sticker);
    using CZEObjectPaneDlg::Layout;
    int OnCreate() override;
    bool OnCommand(ui::UINT id, ui::UINT code) override;

private:
    void InitControls();
    void Finish(int cancel);

    int m_nTitleText;
    bool m_bSticker;
    CZEStatic m_title;
    CZEImageButton m_animatedView, m_editView;
    CZERoundButton m_ok, m_cancel;
    CZERoundBDerButton m_save;
    std::unique_ptr<CZEPicturePropertyWnd> m_pHost;
    std::unique_ptr<CZEEIFClipUnit> m_pUnit;
    CZEMediaData* m_pMedia = nullptr;  // the contents window's
    CZEItemData* m_pObject = nullptr;  // the contents window's
    int m_nEditMode = MODE_EDIT;
    bool m_bSuspended = false;
    bool m_bOpen = false;
    CZEValueData m_snapshot;
};

class CZEMTImgPropertyDlg : public CZEPicturePropertyDlg {
public:
    CZEMTImgPropertyDlg() : CZEPicturePropertyDlg(356, 9706, 6967, false) {}
};

class CZEStickerPropertyDlg : public CZEPicturePropertyDlg {
public:
    CZEStickerPropertyDlg() : CZEPicturePropertyDlg(337, 9707, 7866, true) {}
};
