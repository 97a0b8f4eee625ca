#include <algorithm>
#include <cmath>
#include <memory>
#include <new>
#include <vector>

#include "VXFont.h"
#include "VXGCUnit.h"
#include "VXGPDC.h"
#include "VXGPText.h"
#include "VXLogObject.h"
#include "VXPath.h"
#include "VXRGPStrAtt.h"
#include "VXRect.h"

namespace {

// Truncation toward zero that stays defined for NaN and out-of-range values.
int Trunc(float value)
{
    constexpr float kLimit = 1.0e9f;
    if (!(value == value))
        return 0;
    return int(std::clamp(value, -kLimit, kLimit));
}

// Gives a unit held for the owner back to the cache when the pass ends.
struct UnitReturn {
    CVXRGPUnitAtt* att;
    void operator()(CVXGCUnit* unit) const { att->ReleaseGCUnit(unit); }
};
template <class Unit>
using HeldUnit = std::unique_ptr<Unit, UnitReturn>;

template <class Unit>
HeldUnit<Unit> Hold(CVXRGPUnitAtt& att, Unit* unit)
{
    return HeldUnit<Unit>(unit, UnitReturn{&att});
}

// Selects a pen and a brush for one pass and the previous ones again after
// it; declare it after the held units so they outlive their selection.
class PassUnits {
public:
    PassUnits(CVXGPDC& dc, CVXGCUnit* pen, CVXGCUnit* brush)
        : m_dc(dc), m_pPen(dc.SetPen(pen)), m_pBrush(dc.SetBrush(brush))
    {
    }
    PassUnits(const PassUnits&) = delete;
    PassUnits& operator=(const PassUnits&) = delete;
    ~PassUnits()
    {
        m_dc.SetBrush(m_pBrush);
        m_dc.SetPen(m_pPen);
    }

private:
    CVXGPDC& m_dc;
    CVXGCUnit* m_pPen;
    CVXGCUnit* m_pBrush;
};

} // namespace

void CVXGPText::Draw(CVXGPDC* dc, const ST_FRECT&)
{
    if (dc) {
        // Recorded and drawn in bands on worker threads: a new title costs
        // a fraction of its single-threaded time, with the same pixels.
        dc->BeginBatch();
        const CVXSize box = GetTextBox();
        const CVXSize bound = GetBoundSize();
        const int left = (bound.width - box.width) / 2;
        const int top = (bound.height - box.height) / 2;
        const ST_FRECT rect{float(left), float(top), float(left + box.width), float(top + box.height)};
        DrawBG(dc, rect);
        const float margin = GetDefHorMargin();
        float y = rect.top;
        for (int i = 0; i < GetGPLineCount(); ++i)
            y += DrawLine(dc, *m_pLines->Get(i), rect.left + margin, rect.right - margin, y);
        dc->EndBatch();
    }
    SetInvalidData(0);
}

void CVXGPText::DrawBG(CVXGPDC* dc, const ST_FRECT& box)
{
    CVXRGPUnitAtt* att = GetTextAtt() ? GetTextAtt()->GetUnitAtt() : nullptr;
    if (!dc || !att)
        return;
    const ST_RECT rect{Trunc(box.left), Trunc(box.top), Trunc(box.right), Trunc(box.bottom)};
    ST_SIZE size{rect.right - rect.left, rect.bottom - rect.top};
    auto brush = Hold(*att, att->GetGCBrush(&size));
    if (!brush)
        return;
    CVXGCUnit* before = dc->SetBrush(brush.get());
    dc->DrawRect(rect);
    dc->SetBrush(before);
}

float CVXGPText::DrawLine(CVXGPDC* dc, CVXGPStrLine& line, float left, float right, float y)
{
    if (line.IsEmpty())
        return 0.0f;
    // Each run measured once: its text is shaped once per draw, not again
    // for the line's width, its place, its fill and the next line's place.
    // The sums and maxima are GetLineSize's, in its order.
    std::vector<RunMetrics> metrics;
    metrics.reserve(size_t(line.GetCount()));
    float width = 0.0f;
    float height = -1.0f;
    float ascent = 0.0f; // runs of different heights share the line's baseline
    for (CVXGPString* run : line) {
        RunMetrics& m = metrics.emplace_back();
        ST_FSIZE size;
        MeasureRun(*run, run->m_strText.GetString(), run->GetLength(), size);
        m.width = size.width;
        m.height = size.height;
        m.ascent = GetRunAscent(*run);
        width += m.width;
        height = std::max(height, m.ascent + GetRunDescent(*run));
        ascent = std::max(ascent, m.ascent);
    }
    const float room = right - left - width;
    float x = left;
    switch (GeHorTextAlign()) {
    case EVX_HOR_ALIGN_CENTER:
        x += room * 0.5f;
        break;
    case EVX_HOR_ALIGN_RIGHT:
        x += room;
        break;
    default:
        break;
    }
    for (int i = 0; i < line.GetCount(); ++i) {
        CVXGPString& run = *line.Get(i);
        const RunMetrics& m = metrics[size_t(i)];
        const ST_FPOINT pos{x, y + ascent - m.ascent};
        if (run.GetLength() > 0 && run.m_pAtt) {
            UpdateOutline(run);
            DrawShadow(dc, run, pos);
            DrawRunText(dc, run, pos, m);
        }
        x += m.width;
    }
    return height;
}

void CVXGPText::UpdateOutline(CVXGPString& run)
{
    const float ratio = GetRatio();
    if (run.m_pPath && run.m_pPath->GetPath() && !run.IsChanged() && run.m_fPathRatio == ratio)
        return;
    if (!run.m_pPath || !run.m_pPath->GetPath()) {
        run.m_pPath.reset(new (std::nothrow) CVXGPPath(VXI_CreatePath()));
        if (!run.m_pPath || !run.m_pPath->GetPath())
            return;
    }
    CVXPath* path = run.m_pPath->GetPath();
    auto font = Hold(*run.m_pAtt, run.m_pAtt->GetGCFont());
    CVXFont* realised = font ? font->GetObject() : nullptr;
    if (!realised || !path->SetString(realised, run.m_strText.GetString(), run.GetLength()))
        path->Reset();
    run.m_fPathRatio = ratio;
    run.ClearChanged();
}

void CVXGPText::DrawShadow(CVXGPDC* dc, CVXGPString& run, ST_FPOINT pos)
{
    CVXRGPStrAtt& att = *run.m_pAtt;
    if (!att.GetShadowPos(pos))
        return;
    auto pen = Hold(att, att.GetShadowGCPen());
    auto brush = Hold(att, att.GetShadowGCBrush());
    PassUnits units(*dc, pen.get(), brush.get());
    dc->DrawPath(pos, run.m_pPath.get(), 0);
}

void CVXGPText::DrawRunText(CVXGPDC* dc, CVXGPString& run, const ST_FPOINT& pos, const RunMetrics& metrics)
{
    CVXRGPStrAtt& att = *run.m_pAtt;
    const float w = metrics.width;
    const float h = metrics.height;
    auto font = Hold(att, att.GetGCFont());
    CVXFont* realised = font ? font->GetObject() : nullptr;
    const bool underline = realised && realised->IsUnderline();
    // The fill spans the run, or reaches the underline's far corner.
    ST_SIZE size = underline ? ST_SIZE{Trunc(w + pos.x) + 1, Trunc(h + pos.y) + 1} : ST_SIZE{Trunc(w), Trunc(h)};
    auto border = Hold(att, att.GetGCBorder());
    auto brush = Hold(att, att.GetGCBrush(&size));
    const CVXLogObject* outline = border ? border->GetLogObject() : nullptr;
    const int fillFirst = outline ? outline->IsGPOutline() : 0;
    PassUnits units(*dc, border.get(), brush.get());
    dc->DrawPath(pos, run.m_pPath.get(), fillFirst);
    if (underline) {
        const float thickness = realised->GetPixelHeight() / 15.0f;
        dc->FillRect(ST_RECT{Trunc(pos.x), Trunc(pos.y + h - thickness), Trunc(pos.x + w), Trunc(pos.y + h)});
    }
}
