// The look pages of the text page's detailed mode: CZETextLookDlg holds what
// every page and kind page shares — the bound title, the page type (0 fill,
// 1 background fill, 2 outline, 3 shadow), its value rows made from a table
// (colour, opacity or a hundredths slider, each tied to one field of the
// page's style part) and the rule that writes a changed row into its field
// and sets the part on the title. CZETextBaseAttDlg is the base of the
// section pages, CZETextFillBaseDlg of the fill page's kind pages. The pages
// belong to the text page; the parts they point into are its style record's.
// UI thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "ZEColorButton.h"
#include "ZECommonCtrlWnd.h"
#include "ZEDialog.h"

class CZEEIFGPTextUnit;
class CZEGCUnitData;
class CZEGCBrushData;

// What a row shows of its field: the RGB or the alpha of a colour, an
// opacity byte, or a float as hundredths (0.15 shows 15).
enum EZE_LOOK_ROW : int { ZE_LOOK_COLOUR, ZE_LOOK_ALPHA, ZE_LOOK_BYTE_ALPHA, ZE_LOOK_HUNDREDTHS };

struct SZE_LOOK_ROW {
    EZE_LOOK_ROW kind;
    int label;        // text id
    int field;        // the page's field number (RowField)
    char mixedCode;   // the selection's mixed-value query ('d' = 100, 'e' = 101 ...)
    bool layout;      // a change can resize the text: reported as kind 19
    int defaultValue; // sliders
};

// Opacity percent <-> alpha (50 % writes 128 and shows 50).
int ZE_LookAlphaOfPercent(int percent);
int ZE_LookPercentOfAlpha(uint32_t alpha);

class CZETextLookDlg : public CZEDialog {
public:
    CZETextLookDlg(ui::UINT templateId, int type, std::vector<SZE_LOOK_ROW> rows, ui::Wnd* parent);
    ~CZETextLookDlg() override;

    // The style part the page edits: 4, 5, 2 or 6.
    int GetPart() const;
    int GetType() const { return m_nType; }
    CZEEIFGPTextUnit* GetUnit() const { return m_pUnit; }
    int GetLabelWidth() const { return m_nLabelWidth; }

    virtual void InitControls();
    // Places the controls for width W; the height follows.
    virtual void Layout(int width, int height) = 0;
    virtual void EnableControls(int on);
    virtual int GetHeight() const { return m_nHeight; }

    // The row's window: its colour row or its slider (null for another kind).
    CZEColorCtrlWnd* ColourRow(int row) const;
    CZECommonCtrlWnd* SliderRow(int row) const;
    int RowCount() const { return int(m_rows.size()); }

    ui::BOOL OnInitDialog() override;

protected:
    // The field a row edits in the bound part: uint32_t for colours and
    // alphas, uint8_t for byte opacities, float for hundredths; null unbound.
    virtual void* RowField(int field) = 0;
    // The bound part, null unbound.
    virtual const CZEGCUnitData* BoundPartData() const = 0;
    // Drawn over the background (the shadow page's grid frame).
    virtual void PaintExtra(gdi::Dc* dc) { (void)dc; }
    // The row's control shows its field.
    void ShowRows();
    // The user changed row r: written when it differs (else only applied on
    // a mixed selection) and applied.
    void OnRowChanged(int r);
    // The part set on the title; layout: reported to the parent as kind 19,
    // else the player redraws.
    virtual void Apply(bool layout);
    // Whether the selection holds other values of the code's attribute.
    bool IsMixed(char code) const;
    // 5 + the widest of the texts in the UI font of the skin's base + plus,
    // at least 75 (scaled).
    int LabelColumn(const std::vector<int>& texts, int plus) const;
    static gdi::HFONT LabelFont(int plus);
    void MoveChild(ui::Wnd& w, int x, int y, int cx, int cy);
    // A child's report handled here (a row's); false otherwise.
    virtual bool OnChildValue(const void* sender) { (void)sender; return false; }
    // A child button's click (BN_CLICKED) handled here; false otherwise.
    virtual bool OnChildCommand(int id) { (void)id; return false; }

    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;

    CZEEIFGPTextUnit* m_pUnit = nullptr; // the text page's
    int m_nType;
    int m_nHeight;
    int m_nLabelWidth = 0;

private:
    void Paint();

    std::vector<SZE_LOOK_ROW> m_specs;
    std::vector<std::unique_ptr<CZEWnd>> m_rows;
};

// The section pages: fill, background fill, outline, shadow.
class CZETextBaseAttDlg : public CZETextLookDlg {
public:
    using CZETextLookDlg::CZETextLookDlg;

    // Stores the unit; a null unit is ignored.
    virtual void SetUnit(CZEEIFGPTextUnit* unit);
    // Stores the part and shows its values.
    virtual void BindPart(CZEGCUnitData* part) = 0;
};

// The fill page's kind pages: solid, gradient, picture, pattern.
class CZETextFillBaseDlg : public CZETextLookDlg {
public:
    using CZETextLookDlg::CZETextLookDlg;

    void SetUnit(CZEEIFGPTextUnit* unit) { m_pUnit = unit; }
    void SetBrush(CZEGCBrushData* brush) { m_pBrush = brush; }
    CZEGCBrushData* GetBrush() const { return m_pBrush; }
    // Shows the brush's values.
    virtual void ShowBrush() { ShowRows(); }

protected:
    const CZEGCUnitData* BoundPartData() const override;
    CZEGCBrushData* m_pBrush = nullptr; // the style record's
};
