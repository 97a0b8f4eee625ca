// qvdbthumbs: draws the pictures of the shipped asset rows as PNG resources
// (<id>.png, ids from ShippedRows.h) before qvdbbuild writes the databases:
// every effect, overlay, transition filter and transition class rendered by
// the real GL chain (tools/effectrender) over the day scene (transitions
// a third of the way to the dusk scene) with its default values, every shape
// by its generator's class on the tile's dark box, every background by its
// generator's class with the values its engine unit sets, every sticker fitted from
// the pack's drawn picture, and every sample's waveform (drawn when the
// sample was made) on the dark box. Then the previews of the transitions'
// and trans-filters' every id (the panes' pictures, numbered by the
// records' preview ranges): the class over the same scenes at the same
// moment, its variant written where the service writes it. A picture whose bytes did not change
// is left alone. An effect that fails to render or a missing sticker or
// waveform fails the run (the reason on stderr).
//   qvdbthumbs --out DIR --modules DIR --defaults DIR --stickers DIR
//              --sticker-list FILE --samples DIR --stamp FILE
#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include <QBuffer>
#include <QFile>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSaveFile>

#include "EffectDefaults.h"
#include "EffectRender.h"
#include "RenderHost.h"
#include "SheetScenes.h"
#include "ShippedRows.h"
#include "VXGLVFCatalogRow.h"
#include "VXGLVFFilterRow.h"
#include "VXGLVFGeneratorRow.h"
#include "VXGLVFProgramCache.h"
#include "VXGLVFTransitionRow.h"
#include "VXRColorUnitRows.h"
#include "VXTransitionKinds.h"
#include "ZEEIFEffectRecords.h"

namespace {

// The tile's picture box (96 x 54) at a UI scale of 1.5; smaller scales
// shrink it smoothly when loading.
constexpr int kWidth = 144, kHeight = 81;

// Where a transition is shown: both pictures in view (halfway, a fade
// through a colour is nothing but the colour).
constexpr float kProgress = 0.35f;

// A tile is encoded as the preview, the export and the frame pictures encode
// what the chain draws (BT.709): drawn in sRGB a background's tile came out
// brighter than the background on the timeline, and an effect's scene, read
// in as BT.709, brighter than it was drawn.
constexpr int kTileCurve = VXGLVF_GAMMA_REC709;

int Fail(const std::string& message)
{
    std::fprintf(stderr, "qvdbthumbs: %s\n", message.c_str());
    return 1;
}

// The catalogue class an engine service renders with: a filter's, the core
// saturation filter's, or a transition's; null for none.
const STVXGLVF_EFFECT_ROW* ClassOf(const std::string& service)
{
    if (const STVXGLVF_FILTER_ROW* filter = VXGLVF_FindFilterRow(service.c_str()))
        return VXGLVF_FindEffectRow(filter->typeId);
    if (service == VXGLVF_SaturationRow().id)
        return VXGLVF_FindEffectRow(VXGLVF_SaturationRow().typeId);
    if (service == VXGLVF_MaskBlurRow().id)
        return VXGLVF_FindEffectRow(VXGLVF_MaskBlurRow().typeId);
    for (const STVXGLVF_TRANSITION_ROW& transition : VXGLVF_TransitionRows())
        if (service == transition.id)
            return VXGLVF_FindEffectRow(transition.typeId);
    return nullptr;
}

// The generator row of a background service; null for none.
const STVXGLVF_GEN_ROW* BackgroundRowOf(const std::string& service)
{
    for (const STVXGLVF_GEN_ROW& row : VXGLVF_BackgroundRows())
        if (row.id && service == row.id)
            return &row;
    return nullptr;
}

// The values a background's class draws with in the program: the service's
// own defaults, over them the values the engine's unit of sub-id sets, each
// turned into its uniform as the service reads it every frame (a key-framed
// value by its fallback: a new unit has no key frames). False with why for a
// read the tool cannot follow.
bool UnitValues(const STVXGLVF_GEN_ROW& row, const STVXGLVF_EFFECT_ROW& effect, int subId, VXEffectValues& values,
                std::string& why)
{
    if (subId < 0 || size_t(subId) >= std::size(vxr_bg::kVXRColorUnits)) {
        why = "no background unit of sub-id " + std::to_string(subId);
        return false;
    }
    const SVX_BG_UNIT& unit = vxr_bg::kVXRColorUnits[subId];
    std::map<std::string, double> properties;
    for (const STVXGLVF_GEN_DEFAULT& value : row.Defaults())
        if (value.kind != EVXGLVF_GEN_SETPAIR)
            properties[value.name] = value.x;
    for (int i = 0; i < unit.count; ++i)
        properties[unit.values[i].property] = unit.values[i].defaultValue;
    std::set<std::string> uniforms;
    for (const STVXGLVF_UNIFORM_ROW& value : effect.Values())
        uniforms.insert(value.name);
    for (const STVXGLVF_GEN_READ& read : row.Reads()) {
        if (!read.uniform || !uniforms.count(read.uniform))
            continue;
        const bool keyed = read.form == EVXGLVF_GEN_KEYI || read.form == EVXGLVF_GEN_KEYF;
        const EVXGLVF_GEN_READ form = keyed ? read.fallback : read.form;
        const auto found = properties.find(keyed ? read.fallbackProp : read.prop);
        const double value = found == properties.end() ? 0.0 : found->second;
        if (form == EVXGLVF_GEN_COLOUR) {
            // 0x00BBGGRR, opaque.
            const auto c = static_cast<uint32_t>(static_cast<int32_t>(value));
            values.push_back({read.uniform, {float(c & 0xFF) / 255.0f, float((c >> 8) & 0xFF) / 255.0f,
                                             float((c >> 16) & 0xFF) / 255.0f, 1.0f}});
            continue;
        }
        double number = 0.0;
        switch (form) {
        case EVXGLVF_GEN_INT:
        case EVXGLVF_GEN_INTFLOAT: number = double(int32_t(value)); break;
        case EVXGLVF_GEN_DOUBLE: number = value; break;
        case EVXGLVF_GEN_PERCENT: number = value * 0.01; break;
        case EVXGLVF_GEN_MILLI: number = double(int32_t(value)) * 0.001; break;
        default: why = std::string("reads ") + read.prop + " in a form the tool does not follow"; return false;
        }
        if (read.component >= 0) {
            why = std::string("reads ") + read.prop + " into one component";
            return false;
        }
        if (read.scale != 1.0f)
            number *= read.scale;
        values.push_back({read.uniform, {float(number)}});
    }
    return true;
}

// The engine services of the transition and trans-filter kinds.
#define VX_SERVICE_ROW(kind, Name, service) {kind, service},
constexpr struct {
    int kind;
    const char* service;
} kTransitionServices[] = {VX_TRANSITION_KINDS(VX_SERVICE_ROW)}, kTransFilterServices[] = {VX_TRANSFILTER_KINDS(VX_SERVICE_ROW)};
#undef VX_SERVICE_ROW

template <typename Services>
const char* ServiceOfKind(const Services& services, int kind)
{
    for (const auto& row : services)
        if (row.kind == kind)
            return row.service;
    return nullptr;
}

// The defaults with the variant written to the uniform the services write
// it to ("direction.type" or "type" as the direction, blend mode or matte);
// a class without one (the fade) takes none.
VXEffectValues WithVariant(const STVXGLVF_EFFECT_ROW& effect, VXEffectValues values, int variant)
{
    for (const STVXGLVF_UNIFORM_ROW& uniform : effect.Values())
        for (const char* mode : {"u_direction_type", "u_blend_type", "u_matt_type"})
            if (std::strcmp(uniform.name, mode) == 0) {
                values.push_back({mode, {float(variant)}});
                return values;
            }
    return values;
}

// Writes image as <folder>/<id>.png unless the file holds the same bytes.
bool Store(const std::string& folder, int id, const QImage& image)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    if (!image.save(&buffer, "PNG"))
        return false;
    const QString path = QString::fromStdString(folder + "/" + std::to_string(id) + ".png");
    QFile old(path);
    if (old.open(QIODevice::ReadOnly) && old.readAll() == bytes)
        return true;
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
}

// The pack's entries in sticker-index order (the list's lines less comments).
std::vector<std::string> StickerEntries(const std::string& list)
{
    std::vector<std::string> entries;
    std::ifstream in(list);
    for (std::string line; std::getline(in, line);) {
        line.erase(0, line.find_first_not_of(" \t"));
        line.erase(line.find_last_not_of(" \t\r") + 1);
        if (!line.empty() && line[0] != '#')
            entries.push_back(line);
    }
    return entries;
}

QImage FitSticker(const QImage& sticker)
{
    QImage tile(kWidth, kHeight, QImage::Format_ARGB32);
    tile.fill(Qt::transparent);
    const QImage fitted = sticker.scaled(kWidth, kHeight, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QPainter(&tile).drawImage((kWidth - fitted.width()) / 2, (kHeight - fitted.height()) / 2, fitted);
    return tile;
}

// A waveform on the tile's dark box, centred at its size.
QImage WaveTile(const QImage& wave)
{
    QImage tile(kWidth, kHeight, QImage::Format_RGB32);
    tile.fill(QColor(0x1C, 0x1C, 0x1C));
    QPainter(&tile).drawImage((kWidth - wave.width()) / 2, (kHeight - wave.height()) / 2, wave);
    return tile;
}

} // namespace

int main(int argc, char** argv)
{
    std::map<std::string, std::string> options;
    for (int i = 1; i + 1 < argc; i += 2)
        options[argv[i]] = argv[i + 1];
    for (const char* name : {"--out", "--modules", "--defaults", "--stickers", "--sticker-list", "--samples", "--stamp"})
        if (options[name].empty())
            return Fail("usage: qvdbthumbs --out DIR --modules DIR --defaults DIR --stickers DIR --sticker-list FILE "
                        "--samples DIR --stamp FILE");
    const auto start = std::chrono::steady_clock::now();
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);
    const std::string out = options["--out"];

    std::string error;
    CVXEffectDefaults defaults;
    if (!defaults.LoadFolder(options["--defaults"], error))
        return Fail(error);
    CVXEffectRenderHost host;
    if (!host.Start(options["--modules"], error))
        return Fail(error);
    const auto started = std::chrono::steady_clock::now();

    const STVXEFFECT_PICTURE scenes[] = {VXDrawSheetScene(EVXSheetScene::Day, kWidth, kHeight),
                                         VXDrawSheetScene(EVXSheetScene::Dusk, kWidth, kHeight)};
    // A shape is drawn over nothing but the tile's box.
    STVXEFFECT_PICTURE blank{kWidth, kHeight, std::vector<uint8_t>(size_t(kWidth * kHeight * 4), 0)};
    for (size_t i = 0; i < blank.rgba.size(); i += 4)
        blank.rgba[i] = blank.rgba[i + 1] = blank.rgba[i + 2] = 0x1C, blank.rgba[i + 3] = 0xFF;
    const STVXEFFECT_PICTURE blanks[] = {blank, blank};
    CVXGLVFProgramCache cache;
    std::set<int> drawn;
    int failures = 0;
    for (const char* database :
         {"zepeftunitdb", "zepovlunitdb", "zeptftunitdb", "zeptstunitdb", "zepshpunitdb", "zepbgrunitdb"})
        for (const SShippedTable& table : ZE_ShippedTables(database))
            for (const SShippedRow& row : table.rows) {
                const bool shape = std::strcmp(database, "zepshpunitdb") == 0;
                const bool background = std::strcmp(database, "zepbgrunitdb") == 0;
                if ((row.service.empty() && !shape) || !drawn.insert(row.thumbId).second)
                    continue;
                const auto shapes = VXGLVF_ShapeRows();
                const STVXGLVF_GEN_ROW* generator = background ? BackgroundRowOf(row.service) : nullptr;
                const STVXGLVF_EFFECT_ROW* effect =
                    background ? (generator ? VXGLVF_FindEffectRow(generator->typeId) : nullptr)
                    : !shape   ? ClassOf(row.service)
                    : row.subType >= 0 && size_t(row.subType) < shapes.size() ? VXGLVF_FindEffectRow(shapes[size_t(row.subType)].typeId)
                                                                              : nullptr;
                std::string why = effect ? "" : "no catalogue class";
                // A background's tile shows what its unit adds (the row's
                // type is the unit's sub-id).
                VXEffectValues unitValues;
                const bool valued = effect && (!background || UnitValues(*generator, *effect, row.type, unitValues, why));
                STVXEFFECT_PICTURE picture;
                if (valued)
                    picture = VXRenderCatalogEffect(host.Manager(), &cache, *effect,
                                                    background ? unitValues : defaults.Of(effect->key),
                                                    shape || background ? blanks : scenes, kWidth, kHeight,
                                                    STVXEFFECT_MOMENT{kProgress, 1.0f}, why, kTileCurve);
                if (picture.rgba.empty()) {
                    ++failures;
                    std::fprintf(stderr, "qvdbthumbs: %s (%s): %s\n", row.title.c_str(), row.service.c_str(), why.c_str());
                    continue;
                }
                // What an effect leaves transparent shows the tile's dark box.
                QImage tile(kWidth, kHeight, QImage::Format_RGB32);
                tile.fill(QColor(0x1C, 0x1C, 0x1C));
                QPainter(&tile).drawImage(0, 0, QImage(picture.rgba.data(), kWidth, kHeight, kWidth * 4,
                                                       QImage::Format_RGBA8888));
                if (!Store(out, row.thumbId, tile))
                    return Fail("cannot write " + out + "/" + std::to_string(row.thumbId) + ".png");
            }
    // The transitions' and trans-filters' previews, one per id.
    for (const bool transitions : {true, false})
        for (const SZE_TRANSITION_RUN& run : transitions ? std::span<const SZE_TRANSITION_RUN>(kZETransitionRuns)
                                                         : std::span<const SZE_TRANSITION_RUN>(kZETransFilterRuns)) {
            const char* service = transitions ? ServiceOfKind(kTransitionServices, run.kind)
                                              : ServiceOfKind(kTransFilterServices, run.kind);
            const STVXGLVF_EFFECT_ROW* effect = service ? ClassOf(service) : nullptr;
            for (int k = 0; k < run.count; ++k) {
                const int id = run.preview + k;
                std::string why = effect ? "" : "no catalogue class";
                STVXEFFECT_PICTURE picture;
                if (effect && drawn.insert(id).second)
                    picture = VXRenderCatalogEffect(host.Manager(), &cache, *effect,
                                                    WithVariant(*effect, defaults.Of(effect->key), run.firstVariant + k),
                                                    scenes, kWidth, kHeight, STVXEFFECT_MOMENT{kProgress, 1.0f}, why,
                                                    kTileCurve);
                else if (effect)
                    why = "preview " + std::to_string(id) + " drawn twice";
                if (picture.rgba.empty()) {
                    ++failures;
                    std::fprintf(stderr, "qvdbthumbs: %s %s (%d): %s\n", transitions ? "transition" : "trans-filter",
                                 run.name, run.firstId + k, why.c_str());
                    continue;
                }
                QImage tile(kWidth, kHeight, QImage::Format_RGB32);
                tile.fill(QColor(0x1C, 0x1C, 0x1C));
                QPainter(&tile).drawImage(0, 0, QImage(picture.rgba.data(), kWidth, kHeight, kWidth * 4,
                                                       QImage::Format_RGBA8888));
                if (!Store(out, id, tile))
                    return Fail("cannot write " + out + "/" + std::to_string(id) + ".png");
            }
        }
    const size_t effects = drawn.size();

    const std::vector<std::string> entries = StickerEntries(options["--sticker-list"]);
    for (const SShippedTable& table : ZE_ShippedTables("zepstiunitdb"))
        for (const SShippedRow& row : table.rows) {
            const QString path = row.subType >= 0 && size_t(row.subType) < entries.size()
                                     ? QString::fromStdString(options["--stickers"] + "/" + entries[size_t(row.subType)])
                                     : QString();
            const QImage sticker(path);
            if (sticker.isNull()) {
                ++failures;
                std::fprintf(stderr, "qvdbthumbs: sticker %d has no picture (%s)\n", row.subType, qPrintable(path));
                continue;
            }
            if (!Store(out, row.thumbId, FitSticker(sticker)))
                return Fail("cannot write " + out + "/" + std::to_string(row.thumbId) + ".png");
            drawn.insert(row.thumbId);
        }
    const size_t stickers = drawn.size() - effects;

    for (const SShippedTable& table : ZE_ShippedTables("zepsauunitdb"))
        for (const SShippedRow& row : table.rows) {
            const QString path = QString::fromStdString(options["--samples"] + "/" + std::to_string(row.subType) + ".png");
            const QImage wave(path);
            if (wave.isNull()) {
                ++failures;
                std::fprintf(stderr, "qvdbthumbs: sample %d has no waveform (%s)\n", row.subType, qPrintable(path));
                continue;
            }
            if (!Store(out, row.thumbId, WaveTile(wave)))
                return Fail("cannot write " + out + "/" + std::to_string(row.thumbId) + ".png");
            drawn.insert(row.thumbId);
        }
    if (failures)
        return Fail(std::to_string(failures) + " pictures failed");
    std::ofstream(options["--stamp"]) << drawn.size() << "\n";
    const auto seconds = [](auto from) { return std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count(); };
    std::printf("qvdbthumbs: %zu effect, shape and background, %zu sticker and %zu sample pictures in %.1f s (%.1f s to "
                "start the engine)\n",
                effects, stickers, drawn.size() - effects - stickers, seconds(start), seconds(start) - seconds(started));
    return 0;
}
