// qvcontactsheet: renders catalogue effects through the real GL chain into
// one labelled sheet, to look at them as a user would.
//
//   qvcontactsheet --prefix transitions/ --out sheet.png
//                  [--cell 240x135] [--columns 6] [--progress 0.5[,...]]
//                  [--time 1.0] [--defaults DIR] [--key NAME] [--further 1]
//
// --prefix picks the classes whose shader source starts with it (or "core"
// for classes over a core source); --key picks one class. Each class gets a
// cell per progress value, over the day scene (and the dusk scene as its b
// picture). Values come from the defaults tables (tools/effectrender/defaults).
// --further 1 gives each class four cells instead: its defaults and three
// further settings (SheetSettings.h), captioned with what differs.
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include <QColor>
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include "EffectDefaults.h"
#include "EffectRender.h"
#include "RenderHost.h"
#include "SheetBackdrop.h"
#include "SheetScenes.h"
#include "SheetSettings.h"
#include "VXGLVFCatalogRow.h"
#include "VXGLVFProgramCache.h"

namespace {

// Returns 1, so that main can report an error and leave with that exit code in one statement.
int Fail(const std::string& message)
{
    std::fprintf(stderr, "qvcontactsheet: %s\n", message.c_str());
    return 1;
}

struct Options {
    std::string prefix;
    std::string key;
    std::string out;
    int cellW = 240;
    int cellH = 135;
    int columns = 6;
    std::vector<float> progress{0.5f};
    float time = 1.0f;
    bool further = false;
    std::string defaults = VX_CONTACTSHEET_DEFAULTS;
};

bool ParseOptions(int argc, char** argv, Options& o)
{
    // Options come strictly as name and value pairs. Going through a map means that a repeated
    // name keeps its last value, and that values are read in name order, not command line order.
    std::map<std::string, std::string> given;
    for (int i = 1; i + 1 < argc; i += 2)
        given[argv[i]] = argv[i + 1];
    // argc counts the program's own name, so an even argc means that the last name has no value:
    // "--key A --out" gives 4.
    if (argc % 2 == 0)
        return false;
    for (const auto& [name, value] : given) {
        if (name == "--prefix")
            o.prefix = value;
        else if (name == "--key")
            o.key = value;
        else if (name == "--out")
            o.out = value;
        else if (name == "--cell") {
            // Both numbers must parse, and the lower bound of 8 keeps out zero and negative sizes,
            // from which main could not build its images.
            if (std::sscanf(value.c_str(), "%dx%d", &o.cellW, &o.cellH) != 2 || o.cellW < 8 || o.cellH < 8)
                return false;
        } else if (name == "--columns")
            o.columns = std::max(1, std::atoi(value.c_str()));
        else if (name == "--time")
            o.time = std::strtof(value.c_str(), nullptr);
        else if (name == "--progress") {
            // "0.2,0.8" gives 0.2 from start 0, then start becomes 4 and the rest gives 0.8. An
            // empty part counts as 0, so the list is never left empty and main can divide by its
            // length.
            o.progress.clear();
            size_t start = 0;
            while (start <= value.size()) {
                const size_t comma = value.find(',', start);
                o.progress.push_back(std::strtof(value.substr(start, comma - start).c_str(), nullptr));
                if (comma == std::string::npos)
                    break;
                start = comma + 1;
            }
        } else if (name == "--further")
            o.further = std::atoi(value.c_str()) != 0;
        else if (name == "--defaults")
            o.defaults = value;
        else
            return false;
    }
    return !o.out.empty() && (!o.prefix.empty() || !o.key.empty());
}

bool Picked(const STVXGLVF_EFFECT_ROW& row, const Options& o)
{
    // A key wins over a prefix given with it, and must match the whole name.
    if (!o.key.empty())
        return o.key == row.key;
    // A row without a shader path is picked only here or by its key, as the prefix test below
    // needs a path.
    if (o.prefix == "core")
        return !row.shader;
    return row.shader && std::string(row.shader).rfind(o.prefix, 0) == 0;
}

} // namespace

int main(int argc, char** argv)
{
    Options options;
    if (!ParseOptions(argc, argv, options))
        return Fail("usage: qvcontactsheet --prefix PATH|core | --key NAME --out FILE.png [--cell WxH] [--columns N] "
                    "[--progress P[,P...]] [--time SECONDS] [--defaults DIR] [--further 1]");
    // Both are set before the application exists, as Qt picks its platform while QGuiApplication
    // is constructed. The last argument 0 keeps a value that the environment already has.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    setenv("VX_DATA_PATH", VX_CONTACTSHEET_DATA, 0);
    QGuiApplication application(argc, argv);

    std::string error;
    CVXEffectDefaults defaults;
    if (!defaults.LoadFolder(options.defaults, error))
        return Fail(error);
    CVXEffectRenderHost host;
    if (!host.Start(VX_CONTACTSHEET_MODULES, error))
        return Fail(error);

    std::vector<const STVXGLVF_EFFECT_ROW*> rows;
    for (const STVXGLVF_EFFECT_ROW& row : VXGLVF_EffectRows())
        if (Picked(row, options))
            rows.push_back(&row);
    if (rows.empty())
        return Fail("no class matches");

    const int w = options.cellW, h = options.cellH;
    const STVXEFFECT_PICTURE inputs[] = {VXDrawSheetScene(EVXSheetScene::Day, w, h),
                                         VXDrawSheetScene(EVXSheetScene::Dusk, w, h)};
    const int perRow = options.further ? 4 : static_cast<int>(options.progress.size());
    const int cells = static_cast<int>(rows.size()) * perRow;
    // The wanted columns are rounded down to a multiple of perRow, so that a class's cells stay on
    // one line, but never below perRow. With 4 cells per class, 6 columns become 4; with 8
    // progress values, 6 becomes 0 and then 8. cells is itself a multiple of perRow, so the upper
    // limit keeps this true.
    const int columns = std::min(cells, std::max(perRow, options.columns - options.columns % perRow));
    const int gap = 6, label = 16;
    const int gridRows = (cells + columns - 1) / columns;
    QImage sheet(gap + columns * (w + gap), gap + gridRows * (h + label + gap), QImage::Format_RGB32);
    sheet.fill(QColor(0x1C, 0x1C, 0x1C));
    QPainter painter(&sheet);
    QFont font("DejaVu Sans");
    font.setPixelSize(11);
    painter.setFont(font);

    CVXGLVFProgramCache cache;
    int cell = 0, failures = 0;
    for (const STVXGLVF_EFFECT_ROW* row : rows) {
        std::vector<STVXSHEET_SETTING> settings;
        if (options.further)
            settings = VXSheetSettings(*row, defaults.Of(row->key));
        else
            for (float progress : options.progress) {
                // With a single progress value the caption stays empty, since it would be the same
                // for each class.
                char caption[32] = "";
                if (perRow > 1)
                    std::snprintf(caption, sizeof caption, "%g", static_cast<double>(progress));
                settings.push_back({caption, defaults.Of(row->key), {progress, options.time}});
            }
        for (const STVXSHEET_SETTING& setting : settings) {
            // cell counts from 0 along the lines: with 6 columns, cell 7 is the second cell of the
            // second line.
            const int x = gap + (cell % columns) * (w + gap);
            const int y = gap + (cell / columns) * (h + label + gap);
            ++cell;
            std::string why;
            const STVXEFFECT_PICTURE picture =
                VXRenderCatalogEffect(host.Manager(), &cache, *row, setting.values, inputs, w, h, setting.moment, why);
            // An empty picture means failure. The cell turns dark red but keeps its place and its
            // label, and the run goes on.
            if (picture.rgba.empty()) {
                ++failures;
                std::fprintf(stderr, "qvcontactsheet: %s\n", why.c_str());
                painter.fillRect(x, y, w, h, QColor(90, 0, 0));
            } else {
                // Painted first, because drawImage blends the picture over it by its alpha.
                VXDrawSheetBackdrop(painter, QRect(x, y, w, h));
                // The QImage only wraps the picture's bytes, so picture must outlive it and hold w
                // * h * 4 of them.
                const QImage image(picture.rgba.data(), w, h, w * 4, QImage::Format_RGBA8888);
                painter.drawImage(x, y, image);
            }
            QString text = QString::fromUtf8(row->key);
            if (!setting.caption.empty())
                text += " " + QString::fromStdString(setting.caption);
            painter.setPen(QColor(200, 200, 200));
            painter.drawText(QRect(x, y + h, w, label), Qt::AlignLeft | Qt::AlignVCenter,
                             painter.fontMetrics().elidedText(text, Qt::ElideRight, w));
        }
        // A class with fewer cells leaves the rest of its row of cells empty.
        cell = (cell + perRow - 1) / perRow * perRow;
    }
    painter.end();
    if (!sheet.save(QString::fromStdString(options.out), "PNG"))
        return Fail("cannot write " + options.out);
    std::printf("qvcontactsheet: %zu classes, %d failed, %s\n", rows.size(), failures, options.out.c_str());
    // The sheet is written even when some renders failed; 2 tells this from the 1 that Fail gives.
    return failures ? 2 : 0;
}
