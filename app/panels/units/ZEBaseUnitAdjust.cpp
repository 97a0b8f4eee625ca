/*
 * Ties a parameter panel to one unit wrapper and does the dialog work its derived panels share.
 * BindUnit stores the wrapper and the parter, then leaves the reading to the derived LoadValues; a
 * reset goes through defaults and controls first and writes to the unit last. Calls about the
 * frame over the player pass the parter, the stored frame data and, where the frame is looked up
 * or released, the bound unit. Painting needs the derived PaintLabels to cut the children out of
 * the DC before the background is filled.
 */
#include "ZEBaseUnitAdjust.h"

#include "VXIFObjUnit.h"
#include "ZEAdjustFrameLink.h"
#include "ZEBaseAdjust.h"
#include "ZEChildInput.h"
#include "ZEEIFClipUnit.h"
#include "ZEMemDC.h"
#include "ZEScale.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUnitAdjustRecords.h"
#include "ui/Window.h"

CZEBaseUnitAdjust::CZEBaseUnitAdjust(const SZE_UNIT_ADJUST_RECORD* record)
    : CZEDialog(ui::UINT(record ? record->templateId : 0), nullptr), m_pRecord(record)
{
    const CZEUIResources* resources = CZEUIResources::Get();
    // Without the resources the size is 8 and m_pLabelFont stays null; the text measuring then
    // gets a null font.
    m_nFontSize = (resources ? resources->GetFontSizeBase() : 0) + 8;
    if (resources)
        m_pLabelFont = ZE_GetUIFont(m_nFontSize, 0);
}

CZEBaseUnitAdjust::~CZEBaseUnitAdjust() = default;

const char* CZEBaseUnitAdjust::GetClassName() const { return m_pRecord && m_pRecord->className ? m_pRecord->className : ""; }

ui::BOOL CZEBaseUnitAdjust::OnInitDialog()
{
    CZEDialog::OnInitDialog();
    ResetExtraDefaults();
    InitLabels();
    return ui::TRUE;
}

int CZEBaseUnitAdjust::BindUnit(CZEEIFClipUnit* unit, CZEPreSetEditParter* parter)
{
    // Runs before the null test and before the members change, so an override is also called for a
    // null unit and still finds the previous binding in m_pUnit.
    OnBindUnit(unit, parter);
    if (!unit)
        return 0;
    m_pUnit = unit;
    m_pPresetParter = parter;
    m_pFrameData = nullptr;
    return LoadValues();
}

void CZEBaseUnitAdjust::ResetToDefaults()
{
    ResetExtraDefaults();
    ResetControls();
    RefreshControls();
    ApplyAllValues();
}

void CZEBaseUnitAdjust::RefreshUnit()
{
    if (m_pUnit && m_pUnit->GetUnit())
        m_pUnit->GetUnit()->Refresh(1);
}

CZEObjFrameData* CZEBaseUnitAdjust::GetPreviewFrame()
{
    return ZE_FindAdjustFrame(m_pPresetParter, m_pFrameData, m_pUnit);
}

int CZEBaseUnitAdjust::AttachPreviewFrame(CZEObjFrameInfo* info)
{
    CZEObjFrameData* frame = ZE_AttachAdjustFrame(m_pPresetParter, info, m_pFrameData);
    if (!frame)
        return 0;
    // This goes through GetPreviewFrame and is sent only if the new frame is found as this
    // panel's; the show code below goes straight to the parter.
    NotifyFrameChanged(ZE_ADJ_FRAME_EDITABLE);
    // The player makes a new frame hidden until its parter shows it, in a
    // clip edit as in a preset edit.
    ZE_NotifyAdjustFrame(m_pPresetParter, ZE_ADJ_FRAME_SHOW);
    return 1;
}

void CZEBaseUnitAdjust::NotifyFrameChanged(int code)
{
    if (GetPreviewFrame())
        ZE_NotifyAdjustFrame(m_pPresetParter, code);
}

void CZEBaseUnitAdjust::ReleasePreviewFrame() { ZE_ReleaseAdjustFrame(m_pPresetParter, m_pFrameData, m_pUnit); }

void CZEBaseUnitAdjust::MeasureLabelColumn(const int* ids, int count)
{
    const int widest = ids && count > 0 ? ZE_GetMaxTextWidthById(ids, count, m_pLabelFont) : 0;
    m_nLabelColumnWidth = ZE_AdjustLabelColumn(widest, ZE_GetScaleFactor());
}

void CZEBaseUnitAdjust::OnPaint()
{
    ui::PAINTSTRUCT ps;
    gdi::Dc* dc = ui::BeginPaint(GetSafeHwnd(), &ps);
    if (dc) {
        ui::RECT client;
        GetClientRect(&client);
        // The children are kept out of the fill instead of painted over.
        PaintLabels(dc);
        {
            // The inner block destroys the buffer while the clip left by PaintLabels still holds,
            // and before EndPaint gives the DC back.
            CZEMemDC buffer(dc, GetSafeHwnd());
            if (buffer)
                buffer->FillSolidRect(client, ZE_ADJ_BACKGROUND);
        }
        dc->SelectClipRgn(nullptr);
    }
    ui::EndPaint(GetSafeHwnd(), &ps);
}

ui::LRESULT CZEBaseUnitAdjust::WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam)
{
    switch (message) {
    case ui::WM_PAINT:
        OnPaint();
        return 0;
    case ui::WM_ERASEBKGND:
        // Reports the background as erased, since OnPaint fills it; a separate erase would
        // flicker.
        return ui::TRUE;
    case ui::WM_SIZE: {
        const ui::LRESULT result = CZEDialog::WindowProc(message, wParam, lParam);
        const int cx = ui::LOWORD(lParam), cy = ui::HIWORD(lParam);
        // A size with a zero side, as when minimised, keeps the last layout.
        if (cx && cy)
            LayoutControls(cx, cy);
        return result;
    }
    default:
        return CZEDialog::WindowProc(message, wParam, lParam);
    }
}
