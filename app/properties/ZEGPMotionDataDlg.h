// CZEGPMotionDataDlg: the base of the object dialogs that edit a unit's
// entrance and exit motion (the text page, the sticker and layered image
// dialogs): two rows, each an effect list, an easing selector, a duration box
// (seconds, 0.0 to 5.0) and a fade check box, written into the unit at once
// by the value ids of the dialog's row table with the player refreshed. The derived dialog places the rows
// (LayoutEffectRow) and passes its horizontal-scroll reports on
// (OnDurationScroll); the base makes the ten controls when its window is
// made. The unit wrapper is the caller's. UI thread only.
#pragma once

#include <memory>

#include "ZECheckRadioButton.h"
#include "ZEComboBox.h"
#include "ZEDialog.h"
#include "ZENumCtrl.h"
#include "ZEStatic.h"

class CZEEaseCtrlWnd;
class CZEEIFClipUnit;

// The ids of one motion row: its controls and the unit values it writes.
struct SZE_MOTION_ROW_IDS {
    int labelId, labelText;
    int listId, easeId, durationId;
    int fadeId, fadeText;
    int typeValue, easeValue, durationValue, fadeValue;
    int lastType; // the list's last index
};
// Graphic units (titles, stickers).
inline constexpr SZE_MOTION_ROW_IDS ZE_MOTION_ROWS[2] = {
    {10842, 6768, 10898, 10900, 10844, 10906, 6022, 505, 506, 507, 508, 34}, // entrance
    {10843, 6769, 10899, 10901, 10845, 10907, 6023, 509, 510, 511, 512, 30}, // exit
};
// Layered images: the same controls over their own values.
inline constexpr SZE_MOTION_ROW_IDS ZE_MTIMG_MOTION_ROWS[2] = {
    {10842, 6768, 10898, 10900, 10844, 10906, 6022, 104, 105, 106, 107, 34}, // entrance
    {10843, 6769, 10899, 10901, 10845, 10907, 6023, 108, 109, 110, 111, 30}, // exit
};
inline constexpr int ZE_MOTION_ENTER = 0, ZE_MOTION_EXIT = 1;

// Which controls of a row take input.
struct SZE_MOTION_ROW_STATE {
    bool list, easing, duration, fade;
    bool operator==(const SZE_MOTION_ROW_STATE&) const = default;
};
// The row rules: the entrance row by its type; the exit row by the entrance
// type (31-34 hold the whole row) and its own type. Types outside a list
// count as its last entry's neighbours would: they are clamped first.
SZE_MOTION_ROW_STATE ZE_MotionRowState(int row, int enterType, int exitType);

class CZEGPMotionDataDlg : public CZEDialog {
public:
    struct Row {
        CZEStatic label;
        CZEComboBox list{17, 0x1C1C1C};
        std::unique_ptr<CZEEaseCtrlWnd> ease;
        CZEFloatNumCtrl duration{0x1C1C1C, 1};
        CZECheckRadioButton fade;
        int type = 0;
        int fadeOn = 0;
    };

    // rows: the row table (ZE_MOTION_ROWS or ZE_MTIMG_MOTION_ROWS), static.
    CZEGPMotionDataDlg(ui::UINT templateId, ui::Wnd* parent, const SZE_MOTION_ROW_IDS* rows = ZE_MOTION_ROWS);
    ~CZEGPMotionDataDlg() override;

    // Fills and styles the rows; the derived dialog's own step calls it first.
    virtual void InitControls();
    // Leaves the rows' visible controls out of a paint's clip region.
    virtual void ExcludeChildren(gdi::Dc* dc);
    // Shows the stored types, the row rules and the fades.
    virtual void RefreshControls();
    // Reads the unit's motion values into the rows (types, easings, fades
    // clamped to their lists, durations shown within 0-5 and kept until
    // moved); 1.
    virtual int BindUnit(CZEEIFClipUnit* unit);
    CZEEIFClipUnit* GetMotionUnit() const { return m_pMotionUnit; }
    const SZE_MOTION_ROW_IDS& RowIds(int row) const { return m_pRowIds[row == ZE_MOTION_EXIT ? 1 : 0]; }

    // Places row's controls in a 30-high row 10 below rect's bottom, as
    // wide as rect; rect becomes the row.
    void LayoutEffectRow(int row, ui::RECT& rect);
    // The end of the derived dialog's WM_HSCROLL: a duration box's value is
    // written to its value id.
    void OnDurationScroll(int code, int position, ui::Wnd* sender);
    // An easing selector reported a choice: written (and the player
    // refreshed) only when it differs from the unit's; false for another
    // sender.
    bool OnEaseChanged(const void* sender);

    Row& GetRow(int row) { return m_rows[row == ZE_MOTION_EXIT ? 1 : 0]; }
    // The label column's width, set by the derived dialog before layout.
    int m_nLabelWidth = 75;

    ui::BOOL OnInitDialog() override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    // Makes the rows' controls; false when one cannot be made.
    bool CreateMotionControls();
    void ApplyRowRules(int row);
    void WriteInt(int id, int value);

    CZEEIFClipUnit* m_pMotionUnit = nullptr; // not owned
    const SZE_MOTION_ROW_IDS* m_pRowIds;
    Row m_rows[2];
};
