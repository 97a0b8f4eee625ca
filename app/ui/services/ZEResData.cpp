/*
 * Reads sample music out of a packed data file and writes single entries to the temp folder as
 * playable files. A process-wide loader owns the pack, the pack owns its file and at most one open
 * stream, and the stream unpacks one entry through the pack. ZE_ExtractSampleMusic runs the whole
 * chain: number to entry path, OpenStream, Read, ReleaseStream, then the file on disk.
 */
#include "ZEResData.h"

#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <unistd.h>
#include <vector>

#include "QFTempData.h"
#include "VXLog.h"
#include "VXResToc.h"
#include "ZEFileUtil.h"
#include "ZEQtText.h"

namespace {

// The position is the sample number callers pass in: 0-15 are "bg", 16-33 "intro" and 34-55
// "effect". Inserting or sorting entries would change what existing numbers mean, and the bound in
// ZE_GetSampleMusicPath has to match the length.
const char* const kSampleMusic[56] = {
    "bg/Abstract Reality.mp3", "bg/Chuncheon and Autumn.mp3", "bg/City Key.mp3", "bg/Colors Of Life.mp3",
    "bg/Dreaming Rain.mp3", "bg/Dreams.mp3", "bg/Eternal Sunshine.mp3", "bg/Experience.mp3", "bg/Fall.mp3",
    "bg/Fly With Me.mp3", "bg/HOW ARE YOU.mp3", "bg/Last Travel.mp3", "bg/Lonely Heart.mp3", "bg/Morning Kiss.mp3",
    "bg/Prepare to be boarded.mp3", "bg/Wind drop.mp3",
    "intro/Attack.mp3", "intro/Boy meets Girl.mp3", "intro/Boys.mp3", "intro/Dark impact.mp3", "intro/Dirty.mp3",
    "intro/Ending effect.mp3", "intro/Message.mp3", "intro/Moonset.mp3", "intro/optical_flares_opening_01.mp3",
    "intro/optical_flares_opening_02.mp3", "intro/Red.mp3", "intro/Sea.mp3", "intro/Shy.mp3", "intro/sunrise.mp3",
    "intro/Sunset.mp3", "intro/Wave.mp3", "intro/Winter.mp3", "intro/Woods.mp3",
    "effect/applause.mp3", "effect/camera_01.mp3", "effect/camera_02.mp3", "effect/crow.mp3",
    "effect/Fireworks.mp3", "effect/harp_01.mp3", "effect/harp_02.mp3", "effect/harp_03.mp3", "effect/Noise.mp3",
    "effect/notice_01.mp3", "effect/notice_02.mp3", "effect/notice_03.mp3", "effect/optical_flares_01.mp3",
    "effect/optical_flares_02.mp3", "effect/optical_flares_03.mp3", "effect/optical_flares_04.mp3",
    "effect/optical_flares_05.mp3", "effect/optical_flares_06.mp3", "effect/Projector_sound.mp3",
    "effect/transition_01.mp3", "effect/transition_02.mp3", "effect/transition_03.mp3",
};

CZEResDataLoader* g_pLoader = nullptr;

} // namespace

int CZEResStream::GetSize() const { return m_pEntry ? vx::pack::UnpackedSize(*m_pEntry) : 0; }

int CZEResStream::Read(vx::pack::CVXPackScratch* scratch, void* destination, int size)
{
    // Partial reads are not offered: the destination must have room for the whole unpacked entry.
    if (!scratch || !destination || !m_pEntry || !m_pPack || size < GetSize())
        return 0;
    return vx::pack::ReadBlock(*m_pPack, *m_pEntry, *scratch, static_cast<unsigned char*>(destination), size);
}

bool CZEResData::Open(const std::string& path, const ST_RES_FOLDER* root)
{
    Close();
    FILE* file = fopen(path.c_str(), "rb");
    if (!file || !root) {
        if (file)
            fclose(file);
        return false;
    }
    // From here m_file owns the handle. It is set together with m_root, which is why the other
    // methods can take a non-null m_root as the sign of an open pack.
    m_file.Attach(file);
    m_root = root;
    return true;
}

int CZEResData::OpenStream(const char* path)
{
    if (!path || !m_root)
        return 0;
    // Asking again for the open path keeps the stream; another path replaces it, so a stream
    // pointer obtained earlier is no longer valid then.
    if (m_pStream) {
        if (m_pStream->GetPath() == path)
            return m_pStream->GetSize();
        ReleaseStream();
    }
    const ST_RES_ENTRY* entry = vx::pack::FindEntry(m_root, path);
    if (!entry)
        return 0;
    m_pStream = std::make_unique<CZEResStream>(this, entry, path);
    return m_pStream->GetSize();
}

void CZEResData::Close()
{
    if (!m_root)
        return;
    // The stream refers to this pack and its entry table, so it goes before the file and the root.
    ReleaseStream();
    m_file.Close();
    m_root = nullptr;
}

int64_t CZEResData::Size()
{
    FILE* file = m_file.Get();
    // Moves the file position, which does not disturb ReadAt because that seeks before each read.
    if (!file || fseeko(file, 0, SEEK_END) != 0)
        return -1;
    return ftello(file);
}

bool CZEResData::ReadAt(uint32_t offset, unsigned char* buffer, int32_t bytes)
{
    FILE* file = m_file.Get();
    return file && bytes >= 0 && fseeko(file, off_t(offset), SEEK_SET) == 0 &&
           fread(buffer, 1, size_t(bytes), file) == size_t(bytes);
}

CZEResDataLoader* ZE_GetResDataLoader()
{
    if (g_pLoader)
        return g_pLoader;
    g_pLoader = new CZEResDataLoader;
    CVXWString folder;
    ZE_GetModuleFolder(folder);
    auto pack = std::make_unique<CZEResData>();
    const std::string path = ZE_ToUtf8(folder) + "data/ZESAData.dat";
    // The loader is kept even when the pack does not open, so callers must test GetPack for null.
    // The attempt is not repeated until ZE_DeleteResDataLoader has run.
    if (pack->Open(path, &g_ZESADataRoot))
        g_pLoader->m_pPack = std::move(pack);
    else
        VXI_LogOut(EVX_LOG_WARNING, "the sample pack %s does not open", path.c_str());
    return g_pLoader;
}

void ZE_DeleteResDataLoader()
{
    // Pointers to the loader or its pack end here; the next ZE_GetResDataLoader builds a new one.
    delete g_pLoader;
    g_pLoader = nullptr;
}

const char* ZE_GetSampleMusicPath(int number) { return number >= 0 && number < 56 ? kSampleMusic[number] : nullptr; }

bool ZE_ExtractSampleMusic(int number, CVXWString& path)
{
    CVXWString folder;
    ZE_GetTempFolder(folder);
    // The path is filled in before anything is checked, so only the return value tells whether the
    // file was written.
    path = ZE_FromQString(ZE_ToQString(folder) + QString("Sample_%1.mp3").arg(number));
    const char* entry = ZE_GetSampleMusicPath(number);
    CZEResData* pack = ZE_GetResDataLoader()->GetPack();
    if (!entry || !pack || folder.IsEmpty())
        return false;
    const int size = pack->OpenStream(entry);
    if (size <= 0)
        return false;
    std::vector<unsigned char> bytes(size_t(size) + 1, 0);
    // Read uses the stream, so it has to come before ReleaseStream. The stream is released before
    // the size test, so a failed read does not leave it open.
    const int read = pack->GetStream()->Read(pack->GetScratch(), bytes.data(), size);
    pack->ReleaseStream();
    if (read != size)
        return false;
    const std::string target = ZE_ToUtf8(path);
    FILE* file = fopen(target.c_str(), "wb");
    if (!file)
        return false;
    const bool ok = fwrite(bytes.data(), 1, size_t(size), file) == size_t(size);
    // Buffered data may reach the disk only in fclose, so its result counts as much as that of
    // fwrite. It stands first in the condition so that the file is closed even after a failed
    // write, and an incomplete file is then removed.
    if (fclose(file) != 0 || !ok) {
        ::unlink(target.c_str());
        return false;
    }
    return true;
}
