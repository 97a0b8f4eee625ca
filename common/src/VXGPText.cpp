/*
 * Keeps a text as lines of runs, with the runs pointing to reference counted attribute sets that
 * are listed in the text's CVXGPTextAtt. Create builds the attribute object, the line array and
 * the linker, and Load and the copying methods need these in place. Load fills the lines from a
 * picker, run by run, while Clone and CopyData build complete new lines before they replace any.
 * Loading, copying and a changed alignment end in SetInvalidData(1), which empties the stored box
 * sizes.
 */
#include "VXGPText.h"

#include <algorithm>
#include <new>
#include <vector>

#include "VXGPTextAtt.h"
#include "VXGPUnitPicker.h"
#include "VXLogFont.h"
#include "VXRGPStrAtt.h"
#include "VXWString.h"

namespace {

// The face a clone starts from before its lines are replaced.
constexpr VXWChar kCloneFace[] = u"나눔고딕";

} // namespace

CVXGPText::~CVXGPText() { Delete(); }

void CVXGPText::Delete()
{
    // Runs give their attributes back to the pool, so they go before it.
    m_pLines.reset();
    m_pLinker.reset();
    CVXGPObject::Delete();
}

// Unlike Delete, this keeps the line array, the linker and the attribute object, so that Load can
// fill the text again. Afterwards there is no line at all, not even an empty one.
void CVXGPText::Clear()
{
    if (m_pLinker)
        m_pLinker->Reset();
    if (m_pLines)
        m_pLines->DeleteAll();
    m_textBox.Empty();
    m_boundSize.Empty();
}

CVXGPString* CVXGPText::NewRun() { return new (std::nothrow) CVXGPString(GetTextAtt()); }

int CVXGPText::Create(CVXLogFont* font)
{
    Delete();
    if (!font)
        return 0;
    // Must come before the first run: NewRun hands this object to the run as its pool, and
    // CreateStrAtt lists the font's set in it.
    SetObjAtt(std::make_unique<CVXGPTextAtt>(this));
    m_pLines = std::make_unique<CVXGPStrLineArray>();
    m_pLinker = std::make_unique<CVXGPTextLinker>(this);

    m_pLinker->m_sel = ST_GPTEXT_SEL::Caret(0, 0, 0);
    auto line = std::make_unique<CVXGPStrLine>();
    std::unique_ptr<CVXGPString> run(NewRun());
    if (run)
        run->SetAtt(CreateStrAtt(font));
    if (!run || !run->m_pAtt || line->Add(run.get()) < 0) {
        Delete();
        return 0;
    }
    run.release()->SetChanged();
    if (m_pLines->Add(line.get()) < 0) {
        Delete();
        return 0;
    }
    line.release();
    SetInvalidData(1);
    return 1;
}

// Only a nonzero flag empties the sizes. Draw passes 0 when it is done, and the sizes it has just
// drawn with stay valid.
void CVXGPText::SetInvalidData(int flag)
{
    CVXGPObject::SetInvalidData(flag);
    if (flag) {
        m_textBox.Empty();
        m_boundSize.Empty();
    }
}

int CVXGPText::IsHasData() const
{
    if (m_pLines)
        for (const CVXGPStrLine* line : *m_pLines)
            if (!line->IsEmpty() && line->Get(0)->GetLength() > 0)
                return 1;
    return 0;
}

// Returns the length with each break counted as two units: lines "ab" and "c" give "ab\r\nc" and
// 5.
int CVXGPText::GetString(CVXWString& text) const
{
    text.Empty();
    if (!m_pLines)
        return 0;
    for (int i = 0; i < m_pLines->GetCount(); ++i) {
        if (i > 0)
            text.Append(u"\r\n");
        for (const CVXGPString* run : *m_pLines->Get(i))
            text.Append(run->m_strText);
    }
    return text.GetLength();
}

void CVXGPText::SeHorTextAlign(EVX_HOR_ALIGN_TYPE align)
{
    if (GetTextAtt() && GetTextAtt()->m_nAlign != align) {
        GetTextAtt()->m_nAlign = align;
        SetInvalidData(1);
    }
}

EVX_HOR_ALIGN_TYPE CVXGPText::GeHorTextAlign() const
{
    return GetTextAtt() ? EVX_HOR_ALIGN_TYPE(GetTextAtt()->m_nAlign) : EVX_HOR_ALIGN_LEFT;
}

CVXRGPStrAtt* CVXGPText::CreateStrAtt(CVXLogFont* font)
{
    return GetTextAtt() ? GetTextAtt()->CreateStrAtt(font) : nullptr;
}

CVXRGPStrAtt* CVXGPText::AddStrAtt(CVXRGPStrAtt* att) { return GetTextAtt() ? GetTextAtt()->AddStrAtt(att) : nullptr; }

void CVXGPText::ReleaseStrAtt(CVXRGPStrAtt** att)
{
    if (GetTextAtt())
        GetTextAtt()->ReleaseStrAtt(att);
    else if (att)
        *att = nullptr;
}

CVXRGPStrAtt* CVXGPText::UpdateStrAtt(CVXRGPStrAtt* att, int type, CVXLogObject* object)
{
    return GetTextAtt() ? GetTextAtt()->UpdateStrAtt(att, type, object) : nullptr;
}

// Pickers

int CVXGPText::GetGPStringCount(CVXIFGPTextUnitPicker* picker) const
{
    if (!picker || picker->m_nLine < 0 || picker->m_nLine >= GetGPLineCount())
        return 0;
    return m_pLines->Get(picker->m_nLine)->GetCount();
}

// Hands one run to the picker, which serves as the cursor of the walk: GetNextGPString goes on
// from its m_nRun. The line index must be valid; a run index past the end returns 0 and leaves the
// picker as it was.
int CVXGPText::FeedRun(CVXIFGPTextUnitPicker* picker, int lineIndex, int index)
{
    const CVXGPStrLine* line = m_pLines->Get(lineIndex);
    if (index < 0 || index >= line->GetCount())
        return 0;
    const CVXGPString* run = line->Get(index);
    if (run->m_pAtt)
        run->m_pAtt->AddRef();
    picker->SetGPString(index, run->GetLength() > 0 ? run->m_strText.GetString() : nullptr, run->GetLength(),
                        run->m_pAtt);
    return 1;
}

int CVXGPText::GetFirstGPLine(CVXIFGPTextUnitPicker* picker)
{
    if (!picker || GetGPLineCount() == 0)
        return 0;
    picker->SetGPLine(0);
    return FeedRun(picker, 0, 0);
}

int CVXGPText::GetNextGPLine(CVXIFGPTextUnitPicker* picker)
{
    const int next = picker ? std::max(picker->m_nLine + 1, 0) : 0;
    if (!picker || next >= GetGPLineCount())
        return 0;
    picker->SetGPLine(next);
    return FeedRun(picker, next, 0);
}

int CVXGPText::GetNextGPString(CVXIFGPTextUnitPicker* picker)
{
    if (!picker || picker->m_nLine < 0 || picker->m_nLine >= GetGPLineCount())
        return 0;
    return FeedRun(picker, picker->m_nLine, picker->m_nRun + 1);
}

// The old lines go before the picker is looked at, so a null or unsuitable picker returns 0 with
// the text already empty.
int CVXGPText::Load(CVXIFGPObjUnitPicker* picker)
{
    if (!m_pLines || !GetTextAtt())
        return 0;
    Clear();
    auto* textPicker = dynamic_cast<CVXIFGPTextUnitPicker*>(picker);
    if (!picker || !CVXGPObject::Load(picker) || !textPicker)
        return 0;
    if (!LoadLines(textPicker) || !GetTextAtt()->Load(picker))
        return 0;
    SetInvalidData(1);
    return 1;
}

int CVXGPText::LoadLines(CVXIFGPTextUnitPicker* picker)
{
    if (!picker->FirstGPLine())
        return 0;
    // Lent parts stay their picker's, unchanged, through the walk: runs lent
    // the same parts (a text's runs share a few styles) take the key their
    // set is looked up by again instead of hashing the parts anew.
    struct LentKey {
        const CVXLogObject* parts[4];
        CVXGPTextAtt::StrAttKey key;
    };
    std::vector<LentKey> keys;
    do {
        auto line = std::make_unique<CVXGPStrLine>();
        do {
            std::unique_ptr<CVXGPString> run(NewRun());
            if (!run)
                return 0;
            if (picker->m_pText && picker->m_nLength > 0)
                run->m_strText.SetString(picker->m_pText, picker->m_nLength);
            // Font, border, fill and shadow make the run's set in one step,
            // from the picker's own objects where it lends them.
            const CVXLogObject* parts[4];
            std::unique_ptr<CVXLogObject> copies[4];
            const int types[4] = {1, 2, 4, 6};
            bool lent = true;
            for (int i = 0; i < 4; ++i) {
                const auto type = EVX_GPOBJ_CUNIT_TYPE(types[i]);
                // A part the picker does not lend is fetched as a copy that lives for this run
                // only. It clears lent, because the address of a freed copy must not stay in keys,
                // where a later part could match it by chance.
                if (!picker->LendCUnitObject(type, parts[i])) {
                    copies[i].reset(picker->GetCUnitObject(type));
                    parts[i] = copies[i].get();
                    lent = false;
                }
            }
            if (parts[0]) {
                const auto* font = dynamic_cast<const CVXLogFont*>(parts[0]);
                // Compares the four addresses, not what the objects hold.
                const auto same = [&parts](const LentKey& seen) { return std::equal(parts, parts + 4, seen.parts); };
                auto seen = lent ? std::find_if(keys.begin(), keys.end(), same) : keys.end();
                if (seen == keys.end()) {
                    const LentKey made{{parts[0], parts[1], parts[2], parts[3]},
                                       CVXGPTextAtt::MakeStrAttKey(font, parts[1], parts[2], parts[3])};
                    run->SetAtt(GetTextAtt()->MakeStrAtt(font, made.key));
                    if (lent)
                        keys.push_back(made);
                } else {
                    run->SetAtt(GetTextAtt()->MakeStrAtt(font, seen->key));
                }
                run->SetChanged();
            }
            if (line->Add(run.get()) < 0)
                return 0;
            run.release();
        } while (picker->NextGPString());

        // Goes from the back so that the indexes still to visit stay right. The first run goes
        // only if another remains: lengths 0, 3, 0 become 3, while a single empty run stays and
        // keeps the line's attribute.
        for (int i = line->GetCount() - 1; i >= 1; --i)
            if (line->Get(i)->GetLength() == 0)
                line->DeleteAt(i);
        if (line->GetCount() >= 2 && line->Get(0)->GetLength() == 0)
            line->DeleteAt(0);
        if (m_pLines->Add(line.get()) < 0)
            return 0;
        line.release();
    } while (picker->NextGPLine());
    return 1;
}

// Copies

std::unique_ptr<CVXGPStrLineArray> CVXGPText::CopyLines(const CVXGPText& other)
{
    // Null stands for a source without lines, a line without runs and a failed copy alike.
    if (other.GetGPLineCount() == 0)
        return nullptr;
    auto lines = std::make_unique<CVXGPStrLineArray>();
    for (const CVXGPStrLine* source : *other.m_pLines) {
        if (source->IsEmpty())
            return nullptr;
        auto line = std::make_unique<CVXGPStrLine>();
        for (const CVXGPString* run : *source) {
            std::unique_ptr<CVXGPString> copy(CopyRun(*run, 1));
            if (!copy || line->Add(copy.get()) < 0)
                return nullptr;
            copy.release();
        }
        if (lines->Add(line.get()) < 0)
            return nullptr;
        line.release();
    }
    return lines;
}

// Copies all lines before it touches its own, so a failed copy returns 0 with the old lines and
// the caret still in place.
int CVXGPText::TakeCopy(const CVXGPText& other)
{
    if (!m_pLines || !m_pLinker || !GetTextAtt())
        return 0;
    std::unique_ptr<CVXGPStrLineArray> lines = CopyLines(other);
    if (!lines)
        return 0;
    // The caret must not point into lines that are gone.
    m_pLinker->Reset();
    m_pLines = std::move(lines);
    if (other.GetObjAtt())
        GetTextAtt()->CopyData(other.GetObjAtt());
    SetInvalidData(1);
    // Set after SetInvalidData(1), which would otherwise empty the sizes just copied.
    m_textBox = other.m_textBox;
    m_boundSize = other.m_boundSize;
    return 1;
}

CVXGPObject* CVXGPText::Clone()
{
    auto copy = std::unique_ptr<CVXGPText>(new (std::nothrow) CVXGPText(nullptr));
    CVXLogFont face(kCloneFace, 0, 100);
    // Create supplies the lines, linker and attribute object that TakeCopy insists on. A text
    // without lines gives no clone, since CopyLines then returns null.
    if (!copy || !copy->Create(&face) || !copy->TakeCopy(*this))
        return nullptr;
    return copy.release();
}

int CVXGPText::CopyData(CVXGPObject* other)
{
    auto* text = dynamic_cast<CVXGPText*>(other);
    if (!text || text == this)
        return 0;
    return TakeCopy(*text);
}
