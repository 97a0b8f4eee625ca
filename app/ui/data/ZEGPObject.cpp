/*
 * Fills, copies, compares and serves text and picture objects whose styling is held in units
 * identified by a code. A text's runs store only indexes into its attribute's pools, so an index
 * means nothing without the pools it came from. Load and SetString add units to the pools while
 * they append lines; CopyTo copies the pools first and then finds each run's units again by code.
 * The GetFirst and GetNext methods walk the finished lines, with the current place kept in the
 * picker and not in the text.
 */
#include "ZEGPObject.h"

#include <cmath>
#include <new>

#include "VXGPUnitPicker.h"
#include "VXLogObject.h"
#include "ZEGPTextGCAttData.h"
#include "ZEGPUnitPicker.h"

namespace {

constexpr int kRunPoolKinds[] = {1, 2, 4, 5};
// The style part whose unit a pool kind keeps (the shadow pool, kind 5,
// keeps part 6).
int PartOfPoolKind(int poolKind) { return poolKind == 5 ? 6 : poolKind; }

// Units are compared by code alone. Two empty slots are equal; an empty and a filled one are not.
bool SameCode(const CZELogGCUnit* a, const CZELogGCUnit* b)
{
    return (!a && !b) || (a && b && a->m_nCode == b->m_nCode);
}

// A NaN never compares equal.
bool SamePair(const float a[2], const float b[2]) { return a[0] == b[0] && a[1] == b[1]; }

} // namespace

// ---- pools ----

int CZEGPUnitAttPool::AddUnit(CZELogGCUnit* unit, int* existed)
{
    // Cleared before the early returns, so a result of -1 comes with existed 0 and callers must
    // test the index as well.
    if (existed)
        *existed = 0;
    CZELogGCUnitPool* pool = unit ? GetPool(unit->GetType()) : nullptr;
    if (!pool)
        return -1;
    // GetPool is virtual, so this one method serves the brush pool here and all four pools in
    // CZEGPStrAttPool.
    const int index = pool->FindIndex(unit->m_nCode);
    if (index >= 0) {
        if (existed)
            *existed = 1;
        return index;
    }
    return pool->Add(unit);
}

int CZEGPUnitAttPool::FindIndex(int poolKind, int32_t code) const
{
    const CZELogGCUnitPool* pool = GetPool(poolKind);
    return pool ? pool->FindIndex(code) : -1;
}

CZELogGCUnitPool* CZEGPUnitAttPool::GetPool(int poolKind) { return poolKind == 4 ? &m_brush : nullptr; }

int CZEGPUnitAttPool::CopyTo(CZEGPUnitAttPool* target) const
{
    return target ? m_brush.CopyTo(target->GetPool(4)) : 0;
}

int CZEGPUnitAttPool::IsEqual(const CZEGPUnitAttPool* other) const
{
    const CZELogGCUnitPool* brush = other ? other->GetPool(4) : nullptr;
    return brush && m_brush.IsEqual(*brush) ? 1 : 0;
}

CZELogGCUnitPool* CZEGPStrAttPool::GetPool(int poolKind)
{
    switch (poolKind) {
    case 1: return &m_font;
    case 2: return &m_border;
    case 5: return &m_shadow;
    default: return CZEGPUnitAttPool::GetPool(poolKind);
    }
}

int CZEGPStrAttPool::CopyTo(CZEGPUnitAttPool* target) const
{
    // The base call copies the brush pool and the loop the other three. A failure part way leaves
    // the pools already copied in the target; Clone discards such a copy.
    if (!target || !CZEGPUnitAttPool::CopyTo(target))
        return 0;
    for (const int kind : {1, 2, 5})
        if (!GetPool(kind)->CopyTo(target->GetPool(kind)))
            return 0;
    return 1;
}

int CZEGPStrAttPool::IsEqual(const CZEGPUnitAttPool* other) const
{
    if (!other)
        return 0;
    for (const int kind : kRunPoolKinds) {
        const CZELogGCUnitPool* theirs = other->GetPool(kind);
        // A set that keeps only brushes answers null for the font kind and so is unequal.
        if (!theirs || !GetPool(kind)->IsEqual(*theirs))
            return 0;
    }
    return 1;
}

CZEGPStrAttPool* CZEGPStrAttPool::Clone() const
{
    auto copy = std::make_unique<CZEGPStrAttPool>();
    return CopyTo(copy.get()) ? copy.release() : nullptr;
}

// ---- attributes ----

const CZELogGCUnit* CZEGPObjAtt::GetUnit(int part) const
{
    return part == 4 ? m_pBrush.get() : part == 7 ? m_pPicture.get() : nullptr;
}

// Ownership passes to this call whatever the part is, so a unit for a part without a slot is
// deleted here and the caller must not use it again.
void CZEGPObjAtt::SetUnit(int part, CZELogGCUnit* unit)
{
    if (part == 4)
        m_pBrush.reset(unit);
    else if (part == 7)
        m_pPicture.reset(unit);
    else
        delete unit;
}

int CZEGPObjAtt::CopyTo(CZEGPObjAtt* target) const
{
    if (!target)
        return 0;
    target->m_offset[0] = m_offset[0];
    target->m_offset[1] = m_offset[1];
    target->m_scale[0] = m_scale[0];
    target->m_scale[1] = m_scale[1];
    target->m_nPosType = m_nPosType;
    // An empty slot here leaves the target's as it is.
    if (m_pBrush)
        target->m_pBrush.reset(m_pBrush->Clone());
    if (m_pPicture)
        target->m_pPicture.reset(m_pPicture->Clone());
    return 1;
}

int CZEGPObjAtt::IsEqual(const CZEGPObjAtt* other) const
{
    return other && m_nPosType == other->m_nPosType && SamePair(m_scale, other->m_scale) &&
                   SamePair(m_offset, other->m_offset) && SameCode(m_pBrush.get(), other->m_pBrush.get()) &&
                   SameCode(m_pPicture.get(), other->m_pPicture.get())
               ? 1
               : 0;
}

CZEGPObjAtt* CZEGPImgAtt::Clone() const
{
    auto* copy = new CZEGPImgCTxtAtt;
    // The result can be ignored: the copy is itself a CZEGPImgAtt, so the cast in CopyTo succeeds.
    CopyTo(copy);
    return copy;
}

int CZEGPImgAtt::CopyTo(CZEGPObjAtt* target) const
{
    // The cast rejects both a null target and an attribute of another class before anything is
    // written.
    auto* image = dynamic_cast<CZEGPImgAtt*>(target);
    if (!image || !CZEGPObjAtt::CopyTo(target))
        return 0;
    image->m_nFixedRatio = m_nFixedRatio;
    return 1;
}

int CZEGPImgAtt::IsEqual(const CZEGPObjAtt* other) const
{
    const auto* image = dynamic_cast<const CZEGPImgAtt*>(other);
    return image && CZEGPObjAtt::IsEqual(other) && m_nFixedRatio == image->m_nFixedRatio ? 1 : 0;
}

// A text keeps its brush in the same member as a picture does but answers for it under part 5, not
// 4. The base CopyTo and IsEqual use the member directly and so cover it under either number.
const CZELogGCUnit* CZEGPTextAtt::GetUnit(int part) const { return part == 5 ? m_pBrush.get() : nullptr; }

void CZEGPTextAtt::SetUnit(int part, CZELogGCUnit* unit)
{
    if (part == 5)
        m_pBrush.reset(unit);
    else
        delete unit;
}

CZEGPObjAtt* CZEGPTextAtt::Clone() const
{
    auto copy = std::make_unique<CZEGPTextCTxtAtt>();
    return CopyTo(copy.get()) ? copy.release() : nullptr;
}

int CZEGPTextAtt::CopyTo(CZEGPObjAtt* target) const
{
    auto* text = dynamic_cast<CZEGPTextAtt*>(target);
    // Class and pools are checked before the base copy, so a mismatch leaves the target unchanged.
    if (!text || !m_pPools || !text->m_pPools || !CZEGPObjAtt::CopyTo(target))
        return 0;
    if (!m_pPools->CopyTo(text->m_pPools.get()))
        return 0;
    text->m_nHorAlign = m_nHorAlign;
    return 1;
}

int CZEGPTextAtt::IsEqual(const CZEGPObjAtt* other) const
{
    const auto* text = dynamic_cast<const CZEGPTextAtt*>(other);
    return text && CZEGPObjAtt::IsEqual(other) && m_nHorAlign == text->m_nHorAlign && m_pPools && text->m_pPools &&
                   m_pPools->IsEqual(text->m_pPools.get())
               ? 1
               : 0;
}

// ---- runs ----

int32_t CZEGPString::IndexOf(int poolKind) const
{
    switch (poolKind) {
    case 1: return m_nFont;
    case 2: return m_nBorder;
    case 4: return m_nBrush;
    case 5: return m_nShadow;
    default: return -1;
    }
}

void CZEGPString::SetIndex(int poolKind, int32_t index)
{
    switch (poolKind) {
    case 1: m_nFont = index; break;
    case 2: m_nBorder = index; break;
    case 4: m_nBrush = index; break;
    case 5: m_nShadow = index; break;
    default: break;
    }
}

// Indexes are translated, not copied, because the same unit may sit elsewhere in the target. A
// font at index 2 here with code 77 gets index 5 if the target holds code 77 there. The target
// pools must therefore be filled before the runs are cloned.
CZEGPString* CZEGPCTxtString::CloneInto(const CZEGPUnitAttPool& source, const CZEGPUnitAttPool& target) const
{
    auto copy = std::make_unique<CZEGPCTxtString>();
    copy->m_strText = m_strText;
    for (const int kind : kRunPoolKinds) {
        const CZELogGCUnitPool* pool = source.GetPool(kind);
        const CZELogGCUnit* unit = pool ? pool->GetAt(IndexOf(kind)) : nullptr;
        copy->SetIndex(kind, unit ? target.FindIndex(kind, unit->m_nCode) : -1);
    }
    // A border, brush or shadow without a counterpart just becomes -1, but a run without a font
    // gives no copy at all.
    return copy->m_nFont < 0 ? nullptr : copy.release();
}

// ---- objects ----

int CZEGPObject::IsEqual(const CZEGPObject* other) const
{
    // Objects without an attribute are unequal, even when both lack one.
    return other && m_pAtt && other->m_pAtt && m_pAtt->IsEqual(other->m_pAtt.get()) ? 1 : 0;
}

int CZEGPObject::CopyTo(CZEGPObject* target) const
{
    if (!target)
        return 0;
    // Without an attribute there is nothing to copy, and that counts as success.
    return m_pAtt ? m_pAtt->CopyTo(target->m_pAtt.get()) : 1;
}

CZEGPObject* CZEGPImg::Clone() const
{
    auto copy = std::make_unique<CZEGPImg>();
    return CopyTo(copy.get()) ? copy.release() : nullptr;
}

int CZEGPImg::IsEqual(const CZEGPObject* other) const
{
    return other && other->GetType() == 2 && CZEGPObject::IsEqual(other) ? 1 : 0;
}

int CZEGPImg::Load(CVXIFGPObjUnitPicker* picker)
{
    auto* image = dynamic_cast<CVXIFGPImgUnitPicker*>(picker);
    CZEGPImgAtt* attribute = GetImgAtt();
    if (!image || !attribute)
        return 0;
    // The picture unit is made before the attribute is touched, so a failure here leaves the
    // object as it was.
    std::unique_ptr<CVXLogObject> picture(image->GetCUnitObject(EVX_GPOBJ_CUNIT_IMAGE));
    CZELogGCUnit* unit = ZE_CreateGCUnit(picture.get());
    if (!unit)
        return 0;
    attribute->SetUnit(7, unit);
    std::unique_ptr<CVXLogObject> brush(image->GetCUnitObject(EVX_GPOBJ_CUNIT_BGBRUSH));
    // The background brush is optional: when the picker has none, the slot keeps its present unit.
    if (brush)
        attribute->SetUnit(4, ZE_CreateGCUnit(brush.get()));
    attribute->SetPosType(image->GetPosType());
    // No offset and full scale stand if the picker leaves these values unwritten.
    ST_FPOINT offset {0, 0};
    ST_FSIZE scale {1.0f, 1.0f};
    image->GetOffset(offset);
    image->GetScale(scale);
    attribute->m_offset[0] = offset.x;
    attribute->m_offset[1] = offset.y;
    attribute->m_scale[0] = scale.width;
    attribute->m_scale[1] = scale.height;
    attribute->m_nFixedRatio = image->IsFixedRatio();
    return 1;
}

CZEGPObject* CZEGPText::Clone() const
{
    auto copy = std::make_unique<CZEGPText>();
    return CopyTo(copy.get()) ? copy.release() : nullptr;
}

int CZEGPText::CopyTo(CZEGPObject* target) const
{
    auto* text = dynamic_cast<CZEGPText*>(target);
    // The base call also copies the pools, which has to happen before CloneInto looks up codes in
    // them.
    if (!text || !CZEGPObject::CopyTo(target))
        return 0;
    // A text without lines, or with a line without runs, cannot be copied, so Clone gives null for
    // it. An empty string still passes, as SetString gives it one line with one run.
    if (m_lines.empty())
        return 0;
    for (const CZEGPStrLine& line : m_lines)
        if (line.empty())
            return 0;
    const CZEGPStrAttPool* source = GetTextAtt()->GetPools();
    const CZEGPStrAttPool* pools = text->GetTextAtt()->GetPools();
    for (const CZEGPStrLine& line : m_lines) {
        CZEGPStrLine copy;
        for (const auto& run : line) {
            std::unique_ptr<CZEGPString> clone(run->CloneInto(*source, *pools));
            if (!clone)
                return 0;
            copy.push_back(std::move(clone));
        }
        // Lines are appended to those the target already has, so an exact copy needs a target
        // without lines, as in Clone.
        text->m_lines.push_back(std::move(copy));
    }
    return 1;
}

int CZEGPText::IsEqual(const CZEGPObject* other) const
{
    const auto* text = dynamic_cast<const CZEGPText*>(other);
    if (!text || !CZEGPObject::IsEqual(other) || m_lines.size() != text->m_lines.size())
        return 0;
    // Both attributes and their pools are known to exist here, because the base comparison fails
    // without them.
    const CZEGPStrAttPool* mine = GetTextAtt()->GetPools();
    const CZEGPStrAttPool* theirs = text->GetTextAtt()->GetPools();
    for (size_t l = 0; l < m_lines.size(); ++l) {
        if (m_lines[l].size() != text->m_lines[l].size())
            return 0;
        // Lines are compared run by run, so the same words split into different runs are not
        // equal.
        for (size_t r = 0; r < m_lines[l].size(); ++r) {
            const CZEGPString& a = *m_lines[l][r];
            const CZEGPString& b = *text->m_lines[l][r];
            // The string's == takes an empty (null) text as equal to any.
            if (a.m_strText.GetLength() != b.m_strText.GetLength() ||
                (a.m_strText.GetLength() > 0 && a.m_strText.Compare(b.m_strText.GetString()) != 0))
                return 0;
            for (const int kind : kRunPoolKinds) {
                const int ia = a.IndexOf(kind), ib = b.IndexOf(kind);
                if (ia == -1 && ib == -1)
                    continue;
                // Each index is resolved in its own text's pools and the codes are compared, so
                // index 0 on one side can match index 3 on the other.
                const CZELogGCUnit* ua = mine->GetPool(kind)->GetAt(ia);
                const CZELogGCUnit* ub = theirs->GetPool(kind)->GetAt(ib);
                if (!ua || !ub || ua->m_nCode != ub->m_nCode)
                    return 0;
            }
        }
    }
    return 1;
}

int CZEGPText::Load(CVXIFGPObjUnitPicker* picker)
{
    auto* text = dynamic_cast<CVXIFGPTextUnitPicker*>(picker);
    CZEGPTextAtt* attribute = GetTextAtt();
    if (!text || !attribute || !text->FirstGPLine())
        return 0;
    CZEGPStrAttPool* pools = attribute->GetPools();
    // FirstGPLine has already placed the picker on a run, so both loops read before they advance.
    // Each stored line thus has at least one run.
    do {
        CZEGPStrLine line;
        do {
            auto run = std::make_unique<CZEGPCTxtString>();
            // A run without text is still kept with its styles, which preserves empty lines.
            if (text->m_pText && text->m_nLength > 0)
                run->m_strText.SetString(text->m_pText, text->m_nLength);
            for (const int kind : kRunPoolKinds) {
                std::unique_ptr<CVXLogObject> object(text->GetCUnitObject(EVX_GPOBJ_CUNIT_TYPE(PartOfPoolKind(kind))));
                std::unique_ptr<CZELogGCUnit> unit(ZE_CreateGCUnit(object.get()));
                int existed = 0;
                const int index = pools->AddUnit(unit.get(), &existed);
                // The pool owns the unit only if it was newly added. When two runs share a font,
                // the first call stores it and the second gets the same index with existed 1, so
                // the duplicate is deleted at the end of the pass, as is a unit no pool accepted.
                if (index >= 0 && !existed)
                    unit.release();
                run->SetIndex(kind, index);
            }
            line.push_back(std::move(run));
        } while (text->NextGPString());
        m_lines.push_back(std::move(line));
    } while (text->NextGPLine());
    attribute->SetHorTextAlign(text->GeHorTextAlign());
    std::unique_ptr<CVXLogObject> brush(text->GetCUnitObject(EVX_GPOBJ_CUNIT_BGBRUSH));
    // The brush slot is replaced on each load, unlike in CZEGPImg::Load, which skips a missing
    // brush.
    attribute->SetUnit(5, ZE_CreateGCUnit(brush.get()));
    return 1;
}

void CZEGPText::StyleRun(CZEGPString& run, CZEGPTextGCAttData& style)
{
    CZEGPStrAttPool* pools = GetTextAtt()->GetPools();
    for (const int kind : kRunPoolKinds) {
        std::unique_ptr<CZELogGCUnit> unit(style.MakeUnit(PartOfPoolKind(kind)));
        int existed = 0;
        const int index = pools->AddUnit(unit.get(), &existed);
        // Same ownership rule as in Load: give up the unit only when the pool has stored it.
        if (index >= 0 && !existed)
            unit.release();
        run.SetIndex(kind, index);
    }
}

int CZEGPText::SetString(const VXWChar* text, CZEGPTextGCAttData& style)
{
    if (!GetTextAtt())
        return 0;
    // CR LF, then a lone CR, become LF; a final LF gives a last empty line.
    std::u16string whole;
    // For a CR LF b CR the result is a LF b LF, which the loop below turns into the lines a, b and
    // an empty one. Null text gives a single empty line. Looking at p[1] stays within the text,
    // since *p is not the terminator.
    for (const VXWChar* p = text; p && *p; ++p) {
        if (*p == u'\r') {
            whole += u'\n';
            if (p[1] == u'\n')
                ++p;
        } else {
            whole += *p;
        }
    }
    size_t start = 0;
    for (;;) {
        const size_t end = whole.find(u'\n', start);
        auto run = std::make_unique<CZEGPCTxtString>();
        // When no LF is left, npos as the count takes the rest of the text.
        const std::u16string segment = whole.substr(start, end == std::u16string::npos ? end : end - start);
        if (!segment.empty())
            run->m_strText.SetString(segment.c_str(), int(segment.size()));
        // Empty lines are styled too, because CloneInto refuses a run without a font.
        StyleRun(*run, style);
        CZEGPStrLine line;
        line.push_back(std::move(run));
        m_lines.push_back(std::move(line));
        if (end == std::u16string::npos)
            break;
        start = end + 1;
    }
    GetTextAtt()->SetUnit(5, style.MakeUnit(5));
    return 1;
}

// The line must be in range, which each caller ensures; only the run is checked here. The picker
// is handed pointers to the run and its characters, both owned by this text.
int CZEGPText::ServeRun(CZEIEGPTextUnitPicker* picker, int line, int run)
{
    const CZEGPStrLine& runs = m_lines[size_t(line)];
    if (run < 0 || run >= int(runs.size()))
        return 0;
    const CZEGPString& served = *runs[size_t(run)];
    const int length = served.m_strText.GetLength();
    picker->SetString(run, length > 0 ? served.m_strText.GetString() : nullptr, length, &served);
    return 1;
}

int CZEGPText::GetFirstGPLine(CZEIEGPTextUnitPicker* picker)
{
    if (!picker || m_lines.empty())
        return 0;
    // The line is set before its first run is served, since later moves start from the picker's
    // line number.
    picker->SetGPLine(0);
    return ServeRun(picker, 0, 0);
}

int CZEGPText::GetNextGPLine(CZEIEGPTextUnitPicker* picker)
{
    if (!picker)
        return 0;
    const int next = picker->m_nLine + 1;
    // The end of the text answers 0 before the picker is moved, so it stays on the last line.
    if (next < 0 || next >= GetGPLineCount())
        return 0;
    picker->SetGPLine(next);
    return ServeRun(picker, next, 0);
}

int CZEGPText::GetGPStringCount(CZEIEGPTextUnitPicker* picker)
{
    // A picker that is not on a line gets -1, which keeps it apart from a real count.
    if (!picker || picker->m_nLine < 0 || picker->m_nLine >= GetGPLineCount())
        return -1;
    return int(m_lines[size_t(picker->m_nLine)].size());
}

int CZEGPText::GetNextGPString(CZEIEGPTextUnitPicker* picker)
{
    if (!picker || picker->m_nLine < 0 || picker->m_nLine >= GetGPLineCount())
        return 0;
    // Past the last run ServeRun answers 0 without touching the picker, so GetNextGPLine can go on
    // from the same line.
    return ServeRun(picker, picker->m_nLine, picker->m_nRun + 1);
}

// Codes 1 and 9 stay as they are, while 0, 10 and -1 all give 0; CZEGPObjAtt::SetPosType applies
// the same range.
int ZE_LimitCode(int code) { return code >= 1 && code <= 9 ? code : 0; }
