#include "QVResFont.h"

#include <cstdio>
#include <filesystem>

#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include "QVERModule.h"
#include "QVERPrivateFolder.h"
#include "QVERRegFontData.h"
#include "VXHash.h"

namespace {

std::string HexName(uint32_t hash)
{
    char name[16];
    std::snprintf(name, sizeof name, "%x.dat", hash);
    return name;
}

bool Exists(const std::string& path)
{
    std::error_code ec;
    return std::filesystem::exists(path, ec) || ec;
}

} // namespace

int CQVResFont::Install(const CQVERRegFontData& row, const unsigned char* bytes, int32_t length)
{
    Uninstall();
    if (!bytes || length <= 0)
        return 0;
    m_pFolder = CQVERPrivateFolder::Acquire();
    if (!m_pFolder)
        return 0;

    // The file is written under a name of its pack path and renamed to one of
    // its family name once complete, so the final name never shows half a
    // font. The module text keeps two library instances apart.
    const std::u16string module = qver::ModuleText();
    const uint32_t writeHash = vx::HashUnits(module.c_str(), vx::HashBytes(row.GetPackPath().c_str()));
    const uint32_t finalHash = vx::HashUnits(module.c_str(), row.GetNameHash());
    m_writtenPath = m_pFolder->GetPath() + HexName(writeHash);
    if (!WriteFile(m_writtenPath, bytes, length))
        return Fail();

    // A file already at the final name belongs to an installed font of the
    // same name hash, which QVER_GetFontPath finds first anyway: this one is
    // skipped rather than replacing that font's file under it.
    const std::string finalPath = m_pFolder->GetPath() + HexName(finalHash);
    if (Exists(finalPath) || std::rename(m_writtenPath.c_str(), finalPath.c_str()) != 0)
        return Fail();
    m_writtenPath.clear();
    m_finalPath = finalPath;

    const QString file = QString::fromStdString(m_finalPath);
    m_nAppFontId = QFontDatabase::addApplicationFont(file);
    if (m_nAppFontId < 0 || QFontDatabase::applicationFontFamilies(m_nAppFontId).isEmpty())
        return Fail();
    m_path = file.toStdU16String();
    m_pRow = &row;
    return 1;
}

int CQVResFont::Fail()
{
    Uninstall();
    return 0;
}

void CQVResFont::Uninstall()
{
    if (m_nAppFontId >= 0)
        QFontDatabase::removeApplicationFont(m_nAppFontId);
    m_nAppFontId = -1;
    m_file.Close();
    for (std::string* path : {&m_writtenPath, &m_finalPath}) {
        if (!path->empty() && std::remove(path->c_str()) != 0 && Exists(*path))
            qWarning("QVExtRes: cannot remove the font file %s", path->c_str());
        path->clear();
    }
    m_path.clear();
    m_pRow = nullptr;
    m_pFolder.reset();
}

int CQVResFont::WriteFile(const std::string& path, const unsigned char* bytes, int32_t length)
{
    const int written = m_file.Open(path, "wb") && m_file.Write(bytes, static_cast<size_t>(length));
    // Closing flushes, so a full disk shows here too.
    return m_file.Close() && written ? 1 : 0;
}

const VXWChar* CQVResFont::GetFamilyName() const { return m_pRow ? m_pRow->GetFamilyName().c_str() : nullptr; }

const VXWChar* CQVResFont::GetEnglishName() const { return m_pRow ? m_pRow->GetEnglishName().c_str() : nullptr; }

uint32_t CQVResFont::GetNameHash() const { return m_pRow ? m_pRow->GetNameHash() : 0; }
