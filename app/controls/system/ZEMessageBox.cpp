/*
 * Builds the parameters of a modal message box and runs it through the kit. Callers with a plain
 * text come in through ZE_MessageBox; the OK and Yes/No helpers only pick ids and pass them on,
 * and CZEMsgBox::Show joins its strings first and then does the same. ZE_MakeMessageBoxParams
 * starts from BaseParams, adds the captioned buttons and then measures them, an order the common
 * width depends on. The single-button and two-choice boxes share BaseParams but set their own
 * captions and call the kit directly.
 */
#include "ZEMessageBox.h"

#include <memory>
#include <string>

#include "ZEButtonFaces.h"
#include "ZEScale.h"
#include "ZESettingStore.h"
#include "ZEUIFont.h"
#include "ZEUIResources.h"
#include "ZEUIShared.h"
#include "ZEUIText.h"
#include "ZEWnd.h"
#include "ZEDialog.h"
#include "ui/kit/Button.h"
#include "ui/kit/Dialog.h"
#include "ui/kit/MessageBox.h"

namespace {

constexpr int kDefaultCaption = 6535, kTwoChoicesCaption = 6099;
constexpr int kFirstChoice = 6941, kSecondChoice = 6942;
constexpr int kStartWidth = 90, kCaptionPadding = 10;

struct ButtonCaption {
    int id;
    int textId;
    const char16_t* koreanKey; // "(&O)" and so on
};

constexpr ButtonCaption kCaptions[] = {
    {ui::kit::IDOK, 6000, u"(&O)"},
    {ui::kit::IDCANCEL, 6001, u"(&C)"},
    {ui::kit::IDYES, 6002, u"(&Y)"},
    {ui::kit::IDNO, 6003, u"(&N)"},
};

using zeui::Text;

// Answers 0 while there are no resources, so CaptionedButton needs no null test of its own.
int Language()
{
    const CZEUIResources* resources = CZEUIResources::Get();
    return resources ? resources->GetLanguage() : 0;
}

using zeui::FontSizeBase;

// The button of id with its caption in the language's access-key form; an
// id without a caption of its own gets the kit's.
ui::kit::MessageBoxButton CaptionedButton(int id)
{
    // With text 6000 reading "OK", IDOK becomes "OK(&O)" in Korean, "&OK" in English and plain
    // "OK" in other languages. An id missing from the table falls out of the loop with an empty
    // caption and the flag that asks for the kit's own.
    for (const ButtonCaption& c : kCaptions) {
        if (c.id != id)
            continue;
        const std::u16string text = Text(c.textId);
        switch (Language()) {
        case ZE_LANGUAGE_KOREAN: return {id, text + c.koreanKey};
        case ZE_LANGUAGE_ENGLISH: return {id, u"&" + text};
        default: return {id, text};
        }
    }
    return {id, {}, true};
}

// Text colours and the two rounded faces of the skin, shared by buttons of
// one size while the callback runs (the kit keeps copies).
void StyleButtons(const std::vector<ui::kit::Button*>& buttons) { ZE_SetButtonFaceImages(buttons); }

// What the boxes have in common: owner, text, fonts, face callback and close pictures. Caption,
// buttons and width are left for the caller to fill in.
ui::kit::MessageBoxParams BaseParams(const VXWChar* text, ui::HWND owner, int pointSize)
{
    ui::kit::MessageBoxParams params;
    params.owner = owner ? owner : ZE_GetMainWindow();
    params.text = text ? text : u"";
    params.style = 0x70;
    params.textFont = ZE_GetUIFont(pointSize, 0);
    params.buttonFont = ZE_GetUIFont(pointSize, ZE_FONT_BOLD);
    params.styleButtons = &StyleButtons;
    params.closeImages[0] = ZE_CAPTION_CLOSE_NORMAL;
    params.closeImages[1] = ZE_CAPTION_CLOSE_HOT;
    params.closeImages[2] = ZE_CAPTION_CLOSE_PRESSED;
    return params;
}

// 90, or the widest caption plus twice the scaled 10.
int ButtonWidth(const ui::kit::MessageBoxParams& params)
{
    // Call it only after the buttons are in params. If 10 scales to 10, a widest caption of 60
    // gives 80 and the width stays 90, while one of 85 gives 105. Buttons with the kit's caption
    // are measured as empty text, so they do not widen the box's buttons.
    int width = kStartWidth;
    for (const ui::kit::MessageBoxButton& button : params.buttons)
        width = std::max(width, ZE_GetTextWidth(button.caption.c_str(), params.buttonFont) + 2 * ZE_ScaleInt(kCaptionPadding));
    return width;
}

} // namespace

ui::kit::MessageBoxParams ZE_MakeMessageBoxParams(const VXWChar* text, const int* buttons, int count,
                                                  ui::HWND owner, const VXWChar* caption)
{
    ui::kit::MessageBoxParams params = BaseParams(text, owner, FontSizeBase() + 9);
    // Only null selects the default; an empty string stays an empty caption. That is why
    // CZEMsgBox::Show turns its empty m_caption into null.
    params.caption = caption ? std::u16string(caption) : Text(kDefaultCaption);
    // A count of 5 adds three buttons; null buttons or a count of 0 adds none and leaves the width
    // at 90.
    for (int i = 0; buttons && i < std::min(count, 3); ++i)
        params.buttons.push_back(CaptionedButton(buttons[i]));
    params.buttonWidth = ButtonWidth(params);
    return params;
}

int ZE_MessageBox(const VXWChar* text, const int* buttons, int count, ui::HWND owner, const VXWChar* caption)
{
    // Answers 0 before any box is built, so a caller can tell "nothing was asked" from a button
    // id.
    if (!buttons || count <= 0)
        return 0;
    return ui::kit::MessageBoxIndirect(ZE_MakeMessageBoxParams(text, buttons, count, owner, caption));
}

int ZE_MessageBoxOKById(int textId, ui::HWND owner)
{
    // The local string keeps the characters alive while the modal box runs on the pointer.
    const std::u16string text = Text(textId);
    return ZE_MessageBoxOK(text.c_str(), owner);
}

int ZE_MessageBoxOK(const VXWChar* text, ui::HWND owner)
{
    const int ok[] = {ui::kit::IDOK};
    return ZE_MessageBox(text, ok, 1, owner, nullptr);
}

bool ZE_AskYesNoById(int textId, ui::HWND owner)
{
    const std::u16string text = Text(textId);
    const int yesNo[] = {ui::kit::IDYES, ui::kit::IDNO};
    // Comparing with IDYES turns every other answer into false, including the 0 of a box that was
    // not shown.
    return ZE_MessageBox(text.c_str(), yesNo, 2, owner, nullptr) == ui::kit::IDYES;
}

// Reads buttons[0] alone, so the array needs at least one id. The caption is used as the string
// has it, without the access key CaptionedButton would add.
int ZE_MessageBoxSingleButton(const VXWChar* text, const int* buttons, ui::HWND owner, int captionId)
{
    if (!buttons)
        return 0;
    ui::kit::MessageBoxParams params = BaseParams(text, owner, FontSizeBase() + 9);
    params.caption = Text(kDefaultCaption);
    const int id = buttons[0];
    if (id == ui::kit::IDOK || id == ui::kit::IDCANCEL)
        params.buttons.push_back({id, Text(id == ui::kit::IDOK ? captionId : 6001)});
    else
        params.buttons.push_back({id, {}, true});
    params.buttonWidth = ButtonWidth(params);
    return ui::kit::MessageBoxIndirect(params);
}

// Reads exactly two ids and takes no count, so a shorter array must not be passed. ButtonWidth is
// not called here, which leaves the width to the kit.
int ZE_MessageBoxTwoChoices(const VXWChar* text, const int* buttons)
{
    if (!buttons)
        return 0;
    ui::kit::MessageBoxParams params = BaseParams(text, ZE_GetMainWindow(), FontSizeBase() + 10);
    params.caption = Text(kTwoChoicesCaption);
    for (int i = 0; i < 2; ++i) {
        if (buttons[i] == ui::kit::IDOK || buttons[i] == ui::kit::IDCANCEL)
            params.buttons.push_back({buttons[i], Text(buttons[i] == ui::kit::IDOK ? kFirstChoice : kSecondChoice)});
        else
            params.buttons.push_back({buttons[i], {}, true});
    }
    return ui::kit::MessageBoxIndirect(params);
}

// An id of 0 means no first text; AddText makes no such test and stores whatever it is given.
CZEMsgBox::CZEMsgBox(ui::HWND owner, int firstId) : m_hOwner(owner)
{
    if (firstId)
        m_texts.push_back(firstId);
}

int CZEMsgBox::Show() const
{
    std::u16string text;
    for (int id : m_texts)
        text += Text(id);
    // Without text no box appears and the caller gets the same answer as from Cancel.
    if (text.empty())
        return ui::kit::IDCANCEL;
    static const int okCancel[] = {ui::kit::IDOK, ui::kit::IDCANCEL};
    static const int yesNo[] = {ui::kit::IDYES, ui::kit::IDNO};
    static const int ok[] = {ui::kit::IDOK};
    const int* buttons = m_nButtonSet == 1 ? okCancel : m_nButtonSet == 2 ? yesNo : ok;
    // The count must match the array chosen above: 2 for sets 1 and 2, and 1 for the rest, because
    // ok holds a single id.
    const int count = m_nButtonSet == 1 || m_nButtonSet == 2 ? 2 : 1;
    const VXWChar* caption = m_caption.IsEmpty() ? nullptr : m_caption.GetString();
    return ZE_MessageBox(text.c_str(), buttons, count, m_hOwner, caption);
}
