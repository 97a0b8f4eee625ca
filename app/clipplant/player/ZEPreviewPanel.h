// CZEPreviewPanel: the zoomable area of the player that holds the engine's
// preview window. The picture is the largest rectangle of the content's
// aspect centred in the panel, scaled by the zoom (25 to 200 %, in steps of
// 25 by the zoom tool) around its anchors, and panned by drags while zoomed
// in, never beyond the scaled letterbox margins. While an object is edited it
// keeps the object frame handler whose handles lie over the picture. Owned by
// the player window; it owns the preview window and the handler. UI thread
// only.
#pragma once

#include <cstdint>
#include <memory>

#include <QRect>

#include "ZEWnd.h"

class CZEClipEditAnchor;
class CZEClipMgr;
class CZEClipPlant;
class CZEObjFrameData;
class CZEObjFrmHandler;
class CZEPreSetAnchor;
class CZEPlayerWnd;
class CZEPreviewWnd;

class CZEPreviewPanel : public CZEWnd {
public:
    explicit CZEPreviewPanel(CZEPlayerWnd* player);
    ~CZEPreviewPanel() override;

    CZEPreviewWnd* GetPreviewWnd() const { return m_pPreview.get(); }
    void SetClipManager(CZEClipMgr* manager) { m_pClipMgr = manager; }
    void SetPlant(CZEClipPlant* plant);
    // The project frame size (the picture's aspect); lays out again.
    void SetContentSize(int width, int height);

    void Layout(const int clientSize[2], bool repaint);
    void ZoomBy(int step, const int point[2]);
    void PanBy(const int delta[2]);
    // Back to 100 % (a new project or profile).
    void ResetZoom();

    int GetZoom() const { return m_nZoom; }
    float GetAnchorX() const { return m_fAnchorX; }
    float GetAnchorY() const { return m_fAnchorY; }
    // The preview window's place and displayed size inside the panel.
    QRect GetPreviewRect() const { return QRect(m_nX, m_nY, m_nWidth, m_nHeight); }
    QRect GetFitRect() const { return m_fit; }

    // The object frame: built from frame data (none deletes it), placed
    // over the picture, and the edit parters' update codes 1-8.
    void BuildFrameHandler(CZEObjFrameData* data);
    void PlaceFrameWindow();
    void OnParterUpdate(int code);
    // Hide reasons of the frame (nothing without a handler).
    void SetFrameHidden(uint8_t reason, bool on);
    uint8_t GetHideReasons() const { return m_nHideReasons; }
    void DeleteFrameHandler();
    CZEObjFrmHandler* GetFrameHandler() const { return m_pHandler.get(); }
    // The anchors the player has joined (null when none).
    void SetAnchors(CZEClipEditAnchor* clip, CZEPreSetAnchor* preset)
    {
        m_pClipAnchor = clip;
        m_pPresetAnchor = preset;
    }

    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM argument) override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void ClientSize(int size[2]) const;
    void MovePreview();

    CZEPlayerWnd* m_pPlayer;
    int m_nContentWidth = 560, m_nContentHeight = 315;
    int m_nX = 0, m_nY = 0, m_nWidth = 0, m_nHeight = 0;
    QRect m_fit;
    float m_fAnchorX = 0.5f, m_fAnchorY = 0.5f;
    int m_nZoom = 100;
    CZEClipMgr* m_pClipMgr = nullptr;
    std::unique_ptr<CZEPreviewWnd> m_pPreview;
    std::unique_ptr<CZEObjFrmHandler> m_pHandler;
    CZEClipEditAnchor* m_pClipAnchor = nullptr;
    CZEPreSetAnchor* m_pPresetAnchor = nullptr;
    uint8_t m_nHideReasons = 1; // the player's reasons, kept for the next frame
};
