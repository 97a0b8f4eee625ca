// What the engine benchmarks share: running a program, the 10 s 1080p25
// H.264 + AAC media they play (made once with ffmpeg in the temporary folder)
// and stand-ins for the services of the effects and render plug-ins: MLT's
// "composite" transition for "VXGLVF.Overlay" and its "color" producer for
// "VXDRENDER.Mem", registered only where the real ones are missing.
#pragma once

#include "BenchFolder.h"
#include <sys/resource.h>
#include <sys/wait.h>

#include <spawn.h>

#include <filesystem>
#include <string>
#include <vector>

#include <framework/mlt.h>

extern char** environ;

namespace vxbench {

// Runs args to its end; true when it exited with 0. peakKiB, when given,
// gets the program's peak resident memory.
inline bool RunProgram(std::vector<std::string> args, long* peakKiB = nullptr)
{
    std::vector<char*> argv;
    for (auto& arg : args)
        argv.push_back(arg.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    int status = 0;
    rusage usage{};
    const bool ran = posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) == 0 &&
                     wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (peakKiB)
        *peakKiB = usage.ru_maxrss;
    return ran;
}

// A folder of the temporary folder, made when missing.
inline std::filesystem::path BenchFolder(const char* name)
{
    const std::filesystem::path folder = vxbench::Folder(name);
    std::filesystem::create_directories(folder);
    return folder;
}

// The 10 s clip of lavfi's source (testsrc2, smptehdbars, ...) with a 440 Hz
// tone, 1080p unless another size is given.
inline std::string Media(const std::string& source, const std::string& size = "1920x1080")
{
    const std::string name = size == "1920x1080" ? source : source + "-" + size;
    const std::string file = (BenchFolder("vxbench-media") / (name + ".mp4")).string();
    if (!std::filesystem::exists(file))
        RunProgram({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", source + "=s=" + size + ":r=25:d=10", "-f",
                    "lavfi", "-i", "sine=frequency=440:duration=10", "-c:v", "libx264", "-preset", "veryfast",
                    "-pix_fmt", "yuv420p", "-c:a", "aac", "-shortest", file});
    return file;
}

inline void* CompositeStandIn(mlt_profile profile, mlt_service_type, const char*, const void*)
{
    return mlt_factory_transition(profile, "composite", nullptr);
}

inline void* ColourStandIn(mlt_profile profile, mlt_service_type, const char*, const void*)
{
    return mlt_factory_producer(profile, "color", "0x00000000");
}

inline void RegisterProducerStandIn()
{
    mlt_repository repository = mlt_factory_repository();
    if (!mlt_properties_get_data(mlt_repository_producers(repository), "VXDRENDER.Mem", nullptr))
        mlt_repository_register(repository, mlt_service_producer_type, "VXDRENDER.Mem", ColourStandIn);
}

inline void RegisterOverlayStandIn()
{
    mlt_repository repository = mlt_factory_repository();
    if (!mlt_properties_get_data(mlt_repository_transitions(repository), "VXGLVF.Overlay", nullptr))
        mlt_repository_register(repository, mlt_service_transition_type, "VXGLVF.Overlay", CompositeStandIn);
}

// The cross-fade's frames across a cut: the timeline's default placement of
// a transition filter dropped on a cut between two long clips, length frames
// centred on it, the odd frame before it.
inline constexpr int kFadeFrames = 25;
inline constexpr int FadeIn(int cut) { return cut + kFadeFrames / 2 - kFadeFrames; }
inline constexpr int FadeOut(int cut) { return cut + kFadeFrames / 2 - 1; }

// The real timeline's media and shape (the export benchmark's and the
// player's): the cuts on V1, the GIF's place and the title's length, in
// frames of 1080p25.
inline constexpr int kCutFade = 100, kCutWipe = 200;
inline constexpr int kGifFrom = 150, kGifFrames = 50, kTitleFrames = 75;

struct TimelineMedia {
    std::string uhd, hd, photo, logo, gif, title;
};

// Made once in the benchmark's folder with ffmpeg; empty names when one failed.
inline const TimelineMedia& RealTimelineMedia()
{
    static const TimelineMedia media = [] {
        TimelineMedia m;
        const std::filesystem::path folder = BenchFolder("vxbench-media");
        const auto still = [&](const char* name, const std::string& source) {
            const std::string file = (folder / name).string();
            if (!std::filesystem::exists(file) &&
                !RunProgram({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", source, "-frames:v", "1", file}))
                return std::string();
            return file;
        };
        m.uhd = Media("testsrc2", "3840x2160");
        m.hd = Media("testsrc2", "1280x720");
        m.photo = still("photo.jpg", "testsrc2=s=3000x2000,hue=h=90");
        // An orange box at 80 % in the top right corner, transparent around.
        m.logo = still("logo.png", "color=c=black@0.0:s=1920x1080,format=rgba,"
                                   "geq=r='if(between(X,1560,1860)*between(Y,60,210),255,0)':"
                                   "g='if(between(X,1560,1860)*between(Y,60,210),160,0)':b=0:"
                                   "a='if(between(X,1560,1860)*between(Y,60,210),204,0)'");
        m.title = still("title.png", "color=c=black@0.0:s=1920x1080,format=rgba,"
                                     "drawtext=fontfile=/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf:"
                                     "text='Summer trip':fontsize=120:fontcolor=white:borderw=6:"
                                     "bordercolor=black:x=(w-tw)/2:y=h*0.7");
        const std::string gif = (folder / "moving.gif").string();
        if (std::filesystem::exists(gif) ||
            RunProgram({"ffmpeg", "-v", "error", "-y", "-f", "lavfi", "-i", "testsrc=s=480x270:r=10:d=2", gif}))
            m.gif = gif;
        return m;
    }();
    return media;
}

inline bool Complete(const TimelineMedia& m)
{
    for (const std::string* file : {&m.uhd, &m.hd, &m.photo, &m.logo, &m.gif, &m.title})
        if (file->empty() || !std::filesystem::exists(*file))
            return false;
    return true;
}

} // namespace vxbench
