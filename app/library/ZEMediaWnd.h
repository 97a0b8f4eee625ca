// CZEMediaWnd: the media library pane: the media category column on the
// left (177 wide at 100 %) and the media bin beside it, 2 further right; the
// category column's choice picks the bin's page. While it stands in the
// main frame's contents pane it is also the clip manager's contents window:
// the bin's undo commands (kinds 1 and 2) replay through it. UI thread only.
#pragma once

#include <memory>

#include "ZEDialog.h"
#include "ZEPlayerSeams.h"

class CZEMediaCategoryWnd;
class CZEMediaDlg;

inline constexpr ui::UINT ZE_MEDIA_WND_TEMPLATE = 9113;
inline constexpr ui::UINT ZE_MEDIA_CATEGORY_WND_ID = 3;

class CZEMediaWnd : public CZEDialog, public CZEContentsSeam {
public:
    CZEMediaWnd();
    ~CZEMediaWnd() override;

    bool CreatePane(ui::Wnd* parent);
    CZEMediaDlg* GetBin() const { return m_pBin.get(); }
    CZEMediaCategoryWnd* GetCategoryWnd() const { return m_pCategory.get(); }
    // The least size the frame's layout keeps (scaled).
    void GetMinimumSize(int& cx, int& cy) const;
    // The column and bin rectangles for a client width and height.
    static void LayoutRects(int cx, int cy, ui::RECT& column, ui::RECT& bin);

    // CZEContentsSeam
    void SetPlayPosition(int position) override { m_nPosition = position; }
    int UndoCmd(int kind, CZEUndoCmd* command) override;
    int RedoCmd(int kind, CZEUndoCmd* command) override;
    int GetPlayPosition() const { return m_nPosition; }

    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int OnCreate();
    void Layout(int cx, int cy);
    void UpdateShownState(bool shown);

    std::unique_ptr<CZEMediaCategoryWnd> m_pCategory;
    std::unique_ptr<CZEMediaDlg> m_pBin;
    int m_nPosition = 0;
};
