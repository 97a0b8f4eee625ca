// CZETrackEditMarkerDlg: the modal dialog (template 519) in which the user
// edits the timeline's selected bookmark: its name, one of seven colours,
// its time (shown), a multi-line comment; OK saves into the record, Cancel
// drops the edits, Prev and Next step the dock to a neighbouring bookmark
// and load it, Delete ends with IDOK and flag 0x10 so the dock deletes the
// bookmark. Created on the dock's stack for one run; UI thread only.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "ZEButton.h"
#include "ZEColorCtrls.h"
#include "ZEDialog.h"
#include "ZEMLRoundEditCtrl.h"
#include "ZERoundEditCtrl.h"
#include "ZEStatic.h"

class CZEBMarkList;
class CZEBookmarkData;
class CZETrackDockWnd;

inline constexpr ui::UINT ZE_EDIT_MARKER_TEMPLATE = 519;
// Result flags: a press landed on a chip; the dialog was closed with Delete.
inline constexpr uint8_t ZE_MARKER_DLG_CHIP_PRESS = 0x02, ZE_MARKER_DLG_DELETE = 0x10;

// The seven colours a bookmark can take, in chip order (COLORREF).
const std::vector<uint32_t>& ZE_GetMarkerPalette();

class CZETrackEditMarkerDlg : public CZEDialog {
public:
    enum : int {
        ID_DELETE = 11364, ID_NAME_LABEL = 11365, ID_NAME = 11366, ID_COLOR_LABEL = 11367, ID_TIME_LABEL = 11368,
        ID_TIME = 11369, ID_COMMENT_LABEL = 11370, ID_COMMENT = 11371, ID_PREV = 11373, ID_NEXT = 11374
    };
    static constexpr int kFieldLimit = 2048;

    CZETrackEditMarkerDlg(CZETrackDockWnd* owner, ui::Wnd* parent);
    ~CZETrackEditMarkerDlg() override;

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;
    void DoDataExchange(ui::kit::DataExchange* dx) override;
    void OnOK() override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;

    // Loads the selected bookmark into the fields (save false) or writes the
    // fields into it (save true); true when the record changed.
    bool ExchangeBookmark(bool save);
    void EnablePrevNext();
    void Layout(int cx, int cy);

    CZERoundButton m_btnOK, m_btnCancel;
    CZERoundBDerButton m_btnDelete, m_btnPrev, m_btnNext;
    CZEStatic m_lblName, m_lblColor, m_lblTime, m_lblComment;
    CZETimeStatic m_time;
    CZERoundEditCtrl m_edtName;
    CZEMLRoundEditCtrl m_edtComment;
    std::u16string m_strName, m_strComment;
    std::vector<std::unique_ptr<CZEColorCtrl>> m_chips;
    std::vector<gdi::RECT> m_chipRects;
    gdi::HFONT m_hLabelFont = nullptr, m_hTextFont = nullptr;
    uint32_t m_nSelectedColor = 0x53C872;
    int m_nEditX = 0, m_nChipY = 0;
    uint8_t m_nMarkerFlags = 0;
    CZEBookmarkData* m_pBookmark = nullptr;
    int m_nPosition = 0;
    gdi::RECT m_rcChips{};

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void CreateChips();
    void Paint();
    void OnEditChange(int id);
    void WriteBackEdits();
    void Step(bool previous);

    CZETrackDockWnd* m_pOwner;
    CZEBMarkList* m_pList;
    QImage m_picture;
    bool m_bWritingEdits = false; // the dialog itself is filling the edits
};
