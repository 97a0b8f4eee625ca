// Attribute changes of CVXGPText at its caret record: the attribute at the
// caret, the combined attribute of a selection, one part changed at the
// caret or over the selection (the font fitted to the page) and style units.
#include <algorithm>
#include <memory>

#include "VXGPStrSelAtt.h"
#include "VXGPText.h"
#include "VXGPUnitPicker.h"
#include "VXLogFont.h"
#include "VXLogObjValue.h"
#include "VXRGPStrAtt.h"

namespace {

// Answers of the attribute setters besides 0, which means applied as given. After kFitted the
// change was applied too, but with a height adjusted to the page and written back to the caller's
// object.
constexpr int kNothingToApply = 2;
constexpr int kNoFit = 3;
constexpr int kFitted = 4;

// A char of -1 stands for the run's end; other values are held within the run, so an outdated
// position cannot reach past its text.
int ResolveChar(const CVXGPString& run, int chr) { return chr == -1 ? run.GetLength() : std::clamp(chr, 0, run.GetLength()); }

// The last line a selection reaches in a text of count lines.
int EndLineOf(const ST_GPTEXT_SEL& sel, int count) { return sel.endLine == -1 ? count - 1 : std::min(sel.endLine, count - 1); }

// The runs a selection covers on line lineIndex of runs runs.
struct CoveredRange {
    int first;
    int last;
};

CoveredRange CoveredOf(const ST_GPTEXT_SEL& sel, int lineIndex, int lastLine, int runs)
{
    const int first = lineIndex == sel.startLine ? std::clamp(sel.startRun, 0, runs - 1) : 0;
    const int last = (lineIndex == lastLine && sel.endRun != -1) ? std::clamp(sel.endRun, 0, runs - 1) : runs - 1;
    return {first, last};
}

} // namespace

// A pending run takes precedence over the run at the selection start, because it carries the look
// set at the caret. The attribute is returned with an added reference that the caller must
// release.
CVXRGPStrAtt* CVXGPText::GetCurStrAtt()
{
    if (!m_pLinker)
        return nullptr;
    CVXRGPStrAtt* att = nullptr;
    if (m_pLinker->m_pPendingRun) {
        att = m_pLinker->m_pPendingRun->m_pAtt;
    } else {
        const ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
        if (sel.startLine < 0 || sel.startRun < 0 || sel.startLine >= GetGPLineCount())
            return nullptr;
        CVXGPStrLine& line = *m_pLines->Get(sel.startLine);
        if (sel.startRun >= line.GetCount())
            return nullptr;
        att = line.Get(sel.startRun)->m_pAtt;
    }
    if (att)
        att->AddRef();
    return att;
}

// Compares the covered runs' attributes with base and hands the result to the caller to own. A
// selection within one run gives null, as there is nothing to combine, and the walk ends early
// once the record is full.
CVXGPStrSelAtt* CVXGPText::GetMultiSelStrAtt(CVXRGPStrAtt* base)
{
    const int count = GetGPLineCount();
    if (!base || !m_pLinker || count == 0)
        return nullptr;
    const ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
    if (sel.startLine < 0 || sel.startLine >= count)
        return nullptr;
    const int lastLine = EndLineOf(sel, count);
    if (lastLine == sel.startLine) {
        const CVXGPStrLine& line = *m_pLines->Get(lastLine);
        // An end run of -1 is the last run: the selection may span several.
        const int endRun = sel.endRun == -1 ? line.GetCount() - 1 : sel.endRun;
        if (endRun <= sel.startRun)
            return nullptr;
    }
    auto selAtt = std::make_unique<CVXGPStrSelAtt>(base);
    for (int i = sel.startLine; i <= lastLine; ++i) {
        CVXGPStrLine& line = *m_pLines->Get(i);
        if (line.IsEmpty())
            continue;
        const CoveredRange covered = CoveredOf(sel, i, lastLine, line.GetCount());
        for (int r = covered.first; r <= covered.last; ++r) {
            selAtt->RegSelOther(line.Get(r)->m_pAtt);
            if (selAtt->IsFull())
                return selAtt.release();
        }
    }
    return selAtt->IsNull() ? nullptr : selAtt.release();
}

// The text-wide attribute gets the first chance at the object; the selection's runs are tried when
// it declines. The data is marked invalid just when something was applied, with or without a
// fitted height.
int CVXGPText::SetCurCUnitObject(EVX_GPOBJ_CUNIT_TYPE type, CVXLogObject* object)
{
    CVXGPTextAtt* textAtt = GetTextAtt();
    if (!textAtt || !object)
        return kNothingToApply;
    if (textAtt->SetObject(type, object)) {
        SetInvalidData(1);
        return 0;
    }
    if (GetGPLineCount() == 0)
        return kNothingToApply;
    const int answer = ApplyToSelection(type, object);
    if (answer == 0 || answer == kFitted)
        SetInvalidData(1);
    return answer;
}

int CVXGPText::SetCurCUnitObjectValue(EVX_GPOBJ_CUNIT_TYPE type, CVXLogObjValue* record)
{
    if (!GetTextAtt() || !record || GetGPLineCount() == 0)
        return kNothingToApply;
    const int answer = ApplyToSelection(type, record);
    if (answer == 0 || answer == kFitted)
        SetInvalidData(1);
    return answer;
}

// Picks where a change goes: to the pending run if there is one, else to the caret's line or the
// selected range. The font is fitted before any run is touched, so a refused height leaves the
// runs as they were.
int CVXGPText::ApplyToSelection(int type, CVXLogContext* object)
{
    if (!m_pLinker)
        return kNothingToApply;
    CVXGPTextLinker& linker = *m_pLinker;
    const ST_GPTEXT_SEL& sel = linker.m_sel;
    // PreparePendingRun may leave no pending run, which is why the pointer is tested again below
    // instead of being taken for granted.
    if (!linker.m_pPendingRun && sel.IsCaret())
        PreparePendingRun();
    // Checked before the fit so that a change with nowhere to go writes no
    // height back into the caller's object.
    if (!linker.m_pPendingRun) {
        if (sel.startLine < 0 || sel.startLine >= GetGPLineCount())
            return kNothingToApply;
        if (sel.IsCaret() && m_pLines->Get(sel.startLine)->IsEmpty())
            return kNothingToApply;
    }
    // Only a font change is fitted. kFitted carries on with the adjusted height and becomes the
    // final answer if the runs take the change; other non-zero answers stop here.
    const int fit = type == 1 ? FitChangedFont(object) : 0;
    if (fit != 0 && fit != kFitted)
        return fit;
    if (linker.m_pPendingRun) {
        ApplyObject(*linker.m_pPendingRun, type, object);
        return fit;
    }
    const int answer = sel.IsCaret() ? ApplyToCaretLine(type, object) : ApplyToRange(type, object);
    return answer == 0 ? fit : answer;
}

// Reads the height from a value record or a font, lets FitFontHeight adjust it in place and stores
// it back on kFitted. A record without a height, or an object that is no font, answers 0 and needs
// no fitting.
int CVXGPText::FitChangedFont(CVXLogContext* object)
{
    CVXLogFontValue* record = nullptr;
    CVXLogFont* font = nullptr;
    int height = 0;
    if (object->GetContextType() == EVX_LOG_CONTEXT_VALUE) {
        record = dynamic_cast<CVXLogFontValue*>(object);
        if (!record || !record->GetHeight())
            return 0;
        height = *record->GetHeight();
    } else {
        font = dynamic_cast<CVXLogFont*>(object);
        if (!font)
            return 0;
        height = font->GetHeight();
    }
    const int answer = FitFontHeight(m_pLinker->m_sel, height);
    if (answer == kFitted) {
        if (record)
            record->SetHeight(height);
        else
            font->SetHeight(height);
    }
    return answer;
}

// With no pending run, a caret change restyles the whole line. Equal neighbours are then merged,
// and the caret's two ends are carried through the merge so that they stay at the same character.
int CVXGPText::ApplyToCaretLine(int type, CVXLogContext* object)
{
    ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
    CVXGPStrLine& line = *m_pLines->Get(sel.startLine);
    if (line.IsEmpty())
        return kNothingToApply;
    for (CVXGPString* run : line)
        ApplyObject(*run, type, object);
    // MergeRuns works on positions of its own type, so the ends are copied out and back. An end
    // run of -1 is named by the start run here, because a caret has both ends in one place.
    ST_GPRUN_POS start{sel.startRun, sel.startChar};
    ST_GPRUN_POS end{sel.endRun == -1 ? sel.startRun : sel.endRun, sel.endChar};
    MergeRuns(line, &start, &end);
    sel.startRun = start.run;
    sel.startChar = start.chr;
    sel.endRun = end.run;
    sel.endChar = end.chr;
    return 0;
}

// Splits the runs at the selection's edges, applies the change to the covered pieces and merges
// equal neighbours, line by line. The selection record is updated along the way, since splits and
// merges renumber runs.
int CVXGPText::ApplyToRange(int type, CVXLogContext* object)
{
    ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
    const int lastLine = EndLineOf(sel, GetGPLineCount());
    for (int i = lastLine; i >= sel.startLine; --i) {
        CVXGPStrLine& line = *m_pLines->Get(i);
        if (line.IsEmpty())
            continue;
        const bool onStart = i == sel.startLine;
        const bool onEnd = i == lastLine;
        // The end named by its run so that splits and merges can move it; an
        // end of (-1, -1) is the line's end whatever happens.
        if (onEnd && sel.endRun == -1 && sel.endChar != -1)
            sel.endRun = line.GetCount() - 1;
        const CoveredRange covered = CoveredOf(sel, i, lastLine, line.GetCount());
        // Going from the last covered run to the first keeps the remaining indexes valid, because
        // a split inserts runs at r or after it.
        for (int r = covered.last; r >= covered.first; --r) {
            CVXGPString* run = line.Get(r);
            const int length = run->GetLength();
            int from = 0;
            int to = length;
            // The end is cut before the start. For "abcdef" selected from 2 to 4, this gives
            // "abcd" and "ef"; the start cut then gives "ab", "cd" and "ef", and the change goes
            // to "cd".
            if (onEnd && r == covered.last && sel.endRun != -1) {
                to = ResolveChar(*run, sel.endChar);
                if (to > 0 && to < length)
                    SplitRun(line, r, to, 1);
            }
            if (onStart && r == covered.first) {
                from = ResolveChar(*run, sel.startChar);
                // The length is read again because the end cut may have shortened the run. An
                // empty range at 4 in "abcdef" leaves "abcd" here, so no second cut follows.
                if (from > 0 && from < run->GetLength() && SplitRun(line, r, from, 0)) {
                    sel.startRun = r + 1;
                    sel.startChar = 0;
                    // The end offset counted from the old run's start, so the characters moved in
                    // front come off it. Selecting 2 to 4 in run 0 ends as run 1, chars 0 to 2. An
                    // end in a later run just moves up by one index.
                    if (onEnd && sel.endRun == r && sel.endChar != -1)
                        sel.endChar -= from;
                    if (onEnd && sel.endRun >= r)
                        ++sel.endRun;
                    run = line.Get(r + 1);
                }
            }
            // A run the selection only touches at its edge keeps its look.
            if (length == 0 || from < to)
                ApplyObject(*run, type, object);
        }
        // Cuts that brought no difference in look are undone by this merge. A line between the
        // first and last holds neither end of the selection, so it passes no positions.
        ST_GPRUN_POS start{sel.startRun, sel.startChar};
        ST_GPRUN_POS end{sel.endRun, sel.endChar};
        MergeRuns(line, onStart ? &start : nullptr, onEnd ? &end : nullptr);
        if (onStart) {
            sel.startRun = start.run;
            sel.startChar = start.chr;
        }
        if (onEnd) {
            sel.endRun = end.run;
            sel.endChar = end.chr;
        }
    }
    return 0;
}

// Styles whole lines: each non-empty line the selection reaches becomes one run before the
// picker's parts are applied, even if it is partly selected. The background belongs to the
// text-wide attribute, not to the runs. Objects obtained from the picker are deleted here after
// use.
void CVXGPText::SetGCUnitAtt(CVXIFGPObjUnitAttPicker* picker)
{
    if (!picker)
        return;
    if (std::unique_ptr<CVXLogObject> background{picker->GetCUnitObject(EVX_GPOBJ_CUNIT_BGBRUSH)};
        background && GetTextAtt())
        GetTextAtt()->SetObject(5, background.get());
    const int count = GetGPLineCount();
    if (m_pLinker && count > 0 && m_pLinker->m_sel.startLine >= 0 && m_pLinker->m_sel.startLine < count) {
        ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
        const int lastLine = EndLineOf(sel, count);
        for (int i = lastLine; i >= sel.startLine; --i) {
            if (m_pLines->Get(i)->IsEmpty())
                continue;
            JoinLineRuns(i, sel);
            ApplyStyle(*m_pLines->Get(i)->Get(0), *picker);
        }
    }
    SetInvalidData(1);
}

// Turns a line into a single run that keeps the first run's attribute. Selection ends on the line
// become offsets into the joined text: with "ab" and "cd", run 1, char 1 becomes run 0, char 3.
void CVXGPText::JoinLineRuns(int lineIndex, ST_GPTEXT_SEL& sel)
{
    CVXGPStrLine& line = *m_pLines->Get(lineIndex);
    const int runs = line.GetCount();
    if (runs < 2)
        return;
    const auto offsetOf = [&line, runs](int run, int chr) {
        run = run == -1 ? runs - 1 : std::clamp(run, 0, runs - 1);
        int offset = 0;
        for (int r = 0; r < run; ++r)
            offset += line.Get(r)->GetLength();
        return offset + ResolveChar(*line.Get(run), chr);
    };
    const int lastLine = EndLineOf(sel, GetGPLineCount());
    // The ends must be converted before the texts are joined, since the offsets are summed from
    // the separate run lengths.
    if (lineIndex == sel.startLine) {
        sel.startChar = offsetOf(sel.startRun, sel.startChar);
        sel.startRun = 0;
    }
    if (lineIndex == lastLine) {
        sel.endChar = offsetOf(sel.endRun, sel.endChar);
        sel.endRun = 0;
    }
    CVXGPString& first = *line.Get(0);
    for (int r = 1; r < runs; ++r)
        first.m_strText.Append(line.Get(r)->m_strText);
    // Safe to shorten the line now that the first run holds the text; deleting from the back
    // leaves run 0 in place.
    while (line.GetCount() > 1)
        line.DeleteAt(line.GetCount() - 1);
    first.SetChanged();
}

// The font comes first because it can create the attribute of a bare run, which the border, brush
// and shadow then update. Without a usable font the remaining parts are skipped; a missing later
// part leaves that part of the run unchanged.
void CVXGPText::ApplyStyle(CVXGPString& run, CVXIFGPObjUnitAttPicker& picker)
{
    std::unique_ptr<CVXLogObject> font{picker.GetCUnitObject(EVX_GPOBJ_CUNIT_FONT)};
    if (!font || !ApplyPart(run, 1, font.get()))
        return;
    for (EVX_GPOBJ_CUNIT_TYPE type : {EVX_GPOBJ_CUNIT_BORDER, EVX_GPOBJ_CUNIT_BRUSH, EVX_GPOBJ_CUNIT_SHADOW}) {
        std::unique_ptr<CVXLogObject> part{picker.GetCUnitObject(type)};
        if (part)
            ApplyPart(run, type, part.get());
    }
}
