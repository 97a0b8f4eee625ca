// CZEObjHandleDialog: the part the text, image and sticker property panes
// share for the frame of handles around their object on the preview: it has
// the open edit's anchor make the frame for the contents window's parter and
// reports later changes of the frame to the edit's other windows. A preset
// edit goes before a clip edit. The frame is the anchor's; the dialog only
// remembers it, and forgets it once the anchor no longer holds it (the edit
// ended or another frame replaced it). UI thread only.
#pragma once

class CZEClipMgr;
class CZEObjFrameData;
class CZEObjFrameInfo;

class CZEObjHandleDialog {
public:
    explicit CZEObjHandleDialog(CZEClipMgr* manager = nullptr) : m_pClipMgr(manager) {}
    CZEObjHandleDialog(const CZEObjHandleDialog&) = delete;
    CZEObjHandleDialog& operator=(const CZEObjHandleDialog&) = delete;
    virtual ~CZEObjHandleDialog() = default;

    void SetHandleClipMgr(CZEClipMgr* manager) { m_pClipMgr = manager; }
    // Takes info (deleted when no frame is made); 1 when the open edit's
    // anchor made the frame, which the other windows of the edit then hear
    // of (change code 3), else 0.
    int CreatePreviewFrame(CZEObjFrameInfo* info);
    // Tells the edit's other windows that the frame changed (code as given);
    // nothing without a frame the open edit still holds.
    void NotifyFrameChange(int code);
    // Fixed ratio on or off: handle flag 8, no changed bit; the edit's other
    // windows hear code 7 (on) or 8 (off).
    void SetFixedRatio(bool on);
    // Centre anchor on or off: handle flag 0x10, 0x10 in both changed
    // bytes, reported as code 2.
    void SetCenterAnchor(bool on);
    // The remembered frame while the open edit still holds it, else null.
    CZEObjFrameData* GetPreviewFrame();

    // The derived pane reads the frame's changed values into its unit.
    virtual void OnFrameChanged() = 0;

private:
    CZEClipMgr* m_pClipMgr;
    CZEObjFrameData* m_pFrame = nullptr; // the anchor's
};
