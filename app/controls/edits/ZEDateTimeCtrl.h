// CZEDateTimeCtrl: the skinned date field. Its parts (year, month, day, in
// the UI language's order) are typed digit by digit into the selected part,
// the date is kept inside an optional minimum and maximum, and the drop
// button opens the drop-down calendar below the field; a date picked there
// is taken and passed on. Every change reaches the parent as WM_COMMAND
// (the control id, lParam the window) followed by ZE_CTRL_NOTIFY 26 with a
// kind-25 record whose value points at the new QDateTime (valid during the
// call). The window object belongs to its creator; the calendar belongs to
// the field while it is open. UI thread only.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <QDateTime>

#include "ZECalendar.h"
#include "ZECtrlBG.h"
#include "ZEWnd.h"

// Part kinds.
inline constexpr int ZE_DT_PART_NONE = 0, ZE_DT_PART_DAY = 1, ZE_DT_PART_MONTH = 2, ZE_DT_PART_YEAR = 3;

class CZEDateTimeCtrl : public CZEWnd, public CZECtrlBG {
public:
    CZEDateTimeCtrl();
    ~CZEDateTimeCtrl() override;

    // Ignores an invalid date; never notifies.
    void SetDate(const QDateTime& date);
    const QDateTime& GetDate() const { return m_date; }
    // nullopt: no bound.
    void SetRange(std::optional<QDateTime> minimum, std::optional<QDateTime> maximum);
    void ClampToRange();
    // Types one digit (0-9) into the current part.
    void OnDigit(int digit);
    void ToggleCalendar();
    void ClosePopupCalendar();
    CZECalendar* GetCalendar() const { return m_pCalendar.get(); }
    // Part order of the UI language; the current part (index into it).
    const std::vector<int>& GetPartKinds() const { return m_partKinds; }
    int GetCurrentPart() const { return m_nCurrent; }
    int GetCurrentPartKind() const;
    void SelectPart(int index);
    void SelectNext();
    std::u16string PartText(int index) const;
    gdi::RECT GetPartRect(int index) const { return m_partRects[size_t(index)]; }
    gdi::RECT GetDropRect() const { return m_rcDrop; }
    // Whether the face shows part index (a part at or right of the drop
    // button's left edge is not drawn).
    bool IsPartDrawn(int index) const;
    bool IsDateValid(const QDate& date) const;

    gdi::COLORREF m_clrBackground = 0x111111;
    bool m_bTwoDigitYear = false;
    int m_nPivotYear = 2029;
    int m_nFirstDayOfWeek = 1; // 1 Sunday … 7 Saturday
    bool m_bHasDropButton = true;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM argument) override;
    ui::LRESULT OnDeferredCommand(ui::WPARAM code, ui::LPARAM argument) override;

private:
    void OnDateChanged();
    void Layout(int width, int height);
    void Paint(gdi::Dc* dc);
    void OnClick(ui::POINT point);
    void RedrawPart(int index);

    QDateTime m_date;
    std::optional<QDateTime> m_min;
    std::optional<QDateTime> m_max;
    std::vector<int> m_partKinds;
    std::vector<gdi::RECT> m_partRects;
    std::u16string m_strSeparator;
    int m_nCurrent = 0;
    int m_nPending = -1;
    int m_nYearDigits = 0;
    bool m_bFocus = false;
    gdi::RECT m_rcDrop{};
    bool m_bDropPressed = false;
    bool m_bDropHot = false;
    gdi::HFONT m_hFont = nullptr;
    std::unique_ptr<CZECalendar> m_pCalendar;
    std::unique_ptr<CZECalendar> m_pClosed; // destroyed, deleted on a posted command
};
