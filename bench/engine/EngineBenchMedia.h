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

} // namespace vxbench
