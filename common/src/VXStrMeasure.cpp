/*
 * Measures text in a font through Qt's float metrics, counting line breaks. The width and height
 * getters all go through GetStrSize, which fetches the metrics, measures the lines and then fills
 * in a size that came out as zero. The metrics are made on the first call that needs them and
 * kept, so a measurer is not meant to be shared between threads without a lock.
 */
#include "VXStrMeasure.h"

#include <algorithm>
#include <memory>
#include <new>

#include <QFont>
#include <QFontMetricsF>
#include <QString>

#include "VXFont.h"
#include "VXWString.h"

namespace {

// The Qt measurer: a font's metrics at the font's own (fixed) resolution.
class CVXWinStrMeasure final : public CVXStrMeasure {
public:
    explicit CVXWinStrMeasure(CVXFont* font) : m_pFont(font) { }

    // The character's address serves as a run of length 1, so no terminator is needed.
    float GetCharWidth(VXWChar ch) override { return GetStrWidth(&ch, 1); }

    float GetStrWidth(const VXWChar* text, int length) override
    {
        ST_FSIZE size;
        return GetStrSize(text, length, size) ? size.width : 0.0f;
    }

    float GetStrHeight(const VXWChar* text, int length) override
    {
        ST_FSIZE size;
        return GetStrSize(text, length, size) ? size.height : 0.0f;
    }

    int GetStrSize(const VXWChar* text, int length, ST_FSIZE& size) override
    {
        // Cleared before the checks, so a failed call leaves zeros and no old values.
        size = ST_FSIZE{};
        const QFontMetricsF* metrics = Metrics();
        if (!text || length <= 0 || !metrics)
            return 0;
        size = Measure(*metrics, text, length);
        // Text made only of line breaks has no advance. It gets half the width of an underscore,
        // so a caller has something visible to place.
        if (size.width == 0.0f)
            size.width = Measure(*metrics, u"_", 1).width * 0.5f;
        if (size.height == 0.0f)
            size.height = Measure(*metrics, u"A", 1).height;
        return 1;
    }

    int GetStrSize(const CVXWString* text, ST_FSIZE& size) override
    {
        size = ST_FSIZE{};
        if (!text || text->GetLength() <= 0)
            return 0;
        return GetStrSize(text->GetString(), text->GetLength(), size);
    }

    // Metrics() fills m_metrics as a side effect, so it must run before the member is used.
    float GetAscent() override { return Metrics() ? float(m_metrics->ascent()) : 0.0f; }
    float GetDescent() override { return Metrics() ? float(m_metrics->descent()) : 0.0f; }
    float GetFontMargin() override { return m_pFont ? m_pFont->GetFontMargin() : 0.0f; }

private:
    // Made on first use, like a device context; null without a realised font.
    const QFontMetricsF* Metrics()
    {
        // The metrics hold their own copy of the font, so a later change to the CVXFont is not
        // picked up. While the font has no handle, each call tries again.
        if (!m_metrics && m_pFont) {
            if (const auto* font = static_cast<const QFont*>(m_pFont->GetHandle()))
                m_metrics = std::make_unique<QFontMetricsF>(*font);
        }
        return m_metrics.get();
    }

    // Lines break at CR, LF or CR LF; each line is one line spacing high and
    // the widest advance (trailing spaces included) is the width.
    static ST_FSIZE Measure(const QFontMetricsF& metrics, const VXWChar* text, int length)
    {
        qreal width = 0.0;
        int lines = 0;
        int start = 0;
        // Runs one step past the last character, so that the end of the text closes the last line.
        for (int i = 0; i <= length; ++i) {
            const bool end = i == length;
            if (!end && text[i] != u'\r' && text[i] != u'\n')
                continue;
            // A break closes a line even if it is empty, but the end adds one only if characters
            // are left or no line was counted. So "a\nb" has 2 lines, "a\n" has 1, and "a\n\nb"
            // has 3.
            if (!end || i > start || lines == 0) {
                width = std::max(width, metrics.horizontalAdvance(QString::fromUtf16(text + start, i - start)));
                ++lines;
            }
            if (!end && text[i] == u'\r' && i + 1 < length && text[i + 1] == u'\n')
                ++i;
            start = i + 1;
        }
        return ST_FSIZE{float(width), float(lines * metrics.lineSpacing())};
    }

    // Borrowed: the font must outlive the measurer.
    CVXFont* m_pFont;
    std::unique_ptr<QFontMetricsF> m_metrics;
};

} // namespace

CVXStrMeasure* VXI_CreateStrMeasure(CVXFont* font) { return new (std::nothrow) CVXWinStrMeasure(font); }
