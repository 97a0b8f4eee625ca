#include "ShotDatabases.h"

#include <memory>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "ZEDBMgr.h"

namespace {

// The copies and the set opened on them; the set closes before its folder goes.
struct ShotDatabases {
    QTemporaryDir dir;
    CZEDBMgr set;

    ~ShotDatabases() { set.CloseAll(); }

    // The asset databases qvdbbuild ships (with their pictures), copied so
    // that nothing the pages write reaches the build's.
    bool Open()
    {
        const QDir shipped(QCoreApplication::applicationDirPath() + "/data");
        if (!dir.isValid() || !QDir(dir.path()).mkpath("data") || !QDir(dir.path()).mkpath("common"))
            return false;
        for (const QString& name : shipped.entryList({"ze*.dat"}, QDir::Files))
            if (!QFile::copy(shipped.filePath(name), dir.filePath("data/" + name)))
                return false;
        set.m_strPresetFolder = CVXWString(dir.filePath("data").toStdU16String().c_str());
        set.m_strCommonFolder = CVXWString(dir.filePath("common").toStdU16String().c_str());
        return set.Start() && set.WaitLoaded(60000);
    }
};

std::unique_ptr<ShotDatabases> g_databases;
bool g_databasesTried = false;

} // namespace

CZEDBMgr* ZE_ShotDatabases()
{
    if (!g_databasesTried) {
        g_databasesTried = true;
        auto databases = std::make_unique<ShotDatabases>();
        if (databases->Open())
            g_databases = std::move(databases);
    }
    return g_databases ? &g_databases->set : nullptr;
}

void ZE_ReleaseShotDatabases() { g_databases.reset(); }
