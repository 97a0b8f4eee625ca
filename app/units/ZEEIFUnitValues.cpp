#include "ZEEIFUnitValues.h"
#include "ZEEIFFrameUnits.h"

#include <cstdlib>
#include <iterator>

#include "ZEValueData.h"

namespace {

// Int parameters 100 on of each generated background.
const int kBackgroundCounts[] = {4, 6, 6, 8, 15, 6, 20, 7, 3, 7, 4, 6, 7, 6, 7, 6,
                                 2, 5, 7, 4, 3, 2, 3, 5, 2, 3, 4, 4, 6, 6, 1, 4};

enum EShapeFrame { kNoFrame, kRectFrame, kSquareFrame };

// The shapes' per-kind parameters by type, as lists of ids and ranges.
struct SShapeRow {
    EShapeFrame frame;
    const char* ints;
    const char* floats;
    const char* pairs;
};

const SShapeRow kShapes[] = {
    {kRectFrame, "100,101,104", "102,103", ""},            // line
    {kRectFrame, "100-103,106", "104,105", ""},            // rectangle
    {kSquareFrame, "100-102,105", "103,104", ""},          // circle
    {kSquareFrame, "100,101,104-123", "102,103", ""},      // pie chart
    {kSquareFrame, "100-102,104,105", "103", ""},          // progress circle
    {kRectFrame, "100,101,103,104", "102", ""},            // progress bar
    {kRectFrame, "100-102", "", ""},                       // progress bar 2
    {kSquareFrame, "100", "", ""},                         // loading 1
    {kSquareFrame, "100,101", "", ""},                     // loading 2
    {kSquareFrame, "100-103,105,106", "104", ""},          // spark line
    {kSquareFrame, "100-102,104,105", "103", ""},          // spark circle
    {kNoFrame, "100-110", "", ""},                         // optical flares
    {kRectFrame, "100-103,106,107", "104,105", ""},        // double line 1
    {kRectFrame, "100-102,105,106", "103,104", ""},        // double line 2
    {kNoFrame, "100,106,107", "101,108", "102-105"},       // custom rectangle
    {kRectFrame, "100,107,108", "101-106,109", ""},        // rounded rectangle
    {kSquareFrame, "100-111", "", ""},                     // analog clock
    {kNoFrame, "100-111", "", ""},                         // digital clock
    {kNoFrame, "100-109", "", ""},                         // digital date
    {kNoFrame, "100-109", "", ""},                         // digital timer 1
    {kNoFrame, "100-109", "", ""},                         // digital timer 2
    {kSquareFrame, "100,101,106,107", "102-105", ""},      // star
    {kSquareFrame, "100,103,104", "101,102", ""},          // flower 1
    {kSquareFrame, "100,103", "101,102", ""},              // flower 2
};

// "100-103,106" gives 100, 101, 102, 103, 106.
void AddIds(std::vector<SZE_UNIT_VALUE_ID>& out, const char* list, int type)
{
    for (const char* p = list; *p;) {
        char* end = nullptr;
        const long first = std::strtol(p, &end, 10);
        long last = first;
        if (*end == '-')
            last = std::strtol(end + 1, &end, 10);
        for (long id = first; id <= last; ++id)
            out.push_back({int(id), type});
        p = *end == ',' ? end + 1 : end;
    }
}

std::vector<SZE_UNIT_VALUE_ID> BuildValueIds(int engineKind, int subKind)
{
    std::vector<SZE_UNIT_VALUE_ID> ids;
    switch (engineKind) {
    case 2:
        if (subKind >= 0 && subKind < int(std::size(kBackgroundCounts)))
            for (int i = 0; i < kBackgroundCounts[subKind]; ++i)
                ids.push_back({100 + i, ZE_VALUE_INT});
        break;
    case 3: {
        if (subKind < 0 || subKind >= int(std::size(kShapes)))
            break;
        const SShapeRow& row = kShapes[subKind];
        // The frame first: a size set under the anchor moves the position,
        // which is set after it.
        if (row.frame == kRectFrame)
            ids.insert(ids.end(), {{5, ZE_VALUE_FSIZE}, {3, ZE_VALUE_FLOAT}, {4, ZE_VALUE_FLOAT}, {1, ZE_VALUE_INT}});
        else if (row.frame == kSquareFrame)
            ids.insert(ids.end(), {{2, ZE_VALUE_FLOAT}, {3, ZE_VALUE_FLOAT}, {4, ZE_VALUE_FLOAT}});
        AddIds(ids, row.ints, ZE_VALUE_INT);
        AddIds(ids, row.floats, ZE_VALUE_FLOAT);
        AddIds(ids, row.pairs, ZE_VALUE_FPOINT);
        // The second spinner's speed is kept for copies and undo, never saved.
        if (subKind == 8)
            ids.push_back({104, ZE_VALUE_FLOAT, false});
        // A square frame's centre lock goes last: undo and a reopened project
        // keep it, and a file written without it leaves the engine's.
        if (row.frame == kSquareFrame)
            ids.push_back({1, ZE_VALUE_INT});
        break;
    }
    case 6:
        // The saved order: scale before position (the scale moves the
        // position of an anchored picture). Edit mode (112) and position
        // type (114) are neither saved nor snapshot. The centre anchor goes
        // last: undo and a reopened project keep it, and set before the
        // scale it would move the saved position.
        ids = {{101, ZE_VALUE_FSIZE}, {100, ZE_VALUE_FPOINT}, {102, ZE_VALUE_INT}, {103, ZE_VALUE_INT},
               {113, ZE_VALUE_INT},   {115, ZE_VALUE_INT},    {104, ZE_VALUE_INT}, {105, ZE_VALUE_INT},
               {106, ZE_VALUE_FLOAT}, {107, ZE_VALUE_INT},    {108, ZE_VALUE_INT}, {109, ZE_VALUE_INT},
               {110, ZE_VALUE_FLOAT}, {111, ZE_VALUE_INT},    {1, ZE_VALUE_INT}};
        break;
    case 7:
    case 8:
        ids = {{1, ZE_VALUE_INT},    {505, ZE_VALUE_INT}, {506, ZE_VALUE_INT}, {508, ZE_VALUE_INT},
               {507, ZE_VALUE_FLOAT}, {509, ZE_VALUE_INT}, {510, ZE_VALUE_INT}, {512, ZE_VALUE_INT},
               {511, ZE_VALUE_FLOAT}, {502, ZE_VALUE_INT}, {503, ZE_VALUE_INT}};
        if (engineKind == 7)
            ids.insert(ids.end(), {{600, ZE_VALUE_FLOAT}, {601, ZE_VALUE_FLOAT}});
        else
            ids.push_back({600, ZE_VALUE_INT});
        break;
    default:
        break;
    }
    return ids;
}

} // namespace

const std::vector<SZE_UNIT_VALUE_ID>& ZE_GetUnitValueIds(int engineKind, int subKind)
{
    // Built once: every save, read, snapshot and undo of a unit asks.
    struct Table {
        std::vector<SZE_UNIT_VALUE_ID> backgrounds[std::size(kBackgroundCounts)];
        std::vector<SZE_UNIT_VALUE_ID> shapes[std::size(kShapes)];
        std::vector<SZE_UNIT_VALUE_ID> picture, text, image, none;
    };
    static const Table table = [] {
        Table built;
        for (int sub = 0; sub < int(std::size(built.backgrounds)); ++sub)
            built.backgrounds[sub] = BuildValueIds(2, sub);
        for (int sub = 0; sub < int(std::size(built.shapes)); ++sub)
            built.shapes[sub] = BuildValueIds(3, sub);
        built.picture = BuildValueIds(6, -1);
        built.text = BuildValueIds(7, -1);
        built.image = BuildValueIds(8, -1);
        return built;
    }();
    switch (engineKind) {
    case 2: return subKind >= 0 && subKind < int(std::size(table.backgrounds)) ? table.backgrounds[subKind] : table.none;
    case 3: return subKind >= 0 && subKind < int(std::size(table.shapes)) ? table.shapes[subKind] : table.none;
    case 6: return table.picture;
    case 7: return table.text;
    case 8: return table.image;
    default: return table.none;
    }
}

int ZE_ShapeFrameKind(int subKind)
{
    if (subKind < 0 || subKind >= int(std::size(kShapes)))
        return 0;
    return kShapes[subKind].frame == kRectFrame ? 1 : kShapes[subKind].frame == kSquareFrame ? 2 : 0;
}
