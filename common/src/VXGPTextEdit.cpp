// Editing of CVXGPText at its caret record: placing the selection, keys,
// characters, strings and input-method compositions, each checked against
// the page limit before it changes anything.
#include <algorithm>
#include <memory>
#include <vector>

#include "VXArray.h"
#include "VXGPText.h"
#include "VXRGPStrAtt.h"
#include "VXTextFunc.h"
#include "VXWString.h"

namespace {

constexpr unsigned kKeyBackspace = 8;
constexpr unsigned kKeyEnter = 13;
constexpr unsigned kKeyDelete = 46;
// InputChar splits the line at this character instead of inserting it.
constexpr VXWChar kLineFeed = 10;

// Inserts an owned element at i; false (element freed) when it did not go in.
template <class Array, class T>
bool InsertOwned(Array& array, int i, std::unique_ptr<T> element)
{
    // The count tells whether the array took the element. Ownership is given up only after that
    // test, so an element left out is freed with the unique_ptr.
    const int count = array.GetCount();
    array.Insert(i, element.get());
    if (array.GetCount() == count)
        return false;
    element.release();
    return true;
}

// -1 stands for the end of the run and other values are clamped: in a run of 3 units, -1 and 7
// both give 3, and -5 gives 0.
int ResolveChar(const CVXGPString& run, int chr) { return chr == -1 ? run.GetLength() : std::clamp(chr, 0, run.GetLength()); }

bool LineHasText(const CVXGPStrLine& line)
{
    return std::any_of(line.begin(), line.end(), [](const CVXGPString* run) { return run->GetLength() > 0; });
}

// The first length units of text, ending early at a zero (negative: to it).
CVXWString TakeText(const VXWChar* text, int length)
{
    CVXWString taken;
    if (!text)
        return taken;
    int n = 0;
    while ((length < 0 || n < length) && text[n] != 0)
        ++n;
    taken.SetString(text, n);
    return taken;
}

} // namespace

// Selection

void CVXGPText::SetCurSel(const CVXIdxRange& range)
{
    const int count = GetGPLineCount();
    if (count == 0 || !m_pLinker)
        return;
    CVXGPTextLinker& linker = *m_pLinker;
    // The old selection is saved for the comparison at the end. A pending run belongs to the place
    // where it was made, so it is dropped once the selection really moves and survives being set
    // to the same place again.
    if (linker.m_pPendingRun)
        linker.m_saved = linker.m_sel;

    // Each run offers its characters, a line's last run two more for the break.
    const auto map = [this, count](int p, bool isEnd, int32_t& line, int32_t& run, int32_t& chr) {
        line = run = chr = 0;
        if (p <= 0)
            return;
        for (int li = 0; li < count; ++li) {
            const CVXGPStrLine& l = *m_pLines->Get(li);
            for (int ri = 0; ri < l.GetCount(); ++ri) {
                const int len = l.Get(ri)->GetLength();
                // The two units match the "\r\n" that GetString puts between lines. With lines
                // "ab" and "c", position 2 is the end of the first line, 3 lies inside the break
                // and is drawn back to that end, and 4 leaves 4 - 4 = 0, the start of the second
                // line.
                const int offer = len + (ri == l.GetCount() - 1 ? 2 : 0);
                // A position on the border of two runs belongs to the end of the earlier one,
                // because p <= len is met there first.
                if (p <= len || p < offer) {
                    line = li;
                    run = ri;
                    chr = std::min(p, len);
                    return;
                }
                p -= offer;
            }
        }
        // The position lies beyond the last break. An end becomes -1, the open end, while a start
        // gets the real length.
        line = count - 1;
        const CVXGPStrLine& last = *m_pLines->Get(line);
        run = std::max(last.GetCount() - 1, 0);
        chr = isEnd ? -1 : (last.IsEmpty() ? 0 : last.Get(run)->GetLength());
    };
    ST_GPTEXT_SEL& sel = linker.m_sel;
    map(range.start, false, sel.startLine, sel.startRun, sel.startChar);
    // An empty range is mapped once and copied. Mapped twice, a position beyond the text would
    // give the length for the start and -1 for the end, two different values for one caret.
    if (range.end == range.start) {
        sel.endLine = sel.startLine;
        sel.endRun = sel.startRun;
        sel.endChar = sel.startChar;
    } else {
        map(range.end, true, sel.endLine, sel.endRun, sel.endChar);
    }
    if (linker.m_pPendingRun && !(sel == linker.m_saved))
        linker.DropPendingRun();
}

int CVXGPText::HasSelLine() const
{
    if (!m_pLinker)
        return 0;
    const ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
    return (sel.startLine >= 0 && sel.startLine < GetGPLineCount()) ? 1 : 0;
}

// Null when the start line or the start run is out of range, which callers take as nothing to
// edit. With a wider selection this is the run it starts in.
CVXGPString* CVXGPText::CaretRun()
{
    if (!HasSelLine())
        return nullptr;
    const ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
    CVXGPStrLine& line = *m_pLines->Get(sel.startLine);
    return (sel.startRun >= 0 && sel.startRun < line.GetCount()) ? line.Get(sel.startRun) : nullptr;
}

// Editing steps

void CVXGPText::MoveRuns(CVXGPStrLine& source, CVXGPStrLine& target)
{
    // Takes runs off the front until the source is empty; the empty line itself is left for the
    // caller to delete. Runs that share one attribute set are joined, so "ab" followed by "cd"
    // becomes a single run "abcd".
    while (!source.IsEmpty()) {
        std::unique_ptr<CVXGPString> run(source.TakeAt(0));
        CVXGPString* last = target.IsEmpty() ? nullptr : target.Get(target.GetCount() - 1);
        // An empty run adds nothing to a line that has runs.
        if (last && (last->m_pAtt == run->m_pAtt || run->GetLength() == 0)) {
            last->m_strText.Append(run->m_strText);
            last->SetChanged();
            continue;
        }
        if (target.Add(run.get()) >= 0)
            run.release();
    }
}

void CVXGPText::MergeAtCaret()
{
    ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
    if (!HasSelLine() || !sel.IsCaret())
        return;
    // The caret goes in by address and is read back afterwards, because merging can change both
    // the run number and the character number it stands at.
    ST_GPRUN_POS caret{sel.startRun, sel.startChar};
    MergeRuns(*m_pLines->Get(sel.startLine), &caret, nullptr);
    sel = ST_GPTEXT_SEL::Caret(sel.startLine, caret.run, caret.chr);
}

// Works in two passes: it cuts the selected text out of every line, then joins what is left to the
// start line and deletes the lines below it. The caret ends where the selection began, and a caret
// on entry changes nothing.
void CVXGPText::DeleteSelection()
{
    ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
    if (!HasSelLine() || sel.IsCaret())
        return;
    const int endLine = (sel.endLine == -1 || sel.endLine >= GetGPLineCount()) ? GetGPLineCount() - 1 : sel.endLine;
    // Lines and runs are visited backwards, so deleting a run leaves the indexes still to come
    // valid.
    for (int li = endLine; li >= sel.startLine; --li) {
        CVXGPStrLine& line = *m_pLines->Get(li);
        const int firstRun = li == sel.startLine ? std::max(sel.startRun, 0) : 0;
        const int lastRun =
            (li == endLine && sel.endRun != -1) ? std::min(sel.endRun, line.GetCount() - 1) : line.GetCount() - 1;
        for (int r = lastRun; r >= firstRun; --r) {
            CVXGPString& run = *line.Get(r);
            const int len = run.GetLength();
            // Only the first and the last selected run are cut in part. With runs "abc" and "def",
            // selected from 1 in the first to 2 in the second, the ranges are 1 to 3 and 0 to 2,
            // and "a" and "f" remain.
            const int from = (li == sel.startLine && r == firstRun) ? ResolveChar(run, sel.startChar) : 0;
            const int to = (li == endLine && r == lastRun) ? ResolveChar(run, sel.endChar) : len;
            if (to > from) {
                run.m_strText.Delete(from, to - from);
                run.SetChanged();
            }
            // The run the caret returns to stays even when it is emptied, and so does the only run
            // of a line, which carries that line's attribute.
            const bool keepRun = (li == sel.startLine && r == firstRun) || line.GetCount() == 1;
            if (run.GetLength() == 0 && to > from && !keepRun)
                line.DeleteAt(r);
        }
    }
    // Joined only now, so that the start line's runs are the selected ones
    // above, not the ones moved in.
    CVXGPStrLine& start = *m_pLines->Get(sel.startLine);
    // Worked out before the join, because MoveRuns may lengthen this run and a startChar of -1
    // would then mean a later place.
    const int run = std::clamp(sel.startRun, 0, std::max(start.GetCount() - 1, 0));
    const int chr = start.IsEmpty() ? 0 : ResolveChar(*start.Get(run), sel.startChar);
    // Joined from top to bottom to keep the order of the text. Lines left without text are passed
    // over and simply deleted below.
    for (int li = sel.startLine + 1; li <= endLine; ++li)
        if (LineHasText(*m_pLines->Get(li)))
            MoveRuns(*m_pLines->Get(li), start);
    for (int li = endLine; li > sel.startLine; --li)
        m_pLines->DeleteAt(li);
    sel = ST_GPTEXT_SEL::Caret(sel.startLine, run, chr);
}

// Breaks the line at the start of the selection, so callers with a wider selection delete it
// first. The caret ends at the front of the lower line in every successful case.
int CVXGPText::SplitLine()
{
    ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
    CVXGPString* caretRun = CaretRun();
    if (!caretRun)
        return 0;
    const int lineIndex = sel.startLine;
    CVXGPStrLine& line = *m_pLines->Get(lineIndex);
    const int runIndex = sel.startRun;
    const int chr = ResolveChar(*caretRun, sel.startChar);
    auto fresh = std::make_unique<CVXGPStrLine>();

    // At the very front no run has to move: the empty line pushes the old one down to lineIndex +
    // 1, which is where the caret is set below.
    if (runIndex == 0 && chr == 0) {
        // A new empty line above, in the attribute of the text before it.
        const CVXGPStrLine* above = lineIndex > 0 ? m_pLines->Get(lineIndex - 1) : nullptr;
        const CVXGPString& model = (above && !above->IsEmpty()) ? *above->Get(0) : *caretRun;
        std::unique_ptr<CVXGPString> empty(CopyRun(model, 0));
        if (!empty || !InsertOwned(*fresh, 0, std::move(empty)) || !InsertOwned(*m_pLines, lineIndex, std::move(fresh)))
            return 0;
    } else {
        // The first run that goes to the new line. At the end of the line none does, and an empty
        // run is made instead; inside a run, SplitRun cuts it first and the second half moves; in
        // front of a run, that run moves as well.
        int firstMoved = runIndex + 1;
        if (runIndex == line.GetCount() - 1 && chr == caretRun->GetLength()) {
            std::unique_ptr<CVXGPString> empty(CopyRun(*caretRun, 0));
            if (!empty || !InsertOwned(*fresh, 0, std::move(empty)))
                return 0;
        } else if (chr > 0 && chr < caretRun->GetLength()) {
            if (!SplitRun(line, runIndex, chr, 1))
                return 0;
        } else if (chr == 0) {
            firstMoved = runIndex;
        }
        // The pointer is taken before fresh is moved away. The new line goes in before any run
        // moves, so if it cannot be inserted the runs are still in the old line.
        CVXGPStrLine* added = fresh.get();
        if (!InsertOwned(*m_pLines, lineIndex + 1, std::move(fresh)))
            return 0;
        while (line.GetCount() > firstMoved) {
            std::unique_ptr<CVXGPString> run(line.TakeAt(firstMoved));
            if (!InsertOwned(*added, added->GetCount(), std::move(run)))
                break;
        }
    }
    sel = ST_GPTEXT_SEL::Caret(lineIndex + 1, 0, 0);
    return 1;
}

// 1 means the key is dealt with, 0 lets Backspace go on to DeleteInLine. The front of the text
// counts as dealt with, since nothing stands before it.
int CVXGPText::JoinWithPrevious()
{
    ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
    if (!sel.IsCaret()) {
        DeleteSelection();
        return 1;
    }
    if (sel.startLine == 0 && sel.startRun == 0 && sel.startChar == 0)
        return 1;
    if (sel.startLine <= 0 || sel.startRun != 0 || sel.startChar != 0)
        return 0;
    CVXGPStrLine& line = *m_pLines->Get(sel.startLine);
    CVXGPStrLine& previous = *m_pLines->Get(sel.startLine - 1);
    const int lastRun = previous.GetCount() - 1;
    if (lastRun < 0)
        return 0;
    CVXGPString& last = *previous.Get(lastRun);
    // Fixed before the runs move, while the length still marks the joint: "ab" joined with "cd"
    // leaves the caret at 2.
    const ST_GPTEXT_SEL caret = ST_GPTEXT_SEL::Caret(sel.startLine - 1, lastRun, last.GetLength());
    if (LineHasText(line)) {
        MoveRuns(line, previous);
    } else if (!line.IsEmpty() && line.Get(0)->GetAttHash() != last.GetAttHash()) {
        // The next text typed takes the attribute of the line removed.
        m_pLinker->KeepRun(line.Get(0), 1);
    }
    m_pLines->DeleteAt(sel.startLine);
    sel = caret;
    return 1;
}

// The counterpart of JoinWithPrevious for the delete key. It returns 1 at the end of the text,
// where nothing follows, and 0 when the caret is not at the end of its line.
int CVXGPText::JoinWithNext()
{
    ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
    if (!sel.IsCaret()) {
        DeleteSelection();
        return 1;
    }
    CVXGPStrLine& line = *m_pLines->Get(sel.startLine);
    const int lastRun = line.GetCount() - 1;
    const bool atEnd = lastRun >= 0 && sel.startRun == lastRun &&
                       (sel.startChar == -1 || sel.startChar == line.Get(lastRun)->GetLength());
    if (sel.startLine == GetGPLineCount() - 1)
        return atEnd ? 1 : 0;
    if (!atEnd)
        return 0;
    CVXGPStrLine& next = *m_pLines->Get(sel.startLine + 1);
    // A line without text drops its runs first, so that the runs moved in stand alone instead of
    // behind an empty one.
    if (!LineHasText(line)) {
        line.DeleteAll();
        sel = ST_GPTEXT_SEL::Caret(sel.startLine, 0, 0);
    } else {
        // A startChar of -1 is turned into a number before the move, because the run may grow and
        // its end would then be a different place.
        sel = ST_GPTEXT_SEL::Caret(sel.startLine, lastRun, line.Get(lastRun)->GetLength());
    }
    MoveRuns(next, line);
    m_pLines->DeleteAt(sel.startLine + 1);
    return 1;
}

// Deletes one unit beside the caret. Backspace at the front of a later run takes the last unit of
// the run before, delete at the end of a run takes the first unit of the next, and everything else
// happens inside the caret's own run.
int CVXGPText::DeleteInLine(unsigned key)
{
    ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
    CVXGPString* run = CaretRun();
    if (!run)
        return 0;
    CVXGPStrLine& line = *m_pLines->Get(sel.startLine);
    const int lineIndex = sel.startLine;
    const int runIndex = sel.startRun;

    if (key == kKeyBackspace && sel.IsCaret() && sel.startChar == 0 && runIndex > 0) {
        CVXGPString& previous = *line.Get(runIndex - 1);
        if (previous.GetLength() > 0) {
            previous.m_strText.Delete(previous.GetLength() - 1, 1);
            previous.SetChanged();
        }
        sel = ST_GPTEXT_SEL::Caret(lineIndex, runIndex - 1, previous.GetLength());
        // An emptied run is removed and its neighbours now touch, so they get the chance to merge.
        // With runs "ab", "c", "de" and the caret before "de", "c" goes and the caret lands at the
        // end of "ab".
        if (previous.GetLength() == 0) {
            line.DeleteAt(runIndex - 1);
            sel = runIndex - 1 > 0 ? ST_GPTEXT_SEL::Caret(lineIndex, runIndex - 2, line.Get(runIndex - 2)->GetLength())
                                   : ST_GPTEXT_SEL::Caret(lineIndex, 0, 0);
            MergeAtCaret();
        }
        return 1;
    }
    const bool atRunEnd = sel.startChar == -1 || sel.startChar == run->GetLength();
    if (key == kKeyDelete && sel.IsCaret() && atRunEnd && runIndex < line.GetCount() - 1) {
        CVXGPString& next = *line.Get(runIndex + 1);
        if (next.GetLength() > 0) {
            next.m_strText.Delete(0, 1);
            next.SetChanged();
        }
        if (next.GetLength() == 0) {
            line.DeleteAt(runIndex + 1);
            // Written as a number and not as -1, which would follow the end of the run if the
            // merge makes it longer.
            sel = ST_GPTEXT_SEL::Caret(lineIndex, runIndex, run->GetLength());
            MergeAtCaret();
        }
        return 1;
    }
    if (sel.endLine != lineIndex || (sel.endRun != runIndex && sel.endRun != -1))
        return 0;
    const int chr = ResolveChar(*run, sel.startChar);
    if (key == kKeyBackspace && chr > 0) {
        run->m_strText.Delete(chr - 1, 1);
        sel = ST_GPTEXT_SEL::Caret(lineIndex, runIndex, chr - 1);
    } else if (key == kKeyDelete && chr < run->GetLength()) {
        run->m_strText.Delete(chr, 1);
        sel = ST_GPTEXT_SEL::Caret(lineIndex, runIndex, chr);
    } else {
        return 0;
    }
    run->SetChanged();
    // The first run of a line stays even when empty, so the line keeps a run for the caret and its
    // attribute.
    if (run->GetLength() > 0 || runIndex == 0)
        return 1;
    // Kept while the run still exists, so that text typed next can take the attribute of the run
    // removed here.
    m_pLinker->KeepRun(run, 1);
    line.DeleteAt(runIndex);
    sel = ST_GPTEXT_SEL::Caret(lineIndex, runIndex - 1, line.Get(runIndex - 1)->GetLength());
    MergeAtCaret();
    return 1;
}

// Needs a caret run and no run already pending, and the caret must stand at the front or the back
// of its line. The single empty run of a line gets none.
int CVXGPText::PreparePendingRun()
{
    CVXGPString* run = CaretRun();
    if (!run || m_pLinker->m_pPendingRun)
        return 0;
    const ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
    const CVXGPStrLine& line = *m_pLines->Get(sel.startLine);
    if (line.GetCount() == 1 && run->GetLength() == 0)
        return 0;
    const int endRun = sel.endRun == -1 ? line.GetCount() - 1 : sel.endRun;
    const bool atStart = sel.startRun == 0 && sel.startChar == 0;
    const bool atEnd = endRun == line.GetCount() - 1 && (sel.startChar == -1 || sel.startChar == run->GetLength());
    if (!atStart && !atEnd)
        return 0;
    m_pLinker->KeepRun(run, 0);
    return m_pLinker->m_pPendingRun ? 1 : 0;
}

// Moves the pending run into the line so that new text takes its attribute. With keepCaretRun the
// caret stays before the run it stood at, now one place further on; without it, the caret goes
// into the run just added.
void CVXGPText::UsePendingRun(int keepCaretRun)
{
    CVXGPTextLinker& linker = *m_pLinker;
    ST_GPTEXT_SEL& sel = linker.m_sel;
    if (!linker.m_pPendingRun || !sel.IsCaret() || !CaretRun())
        return;
    CVXGPStrLine& line = *m_pLines->Get(sel.startLine);
    std::unique_ptr<CVXGPString> pending = std::move(linker.m_pPendingRun);
    if (sel.startChar != 0) {
        if (InsertOwned(line, line.GetCount(), std::move(pending)))
            sel = ST_GPTEXT_SEL::Caret(sel.startLine, line.GetCount() - 1, 0);
        return;
    }
    // The pending run is about to be given to the line, so a copy is kept. After Enter, InputKey
    // makes that copy the pending run for the new caret.
    linker.m_pKeptRun.reset(CopyRun(*pending, 0));
    const int runIndex = sel.startRun;
    if (InsertOwned(line, runIndex, std::move(pending)))
        sel = ST_GPTEXT_SEL::Caret(sel.startLine, keepCaretRun ? runIndex + 1 : runIndex, 0);
}

// Page checks

int CVXGPText::JoinFits(int upper)
{
    // Without a line on both sides there is nothing to join, so nothing can fail to fit.
    if (upper < 0 || upper + 1 >= GetGPLineCount())
        return 1;
    const float a = GetLineSize(*m_pLines->Get(upper), nullptr).width;
    const float b = GetLineSize(*m_pLines->Get(upper + 1), nullptr).width;
    return m_pLinker->FitsPageLen(float(int(std::max(a, b))));
}

int CVXGPText::RangeDeleteFits()
{
    const ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
    const int lastLine = sel.endLine == -1 ? GetGPLineCount() - 1 : sel.endLine;
    const float remaining = MeasureSelectionRest(sel).width;
    // What is left of the selected lines becomes one line. If it is no wider than the lines
    // outside the selection, the page holds that width already and need not be asked.
    if (remaining <= MeasureOutside(sel.startLine, lastLine).width)
        return 1;
    return m_pLinker->FitsPageLen(remaining);
}

// Keys

int CVXGPText::Backspace()
{
    const ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
    int fits = 1;
    if (!sel.IsCaret())
        fits = RangeDeleteFits();
    else if (sel.startLine > 0 && sel.startRun == 0 && sel.startChar == 0)
        fits = JoinFits(sel.startLine - 1);
    // When nothing is joined, the key goes on to DeleteInLine. For a caret at the front of a line
    // that finds no unit to delete, so a join that does not fit changes nothing.
    const int done = fits ? JoinWithPrevious() : 0;
    return done ? done : DeleteInLine(kKeyBackspace);
}

int CVXGPText::DeleteKey()
{
    const ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
    int fits = 1;
    if (!sel.IsCaret()) {
        fits = RangeDeleteFits();
    } else if (const CVXGPString* run = CaretRun()) {
        const CVXGPStrLine& line = *m_pLines->Get(sel.startLine);
        const bool atEnd = sel.startRun == line.GetCount() - 1 && (sel.startChar == -1 || sel.startChar == run->GetLength());
        // Only at the end of a line does the key pull up the next one, so only there is the join
        // measured.
        if (atEnd)
            fits = JoinFits(sel.startLine);
    }
    const int done = fits ? JoinWithNext() : 0;
    return done ? done : DeleteInLine(kKeyDelete);
}

int CVXGPText::Enter()
{
    const ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
    CVXGPString* run = CaretRun();
    if (!run)
        return 0;
    const bool caret = sel.IsCaret();
    const int lastLine = sel.endLine == -1 ? GetGPLineCount() - 1 : sel.endLine;
    // The range 0 to -1 leaves no line out, so a caret starts from the height of the whole text. A
    // selection leaves out its own lines and adds what remains of them below. The caret run's
    // height stands for the new line: two lines of 20 with a caret give 40 + 20 = 60.
    float height = caret ? MeasureOutside(0, -1).height : MeasureOutside(sel.startLine, lastLine).height;
    height += GetRunHeight(*run);
    if (!caret)
        height += MeasureSelectionRest(sel).height;
    if (!m_pLinker->FitsPageLen(height))
        return 0;
    // Comes before the split so that, at the front of a line, the pending run stays above as the
    // new empty line while the text behind the caret moves down.
    if (caret)
        UsePendingRun(1);
    DeleteSelection();
    return SplitLine();
}

int CVXGPText::InputKey(unsigned key)
{
    if (!HasSelLine())
        return 0;
    int done = 0;
    switch (key) {
    case kKeyBackspace:
        done = Backspace();
        break;
    case kKeyEnter:
        done = Enter();
        break;
    case kKeyDelete:
        done = DeleteKey();
        break;
    default:
        return 0;
    }
    // A key that did nothing leaves the pending run as it was.
    if (!done)
        return 0;
    CVXGPTextLinker& linker = *m_pLinker;
    // The old pending run goes first; then a run kept by the edit takes its place, together with
    // the caret it is meant for.
    linker.DropPendingRun();
    if (linker.m_pKeptRun) {
        linker.m_pPendingRun = std::move(linker.m_pKeptRun);
        linker.m_saved = linker.m_sel;
    }
    SetInvalidData(1);
    return 1;
}

// Text input

int CVXGPText::InputChar(VXWChar ch)
{
    CVXGPString* run = CaretRun();
    if (!run)
        return 0;
    ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
    if (sel.IsCaret()) {
        // The width is measured on a copy that already holds the character, so a character that
        // does not fit leaves the text unchanged.
        CVXWString grown(run->m_strText);
        grown.AppendChar(ch);
        if (!m_pLinker->FitsPageLen(LineWidthWith(sel.startLine, sel.startRun, grown)))
            return 0;
    }
    DeleteSelection();
    int done = 0;
    if (ch == kLineFeed) {
        done = SplitLine();
    } else {
        UsePendingRun(0);
        // Looked up again, since the deletion or the pending run may have given the caret another
        // run.
        if (CVXGPString* target = CaretRun()) {
            const int chr = ResolveChar(*target, sel.startChar);
            const VXWChar text[] = {ch, 0};
            target->m_strText.Insert(chr, text, 1);
            target->SetChanged();
            sel = ST_GPTEXT_SEL::Caret(sel.startLine, sel.startRun, chr + 1);
            done = 1;
        }
    }
    if (!done)
        return 0;
    m_pLinker->DropPendingRun();
    SetInvalidData(1);
    return 1;
}

// Measures first and edits afterwards: the lines that fit are gathered in kept, and only then is
// the selection deleted and the text put in. The result counts two units for each break, so "ab"
// and "c" give 2 + 1 + 2 = 5; on 0 nothing was changed.
int CVXGPText::InsertText(const VXWChar* text, int length)
{
    CVXGPString* caretRun = CaretRun();
    const CVXWString taken = TakeText(text, length);
    CVXArray<CVXWString> input;
    if (!caretRun || taken.GetLength() == 0 || VXI_GetLineString(taken.GetString(), input) == 0)
        return 0;

    const ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
    const bool caret = sel.IsCaret();
    const int lastLine = sel.endLine == -1 ? GetGPLineCount() - 1 : sel.endLine;
    ST_FSIZE around = caret ? MeasureOutside(0, -1) : MeasureOutside(sel.startLine, lastLine);
    // What stays of the selected lines shares a line with the first input line, so its size counts
    // there and nowhere else.
    const ST_FSIZE rest = caret ? ST_FSIZE{0.0f, 0.0f} : MeasureSelectionRest(sel);
    // The new text will take the pending run's attribute if there is one, so it is measured with
    // that.
    CVXGPString& measureRun = m_pLinker->m_pPendingRun ? *m_pLinker->m_pPendingRun : *caretRun;
    const auto widthOf = [this, &measureRun](const VXWChar* units, int n) {
        ST_FSIZE size;
        MeasureRun(measureRun, units, n, size);
        return size;
    };

    std::vector<CVXWString> kept;
    int count = 0;
    for (int i = 0; i < input.GetCount(); ++i) {
        CVXWString line = input.Get(i);
        const float restWidth = i == 0 ? rest.width : 0.0f;
        const float restHeight = i == 0 ? rest.height : 0.0f;
        bool last = false;
        if (line.GetLength() > 0) {
            const ST_FSIZE size = widthOf(line.GetString(), line.GetLength());
            // Text on one line shares its height: a rest of 18 and new text of 20 take 20, not 38.
            const float grown = std::max(size.height, restHeight);
            if (!m_pLinker->FitsPageLen(around.height + grown))
                break;
            around.height += grown;
            // The page is asked about the width only when this line would be the widest so far.
            if (size.width + restWidth > around.width) {
                if (m_pLinker->FitsPageLen(size.width + restWidth)) {
                    around.width = size.width + restWidth;
                } else {
                    // Finds the longest front part that fits, one unit at a time. The line is cut
                    // there and ends the input; if not even one unit fits, the line is left out.
                    int fit = 0;
                    while (fit < line.GetLength() &&
                           m_pLinker->FitsPageLen(widthOf(line.GetString(), fit + 1).width + restWidth))
                        ++fit;
                    if (fit == 0)
                        break;
                    line = line.Left(fit);
                    last = true;
                }
            }
        }
        count += line.GetLength() + (i > 0 ? 2 : 0);
        // Empty lines are kept too, because they still call for a split below.
        kept.push_back(line);
        if (last)
            break;
    }
    if (count <= 0)
        return 0;

    DeleteSelection();
    ST_GPTEXT_SEL& caretSel = m_pLinker->m_sel;
    for (size_t i = 0; i < kept.size(); ++i) {
        // The split carries the text behind the caret down and puts the caret before it. Inserting
        // "x" and "y" at 1 in "ab" gives "axb", then "ax" and "b", and at last "ax" and "yb".
        if (i > 0 && !SplitLine())
            break;
        if (kept[i].GetLength() == 0)
            continue;
        UsePendingRun(0);
        CVXGPString* target = CaretRun();
        if (!target)
            break;
        const int chr = ResolveChar(*target, caretSel.startChar);
        target->m_strText.Insert(chr, kept[i].GetString(), kept[i].GetLength());
        target->SetChanged();
        caretSel = ST_GPTEXT_SEL::Caret(caretSel.startLine, caretSel.startRun, chr + kept[i].GetLength());
    }
    return count;
}

// -1 means that the text cannot take input at all, 0 that nothing went in.
int CVXGPText::InputString(const VXWChar* text, int length)
{
    if (GetGPLineCount() == 0 || !m_pLinker)
        return -1;
    const int count = InsertText(text, length);
    if (count > 0)
        SetInvalidData(1);
    m_pLinker->DropPendingRun();
    return count;
}

// Cuts the text down to its first run, so that an attribute set remains for the new text, and then
// inserts as for typed input.
int CVXGPText::SetString(const VXWChar* text, int length)
{
    if (GetGPLineCount() == 0 || !m_pLinker || m_pLines->Get(0)->IsEmpty())
        return 0;
    while (m_pLines->GetCount() > 1)
        m_pLines->DeleteAt(m_pLines->GetCount() - 1);
    CVXGPStrLine& line = *m_pLines->Get(0);
    while (line.GetCount() > 1)
        line.DeleteAt(line.GetCount() - 1);
    line.Get(0)->m_strText.Empty();
    line.Get(0)->SetChanged();
    // InsertText starts at the caret, which may still point into a line or run just deleted.
    m_pLinker->m_sel = ST_GPTEXT_SEL::Caret(0, 0, 0);
    // The old text is gone even when nothing new fits.
    SetInvalidData(1);
    const int count = InsertText(text, length);
    m_pLinker->DropPendingRun();
    return count > 0 ? 1 : 0;
}

int CVXGPText::CompositionString(const VXWChar* text, int length, EVX_IME_STATE state)
{
    if (!HasSelLine())
        return 0;
    ST_GPTEXT_SEL& sel = m_pLinker->m_sel;
    if (!sel.IsCaret()) {
        // The previous composition stays selected until it is replaced.
        DeleteSelection();
        // Marked at once, because the method can still return 0 below, for an empty text for
        // instance, with the old composition already removed.
        SetInvalidData(1);
    }
    const CVXWString taken = TakeText(text, length);
    CVXGPString* run = CaretRun();
    if (!run || taken.GetLength() == 0)
        return 0;
    const int chr = ResolveChar(*run, sel.startChar);
    CVXWString grown(run->m_strText);
    grown.Insert(chr, taken.GetString(), taken.GetLength());
    if (!m_pLinker->FitsPageLen(LineWidthWith(sel.startLine, sel.startRun, grown)))
        return 0;
    UsePendingRun(0);
    // UsePendingRun may have put the caret into another run, so both the run and the place in it
    // are worked out again.
    run = CaretRun();
    if (!run || !sel.IsCaret())
        return 0;
    const int at = ResolveChar(*run, sel.startChar);
    run->m_strText.Insert(at, taken.GetString(), taken.GetLength());
    run->SetChanged();
    const int end = at + taken.GetLength();
    // A composition is left selected so that the next call replaces it: 2 units put in at 3 select
    // 3 to 5. A result leaves a caret at 5 instead, and the text stays.
    if (state == EVX_IME_COMPOSING) {
        m_pLinker->m_nFlags |= CVXGPTextLinker::kComposing;
        sel = {sel.startLine, sel.startRun, at, sel.startLine, sel.startRun, end};
    } else if (state == EVX_IME_RESULT) {
        m_pLinker->m_nFlags &= ~CVXGPTextLinker::kComposing;
        sel = ST_GPTEXT_SEL::Caret(sel.startLine, sel.startRun, end);
    }
    m_pLinker->DropPendingRun();
    SetInvalidData(1);
    return 1;
}
