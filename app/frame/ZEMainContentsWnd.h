// CZEMainContentsWnd: the frame's contents pane beside the player: a thin
// select bar along the top and, under it, the content library's contents
// window (tabs over pages). While it stands in the frame it is the clip
// manager's contents side: play positions reach it, and the library's undo
// commands replay through the media page. Made by the frame inside its
// splitter; UI thread only.
#pragma once

#include <memory>

#include "ZEContentsWnd.h"
#include "ZEPlayerSeams.h"
#include "ZEWnd.h"

class CZEClipMgr;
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

class CZEMainContentsWnd : public CZEWnd, public CZEContentsSeam {
public:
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

    // CZEContentsSeam
    void SetPlayPosition(int position) override { m_nPosition = position; }
    int UndoCmd(int kind, CZEUndoCmd* command) override;
    int RedoCmd(int kind, CZEUndoCmd* command) override;
    int GetPlayPosition() const { return m_nPosition; }

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int OnCreate();
    void Layout(int cx, int cy);

    CZEClipMgr* m_pClipMgr = nullptr;
    std::unique_ptr<CZESelectBar> m_pSelectBar;
    std::unique_ptr<CZEContentsWnd> m_pContents;
    int m_nPosition = 0;
};
