// The layout of CVXGPText: measuring runs and lines, the text box and bound
// sizes, and fitting a font height into the page limit. Lines end only at
// line breaks; the page limit is what keeps a text inside its frame.
#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>
#include <vector>

#include "VXFont.h"
#include "VXGCUnit.h"
#include "VXGPText.h"
#include "VXLogFont.h"
#include "VXRGPStrAtt.h"
#include "VXStrMeasure.h"

namespace {

// Turns text runs into line sizes, line sizes into the text box and bound size, and tests
// candidate font heights against the page limit. Measuring starts at the run, whose attribute
// supplies a realised font that is given back once the measurement ends. Lines add up run widths
// and take their tallest run; the box then takes the widest line and adds up the heights.
// MeasureRun keeps a run's last size and UpdateUnitSize keeps the box, so repeated queries on
// unchanged text reuse them. FitFontHeight measures once what a change leaves alone, then measures
// the affected text again at each height it tries.
constexpr VXWChar kRefChar[] = u"A";

// A measurer over a realised font of a run's attribute, released with it.
class RunMeasurer {
public:
    RunMeasurer(CVXRGPStrAtt* att, CVXGCFont* unit) : m_pAtt(att), m_pUnit(unit)
    {
        // Without an attribute, a font or a font object there is no measurer; Measure then yields
        // a zero size and operator bool is false, which callers must test before using the arrow
        // operator.
        if (m_pUnit && m_pUnit->GetObject())
            m_pMeasure.reset(VXI_CreateStrMeasure(m_pUnit->GetObject()));
    }
    // An instance gives its font back exactly once, so a copy would release it twice. The
    // factories return a braced list, which builds the result in place and needs no copy.
    RunMeasurer(const RunMeasurer&) = delete;
    RunMeasurer& operator=(const RunMeasurer&) = delete;
    ~RunMeasurer()
    {
        // The measurer was created over the font's object, so it has to go before the font is
        // released. Left to member destruction, it would go only after this body had run.
        m_pMeasure.reset();
        if (m_pAtt && m_pUnit)
            m_pAtt->ReleaseGCFont(m_pUnit);
    }

    static RunMeasurer Plain(CVXGPString& run)
    {
        return {run.m_pAtt, run.m_pAtt ? run.m_pAtt->GetGCFont() : nullptr};
    }
    static RunMeasurer At(CVXGPString& run, int height)
    {
        return {run.m_pAtt, run.m_pAtt ? run.m_pAtt->GetMeasureGCFont(height, uint8_t(EVX_FONT_BOLD | EVX_FONT_ITALIC)) : nullptr};
    }

    CVXStrMeasure* operator->() const { return m_pMeasure.get(); }
    // The realised font's hash; 0 without one.
    uint32_t FontHash() const { return m_pUnit ? m_pUnit->GetHashCode() : 0; }
    explicit operator bool() const { return m_pMeasure != nullptr; }

    void Measure(const VXWChar* text, int length, ST_FSIZE& size) const
    {
        size = {0.0f, 0.0f};
        if (!m_pMeasure)
            return;
        // Empty text has no width but still takes the reference character's height, so a line
        // holding one empty run does not collapse to nothing.
        if (!text || length <= 0)
            size.height = m_pMeasure->GetStrHeight(kRefChar, 1);
        else
            m_pMeasure->GetStrSize(text, length, size);
    }

private:
    CVXRGPStrAtt* m_pAtt;
    CVXGCFont* m_pUnit;
    std::unique_ptr<CVXStrMeasure> m_pMeasure;
};

// even(v) = v + v mod 2 with truncating division: odd values move away from 0.
int32_t EvenTrunc(float v)
{
    // The fraction is dropped before rounding to even: 101.9 becomes 101 and then 102, while 100.9
    // becomes 100 and stays there.
    const auto t = int32_t(v);
    return t + t % 2;
}

int RunFontHeight(const CVXGPString& run) { return run.m_pAtt ? run.m_pAtt->GetFontHeight() : 0; }

// The selected characters [from, to) of the runs a selection covers on one line.
struct CoveredRuns {
    // The defaults describe an empty range, since first lies beyond last; loops from first to last
    // then do nothing.
    int first = 0;
    int last = -1;
    int FromOf(const ST_GPTEXT_SEL& sel, int lineIndex, int run, int length) const
    {
        if (lineIndex != sel.startLine || run != first)
            return 0;
        // A start of -1 means the end of the run, so nothing of this run is selected. Other values
        // are clamped, which keeps a stale index inside the text.
        return sel.startChar == -1 ? length : std::clamp(sel.startChar, 0, length);
    }
    int ToOf(const ST_GPTEXT_SEL& sel, int lineIndex, int run, int length) const
    {
        if (lineIndex != sel.endLine || run != last)
            return length;
        return sel.endChar == -1 ? length : std::clamp(sel.endChar, 0, length);
    }
};

// Finds the first and last run, both inclusive, that the selection touches on this line. Lines
// between the start and end line are covered whole. A start run equal to the run count gives first
// beyond last, so nothing is covered; an end run of -1 means the last run.
CoveredRuns Covered(const ST_GPTEXT_SEL& sel, int lineIndex, int runCount)
{
    CoveredRuns covered;
    covered.first = lineIndex == sel.startLine ? std::clamp(sel.startRun, 0, runCount) : 0;
    covered.last = (lineIndex == sel.endLine && sel.endRun != -1) ? std::min(sel.endRun, runCount - 1) : runCount - 1;
    return covered;
}

} // namespace

// Runs

void CVXGPText::MeasureRun(CVXGPString& run, const VXWChar* text, int length, ST_FSIZE& size)
{
    // The font is realised even when the kept size can be used, because its hash is part of the
    // test.
    const RunMeasurer measure = RunMeasurer::Plain(run);
    // Only the run's own text is kept, and only while it, the realised font
    // and the page ratio stay as they were.
    const bool own = text && text == run.m_strText.GetString() && length == run.GetLength() && length > 0;
    const uint32_t font = measure.FontHash();
    CVXGPString::Measured& kept = run.m_measured;
    // The characters are compared too, since the text could change in place while its length stays
    // the same. Dropping any of these tests could return a size that belongs to another text, font
    // or ratio.
    if (own && font != 0 && kept.font == font && kept.ratio == GetRatio() && kept.text.GetLength() == length &&
        std::equal(text, text + length, kept.text.GetString())) {
        size = kept.size;
        return;
    }
    measure.Measure(text, length, size);
    // A hash of 0 means no font was realised, so that zero size is not kept and the next call
    // measures again.
    if (own && font != 0) {
        kept.text.SetString(text, length);
        kept.font = font;
        kept.ratio = GetRatio();
        kept.size = size;
    }
}

// Measures at a trial height and leaves the kept size alone, so trying heights does not disturb
// the run's normal measurement.
void CVXGPText::MeasureRunAt(CVXGPString& run, int height, const VXWChar* text, int length, ST_FSIZE& size)
{
    RunMeasurer::At(run, height).Measure(text, length, size);
}

float CVXGPText::GetRunWidth(CVXGPString& run)
{
    if (run.GetLength() == 0)
        return 0.0f;
    const RunMeasurer measure = RunMeasurer::Plain(run);
    return measure ? measure->GetStrWidth(run.m_strText.GetString(), run.GetLength()) : 0.0f;
}

float CVXGPText::GetRunHeight(CVXGPString& run)
{
    const RunMeasurer measure = RunMeasurer::Plain(run);
    if (!measure)
        return 0.0f;
    if (run.GetLength() == 0)
        return measure->GetStrHeight(kRefChar, 1);
    return measure->GetStrHeight(run.m_strText.GetString(), run.GetLength());
}

float CVXGPText::GetRunAscent(CVXGPString& run)
{
    const RunMeasurer measure = RunMeasurer::Plain(run);
    return measure ? measure->GetAscent() : 0.0f;
}

float CVXGPText::GetRunDescent(CVXGPString& run)
{
    const RunMeasurer measure = RunMeasurer::Plain(run);
    return measure ? measure->GetDescent() : 0.0f;
}

// Lines

ST_FSIZE CVXGPText::GetLineSize(CVXGPStrLine& line, ST_FSIZE* bound)
{
    // Widths add up, while the height comes from the run with the largest ascent plus descent. The
    // bound uses that same run's measured height and margin. With runs 40 and 60 wide, extents 12
    // and 18, and a second run measured 20 high with a font height of 16, the size is 100 by 18
    // and the bound 108 by 28.
    ST_FSIZE size{0.0f, 0.0f};
    if (bound)
        *bound = size;
    // Starting below zero lets a first run of zero extent still be chosen; on a tie the earlier
    // run stays.
    float tallest = -1.0f;
    float tallestHeight = 0.0f;
    float margin = 0.0f;
    for (CVXGPString* run : line) {
        ST_FSIZE measured;
        MeasureRun(*run, run->m_strText.GetString(), run->GetLength(), measured);
        size.width += measured.width;
        const float extent = GetRunAscent(*run) + GetRunDescent(*run);
        if (extent > tallest) {
            tallest = extent;
            tallestHeight = measured.height;
            // Room for the outline, which grows with the font height.
            margin = 0.5f * (run->m_pAtt ? run->m_pAtt->GetFontHeightByRatio() : 1.0f);
        }
    }
    // Leaving here keeps the -1 start value of tallest from becoming the height of an empty line.
    if (line.IsEmpty())
        return size;
    size.height = tallest;
    if (bound)
        *bound = {size.width + margin, tallestHeight + margin};
    return size;
}

// Gives the height a line takes in the bound size. The excess of the bound over the line height
// counts in full for a lone line, by half for the first or last of several, and not at all for
// inner ones. With a line height of 18 and a bound of 28 these are 28, 23 and 18.
ST_FSIZE CVXGPText::GetLineExtent(int index, int count)
{
    if (index < 0 || index >= GetGPLineCount())
        return {0.0f, 0.0f};
    ST_FSIZE bound;
    ST_FSIZE size = GetLineSize(*m_pLines->Get(index), &bound);
    if (bound.height > size.height) {
        if (count == 1)
            size.height = bound.height;
        else if (index == 0 || index == count - 1)
            size.height += (bound.height - size.height) * 0.5f;
    }
    return size;
}

// The text box

void CVXGPText::UpdateUnitSize()
{
    // A valid text box stands for both sizes being current, so whatever changes the text must
    // invalidate m_textBox or the old sizes remain.
    if (m_textBox.IsValid() || !m_pLines)
        return;
    const int count = GetGPLineCount();
    float maxWidth = 0.0f;
    float widestBound = 0.0f;
    float sumHeight = 0.0f;
    float sumExtent = 0.0f;
    for (int i = 0; i < count; ++i) {
        ST_FSIZE bound;
        const ST_FSIZE size = GetLineSize(*m_pLines->Get(i), &bound);
        sumHeight += size.height;
        sumExtent += GetLineExtent(i, count).height;
        // The bound width is that of the widest line, not the largest bound of all lines. The test
        // for the first line makes sure a bound is taken even when its width is zero.
        if (i == 0 || size.width > maxWidth) {
            maxWidth = size.width;
            widestBound = bound.width;
        }
    }
    if (count == 0) {
        m_textBox.Empty();
        m_boundSize.Empty();
        return;
    }
    const CVXGPText* owner = m_pLinker ? m_pLinker->GetOwner() : nullptr;
    const float margin = owner ? owner->GetDefHorMargin() : 0.0f;
    // The owner's horizontal margin is added on both sides of the text box but not to the bound
    // size. A width of 100.5 with a margin of 5 gives 110.5, stored as 110.
    m_textBox.Set(EvenTrunc(maxWidth + 2.0f * margin), EvenTrunc(sumHeight));
    m_boundSize.Set(EvenTrunc(widestBound), EvenTrunc(sumExtent));
}

CVXSize CVXGPText::GetTextBox()
{
    UpdateUnitSize();
    return m_textBox;
}

CVXSize CVXGPText::GetBoundSize()
{
    UpdateUnitSize();
    return m_boundSize;
}

// Measuring around a selection

ST_FSIZE CVXGPText::MeasureOutside(int first, int last)
{
    // Collects the widest width and the summed heights of the lines outside first to last, both
    // inclusive; with no such line the result is zero.
    ST_FSIZE rest{0.0f, 0.0f};
    const int count = GetGPLineCount();
    for (int i = 0; i < count; ++i)
        if (i < first || i > last) {
            const ST_FSIZE extent = GetLineExtent(i, count);
            rest.width = std::max(rest.width, extent.width);
            rest.height += extent.height;
        }
    return rest;
}

// Measures what would remain of a line once the selected characters were taken out. Only the
// selection's start and end lines can keep anything; for other lines the result is zero.
ST_FSIZE CVXGPText::MeasureUnselected(const ST_GPTEXT_SEL& sel, int lineIndex)
{
    ST_FSIZE kept{0.0f, 0.0f};
    const int lastLine = sel.endLine == -1 ? GetGPLineCount() - 1 : sel.endLine;
    if (lineIndex < 0 || lineIndex >= GetGPLineCount() || (lineIndex != sel.startLine && lineIndex != lastLine))
        return kept;
    CVXGPStrLine& line = *m_pLines->Get(lineIndex);
    const CoveredRuns covered = Covered(sel, lineIndex, line.GetCount());
    const auto keep = [this, &kept](CVXGPString& run, const CVXWString& text) {
        ST_FSIZE size;
        MeasureRun(run, text.GetString(), text.GetLength(), size);
        kept.width += size.width;
        kept.height = std::max(kept.height, size.height);
    };
    for (int r = 0; r < line.GetCount(); ++r) {
        CVXGPString& run = *line.Get(r);
        const bool before = lineIndex == sel.startLine && r < covered.first;
        const bool after = lineIndex == lastLine && r > covered.last;
        if (before || after) {
            keep(run, run.m_strText);
            continue;
        }
        // Only the first and last covered runs can be partly selected; the runs between them are
        // wholly selected and add nothing.
        const bool edge = (lineIndex == sel.startLine && r == covered.first) || (lineIndex == lastLine && r == covered.last);
        if (!edge || r < covered.first || r > covered.last)
            continue;
        const int from = covered.FromOf(sel, lineIndex, r, run.GetLength());
        const int to = std::max(from, covered.ToOf(sel, lineIndex, r, run.GetLength()));
        CVXWString unselected(run.m_strText);
        // For "Hello" with a selection from 1 to 3, two characters go and "Hlo" is measured. A
        // wholly selected run leaves an empty string, which adds no width but still the reference
        // height.
        unselected.Delete(from, to - from);
        keep(run, unselected);
    }
    return kept;
}

// Sizes the remains of the start and end line as if they stood on one line: widths add up and the
// greater height counts. A selection within one line is measured once, so its remains are not
// counted twice.
ST_FSIZE CVXGPText::MeasureSelectionRest(const ST_GPTEXT_SEL& sel)
{
    const int lastLine = sel.endLine == -1 ? GetGPLineCount() - 1 : sel.endLine;
    ST_FSIZE rest = MeasureUnselected(sel, sel.startLine);
    if (lastLine != sel.startLine) {
        const ST_FSIZE end = MeasureUnselected(sel, lastLine);
        rest.width += end.width;
        rest.height = std::max(rest.height, end.height);
    }
    return rest;
}

// Gives the line's width as if the run at runIndex held the given text, without changing the run.
// Empty text adds nothing, and an index that matches no run gives the present width.
float CVXGPText::LineWidthWith(int lineIndex, int runIndex, const CVXWString& text)
{
    if (lineIndex < 0 || lineIndex >= GetGPLineCount())
        return 0.0f;
    float width = 0.0f;
    CVXGPStrLine& line = *m_pLines->Get(lineIndex);
    for (int r = 0; r < line.GetCount(); ++r) {
        CVXGPString& run = *line.Get(r);
        if (r != runIndex) {
            width += GetRunWidth(run);
        } else if (text.GetLength() > 0) {
            ST_FSIZE size;
            MeasureRun(run, text.GetString(), text.GetLength(), size);
            width += size.width;
        }
    }
    return width;
}

// Font-height fitting

int CVXGPText::FitFontHeight(const ST_GPTEXT_SEL& sel, int& height)
{
    // Returns 0 when the requested height fits, 4 when it was lowered to one that fits, and 3 when
    // no height could be settled; height is changed only with 4. A limit of -1, or a selection
    // whose lines are out of range or reversed, ends at once with 3.
    const int count = GetGPLineCount();
    const int limit = GetPageMaxLen();
    if (limit == -1 || sel.startLine < 0 || sel.startLine >= count || sel.endLine < sel.startLine)
        return 3;
    const int lastLine = std::min(sel.endLine, count - 1);
    const bool caret = sel.IsCaret();
    // Sizes are rounded up before comparing: with a limit of 200, a size of 200.0 fits and 200.1
    // does not. Width and height are both held to this limit.
    const auto fitsLimit = [limit](float x) { return std::ceil(x) <= float(limit); };

    // The lines the change leaves alone.
    const ST_FSIZE rest = MeasureOutside(sel.startLine, lastLine);

    std::function<bool(int)> fits;
    int lo = 0;
    if (caret) {
        CVXGPStrLine& line = *m_pLines->Get(sel.startLine);
        if (line.IsEmpty())
            return 3;
        // This lambda is copied into fits and outlives the block; that works because line refers
        // to an object held by m_pLines, not to a local.
        const auto measureLine = [this, &line](int h) {
            ST_FSIZE total{0.0f, 0.0f};
            for (CVXGPString* run : line) {
                ST_FSIZE size;
                MeasureRunAt(*run, h, run->m_strText.GetString(), run->GetLength(), size);
                total.width += size.width;
                total.height = std::max(total.height, size.height);
            }
            return total;
        };
        const int runIndex = std::clamp(sel.startRun, 0, line.GetCount() - 1);
        const CVXGPString& caretRun = *line.Get(runIndex);
        const bool atEnd = runIndex == line.GetCount() - 1 &&
                           (sel.startChar == -1 || sel.startChar == caretRun.GetLength());
        if (atEnd) {
            const ST_FSIZE own = GetLineExtent(sel.startLine, count);
            fits = [=](int h) {
                const ST_FSIZE t = measureLine(h);
                return fitsLimit(std::max(t.width + own.width, rest.width)) &&
                       fitsLimit(rest.height + std::max(own.height, t.height));
            };
            lo = RunFontHeight(caretRun);
        } else {
            // With the caret elsewhere, the whole line is taken at the tried height, so its
            // present size does not count.
            fits = [=](int h) {
                const ST_FSIZE t = measureLine(h);
                return fitsLimit(std::max(t.width, rest.width)) && fitsLimit(rest.height + t.height);
            };
            lo = RunFontHeight(*line.Get(0));
            for (const CVXGPString* run : line)
                lo = std::min(lo, RunFontHeight(*run));
        }
    } else {
        // Each selection line: what stays unselected, measured once, and
        // the selected stretches, measured at the height tried.
        struct Stretch {
            CVXGPString* run;
            int from;
            int to;
        };
        struct SelLine {
            ST_FSIZE kept{0.0f, 0.0f};
            std::vector<Stretch> selected;
        };
        std::vector<SelLine> lines;
        bool anyRun = false;
        for (int i = sel.startLine; i <= lastLine; ++i) {
            CVXGPStrLine& line = *m_pLines->Get(i);
            const CoveredRuns covered = Covered(sel, i, line.GetCount());
            SelLine entry;
            entry.kept = MeasureUnselected(sel, i);
            for (int r = covered.first; r <= covered.last; ++r) {
                CVXGPString& run = *line.Get(r);
                const int from = covered.FromOf(sel, i, r, run.GetLength());
                const int to = std::max(from, covered.ToOf(sel, i, r, run.GetLength()));
                entry.selected.push_back({&run, from, to});
                // The lower end of the search is the smallest font height among the covered runs.
                // The flag is needed because lo starts at 0, which would otherwise win against any
                // positive height.
                if (!anyRun || RunFontHeight(run) < lo)
                    lo = RunFontHeight(run);
                anyRun = true;
            }
            lines.push_back(std::move(entry));
        }
        // The stretches are captured by value but point at the runs, so the lines must not change
        // while heights are being tried.
        fits = [this, lines, rest, fitsLimit](int h) {
            float width = rest.width;
            float total = rest.height;
            for (const SelLine& line : lines) {
                ST_FSIZE own = line.kept;
                float selectedHeight = 0.0f;
                for (const Stretch& part : line.selected) {
                    ST_FSIZE size;
                    const VXWChar* text = part.run->m_strText.GetString();
                    MeasureRunAt(*part.run, h, text ? text + part.from : nullptr, part.to - part.from, size);
                    own.width += size.width;
                    selectedHeight = std::max(selectedHeight, size.height);
                }
                width = std::max(width, own.width);
                // A line is as tall as the greater of its kept part and its selected part, and
                // these line heights add to those outside the selection.
                total += std::max(own.height, selectedHeight);
            }
            return fitsLimit(width) && fitsLimit(total);
        };
    }

    if (fits(height))
        return 0;
    // The search tries only heights strictly between lo and the requested one, so with a gap of
    // one or less, or a request below lo, nothing is left to try.
    if (height - lo <= 1)
        return 3;
    int best = -1;
    int hi = height;
    // The upper end has always failed, and the lower end is either the untried start or a height
    // that fitted. Halving relies on larger heights needing at least as much room. From 10 to 20
    // with 13 as the largest fit, it tries 15, 12, 13 and 14 and ends with 13.
    while (hi - lo > 1) {
        const int mid = lo + (hi - lo) / 2;
        if (fits(mid)) {
            lo = mid;
            best = mid;
        } else {
            hi = mid;
        }
    }
    // No tried height fitted; lo itself was never tested, so it is not offered as a result.
    if (best == -1)
        return 3;
    height = best;
    return 4;
}
