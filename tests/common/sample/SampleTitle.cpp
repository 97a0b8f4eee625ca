// VXSampleTitle: draws the sample title (two lines, gradient background,
// outlined gradient text with a shadow, the first line underlined) and
// writes it as a PNG next to the program, for a person to look at.
// Usage: VXSampleTitle [output.png]
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QImage>

#include "VXBitmap.h"
#include "VXGCUnitMgr.h"
#include "VXGPDC.h"
#include "VXGPText.h"
#include "VXLogBorder.h"
#include "VXLogBrush.h"
#include "VXLogFont.h"
#include "VXLogShadow.h"
#include "VXWString.h"

namespace {

struct LineSpec {
    std::u16string text;
    uint8_t style = 0;
};

// Replaces the text's lines with one run per line, each a copy of the first run.
bool SetLines(CVXGPText& text, const std::vector<LineSpec>& specs)
{
    CVXGPStrLineArray& array = *text.GetLines();
    CVXGPString& model = *array.Get(0)->Get(0);
    std::vector<std::unique_ptr<CVXGPStrLine>> built;
    for (const LineSpec& spec : specs) {
        auto line = std::make_unique<CVXGPStrLine>();
        CVXGPString* run = text.CopyRun(model, 0);
        if (!run)
            return false;
        run->m_strText.SetString(spec.text.c_str(), int(spec.text.size()));
        if (spec.style) {
            CVXLogFont font(u"DejaVu Sans", spec.style, 50);
            text.ApplyPart(*run, 1, &font);
        }
        line->Add(run);
        built.push_back(std::move(line));
    }
    array.DeleteAll();
    for (auto& line : built)
        array.Add(line.release());
    text.InvalidData();
    return true;
}

// Part types: 2 border, 5 fill, 6 shadow.
void ApplyToRuns(CVXGPText& text, int type, CVXLogObject* object)
{
    for (CVXGPStrLine* line : *text.GetLines())
        for (CVXGPString* run : *line)
            text.ApplyPart(*run, type, object);
    text.InvalidData();
}

int Render(const QString& path)
{
    CVXLogFont font(u"DejaVu Sans", 0, 50);
    CVXGPText text(nullptr);
    if (text.Create(&font) != 1 ||
        !SetLines(text, {{u"Qor Vantel", EVX_FONT_UNDERLINE}, {u"Sample Title"}}))
        return 1;

    CVXLogGradientBrush background(0xFF000080, 0xFF0000FF, EVX_GRADIENT_VERTICAL);
    text.GetTextAtt()->SetObject(5, &background);
    CVXLogGradientBrush fill(0xFFFF0000, 0xFFFFFF00, EVX_GRADIENT_VERTICAL);
    CVXLogSolidBorder border(0xFF00FF00, 0.1f);
    CVXLogShadow shadow(0xFF000000, 9, 0.05f);
    ApplyToRuns(text, 5, &fill);
    ApplyToRuns(text, 2, &border);
    ApplyToRuns(text, 6, &shadow);

    const CVXSize bound = text.GetBoundSize();
    CVXBitmap bitmap;
    if (bitmap.Create(ST_SIZE{bound.width, bound.height}, 1) != 1)
        return 1;
    CVXGPDC dc;
    dc.SetBitmap(&bitmap);
    text.Draw(&dc, ST_FRECT{});
    dc.SetBitmap(nullptr);

    ST_SIZE size;
    const uint8_t* bytes = bitmap.GetBitDataPtr(size);
    // B, G, R, A bytes on a little-endian host are premultiplied ARGB32 words.
    const QImage image(bytes, size.width, size.height, size.width * 4, QImage::Format_ARGB32_Premultiplied);
    if (!image.save(path, "PNG"))
        return 1;
    std::printf("%s (%dx%d)\n", qPrintable(path), size.width, size.height);
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString path = argc > 1 ? QString::fromLocal8Bit(argv[1])
                                  : QDir(QCoreApplication::applicationDirPath()).filePath("sample_title.png");
    CVXGCUnitMgr::Create();
    const int result = Render(path);
    CVXGCUnitMgr::Delete();
    if (result)
        std::fprintf(stderr, "could not draw or write %s\n", qPrintable(path));
    return result;
}
