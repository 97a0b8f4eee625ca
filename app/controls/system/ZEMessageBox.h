// The program's message box: every question and report goes through the
// kit's box (ui/kit/MessageBox.h) with the skin's fonts, the language's
// button captions with their access keys (Korean "Yes(&Y)", English "&Yes"),
// one width for every button, the dark button faces and the caption close
// pictures. CZEMsgBox collects string ids and shows them as one text. UI
// thread only; the box is modal.
#pragma once

#include <cstdint>
#include <vector>

#include "VXWString.h"
#include "ui/UiTypes.h"
#include "ui/kit/MessageBox.h"

// Shows text with the buttons (at most the first three ids) and answers the
// chosen id; 0 without buttons. Owner null: the main window; caption null:
// string 6535.
int ZE_MessageBox(const VXWChar* text, const int* buttons, int count, ui::HWND owner, const VXWChar* caption);
int ZE_MessageBoxOKById(int textId, ui::HWND owner);
// The kit box's parameters ZE_MessageBox shows (the screenshot tool makes a
// modeless box from them).
ui::kit::MessageBoxParams ZE_MakeMessageBoxParams(const VXWChar* text, const int* buttons, int count,
                                                  ui::HWND owner, const VXWChar* caption);
int ZE_MessageBoxOK(const VXWChar* text, ui::HWND owner);
// True when Yes was chosen (No and closing answer false).
bool ZE_AskYesNoById(int textId, ui::HWND owner);
// One button: id 1 captioned by captionId, id 2 by 6001; box caption 6535.
int ZE_MessageBoxSingleButton(const VXWChar* text, const int* buttons, ui::HWND owner, int captionId);
// Two buttons captioned 6941 (id 1) and 6942 (id 2), box caption 6099, the
// main window as owner, fonts one point larger, no access keys, the kit's
// own button widths.
int ZE_MessageBoxTwoChoices(const VXWChar* text, const int* buttons);

class CZEMsgBox {
public:
    explicit CZEMsgBox(ui::HWND owner, int firstId = 0);

    void AddText(int id) { m_texts.push_back(id); }
    // The texts of all ids in order, no separator, with the button set (1 OK
    // and Cancel, 2 Yes and No, else OK); 2 without any text.
    int Show() const;

    CVXWString m_caption; // empty: the default caption
    int m_nButtonSet = 0;
    ui::HWND m_hOwner = nullptr;
    std::vector<int32_t> m_texts;
};
