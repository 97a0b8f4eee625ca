// The project file's save and open over the real engine: 1,000 clips (400
// backgrounds, 300 shapes, 200 titles of two lines of three runs, 100
// moving pictures) written by their unit wrappers into the media bin's
// "CRClipArr". Each repetition times, in the same run:
// - the saver's Run (steps and atomic write) against tinyxml2 printing the
//   same document through the same atomic writer;
// - the loader's open and media check plus every unit read back into a
//   fresh unit of its kind, against tinyxml2 parsing the file;
// - an auto-backup's split: the steps the UI thread runs (document, root,
//   sections, the titles' objects copied) against the printing (the
//   titles' texts included) and writing its saver thread does.
// Counters are medians of the repetitions, in milliseconds. The backup's
// split alone runs at 1,000 and 5,000 clips too. With
// QV_PROJECT_BENCH_KEEP set, the last saved file is copied to that path.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <tinyxml2.h>
#include <unistd.h>

#include "AtomicFile.h"
#include "VXInterface.h"
#include "ZEClipMgr.h"
#include "ZEClipPlant.h"
#include "ZEEIFGPUnit.h"
#include "ZEEIFUnit.h"
#include "ZEGPObject.h"
#include "ZEGPTextGCAttData.h"
#include "ZEProjElement.h"
#include "ZEProjectContent.h"
#include "ZEProjectProducer.h"
#include "ZEQtText.h"
#include "ZEXmlTextWriter.h"
#include "ui/testkit/TestKit.h"

namespace {

using Clock = std::chrono::steady_clock;

// Runs on steady_clock, so a change of the system's wall time during a run cannot bend a sample.
double MsSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Takes the samples by value, so the sort leaves the caller's vector in its order. An even count
// gives the upper of the two middle values: 1, 2, 3, 4 picks index 2, which is 3. No samples give
// 0.
double Median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values.empty() ? 0 : values[values.size() / 2];
}

// Builds the plant on the first call and hands the same pointer to both benchmarks afterwards. A
// null result is kept as well, so callers check the plant and its engine before using them.
CZEClipPlant* ProjectPlant()
{
    static CZEClipPlant* plant = [] {
        // The last argument 0 leaves a value already present in the environment alone. These are
        // set ahead of the plant's creation so that they are in place when the engine starts.
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        setenv("MLT_REPOSITORY", VX_MLT_MODULE_DIR, 0);
        setenv("GALLIUM_DRIVER", "softpipe", 0);
        ui::testkit::EnsureApp();
        ZE_RegisterEIFClipUnits();
        // A plant that already exists is reused; a new one is created only when there is none.
        CZEClipPlant* existing = ZE_GetClipPlant();
        return existing ? existing : CZEClipPlant::Create(nullptr);
    }();
    return plant;
}

// Fills in everything that makes up a run's look. Only the font height comes from the caller, so
// two styles made here differ in size alone and share face, fill, outline and shadow values.
void Style(CZEGPTextGCAttData& style, int height)
{
    style.m_font.m_strFace = u"DejaVu Sans";
    style.m_font.m_nSize = height;
    style.m_font.m_nFlags = 1;
    style.m_fillBrush.m_nBrushType = ZE_GC_BRUSH_SOLID;
    style.m_fillBrush.m_nSolidColor = 0xFF0000FF;
    style.m_fillBrush.m_nFlags = 1;
    style.m_outline.m_fWidth = 0.1f;
    style.m_outline.m_nColor = 0xFF00FF00;
    style.m_outline.m_nFlags = 1;
    style.m_shadow.m_fValueA = 0.2f;
    style.m_shadow.m_nValueB = 3;
    style.m_shadow.m_nColor = 0x80000000;
    style.m_shadow.m_nFlags = 1;
}

// Two lines of three runs in two alternating styles, sharing one set of pools.
std::unique_ptr<CZEGPText> TwoLineTitle(int n)
{
    auto text = std::make_unique<CZEGPText>();
    CZEGPTextGCAttData small, large;
    Style(small, 60);
    Style(large, 90);
    // The runs below are moved into these pools, so their indexes have to be rewritten to point
    // here rather than into the pools of the temporary text each run comes from.
    CZEGPStrAttPool* pools = text->GetTextAtt()->GetPools();
    for (int line = 0; line < 2; ++line) {
        CZEGPStrLine runs;
        for (int r = 0; r < 3; ++r) {
            // A one-run text is built for each word because SetString does the work of making a
            // run and its attribute units. The finished run is then cloned out, and this temporary
            // goes at the end of the pass.
            CZEGPText one;
            const CVXWString word = ZE_FromQString(QStringLiteral("Title %1 ").arg(n * 6 + line * 3 + r));
            one.SetString(word.GetString(), r % 2 ? large : small);
            // Cloned with the temporary's own pools as both source and target, so the clone's
            // indexes still refer to those pools until the loop below replaces them.
            std::unique_ptr<CZEGPString> run(
                one.GetLines()[0][0]->CloneInto(*one.GetTextAtt()->GetPools(), *one.GetTextAtt()->GetPools()));
            // For these four kinds, the unit the run refers to is looked up in the temporary's
            // pool, copied into the title's pools, and the run's index is changed to the one it
            // got there. Without this the run would point at positions in pools that are about to
            // be destroyed.
            for (const int kind : {1, 2, 4, 5}) {
                const CZELogGCUnit* unit = one.GetTextAtt()->GetPools()->GetPool(kind)->GetAt(run->IndexOf(kind));
                std::unique_ptr<CZELogGCUnit> copy(unit ? unit->Clone() : nullptr);
                int existed = 0;
                // The pool takes ownership only of a unit it newly added, and the pointer is
                // released just then. When an equal unit existed, or the index is negative, the
                // copy stays with the unique_ptr and is freed here.
                const int index = pools->AddUnit(copy.get(), &existed);
                if (index >= 0 && !existed)
                    copy.release();
                run->SetIndex(kind, index);
            }
            runs.push_back(std::move(run));
        }
        text->GetLines().push_back(std::move(runs));
    }
    text->GetTextAtt()->SetUnit(5, small.MakeUnit(5));
    return text;
}

// count engine units and their wrappers (four tenths backgrounds, three
// shapes, two titles, one moving pictures); the moving pictures' clips are
// released with the set.
class UnitSet {
public:
    // With 1,000 this makes 400, 300, 200 and 100 units, in that order, which the timing by kind
    // later relies on. Integer division means count should be a multiple of 10: 15 would give 6 +
    // 4 + 3 + 1 = 14 units, and Complete would return false.
    UnitSet(CZEClipPlant* plant, CZEClipMgr& mgr, const std::string& picture, int count = 1000)
        : m_plant(plant), m_count(count)
    {
        CVXInterface* engine = plant->GetEngine();
        // Gives null when the manager makes no media data; Add then marks the set as incomplete
        // instead of the constructor stopping.
        auto generated = [&](int kind, int sub) -> CZEEIFClipUnit* {
            CZEMediaData* media = mgr.CreateNormalUnitData(kind, sub, nullptr, 1, u"Unit", 0, 40, -1);
            return media ? ZE_NewClipUnitOf(engine, media->GetProducer(nullptr)) : nullptr;
        };
        for (int i = 0; i < count * 4 / 10; ++i)
            Add(generated(8, i % 32));
        for (int i = 0; i < count * 3 / 10; ++i)
            Add(generated(9, i % 24));
        for (int i = 0; i < count * 2 / 10; ++i) {
            // A null unit passes the cast as null, so the title is not loaded and Add still
            // records the failure.
            CZEEIFClipUnit* unit = generated(12, 0);
            if (auto* title = dynamic_cast<CZEEIFGPClipUnit*>(unit))
                title->LoadEngineObject(*TwoLineTitle(i));
            Add(unit);
        }
        for (int i = 0; i < count / 10; ++i) {
            // The clip is remembered before its unit is made, so it is released with the set even
            // if no wrapper could be created for it.
            CVXIFObject* clip = plant->OpenFileProducer(picture.c_str(), 11, 1.0f, -1, 0);
            if (clip)
                m_clips.push_back(clip);
            Add(clip ? ZE_NewClipUnitOf(engine, clip) : nullptr);
        }
    }
    ~UnitSet()
    {
        // The wrappers go first because some of them stand on the clips released next. Left to the
        // member destructors, they would be destroyed only after this body, when the clips are
        // already gone.
        m_units.clear();
        for (CVXIFObject*& clip : m_clips)
            m_plant->GetEngine()->ReleaseObject(&clip);
    }
    bool Complete() const { return m_complete && int(m_units.size()) == m_count; }
    const std::vector<std::unique_ptr<CZEEIFClipUnit>>& Units() const { return m_units; }

private:
    // Takes ownership of the unit. One null makes the set incomplete for good, while the units
    // that were made are still kept and freed.
    void Add(CZEEIFClipUnit* unit)
    {
        m_complete = m_complete && unit;
        if (unit)
            m_units.emplace_back(unit);
    }
    CZEClipPlant* m_plant;
    int m_count;
    std::vector<std::unique_ptr<CZEEIFClipUnit>> m_units;
    std::vector<CVXIFObject*> m_clips;
    bool m_complete = true;
};

// The media bin's section as the program writes it: one "CRClip" a unit,
// its "CRCUnitArr" carrying the name, the length and the wrapper's values,
// written as text and printed in its place.
class BenchContent : public CZEProjectContent {
public:
    // Keeps a reference only, so the unit set must outlive this object.
    explicit BenchContent(const UnitSet& units) : m_units(units) {}
    void GetProfile(int& width, int& height, double& fps) override
    {
        width = 1920;
        height = 1080;
        fps = 25;
    }
    void ChangeProfile(int, int, double) override {}
    void Clear(bool) override {}
    int ReadSection(CZEProjElement&, const CVXWString&, bool) override { return 0; }
    bool WriteMediaBin(CZEProjElement& root, std::vector<CVXWString>*) override
    {
        // Starts one level below the root, so the text is laid out for the place where it is
        // inserted.
        CZEXmlTextWriter out(root.GetDepth() + 1);
        out.OpenElement("CRClipArr");
        out.IntAttribute("Count", int64_t(m_units.Units().size()));
        bool written = true;
        for (const auto& unit : m_units.Units()) {
            out.OpenElement("CRClip");
            out.OpenElement("CRCUnitArr");
            out.WideTextAttribute("Name", u"Unit");
            out.IntAttribute("ClipLength", 40);
            // The unit's call stands left of the &&, so the remaining units are still written
            // after one has failed and the elements stay balanced.
            written = unit->SaveXmlText(out, root.GetOwner()) && written;
            out.CloseElement();
            out.CloseElement();
        }
        out.CloseElement();
        // After a failed unit the && stops here: nothing is inserted and the caller gets false.
        return written && root.InsertPrintedChild("CRClipArr", out.TakeParts());
    }
    bool WriteTracks(CZEProjElement&) override { return true; }

private:
    const UnitSet& m_units;
};

void BM_ProjectSaveAndOpen1000Clips(benchmark::State& state)
{
    CZEClipPlant* plant = ProjectPlant();
    if (!plant || !plant->GetEngine()) {
        state.SkipWithError("no engine");
        return;
    }
    // The process id in the name keeps two runs at the same time out of each other's files.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("qv-project-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // Clears the folder on every return path, the early ones included. It is declared before the
    // units, so it runs after they and their clips are gone.
    struct RemoveDir {
        std::filesystem::path dir;
        ~RemoveDir() { std::filesystem::remove_all(dir); }
    } removeDir {dir};
    const std::string picture = (dir / "moving.png").string();
    const std::string make = "ffmpeg -y -loglevel error -f lavfi -i testsrc2=s=320x240:d=1 -frames:v 1 '" + picture + "'";
    if (std::system(make.c_str()) != 0) {
        state.SkipWithError("ffmpeg made no picture");
        return;
    }
    const std::string file = (dir / "Bench.qvxp").string();
    const std::string printedFile = (dir / "Printed.qvxp").string();
    const CVXWString path = ZE_FromQString(QString::fromStdString(file));
    {
        CZEClipMgr mgr(plant);
        UnitSet units(plant, mgr, picture);
        // A second set built the same way, so unit number i here has the kind of the i-th clip in
        // the file and can read its values.
        UnitSet fresh(plant, mgr, picture);
        if (!units.Complete() || !fresh.Complete()) {
            state.SkipWithError("the engine made fewer than 1,000 units");
            return;
        }
        BenchContent content(units);
        // The saver is given only a path and reaches the content through this global. The previous
        // one is put back before content leaves its scope, or the global would dangle.
        CZEProjectContent* previous = ZE_GetProjectContent();
        ZE_SetProjectContent(&content);

        std::vector<double> run, print, open, openFile, parse, backupUi, backupSaver;
        int64_t bytes = 0;
        // Sums over all repetitions, divided by their number at the end, so the four read counters
        // are means and not medians.
        double kindMs[4] = {};
        bool failed = false;
        for (auto _ : state) {
            // The saver's whole run.
            Clock::time_point start = Clock::now();
            CZEProjectSaver saver;
            saver.SetPath(path.GetString(), 0);
            // Once failed is set, the || skips the calls that follow it, here and below. The
            // samples of such a run mean nothing, and the benchmark ends with an error.
            failed = failed || saver.Run() != 1;
            run.push_back(MsSince(start));

            // tinyxml2 printing the same document through the same writer.
            tinyxml2::XMLDocument same;
            // Loaded before the clock restarts, so only printing and writing are measured.
            failed = failed || same.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS;
            start = Clock::now();
            tinyxml2::XMLPrinter printer;
            same.Print(&printer);
            // CStrSize counts the closing null character, which must not reach the file.
            failed = failed || !vx::WriteFileAtomic(printedFile, std::string_view(printer.CStr(), printer.CStrSize() - 1));
            print.push_back(MsSince(start));
            bytes = printer.CStrSize() - 1;

            // The open: the loader, its media check and every unit read back.
            start = Clock::now();
            CZEProjectLoader loader;
            failed = failed || !loader.Open(path.GetString());
            // The clock is not restarted here, so open_ms includes this part as well as the media
            // check and the units.
            openFile.push_back(MsSince(start));
            size_t read = 0;
            auto section = loader.FirstSection();
            // NextSiblingElement moves the element itself along and returns false after the last
            // one, so the same object serves the whole walk.
            for (bool next = section != nullptr; next; next = section->NextSiblingElement()) {
                loader.CheckMedia(*section);
                auto clip = section->FirstChildElement();
                // The bound on read keeps a file with too many clips from indexing past the fresh
                // units.
                for (bool more = clip != nullptr; more && read < fresh.Units().size(); more = clip->NextSiblingElement()) {
                    auto desc = clip->FirstChildElement();
                    const Clock::time_point unitStart = Clock::now();
                    failed = failed || !desc || fresh.Units()[read]->LoadXml(desc.get()) != 1;
                    // The borders follow the order in which UnitSet builds 1,000 units: clip 650
                    // is past 400 and below 700, so its time goes to the shapes. Another count
                    // would need other borders.
                    kindMs[read < 400 ? 0 : read < 700 ? 1 : read < 900 ? 2 : 3] += MsSince(unitStart);
                    ++read;
                }
            }
            open.push_back(MsSince(start));
            failed = failed || read != fresh.Units().size();

            start = Clock::now();
            tinyxml2::XMLDocument parsed;
            failed = failed || parsed.LoadFile(file.c_str()) != tinyxml2::XML_SUCCESS;
            parse.push_back(MsSince(start));

            // An auto-backup: the UI thread's steps, then the saver thread's part.
            start = Clock::now();
            CZEProjectSaver backup;
            backup.SetPath(path.GetString(), 0);
            backup.OpenNew();
            backup.WriteRootAttributes(path.GetString());
            backup.WriteMediaSections();
            failed = failed || backup.WriteTrackSection() != CZEProjectSaver::STATE_TRACKS;
            backupUi.push_back(MsSince(start));
            start = Clock::now();
            // GetText is called inside the timed span, so the work it does counts for the saver
            // thread. The target is a separate file, which leaves the one written by Run as it
            // was.
            failed = failed || !vx::WriteFileAtomic((dir / "Backup.qvxp").string(), backup.GetText());
            backupSaver.push_back(MsSince(start));
            backup.Close();
        }
        ZE_SetProjectContent(previous);
        // The saved file for a comparison of two builds' bytes.
        if (const char* keep = std::getenv("QV_PROJECT_BENCH_KEEP"))
            std::filesystem::copy_file(file, keep, std::filesystem::copy_options::overwrite_existing);
        if (failed)
            state.SkipWithError("a save or an open failed");
        const double ui = Median(backupUi), saverPart = Median(backupSaver);
        state.counters["run_ms"] = Median(run);
        state.counters["tinyxml2_print_ms"] = Median(print);
        // The floor keeps a median of 0 from causing a division by zero.
        state.counters["save_ratio"] = Median(run) / std::max(Median(print), 1e-6);
        state.counters["open_ms"] = Median(open);
        state.counters["open_file_ms"] = Median(openFile);
        state.counters["tinyxml2_parse_ms"] = Median(parse);
        state.counters["open_ratio"] = Median(open) / std::max(Median(parse), 1e-6);
        const char* kinds[4] = {"read_backgrounds_ms", "read_shapes_ms", "read_titles_ms", "read_pictures_ms"};
        for (int k = 0; k < 4; ++k)
            state.counters[kinds[k]] = kindMs[k] / double(std::max<size_t>(run.size(), 1));
        state.counters["backup_ui_ms"] = ui;
        state.counters["backup_saver_ms"] = saverPart;
        state.counters["backup_ui_share"] = ui / std::max(ui + saverPart, 1e-6);
        state.counters["file_kb"] = double(bytes) / 1024.0;
    }
}
// The iteration count is fixed, so each median is the eighth of 15 sorted samples.
BENCHMARK(BM_ProjectSaveAndOpen1000Clips)->Iterations(15)->Unit(benchmark::kMillisecond);

// An auto-backup alone at 1,000 and 5,000 clips: the part the UI thread
// runs (document, root, sections) against the saver thread's (printing and
// the atomic write), medians in milliseconds, and the UI thread's share.
void BM_AutoBackupSplit(benchmark::State& state)
{
    CZEClipPlant* plant = ProjectPlant();
    if (!plant || !plant->GetEngine()) {
        state.SkipWithError("no engine");
        return;
    }
    // The argument registered below, 1,000 or 5,000. At 5,000 the set holds 2,000 backgrounds,
    // 1,500 shapes, 1,000 titles and 500 pictures.
    const int count = int(state.range(0));
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("qv-backup-bench-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    struct RemoveDir {
        std::filesystem::path dir;
        ~RemoveDir() { std::filesystem::remove_all(dir); }
    } removeDir{dir};
    const std::string picture = (dir / "moving.png").string();
    const std::string make = "ffmpeg -y -loglevel error -f lavfi -i testsrc2=s=320x240:d=1 -frames:v 1 '" + picture + "'";
    if (std::system(make.c_str()) != 0) {
        state.SkipWithError("ffmpeg made no picture");
        return;
    }
    const CVXWString path = ZE_FromQString(QString::fromStdString((dir / "Bench.qvxp").string()));
    CZEClipMgr mgr(plant);
    // Declared after the manager and the folder guard, so it is destroyed before both.
    UnitSet units(plant, mgr, picture, count);
    if (!units.Complete()) {
        state.SkipWithError("the engine made fewer units than asked");
        return;
    }
    BenchContent content(units);
    CZEProjectContent* previous = ZE_GetProjectContent();
    ZE_SetProjectContent(&content);
    std::vector<double> ui, saver;
    bool failed = false;
    for (auto _ : state) {
        Clock::time_point start = Clock::now();
        // The steps are called one by one, in this order, instead of through Run, so that the
        // clock can be read between building the document and writing it out.
        CZEProjectSaver backup;
        backup.SetPath(path.GetString(), 0);
        backup.OpenNew();
        backup.WriteRootAttributes(path.GetString());
        backup.WriteMediaSections();
        failed = failed || backup.WriteTrackSection() != CZEProjectSaver::STATE_TRACKS;
        ui.push_back(MsSince(start));
        start = Clock::now();
        failed = failed || !vx::WriteFileAtomic((dir / "Backup.qvxp").string(), backup.GetText());
        saver.push_back(MsSince(start));
        backup.Close();
    }
    ZE_SetProjectContent(previous);
    if (failed)
        state.SkipWithError("a backup failed");
    state.counters["backup_ui_ms"] = Median(ui);
    state.counters["backup_saver_ms"] = Median(saver);
    // A share between 0 and 1: 5 ms on the UI thread and 15 ms on the saver thread give 5 / 20 =
    // 0.25.
    state.counters["backup_ui_share"] = Median(ui) / std::max(Median(ui) + Median(saver), 1e-6);
}
BENCHMARK(BM_AutoBackupSplit)->Arg(1000)->Arg(5000)->Iterations(9)->Unit(benchmark::kMillisecond);

} // namespace
