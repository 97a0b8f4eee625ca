#include "ZEPngResources.h"

#include <map>
#include <mutex>

#include <QFile>

namespace {

const CZEPngResourceSource* g_pSource = nullptr;

// Decoded pictures of g_pSource; QImage shares its pixels, so a hit is a
// reference count, and a caller's change detaches its own copy.
std::mutex g_cacheLock;
std::map<int, QImage> g_decoded;

} // namespace

bool CZEPngFolderSource::FindPng(int id, QByteArray& bytes) const
{
    QFile file(m_folder + QStringLiteral("/%1.png").arg(id));
    if (id <= 0 || !file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return true;
}

void ZE_SetPngResourceSource(const CZEPngResourceSource* source)
{
    std::lock_guard<std::mutex> lock(g_cacheLock);
    g_pSource = source;
    g_decoded.clear();
}

bool ZE_FindDecodedPng(int id, QImage& picture)
{
    std::lock_guard<std::mutex> lock(g_cacheLock);
    const auto it = g_decoded.find(id);
    if (it == g_decoded.end())
        return false;
    picture = it->second;
    return true;
}

void ZE_StoreDecodedPng(int id, const QImage& picture)
{
    std::lock_guard<std::mutex> lock(g_cacheLock);
    g_decoded[id] = picture;
}
const CZEPngResourceSource* ZE_GetPngResourceSource() { return g_pSource; }
