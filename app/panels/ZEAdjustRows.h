// CZEAdjustRows: the controls of a panel made from its rows, and what every
// panel does with them: create, label, reset, read the effect into them,
// write one changed control or all of them, enable the key-framed ones,
// stack them in the panel's rhythm and keep them out of the background
// paint. The generic panel owns one; UI thread only.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "ZEAdjustRecords.h"
#include "gdi/Dc.h"
#include "ui/Wnd.h"

class CZEColorPresetPopupWnd;
class CZEDialog;
class CZEEIFFilter;
namespace ui::kit {
struct DataExchange;
}

// Where a write of key-framed values goes: the key of the bar's cursor, or
// the plain value; reads take the value at frame.
struct SZE_ADJUST_KEYS {
    bool keyMode = false;
    int key = -1;
    int frame = 0;
};

// What rows read and write by parameter id: an effect's engine filter or a
// generated clip's unit. keyed: the row is key-framed (keys says where).
class CZEAdjustTarget {
public:
    virtual ~CZEAdjustTarget() = default;
    virtual bool Get(int id, bool keyed, const SZE_ADJUST_KEYS& keys, void* out) = 0;
    virtual int Set(int id, bool keyed, const SZE_ADJUST_KEYS& keys, const void* in) = 0;
    // Whether a value the target does not answer shows the row's default
    // (else 0).
    virtual bool DefaultOnMiss() const { return false; }
};

class CZEAdjustRows {
public:
    explicit CZEAdjustRows(std::vector<SZE_ADJUST_ROW> rows);
    ~CZEAdjustRows();
    CZEAdjustRows(const CZEAdjustRows&) = delete;
    CZEAdjustRows& operator=(const CZEAdjustRows&) = delete;

    // The run-time controls as children of panel (template controls are
    // bound by Exchange); false when one cannot be made.
    bool Create(CZEDialog* panel);
    void Exchange(ui::kit::DataExchange* dx);
    // Texts, backgrounds and the label column's width.
    // groupColumn: the label width of the rows marked group (-1: the column).
    void InitLabels(int labelColumn, int groupColumn = -1);
    // The label texts of the value rows, for the label column.
    std::vector<int> LabelIds() const;
    // The label texts of the value rows marked group.
    std::vector<int> GroupLabelIds() const;

    // Every control and flag at its default (no write).
    void Reset();
    // The effect's values into the controls; a stored choice past its
    // table or a value that is no number shows the row's default and is
    // not written until moved.
    void Read(CZEEIFFilter* effect, const SZE_ADJUST_KEYS& keys);
    void Read(CZEAdjustTarget& target, const SZE_ADJUST_KEYS& keys);
    // The parameters a write of all writes first, in this order (a pair by
    // its first id); the other rows follow in row order.
    void SetWriteOrder(std::span<const int> ids) { m_order.assign(ids.begin(), ids.end()); }
    // Every bound value; answers the writes the engine took.
    int WriteAll(CZEEIFFilter* effect, const SZE_ADJUST_KEYS& keys);
    int WriteAll(CZEAdjustTarget& target, const SZE_ADJUST_KEYS& keys);
    // The value of the control that sent a change (by its window); -1 when
    // sender is none of these controls, else the writes taken.
    int WriteSender(CZEEIFFilter* effect, const void* sender, const SZE_ADJUST_KEYS& keys);
    // A template check box or combo of ctrlId was used: its row's index, or
    // -1. A check box flips its flag first.
    int OnTemplateCommand(int ctrlId, int code);
    int WriteRow(CZEEIFFilter* effect, int row, const SZE_ADJUST_KEYS& keys);
    int WriteRow(CZEAdjustTarget& target, int row, const SZE_ADJUST_KEYS& keys);
    // A row that writes only changes (compare) whose value the effect holds.
    bool Unchanged(CZEEIFFilter* effect, int row, const SZE_ADJUST_KEYS& keys) const;
    bool Unchanged(CZEAdjustTarget& target, int row, const SZE_ADJUST_KEYS& keys) const;
    // The row whose control is sender, or -1.
    int RowOf(const void* sender) const;

    // The palette rows' colour preset pop-ups: the one of row opened under
    // its button for owner (closed when open); the row whose open pop-up is
    // popup, or -1; its pick (0-based, clamped to the row's choices); closed.
    void TogglePopup(int row, ui::Wnd* owner);
    int PopupRowOf(const void* popup) const;
    int PopupPick(int row) const;
    CZEColorPresetPopupWnd* PopupOf(int row) const;
    void ClosePopups();

    // Check marks and the controls that depend on a check box; the
    // key-framed controls enabled by editable.
    void Refresh(bool editable);
    // True when the key-framed controls are enabled now (the first keyed).
    bool KeyedEnabled() const;
    bool HasKeyed() const;

    // Stacks rows first-last from y (the previous row's bottom) in width;
    // answers the last row's bottom. Nothing before the controls exist.
    int Layout(int width, int y, int labelColumn, int first = 0, int last = 1 << 20);
    void ExcludeFromClip(ui::HWND panel, gdi::Dc* dc) const;

    int Count() const { return int(m_items.size()); }
    const SZE_ADJUST_ROW& RowAt(int i) const;
    // The control's window of row i (null for none).
    ui::Wnd* WindowAt(int i) const;
    // The row's value as the control holds it, in its units (flags, choices,
    // ints, a pair's first and second in thousandths).
    int ValueAt(int i, int which = 0) const;
    // Sets a control's value as the user would, without notifying.
    void SetValueAt(int i, int value, int second = 0);
    // Whether row i shows its default because the stored value was refused.
    bool Refused(int i) const;

private:
    struct Item;
    bool Enabled(const Item& item) const;
    // Whether row's condition holds: a check ticked, a value not 0.
    bool Holds(int row) const;
    // Row i's value as its parameter holds it (a choice's index + offset).
    int ParamValue(int i) const;
    std::vector<std::unique_ptr<Item>> m_items;
    std::vector<int> m_order;
};
