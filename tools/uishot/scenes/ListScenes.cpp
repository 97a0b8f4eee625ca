// The kit's lists and combo boxes on a dark panel: a list box with a
// selection, caption items, a hot item and a scroll bar; an extended
// selection list; combo faces closed, hot and disabled, and one combo with
// its list open over the panel.
#include <memory>
#include <vector>

#include "ZEComboBox.h"
#include "ZEListBox.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEUIFont.h"
#include "ZEWaitWnd.h"
#include "ui/Window.h"
#include "ui/kit/ComboBox.h"
#include "ui/kit/ListBox.h"

namespace {

// Two scenes build controls on a coloured panel and put them into fixed states for a picture. Each
// Build makes the panel first, registers it with AddTopLevel, then creates the controls as its
// children and keeps them in m_controls; a failed Create ends Build with false. Hover and
// highlight come from mouse messages sent straight to a list, or from the flag in CShownCombo, so
// no real pointer is needed. The destructors drop the controls before the panel that is their
// parent.
constexpr gdi::COLORREF kPanel = 0x222222;

class CListsScene : public CZEShotScene {
public:
    ~CListsScene() override
    {
        // The children go while their parent window still exists. Member order would give the same
        // result, since m_controls is declared last; clearing here keeps it so if the members are
        // moved.
        m_controls.clear();
        m_panel.reset();
    }

    bool Build() override
    {
        const int s = ZE_ScaleInt(1);
        m_panel = std::make_unique<CZEShotColorWnd>(kPanel);
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Lists", ui::WS_POPUP | ui::WS_VISIBLE, 40 * s, 40 * s,
                               480 * s, 260 * s, nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        const gdi::HFONT font = ZE_GetUIFont(9, 0);
        auto single = std::make_unique<ui::kit::ListBox>();
        if (!single->Create(ui::WS_VISIBLE | ui::WS_BORDER | ui::WS_VSCROLL, ui::RECT{16 * s, 16 * s, 216 * s, 236 * s},
                            m_panel.get(), 100))
            return false;
        single->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
        // With each caption taking a row, the eleven entries need 11 * 22 = 242 units, more than
        // the 220 units of the box, which gives the scroll bar something to scroll.
        single->SendMessage(ui::kit::LB_SETITEMHEIGHT, 0, ui::MAKELPARAM(22 * s, 0));
        single->AddCaption(u"Video");
        for (const char16_t* t : {u"H.264 (MP4)", u"HEVC (MP4)", u"VP9 (WebM)"})
            single->AddString(t);
        single->AddCaption(u"Audio");
        for (const char16_t* t : {u"AAC", u"MP3", u"FLAC", u"Opus", u"PCM (WAV)", u"Vorbis"})
            single->AddString(t);
        single->SetCurSel(2);
        single->EnableHotTracking();
        // Hot tracking has to be on before this move arrives. The point lies 5 pixels into the row
        // that starts six row heights down, so it depends on the 22-unit height set above and on
        // the list not being scrolled.
        single->SendMessage(ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(40 * s, 22 * s * 6 + 5));
        m_controls.push_back(std::move(single));

        auto multi = std::make_unique<ui::kit::ListBox>();
        if (!multi->Create(ui::WS_VISIBLE | ui::WS_BORDER | ui::kit::LBS_EXTENDEDSEL,
                           ui::RECT{232 * s, 16 * s, 464 * s, 156 * s}, m_panel.get(), 101))
            return false;
        multi->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
        multi->SendMessage(ui::kit::LB_SETITEMHEIGHT, 0, ui::MAKELPARAM(22 * s, 0));
        for (const char16_t* t : {u"Clip 01.mp4", u"Clip 02.mp4", u"Title card", u"Music bed.mp3", u"Logo.png"})
            multi->AddString(t);
        multi->SetSel(1);
        multi->SetSel(2);
        multi->SetSel(4);
        m_controls.push_back(std::move(multi));

        // The program's skinned list with its right-hand column.
        auto skinned = std::make_unique<CZEListBox>();
        skinned->m_clrBack = kPanel;
        // Three rows of 26 units take 78 of the 80 units of height given below, so all three fit.
        // The value is set before Create, so it is already there when the window is made.
        skinned->m_nFixedItemHeight = 26 * s;
        if (!skinned->Create(ui::WS_VISIBLE | ui::kit::LBS_OWNERDRAWFIXED | ui::kit::LBS_HASSTRINGS,
                             ui::RECT{232 * s, 164 * s, 464 * s, 244 * s}, m_panel.get(), 102))
            return false;
        skinned->m_pItemFont = font;
        const CZESubListItem sizes[] = {{u"1.2 GB", 0}, {u"640 MB", 0}, {u"12 MB", 0}};
        const char16_t* names[] = {u"May 1st", u"April 28th", u"April 20th"};
        for (int i = 0; i < 3; ++i)
            skinned->AddItem(names[i], &sizes[i]);
        skinned->SetCurSel(0);
        m_controls.push_back(std::move(skinned));
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_panel;
    std::vector<std::unique_ptr<ui::Wnd>> m_controls;
};

// Shows one forced face state.
class CShownCombo : public ui::kit::ComboBox {
public:
    bool hot = false;
    // Works on a copy because the face is passed as const, and only adds to the hot state: a combo
    // with the flag clear still shows a real hover.
    void OnDrawFace(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ComboFace& face) override
    {
        ui::kit::ComboFace shown = face;
        shown.hot = face.hot || hot;
        ui::kit::ComboBox::OnDrawFace(dc, rect, shown);
    }
};

class CComboOpenScene : public CZEShotScene {
public:
    ~CComboOpenScene() override
    {
        m_controls.clear();
        m_panel.reset();
    }

    bool Build() override
    {
        const int s = ZE_ScaleInt(1);
        m_panel = std::make_unique<CZEShotColorWnd>(kPanel);
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Combos", ui::WS_POPUP | ui::WS_VISIBLE, 40 * s, 40 * s,
                               480 * s, 260 * s, nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        const gdi::HFONT font = ZE_GetUIFont(9, 0);
        const char16_t* items[] = {u"1920 x 1080 (Full HD)", u"1280 x 720 (HD)", u"3840 x 2160 (4K UHD)",
                                   u"1080 x 1920 (Vertical)", u"1080 x 1080 (Square)", u"640 x 360"};
        struct Row {
            int y;
            bool hot, disabled, open;
        } rows[] = {{16, false, false, false}, {56, true, false, false}, {96, false, true, false}, {136, false, false, true}};
        for (const Row& row : rows) {
            auto combo = std::make_unique<CShownCombo>();
            // Set before Create, because the window is visible from the start and its first paint
            // already needs the flag.
            combo->hot = row.hot;
            // The height follows the Win32 habit of covering the opened list as well, so the
            // rectangles overlap: the first runs from 16 to 216 while the next starts at 56.
            if (!combo->Create(ui::WS_VISIBLE | ui::kit::CBS_DROPDOWNLIST,
                               ui::RECT{16 * s, row.y * s, 236 * s, row.y * s + 200 * s}, m_panel.get(), 100))
                return false;
            combo->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
            for (const char16_t* t : items)
                combo->AddString(t);
            combo->SetCurSel(row.open ? 1 : 0);
            if (row.disabled)
                combo->EnableWindow(ui::FALSE);
            // Taken before the move, which leaves combo empty. The address stays good because the
            // vector holds pointers, and its growth moves those and not the combos.
            CShownCombo* raw = combo.get();
            m_controls.push_back(std::move(combo));
            if (row.open) {
                raw->ShowDropDown(ui::TRUE);
                const ui::HWND list = raw->GetListWindow();
                // The third item highlighted, as under the pointer.
                ui::RECT item;
                // The list is asked for its row rectangle, so the point 5 pixels inside it does
                // not depend on a known row height.
                ui::SendMessage(list, ui::kit::LB_GETITEMRECT, 2, reinterpret_cast<ui::LPARAM>(&item));
                ui::SendMessage(list, ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(item.left + 5, item.top + 5));
                AddTopLevel(list);
            }
        }
        // An editable combo beside them.
        auto editable = std::make_unique<ui::kit::ComboBox>();
        if (!editable->Create(ui::WS_VISIBLE | ui::kit::CBS_DROPDOWN, ui::RECT{252 * s, 16 * s, 464 * s, 216 * s},
                              m_panel.get(), 101))
            return false;
        editable->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
        editable->AddString(u"Typed value");
        editable->SetCurSel(0);
        m_controls.push_back(std::move(editable));
        // The program's skinned combo: idle and disabled.
        for (int i = 0; i < 2; ++i) {
            auto skinned = std::make_unique<CZEComboBox>(0, kPanel);
            // i = 0 gives a top of 56 and i = 1 a top of 96, level with the second and third
            // combos on the left.
            if (!skinned->Create(ui::WS_VISIBLE | ui::kit::CBS_DROPDOWNLIST,
                                 ui::RECT{252 * s, (56 + 40 * i) * s, 464 * s, (256 + 40 * i) * s}, m_panel.get(), 102))
                return false;
            skinned->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
            skinned->AddString(u"Skinned combo");
            skinned->SetCurSel(0);
            if (i == 1)
                skinned->EnableWindow(ui::FALSE);
            m_controls.push_back(std::move(skinned));
        }
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_panel;
    std::vector<std::unique_ptr<ui::Wnd>> m_controls;
};

} // namespace

ZE_SHOT_SCENE(lists, CListsScene);
ZE_SHOT_SCENE(combo-open, CComboOpenScene);
