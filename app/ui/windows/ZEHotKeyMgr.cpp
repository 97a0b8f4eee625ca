/*
 * Turns key messages into numbered operations for a handler. The hook ZE_AppPreTranslateWithKeys
 * offers a message to the popup menu, then, if it is a key, to the filter, and last to
 * ZE_AppPreTranslateMessage. The filter packs key and modifiers into one code, finds its row in
 * the manager and counts repeats before it calls the handler. A second table leads from command
 * ids to the same operations. ZE_CreateHotKeys must have run before keys can match, and the
 * manager has to outlive the filter, which points to it.
 */
#include "ZEHotKeyMgr.h"

#include <algorithm>
#include <array>
#include <memory>

#include <QString>

#include "ZEDialog.h"
#include "ZEPopupTracker.h"
#include "ZEThreadMainWindow.h"
#include "ui/Input.h"
#include "ui/MessageLoop.h"
#include "ui/Wnd.h"
#include "ui/kit/ComboBox.h"
#include "ui/kit/Edit.h"
#include "ui/Window.h"
#include "ui/kit/MessageBox.h"
#include "ui/kit/PopupMenu.h"

namespace {

// The modifier flags lie above the low byte, which holds the virtual-key code, so C | 'N' is one
// number that can be compared with the code of a pressed key.
constexpr int C = ZE_HKEY_CTRL, S = ZE_HKEY_SHIFT, A = ZE_HKEY_ALT;

struct DefaultRow {
    int oper, nameId, key;
};

// The default table in row order; groups start at rows 0, 17, 45 and 53.
constexpr std::array<DefaultRow, 60> kDefaultRows = {{
    {1, 6108, C | 'N'}, {2, 6081, C | 'O'}, {19, 6585, C | 'I'}, {3, 6082, C | 'S'}, {4, 6572, C | S | 'S'},
    {44, 7575, C | S | 'E'}, {10, 6130, C | 'Z'}, {11, 6131, C | 'Y'}, {12, 7021, C | 'X'}, {13, 7022, C | 'C'},
    {14, 7023, C | 'V'}, {17, 7025, C | 'D'}, {16, 6042, ui::VK_DELETE}, {20, 6129, C | 'E'},
    {0, 6879, A | (ui::VK_F1 + 3)}, {39, 6541, ui::VK_F1}, {40, 6667, ui::VK_F1 + 4},
    // group 1
    {21, 6123, 'Q'}, {55, 7800, 'A'}, {22, 6138, 'W'}, {23, 6124, 'E'}, {24, 6125, 'R'},
    {18, 6126, C | ui::VK_DELETE}, {25, 6128, C | 'K'}, {26, 6864, A | 'R'}, {27, 7364, A | 'D'},
    {28, 6865, A | 'S'}, {46, 7577, A | 'T'}, {47, 7578, A | 'C'}, {29, 7050, A | 'M'},
    {48, 7579, C | ui::VK_RIGHT}, {49, 7580, C | ui::VK_LEFT}, {50, 7581, S | 'V'}, {51, 7582, S | 'A'},
    {30, 7238, C | 'Q'}, {31, 7337, C | S | 'Q'}, {42, 7448, 'M'}, {43, 7449, C | S | 'M'}, {52, 7653, S | 'M'},
    {53, 7663, S | ui::VK_LEFT}, {54, 7662, S | ui::VK_RIGHT}, {58, 7904, 'S'}, {59, 7905, 'F'}, {60, 7910, 'D'},
    {61, 7911, S | 'D'},
    // group 2
    {32, 7026, ui::VK_SPACE}, {41, 7365, C | ui::VK_SPACE}, {35, 6797, ui::VK_LEFT}, {36, 6798, ui::VK_RIGHT},
    {33, 6802, A | ui::VK_LEFT}, {34, 6803, A | ui::VK_RIGHT}, {37, 6795, ui::VK_HOME}, {38, 6796, ui::VK_END},
    // group 3
    {5, 7018, A | 'F'}, {6, 6848, A | 'E'}, {7, 6037, A | 'C'}, {8, 7019, A | 'V'}, {9, 7020, A | 'H'},
    {56, 7836, C | 'A'}, {57, 7906, ui::VK_ESCAPE},
}};

struct CommandRow {
    unsigned id;
    int oper;
};

// Several ids may lead to one operation, as 40013, 40021, 40036 and 40066 do to 12.
constexpr CommandRow kCommands[] = {
    {40000, 50}, {40001, 51}, {40008, 16}, {40013, 12}, {40014, 13}, {40015, 14}, {40016, 16}, {40019, 26},
    {40020, 27}, {40021, 12}, {40022, 13}, {40024, 16}, {40026, 28}, {40027, 46}, {40029, 39}, {40030, 0},
    {40031, 1},  {40032, 2},  {40033, 3},  {40034, 10}, {40035, 11}, {40036, 12}, {40037, 13}, {40038, 14},
    {40039, 16}, {40042, 4},  {40058, 40}, {40059, 20}, {40064, 18}, {40066, 12}, {40067, 13}, {40068, 14},
    {40070, 18}, {40071, 17}, {40074, 19}, {40076, 26}, {40078, 27}, {40079, 28}, {40081, 44}, {40085, 46},
    {40088, 17}, {40089, 48}, {40090, 49}, {40095, 31}, {40101, 43}, {40107, 45}, {40108, 45}, {40109, 47},
    {40112, 52}, {40117, 54}, {40118, 53}, {40119, 14}, {40132, 58}, {40133, 59}, {40134, 61},
};

// Ids in the map without a shortcut (operation -1), as ranges.
constexpr std::pair<unsigned, unsigned> kNoShortcut[] = {
    {40002, 40007}, {40009, 40012}, {40017, 40018}, {40040, 40041}, {40043, 40046}, {40056, 40057},
    {40060, 40062}, {40069, 40069}, {40072, 40072}, {40077, 40077}, {40080, 40080}, {40084, 40084},
    {40086, 40087}, {40091, 40094}, {40096, 40100}, {40110, 40111}, {40120, 40122}, {40131, 40131},
};

// Defined before g_filter, so that at program exit, too, the filter is destroyed before the
// manager it points to.
std::unique_ptr<CZEHotKeyMgr> g_mgr;
std::unique_ptr<ZE_HotKeyFilter> g_filter;
// 1 limits the shortcuts to the short list in PreTranslate; other values set no limit.
int g_viewMode = 0;

// Keys pressed with Alt arrive as the system variants, so without them a shortcut such as Alt + F
// would not be seen.
bool IsKeyDown(ui::UINT m) { return m == ui::WM_KEYDOWN || m == ui::WM_SYSKEYDOWN; }
bool IsKeyUp(ui::UINT m) { return m == ui::WM_KEYUP || m == ui::WM_SYSKEYUP; }

// DLGC_WANTALLKEYS: a control answers it while every key is its own.
constexpr ui::LRESULT kWantsAllKeys = 0x4;

// Windows that keep keys from the shortcuts.
bool KeepsKeys(ui::HWND hwnd)
{
    if (!hwnd)
        return false;
    if (ui::kit::EditInnerWidget(hwnd))
        return true; // typing in an edit
    if (ui::SendMessage(hwnd, ui::WM_GETDLGCODE, 0, 0) & kWantsAllKeys)
        return true; // a control that takes every key while it edits
    if (ui::kit::IsMessageBoxWindow(ui::GetAncestorTopLevel(hwnd)))
        return true; // a message box answers its own keys
    // The shortcuts are the main window's and its panes': never a dialog's,
    // and none while a modal dialog runs (the main window is disabled then,
    // even where the window system left it the focus).
    if (const ui::HWND main = ZE_GetThreadMainWindow(); main && ui::IsWindow(main) &&
        (ui::GetAncestorTopLevel(hwnd) != main || !ui::IsWindowEnabled(main)))
        return true;
    ui::Wnd* object = ui::Wnd::FromHandle(hwnd);
    if (auto* dialog = dynamic_cast<CZEDialog*>(object); dialog && dialog->m_bKeepKeys)
        return true;
    // An open drop-down list needs keys such as the arrows, Enter and Esc for itself.
    if (auto* combo = dynamic_cast<ui::kit::ComboBox*>(object); combo && combo->GetDroppedState())
        return true;
    // hwnd may be a control inside the dialog and not the dialog itself, so the active window's
    // flag is asked as well.
    auto* active = dynamic_cast<CZEDialog*>(ui::Wnd::FromHandle(ui::GetActiveWindow()));
    return active && active->m_bKeepKeys;
}

} // namespace

void CZEHotKeyMgr::LoadDefaultKeys()
{
    m_rows.clear();
    for (const DefaultRow& row : kDefaultRows)
        m_rows.push_back(SZE_HKEY_DATA{row.nameId, row.oper, row.key});
    // These numbers follow the table by hand: 17 + 28 + 8 = 53, and the seven rows from 53 on have
    // no entry here. A row added to or taken from a group shifts the starts after it.
    m_groupStart[0] = 0;
    m_groupStart[1] = 17;
    m_groupStart[2] = 45;
    m_groupCount[0] = 17;
    m_groupCount[1] = 28;
    m_groupCount[2] = 8;
}

void CZEHotKeyMgr::BuildCommandMap()
{
    m_commands.clear();
    for (const CommandRow& row : kCommands)
        m_commands.emplace(row.id, row.oper);
    // Both ends belong to the range: {40002, 40007} enters six ids.
    for (const auto& [first, last] : kNoShortcut)
        for (unsigned id = first; id <= last; ++id)
            m_commands.emplace(id, -1); // only when absent
}

// The first row in table order wins when several hold the same key; -1 when none does.
int CZEHotKeyMgr::FindRowByKey(int key) const
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].nKey == key)
            return int(i);
    return -1;
}

int CZEHotKeyMgr::FindRowByOper(int oper) const
{
    for (size_t i = 0; i < m_rows.size(); ++i)
        if (m_rows[i].nOper == oper)
            return int(i);
    return -1;
}

// Tells three cases apart: false for an unknown id, with *oper left as it was; true with -1 for a
// command without a shortcut; true with its operation otherwise. oper may be null when only the
// presence matters.
bool CZEHotKeyMgr::GetCommandOper(unsigned id, int* oper) const
{
    const auto it = m_commands.find(id);
    if (it == m_commands.end())
        return false;
    if (oper)
        *oper = it->second;
    return true;
}

namespace {

// Enter, Esc, Space, End, Home, the arrows, Print Screen, Delete, comma,
// period, the digits, the letters and F1 to F12.
bool IsShortcutKey(int k)
{
    return k == 13 || k == 27 || k == 32 || (k >= 35 && k <= 40) || k == 44 || k == 46 || k == 188 || k == 190 ||
           (k >= 0x30 && k <= 0x39) || (k >= 0x41 && k <= 0x5A) || (k >= 0x61 && k <= 0x7A) || (k >= 112 && k <= 123);
}

} // namespace

bool ZE_IsShortcutCode(int code)
{
    // Zero, negative codes and stray bits fail here. A modifier flag alone fails below, since its
    // low byte 0 is no shortcut key.
    if (code <= 0 || (code & ~(0xFF | ZE_HKEY_CTRL | ZE_HKEY_SHIFT | ZE_HKEY_ALT)))
        return false;
    return IsShortcutKey(code & 0xFF);
}

int ZE_GetHotKeyCode(const ui::MSG& msg)
{
    const int k = int(msg.wParam);
    // Ctrl, Shift and Alt are not shortcut keys themselves, so pressing one alone gives 0.
    if (!IsShortcutKey(k))
        return 0;
    int code = k;
    if (ui::GetKeyState(ui::VK_CONTROL) & 0x8000)
        code |= ZE_HKEY_CTRL;
    // 0x8000 is the "down" bit; joining the three states with OR keeps it when either side's key
    // is held.
    if ((ui::GetKeyState(ui::VK_SHIFT) | ui::GetKeyState(ui::VK_LSHIFT) | ui::GetKeyState(ui::VK_RSHIFT)) & 0x8000)
        code |= ZE_HKEY_SHIFT;
    if ((ui::GetKeyState(ui::VK_MENU) | ui::GetKeyState(ui::VK_LMENU) | ui::GetKeyState(ui::VK_RMENU)) & 0x8000)
        code |= ZE_HKEY_ALT;
    return code;
}

int ZE_GetHotKeyText(int key, std::u16string* text)
{
    if (!text)
        return 0;
    text->clear();
    // -1 has every bit set and would read as all three modifiers, so it is taken out before the
    // flags are tested.
    if (key == -1)
        return 0;
    if (key & ZE_HKEY_CTRL)
        *text += u"Ctrl + ";
    if (key & ZE_HKEY_SHIFT)
        *text += u"Shift + ";
    if (key & ZE_HKEY_ALT)
        *text += u"Alt + ";
    const int k = key & 0xFF;
    switch (k) {
    case 13: *text += u"Enter"; break;
    case 27: *text += u"Esc"; break; // no name in the key table: the usual one
    case 32: *text += u"Space"; break;
    case 35: *text += u"End"; break;
    case 36: *text += u"Home"; break;
    case 37: *text += u"Left(\u2190)"; break;
    case 38: *text += u"Up(\u2191)"; break;
    case 39: *text += u"Right(\u2192)"; break;
    case 40: *text += u"Down(\u2193)"; break;
    case 44: *text += u"PrtSc"; break;
    case 46: *text += u"Delete"; break;
    case 188: *text += u"Comma"; break;
    case 190: *text += u"Period"; break;
    default:
        // 112 is F1, so A | 115 becomes "Alt + F4". For digits and capital letters the key code is
        // the character itself.
        if (k >= 112 && k <= 123)
            *text += u"F" + QString::number(k - 111).toStdU16String();
        else
            *text += char16_t(k);
        break;
    }
    return 1;
}

int ZE_HotKeyFilter::Match(const ui::MSG* msg)
{
    // Bit 0 tells PreTranslate that this message was a key-down; it is cleared first so that an
    // earlier press cannot leak into this one.
    m_nFlags &= ~1u;
    if (!msg || (!IsKeyDown(msg->message) && !IsKeyUp(msg->message))) {
        Reset();
        return 0;
    }
    const int code = ZE_GetHotKeyCode(*msg);
    if (!code) {
        Reset();
        return 0;
    }
    // A shortcut key without a row gives operation -1 but still counts as matched, so the handler
    // hears of it too.
    const int row = m_pMgr ? m_pMgr->FindRowByKey(code) : -1;
    const int oper = row >= 0 ? m_pMgr->m_rows[size_t(row)].nOper : -1;
    if (IsKeyDown(msg->message)) {
        m_nFlags |= 1u;
        // Holding a key repeats the same operation and raises the count from 1 to 2, 3 and on; a
        // different operation starts again at 1.
        if (oper == m_nOper) {
            ++m_nCount;
        } else {
            m_nOper = oper;
            m_nCount = 1;
        }
    } else if (oper != m_nOper) {
        // A release whose operation differs from the last one noted gets count 0, which sets it
        // apart from the end of a counted press.
        m_nOper = oper;
        m_nCount = 0;
    }
    return 1;
}

int ZE_HotKeyFilter::PreTranslate(const ui::MSG* msg)
{
    if (!msg)
        return 0;
    // Returns before Match, so keys typed into such a window leave the filter's operation and
    // count untouched.
    if (msg->hwnd && KeepsKeys(msg->hwnd))
        return 0;
    const int matched = Match(msg);
    if (!matched)
        return 0;
    // Match has already noted the operation here; 0 only lets the key go on. A message without a
    // window skips this limit, as it does the one above.
    if (msg->hwnd && ZE_GetViewMode() == 1) {
        static constexpr int kStartView[] = {0, 1, 2, 39, 40};
        if (std::find(std::begin(kStartView), std::end(kStartView), m_nOper) == std::end(kStartView))
            return 0;
    }
    // Without a handler the key still counts as matched, so the hook eats it.
    if (!m_pHandler)
        return matched;
    // Every operation but 32, the unassigned -1 included, is announced to the handler before its
    // own call.
    if (m_nOper != 32)
        m_pHandler->OnKeyOther();
    const SZE_HKEY_OPER oper{m_nOper, m_nCount};
    if (m_nFlags & 1u)
        return m_pHandler->OnKeyDown(oper);
    const int result = m_pHandler->OnKeyUp(oper);
    // Only a release ends the run; after a key-down the state stays, so that auto-repeats go on
    // counting.
    Reset();
    return result;
}

int ZE_GetViewMode() { return g_viewMode; }
void ZE_SetViewMode(int mode) { g_viewMode = mode; }

void ZE_CreateHotKeys()
{
    // A second call keeps what exists. The manager comes first because the filter is built with
    // its pointer.
    if (!g_mgr) {
        g_mgr = std::make_unique<CZEHotKeyMgr>();
        g_mgr->LoadDefaultKeys();
        g_mgr->BuildCommandMap();
    }
    if (!g_filter)
        g_filter = std::make_unique<ZE_HotKeyFilter>(g_mgr.get());
}

void ZE_ReleaseHotKeys()
{
    // The filter goes before the manager it points to. The hook may stay installed, as it tests
    // g_filter at each key.
    g_filter.reset();
    g_mgr.reset();
}

CZEHotKeyMgr* ZE_GetHotKeyMgr() { return g_mgr.get(); }
ZE_HotKeyFilter* ZE_GetHotKeyFilter() { return g_filter.get(); }

bool ZE_AppPreTranslateWithKeys(ui::MSG* msg)
{
    if (!msg)
        return false;
    // A message the popup menu takes never reaches the shortcuts.
    if (ui::kit::PopupMenuPreTranslate(msg))
        return true;
    const bool key = IsKeyDown(msg->message) || IsKeyUp(msg->message);
    if (key && g_filter && g_filter->PreTranslate(msg))
        return true;
    return ZE_AppPreTranslateMessage(msg);
}

void ZE_InstallAppPreTranslate() { ui::SetPreTranslateHook(&ZE_AppPreTranslateWithKeys); }
