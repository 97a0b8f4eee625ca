/*
 * Turns an effect's kind and index into a finished panel window. CreateAdjust looks up the head
 * and the serving record, then CreateFromRecord takes one of three ways: a panel made by the
 * record's hook, a generic panel over the record's rows, or a generic panel over rows built from
 * the effect's saved parameters. In both generic cases the rows are settled first, the window
 * template is put in the store next, and the window is created last. A panel stays in a unique_ptr
 * until its window exists, so a failure leaves the caller with null and nothing to free.
 */
#include "ZEAdjustCreator.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <span>

#include "VXIFFilter.h"
#include "ZEAdjustFamilies.h"
#include "ZEAdjustLookSeries.h"
#include "ZEAdjustTable.h"
#include "ZEClipMgr.h"
#include "ZEEIFEffectRecords.h"
#include "ZEEIFWrappers.h"
#include "ZEGenericAdjust.h"
#include "ZEPlayerSeams.h"
#include "ZETrackData.h"
#include "ui/DialogTemplates.h"

namespace {

// The family files' records, in any order; each serves the identity of its
// head.
const std::array<std::span<const SZE_ADJUST_RECORD>, 3> kFamilies{
    ZE_FirstSeriesAdjustRecords(),
    ZE_SecondSeriesAdjustRecords(),
    ZE_LookSeriesAdjustRecords(),
};

// One parameter of an effect's saved set.
struct SParam {
    int id;
    EZE_VPARAM_TYPE type;
};

// Lists the parameters in save order, from the video effect record for kind 1 and from a filter
// table for kinds 0 and 2. An unknown index, a video effect without parameters or any other kind
// gives an empty list, which turns into a panel without rows.
std::vector<SParam> SavedParams(int kind, int index)
{
    std::vector<SParam> params;
    if (kind == 1) {
        const SZE_VIDEO_EFFECT_RECORD* record = ZE_GetVideoEffectRecord(index);
        if (record && record->params)
            for (const SZE_VPARAM& p : record->params->save)
                params.push_back({p.id, p.type});
        return params;
    }
    const std::span<const SZE_PLAIN_FILTER_RECORD> table =
        kind == 0 ? std::span<const SZE_PLAIN_FILTER_RECORD>(kZEColorFilterRecords)
                  : std::span<const SZE_PLAIN_FILTER_RECORD>(kZEAudioFilterRecords);
    // Other kinds are pointed at the audio table above, so the kind test in the loop is what keeps
    // them from matching an audio filter by its index.
    for (const SZE_PLAIN_FILTER_RECORD& record : table)
        if (record.id == index && (kind == 0 || kind == 2))
            for (int k = 0; k < record.valueCount; ++k)
                params.push_back({record.valueIds[k], ZE_VP_INT});
    return params;
}

// The engine filter of the selected clip's effect (kind, index), or null.
CVXIFFilter* SelectedEffect(int kind, int index)
{
    // Each step may lack its object (no manager, timeline, selection or filter list), so null is
    // carried down the chain; then the position is -1 and the answer is null.
    CZEClipMgr* manager = ZE_GetClipMgr();
    CZETimelineSeam* timeline = manager ? manager->GetTimeline() : nullptr;
    CZETrackData* clip = timeline ? timeline->GetSelectedClip() : nullptr;
    const int at = clip && clip->m_pFilters ? clip->m_pFilters->FindIndex(kind, index) : -1;
    CZEEIFFilter* effect = at >= 0 ? clip->m_pFilters->GetAt(at) : nullptr;
    return effect ? effect->GetFilter() : nullptr;
}

} // namespace

const SZE_ADJUST_RECORD* ZE_FindAdjustHead(int kind, int index)
{
    for (const SZE_ADJUST_RECORD& head : kZEAdjustHeads)
        if (head.kind == kind && head.index == index)
            return &head;
    return nullptr;
}

const SZE_ADJUST_RECORD* ZE_FindAdjustRecord(int kind, int index)
{
    // Families are searched before heads, and the first match wins. A record covers as many
    // indices as serves says, from its own upward: index 40 with serves 3 answers 40, 41 and 42,
    // not 43.
    for (std::span<const SZE_ADJUST_RECORD> family : kFamilies)
        for (const SZE_ADJUST_RECORD& record : family)
            if (record.kind == kind && index >= record.index && index < record.index + record.serves)
                return &record;
    return ZE_FindAdjustHead(kind, index);
}

std::vector<SZE_ADJUST_ROW> ZE_AdjustFallbackRows(SZE_ADJUST_RECORD& record, int kind, int index)
{
    std::vector<SZE_ADJUST_ROW> rows;
    CZEClipMgr* manager = ZE_GetClipMgr();
    CVXInterface* engine = manager ? manager->Engine() : nullptr;
    // The defaults are what a new engine filter holds.
    std::unique_ptr<CZEEIFFilter> fresh(engine ? ZE_NewFilterOfCategory(kind, index, engine) : nullptr);
    CVXIFFilter* defaults = fresh ? fresh->GetFilter() : nullptr;
    CVXIFFilter* current = SelectedEffect(kind, index);
    int points = 0;
    for (const SParam& p : SavedParams(kind, index)) {
        if (p.type == ZE_VP_ISIZE)
            continue;
        // On the rectangle base ids 13 to 15 get no row. Only 13 leaves a trace: it turns the lock
        // on, and the lock's default is true just when a new filter reports anchor 1.
        if (record.base == ZE_ADJ_BASE_RECT && (p.id == 13 || p.id == 14 || p.id == 15)) {
            if (p.id == 13) {
                int32_t anchor = 0;
                record.lock = true;
                record.lockDefault = defaults && defaults->GetValue(13, &anchor) && anchor == 1;
            }
            continue;
        }
        // The four-point base takes the first four points into record.points; a fifth would fall
        // through and become an ordinary pair row.
        if (p.type == ZE_VP_FPOINT && record.base == ZE_ADJ_BASE_POLY && points < 4) {
            record.points[points++] = p.id;
            continue;
        }
        SZE_ADJUST_ROW row;
        row.id = p.id;
        row.label = -p.id;
        row.keyed = record.keyFrameBar;
        if (p.type == ZE_VP_FPOINT || p.type == ZE_VP_FSIZE) {
            row.kind = ZE_ADJ_PAIR;
            row.conv = ZE_ADJ_FLOAT_PAIR;
            float value[2] = {0, 0};
            if (defaults && defaults->GetValue(p.id, value) && std::isfinite(value[0]) && std::isfinite(value[1])) {
                row.def = ZE_AdjustToPerMille(value[0]);
                row.def2 = ZE_AdjustToPerMille(value[1]);
            }
            rows.push_back(row);
            continue;
        }
        if (p.type == ZE_VP_ANCHOR) {
            row.kind = ZE_ADJ_CHECK;
            row.minimum = 0;
            row.maximum = 1;
            row.keyed = false;
        } else {
            row.kind = ZE_ADJ_VALUE;
            row.conv = p.type == ZE_VP_FLOAT ? ZE_ADJ_TENTHS : ZE_ADJ_PLAIN;
        }
        // A value in the control's units: tenths for floats.
        auto read = [&](CVXIFFilter* filter, int& out) {
            if (!filter)
                return false;
            if (p.type == ZE_VP_FLOAT) {
                float f = 0;
                if (!filter->GetValue(p.id, &f) || !std::isfinite(f))
                    return false;
                out = ZE_AdjustFloatToTenths(f);
                return true;
            }
            int32_t v = 0;
            if (!filter->GetValue(p.id, &v))
                return false;
            out = v;
            return true;
        };
        int value = 0;
        if (read(defaults, value))
            row.def = value;
        if (row.kind == ZE_ADJ_VALUE) {
            // The range starts as 0 to 100 and is stretched by the default and by the selected
            // clip's value: default 20 with a current 250 gives 0 to 250, default -30 gives -30 to
            // 100. Without this the value already set could lie outside the control's range.
            row.minimum = std::min(0, row.def);
            row.maximum = std::max(100, row.def);
            if (read(current, value)) {
                row.minimum = std::min(row.minimum, value);
                row.maximum = std::max(row.maximum, value);
            }
        }
        rows.push_back(row);
    }
    return rows;
}

void ZE_EnsureAdjustTemplate(const SZE_ADJUST_RECORD& record)
{
    if (record.templateId <= 0 || ui::DialogTemplates::Find(record.templateId))
        return;
    ui::DialogTemplate page;
    page.id = record.templateId;
    page.style = ui::WS_CHILD | ui::DS_SETFONT | ui::DS_FIXEDSYS;
    page.units = ui::RECT{0, 0, 309, 176};
    page.fontPoint = 8;
    page.fontFace = u"MS Shell Dlg";
    page.file = "effect panel records";
    for (const SZE_ADJUST_ROW& row : record.rows) {
        if (row.ctrlId == 0 || (row.kind != ZE_ADJ_CHECK && row.kind != ZE_ADJ_COMBO))
            continue;
        ui::DialogItemTemplate item;
        item.id = row.ctrlId;
        if (row.kind == ZE_ADJ_CHECK) {
            item.className = u"BUTTON";
            item.style = ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP | ui::BS_AUTOCHECKBOX;
            item.units = ui::RECT{8, 6, 8 + 84, 6 + 10};
        } else {
            item.className = u"COMBOBOX";
            item.style = ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_TABSTOP | 0x3; // drop-down list
            item.units = ui::RECT{8, 20, 8 + 84, 20 + 60};
        }
        page.items.push_back(std::move(item));
    }
    ui::DialogTemplates::Add(std::move(page));
}

CZEBaseAdjust* CZEAdjustCreator::CreateFromRecord(const SZE_ADJUST_RECORD& head, const SZE_ADJUST_RECORD& record,
                                                  int kind, int index, ui::Wnd* parent)
{
    if (record.hooks && record.hooks->make) {
        std::unique_ptr<CZEBaseAdjust> panel(record.hooks->make(kind, index));
        if (!panel || !panel->Create(ui::UINT(head.templateId), parent)) {
            // A window may exist even though the panel is being given up; it is destroyed while
            // the object still lives, before the unique_ptr deletes it.
            if (panel && panel->GetSafeHwnd())
                panel->DestroyWindow();
            return nullptr;
        }
        return panel.release();
    }
    // Works on a copy because the fallback writes the lock or the point ids into it; the record
    // passed in is const and serves later panels of the effect too.
    SZE_ADJUST_RECORD served = record;
    std::vector<SZE_ADJUST_ROW> rows;
    if (record.HasRows())
        rows.assign(record.rows.begin(), record.rows.end());
    else
        rows = ZE_AdjustFallbackRows(served, kind, index);
    // Must precede Create: the page is stored under the record's template id while Create asks for
    // the head's, so the two ids have to agree.
    ZE_EnsureAdjustTemplate(record);
    std::unique_ptr<CZEBaseAdjust> panel;
    switch (record.base) {
    case ZE_ADJ_BASE_RECT: panel = std::make_unique<CZEGenericRectAdjust>(&head, served, kind, index, std::move(rows)); break;
    case ZE_ADJ_BASE_POLY: panel = std::make_unique<CZEGenericPolyAdjust>(&head, served, kind, index, std::move(rows)); break;
    default: panel = std::make_unique<CZEGenericAdjust>(&head, served, kind, index, std::move(rows)); break;
    }
    if (!panel->Create(ui::UINT(head.templateId), parent)) {
        if (panel->GetSafeHwnd())
            panel->DestroyWindow();
        return nullptr;
    }
    return panel.release();
}

CZEBaseAdjust* CZEAdjustCreator::CreateAdjust(int kind, int index, ui::Wnd* parent)
{
    // The unsigned cast lets one comparison reject both ends: -1 becomes 4294967295, far above the
    // effect count.
    if (kind == 1 && (unsigned(index) >= unsigned(ZE_VIDEO_EFFECT_COUNT)))
        return nullptr;
    const SZE_ADJUST_RECORD* head = ZE_FindAdjustHead(kind, index);
    const SZE_ADJUST_RECORD* record = ZE_FindAdjustRecord(kind, index);
    if (!head || !record)
        return nullptr;
    return CreateFromRecord(*head, *record, kind, index, parent);
}
