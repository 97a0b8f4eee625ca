// The run-level steps of CVXGPText: copying, applying attribute parts,
// splitting and merging runs.
#include <memory>

#include "VXGPText.h"
#include "VXLogFont.h"
#include "VXLogObjValue.h"
#include "VXRGPStrAtt.h"

// The copy is marked changed and handed to the caller, who owns it. Its text stays empty unless
// withText is set; KeepRun relies on that to carry a look without characters.
CVXGPString* CVXGPText::CopyRun(const CVXGPString& source, int withText)
{
    std::unique_ptr<CVXGPString> run(NewRun());
    if (!run)
        return nullptr;
    run->SetChanged();
    if (withText)
        run->m_strText.SetString(source.m_strText);
    if (source.m_pAtt)
        run->SetAtt(AddStrAtt(source.m_pAtt));
    return run.release();
}

// A value record can change just the font, type 1, and needs a run that already has one: the new
// font is made from the current font plus the record. Whole objects go on to ApplyPart.
int CVXGPText::ApplyObject(CVXGPString& run, int type, CVXLogContext* object)
{
    if (!object)
        return 0;
    switch (object->GetContextType()) {
    case EVX_LOG_CONTEXT_VALUE: {
        CVXLogFont* font = run.m_pAtt ? run.m_pAtt->GetFont() : nullptr;
        if (type != 1 || !font)
            return 0;
        std::unique_ptr<CVXLogObject> changed(font->Create(static_cast<CVXLogObjValue*>(object)));
        if (!changed)
            return 0;
        run.m_pAtt = UpdateStrAtt(run.m_pAtt, 1, changed.get());
        run.SetChanged();
        return 1;
    }
    case EVX_LOG_CONTEXT_OBJECT:
    case EVX_LOG_CONTEXT_EXT:
        return ApplyPart(run, type, static_cast<CVXLogObject*>(object));
    default:
        return 0;
    }
}

// Answers whether the run ends up with an attribute. A font can give a bare run its first
// attribute; the other types go straight to UpdateStrAtt.
int CVXGPText::ApplyPart(CVXGPString& run, int type, CVXLogObject* object)
{
    if (!object)
        return 0;
    switch (type) {
    case 1:
        if (run.m_pAtt)
            run.m_pAtt = UpdateStrAtt(run.m_pAtt, 1, object);
        else if (auto* font = dynamic_cast<CVXLogFont*>(object))
            run.m_pAtt = CreateStrAtt(font);
        run.SetChanged();
        return run.m_pAtt ? 1 : 0;
    case 2:
    case 4:
    case 5:
    case 6:
        run.m_pAtt = UpdateStrAtt(run.m_pAtt, type, object);
        return run.m_pAtt ? 1 : 0;
    default:
        return 0;
    }
}

// Cuts a run at p and returns the new part, which the line then holds. With "abcde" and p 2, a
// tail split leaves "ab" and inserts "cde" after it; otherwise "ab" goes in before and the run
// keeps "cde".
CVXGPString* CVXGPText::SplitRun(CVXGPStrLine& line, int index, int p, int tail)
{
    if (index < 0 || index >= line.GetCount())
        return nullptr;
    CVXGPString* run = line.Get(index);
    const int length = run->GetLength();
    if (p == -1)
        p = length;
    else if (p <= 0 || p >= length)
        return nullptr;
    std::unique_ptr<CVXGPString> part(NewRun());
    if (!part)
        return nullptr;
    if (run->m_pAtt) {
        run->m_pAtt->AddRef();
        part->m_pAtt = run->m_pAtt;
    }
    const VXWChar* text = run->m_strText.GetString();
    if (tail)
        part->m_strText.SetString(text + p, length - p);
    else
        part->m_strText.SetString(text, p);
    // The part has its text before the run loses any, and the count shows whether the insert
    // worked, so a refused insert loses no characters.
    const int count = line.GetCount();
    line.Insert(tail ? index + 1 : index, part.get());
    if (line.GetCount() == count)
        return nullptr; // not inserted: the run stays whole
    if (tail)
        run->m_strText.Delete(p, length - p);
    else
        run->m_strText.Delete(0, p);
    run->SetChanged();
    part->SetChanged();
    return part.release();
}

// Walks backwards so that deleting run i + 1 leaves the indexes still to visit valid. Positions a
// and b follow their characters: with "ab" and "cd" joined, run 1, char 1 becomes run 0, char 3.
void CVXGPText::MergeRuns(CVXGPStrLine& line, ST_GPRUN_POS* a, ST_GPRUN_POS* b)
{
    for (int i = line.GetCount() - 2; i >= 0; --i) {
        CVXGPString* left = line.Get(i);
        CVXGPString* right = line.Get(i + 1);
        if (left->GetAttHash() != right->GetAttHash())
            continue;
        const int leftLength = left->GetLength();
        for (ST_GPRUN_POS* pos : {a, b}) {
            if (!pos)
                continue;
            if (pos->run == i + 1) {
                pos->run = i;
                if (pos->chr != -1)
                    pos->chr += leftLength;
            } else if (pos->run > i + 1) {
                --pos->run;
            } else if (pos->run == i && pos->chr == -1) {
                // Here -1 meant the end of the left run; left as it is, it would jump to the end
                // of the joined text.
                pos->chr = leftLength;
            }
        }
        left->m_strText.Append(right->m_strText);
        left->SetChanged();
        right->SetChanged();
        line.DeleteAt(i + 1);
    }
}
