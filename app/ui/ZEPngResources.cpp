/*
 * Reads PNG bytes by number from a folder and keeps the current source for the program. The source
 * is not owned, so it must outlive its registration.
 */
#include "ZEPngResources.h"

#include <QFile>

namespace {

const CZEPngResourceSource* g_pSource = nullptr;

} // namespace

bool CZEPngFolderSource::FindPng(int id, QByteArray& bytes) const
{
    QFile file(m_folder + QStringLiteral("/%1.png").arg(id));
    if (id <= 0 || !file.open(QIODevice::ReadOnly))
        return false;
    bytes = file.readAll();
    return true;
}

void ZE_SetPngResourceSource(const CZEPngResourceSource* source) { g_pSource = source; }
const CZEPngResourceSource* ZE_GetPngResourceSource() { return g_pSource; }
