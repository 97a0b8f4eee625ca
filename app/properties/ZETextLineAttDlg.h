// The outline and shadow sections of the text page's detailed mode: a
// colour, a width (outline) or size (shadow) in hundredths and an opacity,
// the same three rows over one table; the outline adds its option check
// box, the shadow its nine placement buttons. Each change goes into the part
// of the text page's style record (2 the outline, 6 the shadow) and onto the
// title at once; a width or size change is reported as kind 19 (the text's
// frame may grow). Made and owned by the text page; UI thread only.
#pragma once

#include <array>

#include "ZEBtnContents.h"
#include "ZECheckRadioButton.h"
#include "ZETextBaseAttDlg.h"

class CZETextLineAttDlg : public CZETextBaseAttDlg {
public:
    // The rows' order.
    enum { ROW_COLOUR, ROW_SIZE, ROW_OPACITY };

    CZETextLineAttDlg(ui::UINT templateId, int type, ui::Wnd* parent);

    void InitControls() override;
    void EnableControls(int on) override;

protected:
    void* RowField(int field) override;
    const CZEGCUnitData* BoundPartData() const override { return m_pPart; }
    // Stores the part and its colour and width or size fields.
    void BindFields(CZEGCUnitData* part, uint32_t* colour, float* number);

    CZEGCUnitData* m_pPart = nullptr; // the style record's
    uint32_t* m_pColour = nullptr;
    float* m_pNumber = nullptr;
};

class CZETextOutlineAttDlg : public CZETextLineAttDlg {
public:
    enum : int { ID_OPTION = 10817 };
    explicit CZETextOutlineAttDlg(ui::Wnd* parent);

    void InitControls() override;
    void Layout(int width, int height) override;
    void EnableControls(int on) override;
    void BindPart(CZEGCUnitData* part) override;
    CZECheckRadioButton& GetOption() { return m_option; }
    ui::BOOL OnInitDialog() override;

protected:
    bool OnChildCommand(int id) override;

private:
    CZECheckRadioButton m_option;
};

class CZETextShadowAttDlg : public CZETextLineAttDlg {
public:
    enum : int { ID_FIRST_PLACE = 10153 };
    explicit CZETextShadowAttDlg(ui::Wnd* parent);

    void InitControls() override;
    void Layout(int width, int height) override;
    void EnableControls(int on) override;
    void BindPart(CZEGCUnitData* part) override;
    // Placement button i (0-8).
    CZEImageButton& GetPlaceButton(int i) { return m_places[size_t(std::clamp(i, 0, 8))]; }
    int GetPlacement() const { return m_nPlacement; }
    ui::BOOL OnInitDialog() override;

protected:
    bool OnChildCommand(int id) override;
    void PaintExtra(gdi::Dc* dc) override;

private:
    void ShowPlacement();

    std::array<CZEImageButton, 9> m_places;
    int m_nPlacement = 0;
    bool m_bPlacementShown = false; // the buttons show m_nPlacement since a bind
};
