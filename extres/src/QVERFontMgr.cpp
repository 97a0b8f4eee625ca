/*
 * Turns registry rows into fonts installed in this process and answers lookups over them. Load
 * builds both pools and prunes the rows whose family is already present. LoadFonts then reads the
 * bytes of each remaining row from its pack and installs them, one group per registry. GetFonts
 * and GetFontPath look only at the groups LoadFonts has added, so before it they find nothing.
 */
#include "QVERFontMgr.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QString>
#include <QStringList>

#include "QVData.h"
#include "QVERRegFontDatas.h"
#include "QVERResFonts.h"
#include "QVResFontLoader.h"
#include "VXHash.h"

namespace {

// QFontDatabase aborts the process without a QGuiApplication, which the
// caller provides.
bool HasGuiApplication()
{
    // The cast gives null both for no application and for a plain QCoreApplication, which has no
    // font database.
    if (qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return true;
    qWarning("QVExtRes: no QGuiApplication, so pack fonts are neither checked nor installed");
    return false;
}

} // namespace

// LoadFonts returns 0 without this loader, and Load does not make a new one.
CQVERFontMgr::CQVERFontMgr() { m_pLoader = std::make_unique<CQVResFontLoader>(); }

CQVERFontMgr::~CQVERFontMgr() { Unload(); }

int CQVERFontMgr::Load()
{
    m_pResPool = std::make_unique<CQVERResFontPool>();
    m_pRegPool = std::make_unique<CQVERRegFontPool>();
    if (!m_pRegPool->Load())
        return 0;
    RemoveInstalledFamilies();
    return 1;
}

void CQVERFontMgr::Unload()
{
    m_pResPool.reset();
    m_pRegPool.reset();
    CQVEResUnitMgr::Unload();
}

void CQVERFontMgr::RemoveInstalledFamilies()
{
    if (!HasGuiApplication())
        return;
    // This must run before any pack font is installed: Qt lists application fonts here too, so a
    // later run would drop the rows of this library's own fonts.
    for (const QString& family : QFontDatabase::families())
        m_pRegPool->RemoveFamily(vx::HashUnits(family.toStdU16String().c_str()));
}

int CQVERFontMgr::LoadFonts()
{
    if (!m_pLoader || !m_pRegPool || !m_pResPool)
        return 0;
    // One installed group is enough to count as done, so rows that failed earlier are not tried
    // again while the pool holds fonts.
    if (m_pResPool->GetCount() > 0)
        return 1;
    if (!HasGuiApplication())
        return 0;
    for (const CQVERRegFontDatas* registry : *m_pRegPool)
        if (std::unique_ptr<CQVERResFonts> group = LoadGroup(*registry))
            m_pResPool->Add(std::move(group));
    return m_pResPool->GetCount() > 0 ? 1 : 0;
}

std::unique_ptr<CQVERResFonts> CQVERFontMgr::LoadGroup(const CQVERRegFontDatas& registry)
{
    const int packType = registry.GetFontType() == EQVER_FONT_TYPE_NORMAL ? CQVResFontLoader::kNormalPack
                                                                          : CQVResFontLoader::kExtraPack;
    auto group = std::make_unique<CQVERResFonts>(registry.GetFontType());
    CQVData scratch; // one buffer for the whole group, grown to its largest font
    for (const CQVERRegFontData* row : registry) {
        ST_RES_HANDLE handle;
        // A font that cannot be opened or read, or is empty, is skipped without giving up the rest
        // of its group.
        if (!m_pLoader->OpenStream(packType, row->GetPackPath().c_str(), handle) ||
            m_pLoader->ReadAndRelease(handle, scratch) <= 0)
            continue;
        auto font = std::make_unique<CQVResFont>();
        if (font->Install(*row, scratch.GetData(), scratch.GetLength()))
            group->Add(std::move(font));
    }
    // Empty groups never reach the pool, so its count in LoadFonts tells whether any font was
    // installed.
    return group->GetCount() > 0 ? std::move(group) : nullptr;
}

void CQVERFontMgr::UnloadFonts()
{
    if (m_pResPool)
        m_pResPool->Clear();
}

CQVERIFFont** CQVERFontMgr::GetFonts(EQVER_FONT_TYPE type, int& count) const
{
    count = 0;
    CQVERResFonts* group = m_pResPool ? m_pResPool->Find(type) : nullptr;
    if (!group)
        return nullptr;
    count = group->GetCount();
    return group->GetFonts();
}

const VXWChar* CQVERFontMgr::GetFontPath(const VXWChar* familyName, EQVER_FONT_TYPE& type) const
{
    type = EQVER_FONT_TYPE_UNKNOWN;
    if (!m_pResPool || !familyName)
        return nullptr;
    // Names are compared by hash alone, and the first match in pool order wins.
    const uint32_t hash = vx::HashUnits(familyName);
    for (const CQVERResFonts* group : *m_pResPool)
        for (int32_t i = 0; i < group->GetCount(); ++i)
            if (group->GetFont(i).GetNameHash() == hash) {
                type = group->GetFontType();
                return group->GetFont(i).GetPath().c_str();
            }
    return nullptr;
}
