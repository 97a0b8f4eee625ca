// Helpers the timeline's windows each wrote alike: the application state,
// its edit-command word, a resource text, rounding to the nearest pixel and
// the shift key's state. One definition, so that the timeline's sources also
// compile in one unity batch; a source takes them with a using-declaration
// (using zetrack::AppState).
#pragma once

#include <cmath>
#include <cstdint>
#include <string>

#include "ZEAppState.h"
#include "ZEAppStateWords.h"
#include "ZETextWidth.h"
#include "ui/Input.h"

namespace zetrack {

// The shell's application state behind the UI foundation's words.
inline CZEAppState* AppState() { return dynamic_cast<CZEAppState*>(ZE_GetAppStateWords()); }

// The state's edit-command word; 0 without a state.
inline int32_t EditWord()
{
    const CZEAppState* state = dynamic_cast<const CZEAppState*>(ZE_GetAppStateWords());
    return state ? state->GetWord(ZE_WORD_EDIT_CMD).GetValue() : 0;
}

// The resource text of <id>, all of its length.
inline std::u16string Text(int id)
{
    const CVXWString text = ZE_LoadString(id);
    return std::u16string(text.GetString(), size_t(text.GetLength()));
}

// x to the nearest integer, halves to even.
inline int Near(double x) { return int(std::nearbyint(x)); }

// Either shift key is down.
inline bool ShiftDown()
{
    const auto down = [](int vk) { return ui::GetKeyState(vk) < 0; };
    return down(ui::VK_SHIFT) || down(ui::VK_LSHIFT) || down(ui::VK_RSHIFT);
}

} // namespace zetrack
