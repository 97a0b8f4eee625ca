// Points HOME and the XDG data and config folders at one private temporary
// folder while it lives, so the settings and backups a test writes never
// touch the user's own.
#pragma once

#include <cstdlib>

#include "TempDir.h"

class UserFolders {
public:
    UserFolders()
    {
        for (const char* name : kNames)
            setenv(name, m_dir.Path().c_str(), 1);
    }
    ~UserFolders()
    {
        for (const char* name : kNames)
            unsetenv(name);
    }
    UserFolders(const UserFolders&) = delete;
    UserFolders& operator=(const UserFolders&) = delete;
    TempDir m_dir;

private:
    static constexpr const char* kNames[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
};
