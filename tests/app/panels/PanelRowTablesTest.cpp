// The panels' rows against tables written down by hand from the panels'
// descriptions, not from the records: every file in tests/app/panels/rows
// (*.rows) is read and each panel it names is compared with the record the
// factory makes it from (ZE_FindAdjustRecord), field by field, naming each
// disagreement. A new table needs no code: drop a file into that folder.
//
// The format, one line each, `#` to the end of a line a comment:
//   [kind:index ClassName]                 a panel: its identity and class
//   control label param range default conv keyed
//                                          its next control, in display order
//   order id id ...                        the ids a write of all (a reset)
//                                          writes, in that order
//   frame x y w h                          a rectangle base's default frame
//   lock 0|1                               its centre lock's default (the
//                                          effect keeps the lock)
//   points id id id id                     a four-point base's parameters
//   corners x1 y1 ... x4 y4                and their defaults
// control: value color pair check strip popup combo tab time number ease
//   palette held (captions are layout: not listed, and not compared);
// label: the label's (a check's caption) text id, `-` none;
// param: the parameter id, `a,b` a pair on two ints, `-` none;
// range and default in the parameter's terms as the description gives
//   them: a value row's slider units (`0..1000`, `600`), a choice's values
//   (a 1-based type `1..5`, default `2`), a check `0..1`, a colour as the
//   COLORREF written (0x00BBGGRR), a pair's or number box's shown decimals
//   (`-1..1`, `0.1,0.1`); `-` where the description gives none (not checked);
// conv: what is written: `int`, `f/N` (a float, the value / N), `rgb`,
//   `pt` (a float point or size, shown in thousandths), `x1000` (two ints,
//   each box × 1000), `-` not checked;
// keyed: `k` key-framed, `-` not.
// The order lists the ids in the description's order; the check takes those
// the rows bind (the frame base's own block writes the rest).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "ZEAdjustCreator.h"
#include "ZEAdjustRecords.h"

namespace {

namespace fs = std::filesystem;

fs::path TablesDir() { return fs::path(VX_SOURCE_DIR) / "tests/app/panels/rows"; }

std::vector<std::string> TableFiles()
{
    std::vector<std::string> files;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(TablesDir(), error))
        if (entry.path().extension() == ".rows")
            files.push_back(entry.path().filename().string());
    std::sort(files.begin(), files.end());
    return files;
}

struct SControlName {
    const char* name;
    EZE_ADJUST_CTRL kind;
};
constexpr SControlName kControls[] = {
    {"value", ZE_ADJ_VALUE}, {"color", ZE_ADJ_COLOR},   {"pair", ZE_ADJ_PAIR},          {"check", ZE_ADJ_CHECK},
    {"strip", ZE_ADJ_STRIP}, {"popup", ZE_ADJ_POPUP},   {"combo", ZE_ADJ_COMBO},        {"tab", ZE_ADJ_TAB},
    {"time", ZE_ADJ_TIME},   {"number", ZE_ADJ_NUMBER}, {"ease", ZE_ADJ_EASE},          {"palette", ZE_ADJ_COLOR_TYPE},
    {"held", ZE_ADJ_HELD},
};

const char* ControlName(EZE_ADJUST_CTRL kind)
{
    for (const SControlName& c : kControls)
        if (c.kind == kind)
            return c.name;
    return "note";
}

// One control as the table gives it; empty optionals are not checked.
struct SWantRow {
    int line = 0;
    std::string control, label, param, range, def, conv, keyed;
};
struct SWantPanel {
    int line = 0;
    int kind = -1, index = -1;
    std::string className;
    std::vector<SWantRow> rows;
    std::vector<int> order;
    bool hasOrder = false;
    // The base's lines, each as its numbers; empty: not given.
    std::vector<double> frame, lock, points, corners;
};

std::vector<std::string> Tokens(const std::string& text)
{
    std::istringstream in(text.substr(0, text.find('#')));
    std::vector<std::string> tokens;
    for (std::string t; in >> t;)
        tokens.push_back(t);
    return tokens;
}

// The table's panels; a line it cannot read is a failure of its own.
std::vector<SWantPanel> ReadTable(const fs::path& path)
{
    std::vector<SWantPanel> panels;
    std::ifstream in(path);
    EXPECT_TRUE(in.good()) << path;
    std::string text;
    for (int line = 1; std::getline(in, text); ++line) {
        const std::vector<std::string> t = Tokens(text);
        if (t.empty())
            continue;
        if (t[0].front() == '[') {
            SWantPanel panel;
            panel.line = line;
            std::string head = text.substr(text.find('[') + 1);
            head = head.substr(0, head.find(']'));
            char name[128] = {};
            if (std::sscanf(head.c_str(), "%d:%d %127s", &panel.kind, &panel.index, name) != 3) {
                ADD_FAILURE() << path.filename() << ":" << line << ": a panel line reads [kind:index ClassName]";
                continue;
            }
            panel.className = name;
            panels.push_back(panel);
            continue;
        }
        if (panels.empty()) {
            ADD_FAILURE() << path.filename() << ":" << line << ": a row before the first panel";
            continue;
        }
        if (t[0] == "frame" || t[0] == "lock" || t[0] == "points" || t[0] == "corners") {
            const size_t want = t[0] == "frame" ? 4 : t[0] == "lock" ? 1 : t[0] == "points" ? 4 : 8;
            std::vector<double>& into = t[0] == "frame"    ? panels.back().frame
                                        : t[0] == "lock"   ? panels.back().lock
                                        : t[0] == "points" ? panels.back().points
                                                           : panels.back().corners;
            for (size_t i = 1; i < t.size(); ++i)
                into.push_back(std::strtod(t[i].c_str(), nullptr));
            if (into.size() != want)
                ADD_FAILURE() << path.filename() << ":" << line << ": " << t[0] << " takes " << want << " numbers";
            continue;
        }
        if (t[0] == "order") {
            panels.back().hasOrder = true;
            for (size_t i = 1; i < t.size(); ++i)
                panels.back().order.push_back(std::atoi(t[i].c_str()));
            continue;
        }
        if (t.size() != 7) {
            ADD_FAILURE() << path.filename() << ":" << line << ": a row has 7 columns, this one " << t.size();
            continue;
        }
        panels.back().rows.push_back({line, t[0], t[1], t[2], t[3], t[4], t[5], t[6]});
    }
    return panels;
}

// The row's range and default in the table's terms, each as the two ints
// compared (decimals scaled to the row's integer units).
struct SBuilt {
    std::string range, def;
};

int Scale(const SZE_ADJUST_ROW& row)
{
    if (row.kind == ZE_ADJ_PAIR)
        return 1000;
    if (row.kind == ZE_ADJ_NUMBER)
        return std::max(1, row.count);
    return 1;
}

std::string Decimal(int value, int scale)
{
    if (scale == 1)
        return std::to_string(value);
    std::ostringstream out;
    out << double(value) / double(scale);
    return out.str();
}

SBuilt BuiltOf(const SZE_ADJUST_ROW& row)
{
    const int s = Scale(row);
    switch (row.kind) {
    case ZE_ADJ_COLOR: {
        char hex[16];
        std::snprintf(hex, sizeof hex, "0x%06X", unsigned(row.def) & 0xFFFFFFu);
        return {"-", hex};
    }
    case ZE_ADJ_CHECK: return {"0..1", std::to_string(row.def)};
    case ZE_ADJ_STRIP:
    case ZE_ADJ_COMBO:
    case ZE_ADJ_TAB:
    case ZE_ADJ_COLOR_TYPE:
        return {std::to_string(row.offset) + ".." + std::to_string(row.offset + row.count - 1),
                std::to_string(row.def + row.offset)};
    case ZE_ADJ_POPUP:
    case ZE_ADJ_EASE:
        return {std::to_string(row.offset + 1) + ".." + std::to_string(row.offset + row.count),
                std::to_string(row.def + row.offset)};
    case ZE_ADJ_PAIR:
        return {Decimal(row.minimum, s) + ".." + Decimal(row.maximum, s), Decimal(row.def, s) + "," + Decimal(row.def2, s)};
    case ZE_ADJ_TIME: return {"-", std::to_string(row.def)};
    default: break;
    }
    return {Decimal(row.minimum, s) + ".." + Decimal(row.maximum, s), Decimal(row.def, s)};
}

std::string ConvOf(const SZE_ADJUST_ROW& row)
{
    switch (row.conv) {
    case ZE_ADJ_TENTHS: return "f/10";
    case ZE_ADJ_FLOAT: return "f/" + std::to_string(std::max(1, row.count));
    case ZE_ADJ_PER_MILLE: return "x1000";
    case ZE_ADJ_FLOAT_PAIR: return "pt";
    case ZE_ADJ_COLORREF: return "rgb";
    default: return "int";
    }
}

std::string ParamOf(const SZE_ADJUST_ROW& row)
{
    if (row.id < 0)
        return "-";
    return row.conv == ZE_ADJ_PER_MILLE ? std::to_string(row.id) + "," + std::to_string(row.id2) : std::to_string(row.id);
}

// Numbers written differently (0.10 and 0.1, 0x00ff00 and 0x00FF00) are
// the same: each field's numbers compared, scaled as the row's.
bool SameNumbers(const std::string& want, const std::string& built, int scale)
{
    auto numbers = [scale](std::string text) {
        std::vector<long> out;
        for (size_t at; (at = text.find("..")) != std::string::npos;)
            text.replace(at, 2, " ");
        std::replace(text.begin(), text.end(), ',', ' ');
        std::istringstream in(text);
        for (std::string t; in >> t;) {
            char* end = nullptr;
            const double v = t.rfind("0x", 0) == 0 || t.rfind("0X", 0) == 0 ? double(std::strtol(t.c_str(), &end, 16))
                                                                           : std::strtod(t.c_str(), &end);
            if (end == t.c_str() || *end != '\0')
                return std::optional<std::vector<long>>();
            out.push_back(std::lround(v * scale));
        }
        return std::optional<std::vector<long>>(out);
    };
    const auto a = numbers(want), b = numbers(built);
    return a && b ? *a == *b : want == built;
}

// The ids a write of all writes, in order, as the rows do it.
std::vector<int> WriteOrderOf(const SZE_ADJUST_RECORD& record)
{
    std::vector<int> ids;
    auto add = [&ids](const SZE_ADJUST_ROW& row) {
        if (row.kind == ZE_ADJ_NOTE || row.id < 0)
            return;
        ids.push_back(row.id);
        if (row.conv == ZE_ADJ_PER_MILLE)
            ids.push_back(row.id2);
    };
    const std::span<const SZE_ADJUST_ROW> rows = record.rows;
    std::vector<bool> written(rows.size(), false);
    for (int id : record.writeOrder)
        for (size_t i = 0; i < rows.size(); ++i)
            if (!written[i] && rows[i].kind != ZE_ADJ_NOTE && (rows[i].id == id || rows[i].id2 == id)) {
                add(rows[i]);
                written[i] = true;
                break;
            }
    for (int pass = record.writeOrder.empty() ? 0 : 1; pass < 2; ++pass)
        for (size_t i = 0; i < rows.size(); ++i)
            if (!written[i] && (!record.writeOrder.empty() || rows[i].early == (pass == 0))) {
                add(rows[i]);
                written[i] = true;
            }
    return ids;
}

std::string Joined(const std::vector<int>& ids)
{
    std::string s;
    for (int id : ids)
        s += (s.empty() ? "" : " ") + std::to_string(id);
    return s;
}

// Each disagreement of panel with its record, one line each.
std::vector<std::string> Disagreements(const SWantPanel& want)
{
    std::vector<std::string> out;
    const SZE_ADJUST_RECORD* record = ZE_FindAdjustRecord(want.kind, want.index);
    if (!record || !record->HasRows())
        return {"no rows are built for it"};
    if (want.className != (record->className ? record->className : ""))
        out.push_back("class " + want.className + " in the table, " + record->className + " built");
    std::vector<const SZE_ADJUST_ROW*> built;
    for (const SZE_ADJUST_ROW& row : record->rows)
        if (row.kind != ZE_ADJ_NOTE)
            built.push_back(&row);
    // Each table row's built row: the one at its place, else the first
    // other of the same control and parameter, else the free one at its
    // place (whose fields then differ).
    const auto same = [&](size_t i, size_t j) {
        return want.rows[i].control == ControlName(built[j]->kind) && want.rows[i].param == ParamOf(*built[j]);
    };
    std::vector<int> match(want.rows.size(), -1);
    std::vector<bool> used(built.size(), false);
    auto take = [&](size_t i, size_t j) {
        match[i] = int(j);
        used[j] = true;
    };
    for (size_t i = 0; i < want.rows.size(); ++i)
        if (i < built.size() && same(i, i))
            take(i, i);
    for (size_t i = 0; i < want.rows.size(); ++i)
        for (size_t j = 0; j < built.size() && match[i] < 0; ++j)
            if (!used[j] && same(i, j))
                take(i, j);
    for (size_t i = 0; i < want.rows.size(); ++i)
        if (match[i] < 0 && i < built.size() && !used[i])
            take(i, i);
    std::string wantedOrder, builtOrder;
    bool inOrder = true;
    for (size_t i = 0; i < want.rows.size(); ++i) {
        const SWantRow& w = want.rows[i];
        const std::string at = "control " + std::to_string(i + 1) + " (line " + std::to_string(w.line) + ", " +
                               w.control + " " + w.param + ")";
        if (match[i] < 0) {
            out.push_back(at + " is not built");
            continue;
        }
        inOrder = inOrder && (i == 0 || match[i - 1] < match[i]);
        const SZE_ADJUST_ROW& row = *built[size_t(match[i])];
        auto differs = [&](const char* field, const std::string& wanted, const std::string& made, int scale) {
            if (wanted != "-" && !SameNumbers(wanted, made, scale))
                out.push_back(at + ": " + field + " " + wanted + " in the table, " + made + " built");
        };
        auto differsText = [&](const char* field, const std::string& wanted, const std::string& made) {
            if (wanted != made)
                out.push_back(at + ": " + field + " " + wanted + " in the table, " + made + " built");
        };
        differsText("control", w.control, ControlName(row.kind));
        differsText("label", w.label, row.label != 0 ? std::to_string(row.label) : "-");
        differsText("param", w.param, ParamOf(row));
        const SBuilt b = BuiltOf(row);
        differs("range", w.range, b.range, Scale(row));
        differs("default", w.def, b.def, Scale(row));
        if (w.conv != "-")
            differsText("conv", w.conv, ConvOf(row));
        differsText("keyed", w.keyed, row.keyed && record->keyFrameBar ? "k" : "-");
    }
    for (size_t j = 0; j < built.size(); ++j)
        if (!used[j])
            out.push_back("the built " + std::string(ControlName(built[j]->kind)) + " " + ParamOf(*built[j]) +
                          " (control " + std::to_string(j + 1) + ") is not in the table");
    if (!inOrder) {
        for (const SWantRow& w : want.rows)
            wantedOrder += (wantedOrder.empty() ? "" : ", ") + w.control + " " + w.param;
        for (const SZE_ADJUST_ROW* row : built)
            builtOrder += (builtOrder.empty() ? "" : ", ") + std::string(ControlName(row->kind)) + " " + ParamOf(*row);
        out.push_back("display order " + wantedOrder + " in the table; " + builtOrder + " built");
    }
    auto numbers = [&out](const char* what, const std::vector<double>& wanted, const float* made, size_t n) {
        if (wanted.empty())
            return;
        std::ostringstream a, b;
        bool same = wanted.size() == n;
        for (size_t i = 0; i < n; ++i) {
            a << (i ? " " : "") << (i < wanted.size() ? wanted[i] : 0.0);
            b << (i ? " " : "") << made[i];
            same = same && std::fabs(wanted[i] - double(made[i])) < 1e-4;
        }
        if (!same)
            out.push_back(std::string(what) + " " + a.str() + " in the table, " + b.str() + " built");
    };
    if (!want.frame.empty() && record->base != ZE_ADJ_BASE_RECT)
        out.push_back("a frame is given but the panel is not on the rectangle base");
    numbers("frame", want.frame, record->frame, 4);
    numbers("corners", want.corners, record->corners, 8);
    if (!want.points.empty()) {
        const float ids[4] = {float(record->points[0]), float(record->points[1]), float(record->points[2]),
                              float(record->points[3])};
        numbers("points", want.points, ids, 4);
    }
    if (!want.lock.empty()) {
        const float lock = record->lock ? (record->lockDefault ? 1.0f : 0.0f) : -1.0f;
        numbers("lock (-1: the effect keeps none)", want.lock, &lock, 1);
    }
    if (want.hasOrder) {
        const std::vector<int> made = WriteOrderOf(*record);
        std::vector<int> wanted;
        for (int id : want.order)
            if (std::find(made.begin(), made.end(), id) != made.end())
                wanted.push_back(id);
        if (wanted != made)
            out.push_back("write order " + Joined(wanted) + " in the table, " + Joined(made) + " built");
    }
    return out;
}

class PanelRowTables : public ::testing::TestWithParam<std::string> {};

TEST_P(PanelRowTables, EachPanelIsBuiltAsTheTableGivesIt)
{
    const std::vector<SWantPanel> panels = ReadTable(TablesDir() / GetParam());
    ASSERT_FALSE(panels.empty()) << GetParam() << " names no panel";
    for (const SWantPanel& panel : panels) {
        EXPECT_FALSE(panel.rows.empty()) << GetParam() << ":" << panel.line << " lists no control";
        for (const std::string& d : Disagreements(panel))
            ADD_FAILURE() << GetParam() << ":" << panel.line << " " << panel.kind << ":" << panel.index << " "
                          << panel.className << ": " << d;
    }
    // A table names each panel once.
    for (size_t i = 0; i < panels.size(); ++i)
        for (size_t j = i + 1; j < panels.size(); ++j)
            EXPECT_FALSE(panels[i].kind == panels[j].kind && panels[i].index == panels[j].index)
                << GetParam() << ":" << panels[j].line << " repeats line " << panels[i].line;
}

INSTANTIATE_TEST_SUITE_P(Tables, PanelRowTables, ::testing::ValuesIn(TableFiles()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.substr(0, info.param.rfind('.'));
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// The folder has its tables: a lost folder does not pass as nothing to check.
TEST(PanelRowTablesFolder, HoldsTables) { EXPECT_FALSE(TableFiles().empty()) << TablesDir(); }

} // namespace
