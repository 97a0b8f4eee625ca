// Points HOME and the XDG data and config folders at one private temporary
// folder while it lives, so the settings and backups a test writes never
// touch the user's own.
#pragma once

#include <cstdlib>
#include <string>

#include "TempDir.h"

class UserFolders {
public:
    UserFolders()
    {
        for (size_t i = 0; i < kCount; ++i) {
            const char* was = std::getenv(kNames[i]);
            m_was[i] = was ? was : "";
            setenv(kNames[i], m_dir.Path().c_str(), 1);
        }
    }
    // The old values go back in place, never by unsetenv: a variable removed
    // and added again can move the environment's array while an engine's
    // thread (MLT's, SDL's) reads it.
    ~UserFolders()
    {
        for (size_t i = 0; i < kCount; ++i)
            setenv(kNames[i], m_was[i].c_str(), 1);
    }
    UserFolders(const UserFolders&) = delete;
    UserFolders& operator=(const UserFolders&) = delete;
    TempDir m_dir;

private:
    static constexpr const char* kNames[] = {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME"};
    static constexpr size_t kCount = sizeof(kNames) / sizeof(kNames[0]);
    // Before main, while no thread runs, each name is made to exist (empty
    // reads as unset, to Qt too), so a later set only replaces a value.
    static inline const bool s_namesExist = [] {
        for (const char* name : kNames)
            setenv(name, "", 0);
        return true;
    }();
    std::string m_was[kCount];
};
