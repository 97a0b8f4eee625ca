/*
 * Splits a text into lines, makes a glyph path for each and keeps the size of the whole block.
 * SetString stores the text and rebuilds everything: UpdateStrLines makes the lines and finds the
 * widest, then RecalcBound works out the size from that width and the line count. A changed line
 * margin needs only the second step. Without a font nothing is built.
 */
#include "VXStrPath.h"

#include <algorithm>
#include <memory>
#include <new>

#include "VXFont.h"
#include "VXPath.h"
#include "VXStrMeasure.h"

namespace {

// Odd values move one further from zero.
int32_t MakeEven(int32_t value)
{
    // 7 becomes 8 and -7 becomes -8, while 6 stays. The remainder of a negative odd value is -1,
    // hence the test against 0.
    if (value % 2 != 0)
        value += value > 0 ? 1 : -1;
    return value;
}

} // namespace

CVXStrLinePath::~CVXStrLinePath() { delete path; }

CVXStrPath::CVXStrPath(CVXFont* font) : m_pFont(font) { }

int CVXStrPath::SetString(const VXWChar* text, int length)
{
    if (text && length > 0)
        m_text.Set(text, length);
    else
        m_text.Empty();
    return UpdateData();
}

int CVXStrPath::UpdateData()
{
    if (!m_pFont)
        return 0;
    UpdateBound();
    return 1;
}

void CVXStrPath::UpdateBound()
{
    if (!m_pFont)
        return;
    // Has to come first, as RecalcBound reads both the width and the new line count.
    m_fWidth = UpdateStrLines();
    RecalcBound();
}

void CVXStrPath::SetLineMagin(float margin)
{
    if (margin == m_fLineMargin)
        return;
    m_fLineMargin = margin;
    RecalcBound();
}

float CVXStrPath::GetLineHeight() const { return m_pFont ? m_pFont->GetPixelHeight() + m_fLineMargin : 0.0f; }

float CVXStrPath::GetLeftMargin() const { return m_pFont ? m_pFont->GetFontMargin() * 0.5f : 0.0f; }

CVXStrLinePath** CVXStrPath::GetStrLinePath(int& count)
{
    count = m_lines.GetCount();
    return count > 0 ? m_lines.GetData() : nullptr;
}

void CVXStrPath::RecalcBound()
{
    if (!m_pFont)
        return;
    const float h = m_pFont->GetPixelHeight();
    const float m = m_pFont->GetFontMargin();
    // An empty text still takes the height of one line.
    const int n = std::max(1, m_lines.GetCount());
    float w = m_fWidth + m;
    if (m_pFont->IsItalic())
        w += m * 0.5f;
    // Adding 1 after the cut to an integer keeps a fraction from being lost. With a text width of
    // 10, a margin of 2 and an italic font, w is 13, which gives 14.
    m_size.width = MakeEven(int32_t(w) + 1);
    // A tenth of the font height is added once for the whole block: 2 lines of height 20 without
    // line margin give 40 + 2 = 42.
    m_size.height = MakeEven(int32_t(float(n) * (h + m_fLineMargin) + h / 10.0f));
}

void CVXStrPath::DeleteAllStrLine() { m_lines.DeleteAll(); }

float CVXStrPath::MakeStrLine(CVXStrMeasure* measure, const VXWChar* text, int length)
{
    auto line = std::unique_ptr<CVXStrLinePath>(new (std::nothrow) CVXStrLinePath());
    if (!line)
        return 0.0f;
    // An empty line skips this but is still added below, so it counts towards the height.
    if (text && length > 0) {
        line->text = text;
        line->length = length;
        line->width = measure ? measure->GetStrWidth(text, length) : 0.0f;
        line->path = VXI_CreatePath();
        if (line->path)
            line->path->SetString(m_pFont, text, length);
    }
    // Read before the hand-over, because line is null after release(). If Add fails, the
    // unique_ptr deletes the line and its path.
    const float width = line->width;
    if (m_lines.Add(line.get()) >= 0)
        line.release();
    return width;
}

float CVXStrPath::UpdateStrLines()
{
    DeleteAllStrLine();
    const VXWChar* text = m_text.GetData();
    const int length = m_text.GetLength();
    if (!text || length <= 0)
        return 0.0f;
    std::unique_ptr<CVXStrMeasure> measure(VXI_CreateStrMeasure(m_pFont));
    float widest = 0.0f;
    int start = 0;
    for (int i = 0; i < length; ++i) {
        if (text[i] != u'\r' && text[i] != u'\n')
            continue;
        widest = std::max(widest, MakeStrLine(measure.get(), text + start, i - start));
        // CR LF is one break, so the LF is skipped and does not start an empty line.
        if (text[i] == u'\r' && i + 1 < length && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Text after the last break forms a line, but a closing break adds none: "ab\n" gives one
    // line.
    if (start < length)
        widest = std::max(widest, MakeStrLine(measure.get(), text + start, length - start));
    return widest;
}
