// qveffectart: draws the effects' pictures of the image pack at build time.
//
//   qveffectart --list FILE --out DIR --stamp FILE
//
// Every entry of the list whose index a family owns becomes DIR/<entry>; the
// other entries are left to their own builders. The stamp names the entries
// drawn, so the pack step runs again when any of them changes.
#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <string>
#include <system_error>
#include <thread>
#include <vector>

#include <QGuiApplication>
#include <QImage>
#include <QString>

#include "ArtFamily.h"
#include "PackList.h"
#include "PackWriter.h"

namespace {

namespace fs = std::filesystem;
using effectart::ArtEntry;
using effectart::ArtFamily;

int Fail(const std::string& message)
{
    std::fprintf(stderr, "qveffectart: %s\n", message.c_str());
    return 1;
}

const ArtFamily* FamilyOf(int index)
{
    for (const ArtFamily& family : effectart::Families())
        if (family.draw && index >= family.first && index <= family.last)
            return &family;
    return nullptr;
}

bool CheckFamilies(int entries, std::string& error)
{
    const auto families = effectart::Families();
    for (size_t i = 0; i < families.size(); ++i) {
        const ArtFamily& a = families[i];
        if (!a.draw)
            continue;
        if (a.first < 0 || a.last < a.first || a.last >= entries) {
            error = std::string(a.name) + " owns indices outside the list";
            return false;
        }
        for (size_t j = i + 1; j < families.size(); ++j) {
            const ArtFamily& b = families[j];
            if (b.draw && a.first <= b.last && b.first <= a.last) {
                error = std::string(a.name) + " and " + b.name + " own the same indices";
                return false;
            }
        }
    }
    return true;
}

// Written beside the target and renamed, so a failed run leaves no half file.
bool Save(const QImage& image, const fs::path& target, std::string& error)
{
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    const fs::path part = target.string() + ".part";
    if (ec || !image.save(QString::fromStdString(part.string()), "PNG")) {
        error = "cannot write " + part.string();
        return false;
    }
    fs::rename(part, target, ec);
    if (ec) {
        error = "cannot rename " + part.string() + ": " + ec.message();
        return false;
    }
    return true;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc != 7 || std::string(argv[1]) != "--list" || std::string(argv[3]) != "--out" ||
        std::string(argv[5]) != "--stamp")
        return Fail("usage: qveffectart --list FILE --out DIR --stamp FILE");
    // Fonts need a GUI application; no display is needed to draw on images.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QGuiApplication application(argc, argv);

    std::string error;
    vxpack::PackList list;
    if (!vxpack::ReadPackList(argv[2], list, error))
        return Fail(error);
    if (!CheckFamilies(static_cast<int>(list.entries.size()), error))
        return Fail(error);

    std::vector<ArtEntry> work;
    for (size_t i = 0; i < list.entries.size(); ++i)
        if (FamilyOf(static_cast<int>(i)))
            work.push_back({static_cast<int>(i), list.entries[i]});

    // Pictures are independent: draw them on every core.
    const fs::path out = argv[4];
    std::atomic<size_t> next{0};
    std::mutex failMutex;
    std::string failure;
    auto drawSome = [&] {
        for (size_t i = next++; i < work.size(); i = next++) {
            const ArtEntry& entry = work[i];
            const QImage image = FamilyOf(entry.index)->draw(entry);
            std::string saveError;
            if (image.isNull() || !Save(image, out / entry.path, saveError)) {
                std::lock_guard lock(failMutex);
                failure = image.isNull() ? entry.path + ": the family drew nothing" : saveError;
                next = work.size();
            }
        }
    };
    std::vector<std::thread> threads;
    const unsigned count = std::max(1u, std::min(8u, std::thread::hardware_concurrency()));
    for (unsigned i = 0; i < count; ++i)
        threads.emplace_back(drawSome);
    for (std::thread& thread : threads)
        thread.join();
    if (!failure.empty())
        return Fail(failure);

    std::string stamp;
    for (const ArtEntry& entry : work)
        stamp += entry.path + "\n";
    if (!vxpack::ReplaceFile(argv[6], stamp, error))
        return Fail(error);
    std::printf("qveffectart: %zu pictures drawn\n", work.size());
    return 0;
}
