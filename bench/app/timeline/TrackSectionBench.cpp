// The track section of the project file: the benchmarks' timeline grown to
// 1,000 clips on its 8 tracks with 100 trans-filters and 100 transitions,
// written (to be within 3x of tinyxml2 printing the same document) and read
// back into an emptied timeline, rows and engine (to be within 1.2x of
// tinyxml2's parse plus the same clip manager inserts from a plain list).
// These run last (this file's benchmarks register last); the big timeline
// is built once and stays.
#include <cstring>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <tinyxml2.h>

#include "TimelineBenchFixture.h"
#include "ZEClipTrack.h"
#include "ZEEIFWrappers.h"
#include "ZETrackEffectListCtrl.h"
#include "ZETrackItem.h"

namespace {

using timelinebench::Fixture;

constexpr int kMoreClips = 500, kPerVideoTrack = 20;

// The section as the saver writes it (straight as text, which the project
// document prints in its place), in a document of its own.
std::string Print(CZETrackDockWnd* dock)
{
    std::string section;
    if (dock->SaveXmlText(section, 1) != 1)
        return {};
    return "<CRProject>" + section + "\n</CRProject>\n";
}

// The bin's index map: every normal pool record as a media clip.
CZEClipIndexMap PoolMap(CZEClipMgr* manager)
{
    CZEClipIndexMap map;
    for (int i = 0; i < manager->GetNormalPool()->GetCount(); ++i)
        map[i] = {2, i};
    return map;
}

int Read(CZETrackDockWnd* dock, const std::string& text, const CZEClipIndexMap& map)
{
    tinyxml2::XMLDocument document;
    if (document.Parse(text.c_str(), text.size()) != tinyxml2::XML_SUCCESS)
        return 3;
    tinyxml2::XMLElement* root = document.RootElement();
    return dock->LoadXml(root ? root->FirstChildElement("CRTrackArr") : nullptr, map);
}

// The big timeline and its section, built once.
class BigSection {
public:
    explicit BigSection(Fixture* f) : m_dock(f->Dock()), m_manager(f->Rows()->GetManager())
    {
        m_map = PoolMap(m_manager);
        CZEMediaData* media = m_manager->GetNormalPool()->GetCount() ? m_manager->GetPoolMediaAt(0, false) : nullptr;
        CZETrackWnd* rows = f->Rows();
        const int tracks = timelinebench::kVideoTracks + timelinebench::kAudioTracks;
        for (int c = 0; c < kMoreClips && media; ++c) {
            const int t = c % tracks;
            const int kind = t < timelinebench::kVideoTracks ? 0 : 1;
            const int track = kind == 0 ? t : t - timelinebench::kVideoTracks;
            int index = -1;
            CZETrackData* unit =
                m_manager->InsertTrackMedia(m_manager->TracksOfKind(kind), track, media, kind, index, 0, 49);
            if (!unit || rows->GetTrackRow(kind, track)->InsertClipItem(unit, index, false, false) < 0)
                return;
        }
        // On each video track: trans-filters over the starts of its first
        // clips, transitions over their first frames.
        for (int track = 0; track < timelinebench::kVideoTracks; ++track) {
            CZEClipTrack* clipTrack = m_manager->GetClipTrack(0, track);
            CZETrackListCtrl* row = rows->GetTrackRow(0, track);
            CZETrackEffectListCtrl* effects = rows->GetEffectRow(0, track);
            for (int j = 0; j < kPerVideoTrack && clipTrack && row && effects; ++j) {
                int index = -1;
                if (CZEEIFTransFilter* filter = clipTrack->AddTransFilter(50 * j, 50 * j + 10, false, 1, index))
                    row->GetTrackItem(j)->GetUnit()->m_pStartTransFilter = filter;
                index = j;
                if (CZEEIFTransition* unit = clipTrack->AddTransition(track, false, 1, index, 50 * j, 50 * j + 20))
                    effects->AddTransitionItem(unit, index, false, false);
            }
        }
        m_dock->UpdateTimelineLength();
        m_text = Print(m_dock);
        m_ready = CountClips() == timelinebench::kClips + kMoreClips;
    }
    static BigSection& Get(Fixture* f)
    {
        static BigSection* big = new BigSection(f);
        return *big;
    }
    bool Ready() const { return m_ready; }
    int CountClips() const
    {
        int clips = 0;
        for (int kind = 0; kind < 2; ++kind)
            for (CZETrackListCtrl* row : m_dock->GetTrackWnd()->GetRows(kind))
                for (int i = 0; i < row->GetItemCount(); ++i)
                    clips += row->GetTrackItem(i)->IsBlank() ? 0 : 1;
        return clips;
    }

    CZETrackDockWnd* m_dock;
    CZEClipMgr* m_manager;
    CZEClipIndexMap m_map;
    std::string m_text;
    bool m_ready = false;
};

void BM_TrackSectionWrite(benchmark::State& state)
{
    Fixture* f = Fixture::Get();
    if (!f)
        return state.SkipWithError("no engine or no media");
    BigSection& big = BigSection::Get(f);
    if (!big.Ready())
        return state.SkipWithError("the timeline could not be built");
    for (auto _ : state)
        benchmark::DoNotOptimize(Print(big.m_dock));
    state.counters["bytes"] = double(big.m_text.size());
}

// The baseline of the write: tinyxml2 printing the same document.
void BM_TrackSectionTinyXmlPrint(benchmark::State& state)
{
    Fixture* f = Fixture::Get();
    if (!f)
        return state.SkipWithError("no engine or no media");
    BigSection& big = BigSection::Get(f);
    tinyxml2::XMLDocument document;
    if (!big.Ready() || document.Parse(big.m_text.c_str(), big.m_text.size()) != tinyxml2::XML_SUCCESS)
        return state.SkipWithError("the timeline could not be built");
    for (auto _ : state) {
        tinyxml2::XMLPrinter printer;
        document.Print(&printer);
        benchmark::DoNotOptimize(printer.CStr());
    }
}

void BM_TrackSectionRead(benchmark::State& state)
{
    Fixture* f = Fixture::Get();
    if (!f)
        return state.SkipWithError("no engine or no media");
    BigSection& big = BigSection::Get(f);
    if (!big.Ready())
        return state.SkipWithError("the timeline could not be built");
    for (auto _ : state) {
        state.PauseTiming();
        big.m_dock->ResetTimeline();
        ui::testkit::DrainPosted();
        state.ResumeTiming();
        if (Read(big.m_dock, big.m_text, big.m_map) != 0) {
            state.SkipWithError("the section did not read");
            break;
        }
    }
    if (big.CountClips() != timelinebench::kClips + kMoreClips)
        state.SkipWithError("the read lost clips");
}

// A section of one video track of range(0) clips of the first media, five
// frames each, as the saver writes it.
std::string ClipsSection(int clips)
{
    const std::string clip =
        "<CRTrackClip Type=\"0\" ClipIndex=\"0\" Pos=\"0\" Length=\"5\" ClipLength=\"-1\" Speed=\"-1\" Level=\"0\" "
        "Mute=\"0\"/>\n";
    std::string text = "<CRProject><CRTrackArr Snap=\"1\" Zoom=\"25\" Length=\"0\"><CRVideoTrackArr Count=\"1\">"
                       "<CRTrackList Name=\"Main V1\" State=\"108\" Count=\"" +
                       std::to_string(clips) + "\">\n";
    text.reserve(text.size() + clip.size() * size_t(clips) + 256);
    for (int i = 0; i < clips; ++i)
        text += clip;
    text += "</CRTrackList></CRVideoTrackArr><CRAudioTrackArr Count=\"1\"><CRTrackList Name=\"Main A1\" "
            "State=\"105\" Count=\"0\"/></CRAudioTrackArr></CRTrackArr></CRProject>\n";
    return text;
}

// The read's growth: a track of 1,000 clips against one of 10,000 (the read
// is linear when the second takes about ten times the first).
void BM_TrackSectionReadClips(benchmark::State& state)
{
    Fixture* f = Fixture::Get();
    if (!f)
        return state.SkipWithError("no engine or no media");
    CZETrackDockWnd* dock = f->Dock();
    const CZEClipIndexMap map = PoolMap(f->Rows()->GetManager());
    const int clips = int(state.range(0));
    const std::string text = ClipsSection(clips);
    for (auto _ : state) {
        state.PauseTiming();
        dock->ResetTimeline();
        ui::testkit::DrainPosted();
        state.ResumeTiming();
        if (Read(dock, text, map) != 0) {
            state.SkipWithError("the section did not read");
            break;
        }
    }
    if (dock->GetTrackWnd()->GetTrackRow(0, 0)->GetItemCount() != clips)
        state.SkipWithError("the read lost clips");
}

// The baseline of the read: tinyxml2's parse and the same clip manager
// inserts (blanks and clips into the engine tracks) from a plain list.
void BM_TrackSectionParseAndInserts(benchmark::State& state)
{
    Fixture* f = Fixture::Get();
    if (!f)
        return state.SkipWithError("no engine or no media");
    BigSection& big = BigSection::Get(f);
    if (!big.Ready())
        return state.SkipWithError("the timeline could not be built");
    CZEClipMgr* manager = big.m_manager;
    CZEMediaData* media = manager->GetPoolMediaAt(0, false);
    CZEMediaData* blank = manager->GetNormalPool()->GetBlank();
    // The plain list: (kind, track, blank, in, out) per clip, in order.
    struct Clip {
        int kind, track;
        bool blank;
        int in, out;
    };
    std::vector<Clip> clips;
    {
        tinyxml2::XMLDocument document;
        document.Parse(big.m_text.c_str(), big.m_text.size());
        const tinyxml2::XMLElement* section = document.RootElement()->FirstChildElement("CRTrackArr");
        for (int kind = 0; kind < 2; ++kind) {
            const tinyxml2::XMLElement* array = section->FirstChildElement(kind ? "CRAudioTrackArr" : "CRVideoTrackArr");
            int track = 0;
            for (const tinyxml2::XMLElement* list = array->FirstChildElement("CRTrackList"); list;
                 list = list->NextSiblingElement("CRTrackList"), ++track)
                for (const tinyxml2::XMLElement* c = list->FirstChildElement("CRTrackClip"); c;
                     c = c->NextSiblingElement("CRTrackClip")) {
                    const int pos = c->IntAttribute("Pos"), length = c->IntAttribute("Length");
                    clips.push_back({kind, track, c->IntAttribute("ClipIndex") == -1, pos, pos + length - 1});
                }
        }
    }
    struct Placed {
        int kind, track, index;
        CZETrackData* unit;
    };
    std::vector<Placed> placed;
    placed.reserve(clips.size());
    for (auto _ : state) {
        // The clips go after each track's own; they leave again off the
        // clock (the rows never see them).
        tinyxml2::XMLDocument document;
        document.Parse(big.m_text.c_str(), big.m_text.size());
        benchmark::DoNotOptimize(document.RootElement());
        for (const Clip& c : clips) {
            int index = -1;
            CZETrackData* unit = manager->InsertTrackMedia(manager->TracksOfKind(c.kind), c.track,
                                                           c.blank ? blank : media, c.kind, index, c.in, c.out);
            placed.push_back({c.kind, c.track, index, unit});
        }
        state.PauseTiming();
        for (auto p = placed.rbegin(); p != placed.rend(); ++p)
            if (p->unit)
                manager->RemoveTrackClipAt(manager->TracksOfKind(p->kind), p->track, p->index, p->unit);
        placed.clear();
        state.ResumeTiming();
    }
}

} // namespace

BENCHMARK(BM_TrackSectionWrite)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrackSectionTinyXmlPrint)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrackSectionRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrackSectionParseAndInserts)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TrackSectionReadClips)->Arg(1000)->Arg(3000)->Arg(10000)->Iterations(1)->Unit(benchmark::kMillisecond);
