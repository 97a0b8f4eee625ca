/*
 * Opens packs into fixed slots and forwards stream calls to them. An open picks its pack by slot;
 * reading and releasing find it through the handle, which must name a pack held here.
 */
#include "QVResLoader.h"

#include <string>

#include "QVERModule.h"

CQVResLoader::~CQVResLoader() = default;

void CQVResLoader::OpenPack(int slot, const ST_RES_FOLDER& root)
{
    if (slot < 0 || slot >= kMaxPacks || !root.pName)
        return;
    auto pack = std::make_unique<CQVResData>(&root, qver::DataFolder() + root.pName + ".dat");
    // A pack that fails to open leaves the slot as it was.
    if (pack->IsOpen())
        m_packs[slot] = std::move(pack);
}

int CQVResLoader::OpenStreamIn(int slot, const char* path, ST_RES_HANDLE& handle)
{
    if (slot < 0 || slot >= kMaxPacks || !m_packs[slot])
        return 0;
    return m_packs[slot]->OpenStream(path, handle);
}

int32_t CQVResLoader::GetStream(const ST_RES_HANDLE& handle, unsigned char* buffer, int32_t capacity)
{
    return Owns(handle.pResData) ? handle.pResData->ReadStream(buffer, capacity) : 0;
}

void CQVResLoader::ReleaseStream(ST_RES_HANDLE& handle)
{
    if (Owns(handle.pResData))
        handle.pResData->ReleaseStream(handle);
}

int32_t CQVResLoader::ReadAndRelease(ST_RES_HANDLE& handle, CQVData& buffer) noexcept
{
    int32_t read = 0;
    // When Reserve fails, nothing is decoded and read stays 0, but the length and the release
    // below still follow.
    if (buffer.Reserve(handle.nSize))
        read = GetStream(handle, buffer.GetData(), buffer.GetCapacity());
    // Set on failure too, so the buffer's earlier contents cannot pass for this stream's.
    buffer.SetLength(read);
    ReleaseStream(handle);
    return read;
}

bool CQVResLoader::Owns(const CQVResData* pack) const
{
    // An empty slot also holds null, so without this test a cleared handle would match it and its
    // null pack would be dereferenced.
    if (!pack)
        return false;
    for (const auto& owned : m_packs)
        if (owned.get() == pack)
            return true;
    return false;
}
