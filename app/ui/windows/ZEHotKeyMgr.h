// Keyboard shortcuts: every shortcut is an operation number (0-61) bound to
// one key code (virtual key in the low byte, + 0x10000 Ctrl, 0x20000 Shift,
// 0x40000 Alt; -1 none). CZEHotKeyMgr holds the 60-row table (default keys,
// changeable by the settings) in four groups for the options pages, and the
// map from menu command ids to operations (menus show the key beside each
// command). ZE_HotKeyFilter, consulted by the application's pre-translation
// for every key message, matches key events against the table and hands the
// operation to the main frame's key handler; typing in an edit, a program
// dialog that keeps its keys, an open combo list and the start view keep
// keys from it. The manager and the filter are the environment's (made and
// freed with ZE_CreateHotKeys / ZE_ReleaseHotKeys). UI thread only.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/Messages.h"

inline constexpr int ZE_HKEY_CTRL = 0x10000, ZE_HKEY_SHIFT = 0x20000, ZE_HKEY_ALT = 0x40000;

struct SZE_HKEY_DATA {
    int nNameID = 0;
    int nOper = 0;
    int nKey = -1;
};

// What the shortcut-key page answers while it exists: the owner of a key code
// (its operation id or -1, the first row of that operation and its name) and
// the clearing of a row's key.
struct ST_KEYOPER_CALLBACK {
    int (*find)(int key, int* index, std::u16string* name) = nullptr;
    void (*clear)(int oper, int index) = nullptr;
};

class CZEHotKeyMgr {
public:
    // Empties the table and fills the default rows and the group layout.
    void LoadDefaultKeys();
    // Empties the command map and fills it.
    void BuildCommandMap();

    // The first row with the key code, -1 when none.
    int FindRowByKey(int key) const;
    // The first row of the operation, -1 when none.
    int FindRowByOper(int oper) const;
    // The operation of a menu command id; false when the id is not mapped.
    bool GetCommandOper(unsigned id, int* oper) const;

    std::vector<SZE_HKEY_DATA> m_rows;
    std::map<unsigned, int> m_commands;
    // Group layout: starts of groups 0-2 and their row counts (group 3 runs
    // from the end of group 2 to the end of the table).
    int m_groupStart[3] = {0, 0, 0};
    int m_groupCount[3] = {0, 0, 0};
    // Asked in order when a key is given to a row; the page fills and empties it.
    std::vector<ST_KEYOPER_CALLBACK> m_callbacks;
};

// The key code of a key message (its virtual key and the modifier keys held
// now), 0 for a key that cannot be a shortcut.
int ZE_GetHotKeyCode(const ui::MSG& msg);
// True for a code such a message can give: a shortcut key with any of Ctrl,
// Shift and Alt (codes from an edited settings file may be anything).
bool ZE_IsShortcutCode(int code);
// "Ctrl + Shift + S" and the like; answers 0 (text empty) for -1.
int ZE_GetHotKeyText(int key, std::u16string* text);

// One matched operation with its repeat count.
struct SZE_HKEY_OPER {
    int nOper = -1;
    int nRepeat = 0;
};

// What the main frame gives the filter.
class CZEHotKeyHandler {
public:
    virtual ~CZEHotKeyHandler() = default;
    virtual int OnKeyOther() = 0;
    virtual int OnKeyDown(const SZE_HKEY_OPER& oper) = 0;
    virtual int OnKeyUp(const SZE_HKEY_OPER& oper) = 0;
};

class ZE_HotKeyFilter {
public:
    explicit ZE_HotKeyFilter(const CZEHotKeyMgr* mgr) : m_pMgr(mgr) {}

    // 1 when msg is a key message with a shortcut key code (the operation
    // and repeat count are then current).
    int Match(const ui::MSG* msg);
    // Nonzero when msg was handled as a shortcut (it is then not dispatched).
    int PreTranslate(const ui::MSG* msg);
    void Reset()
    {
        m_nFlags &= ~1u;
        m_nOper = -1;
        m_nCount = 0;
    }

    uint32_t m_nFlags = 0; // bit 0: the last matched event was a key-down
    int m_nOper = -1;
    int m_nCount = 0;
    const CZEHotKeyMgr* m_pMgr;
    CZEHotKeyHandler* m_pHandler = nullptr;
};

// The environment's view mode (1: the main window's start view).
int ZE_GetViewMode();
void ZE_SetViewMode(int mode);

// The environment's manager (defaults loaded, command map built) and filter.
void ZE_CreateHotKeys();
void ZE_ReleaseHotKeys();
CZEHotKeyMgr* ZE_GetHotKeyMgr();
ZE_HotKeyFilter* ZE_GetHotKeyFilter();

// The application's pre-translate hook: an open kit popup menu takes keys
// first, then the key filter (key messages), then ZE_AppPreTranslateMessage
// (the pop-up tracker and the walk up from the target). True when eaten.
// The application installs it with ZE_InstallAppPreTranslate.
bool ZE_AppPreTranslateWithKeys(ui::MSG* msg);
void ZE_InstallAppPreTranslate();
