// The kit's input controls on a dark panel: one-line edits (plain, with a
// selection, centred, read-only, disabled, bordered), a multi-line edit
// with scroll bars, and a plain window with both window scroll bars.
#include <memory>
#include <vector>

#include "ZEBEditCtrl.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEUIFont.h"
#include "ZEWaitWnd.h"
#include "ui/Window.h"
#include "ui/kit/Edit.h"
#include "ui/kit/ScrollBars.h"

namespace {

constexpr gdi::COLORREF kInputPanel = 0x222222;

class CInputGalleryScene : public CZEShotScene {
public:
    ~CInputGalleryScene() override
    {
        // The controls are children of the panel, so they are destroyed while their parent still
        // exists.
        m_controls.clear();
        m_panel.reset();
    }

    bool Build() override
    {
        m_panel = std::make_unique<CZEShotColorWnd>(kInputPanel);
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Edits", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40), ZE_ScaleInt(40),
                               ZE_ScaleInt(560), ZE_ScaleInt(300), nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        const gdi::HFONT font = ZE_GetUIFont(9, 0);
        // Positions and sizes are unscaled. The order matters: the code below the loop picks out
        // rows 1, 4 and 5 by index, so a new row belongs at the end.
        struct Row {
            uint32_t style;
            const char16_t* text;
            int x, y, w, h;
        } rows[] = {
            {0, u"Plain one-line text", 16, 16, 240, 24},
            {ui::WS_BORDER, u"Selected words here", 16, 52, 240, 24},
            {ui::kit::ES_CENTER | ui::WS_BORDER, u"Centred", 16, 88, 240, 24},
            {ui::kit::ES_READONLY, u"Read-only text", 16, 124, 240, 24},
            {ui::WS_BORDER, u"Disabled text", 16, 160, 240, 24},
            {ui::kit::ES_MULTILINE | ui::WS_BORDER | ui::WS_VSCROLL,
             u"A multi-line edit\r\nwith several lines\r\nof text that go on\r\nbeyond its height\r\nso that"
             u"\r\nits scroll bar\r\nhas something\r\nto show\r\nand a few\r\nmore lines\r\nat the end",
             280, 16, 260, 120},
        };
        for (const Row& row : rows) {
            auto edit = std::make_unique<ui::kit::Edit>();
            // The rectangle wants right and bottom edges, so the width and height are added to the
            // origin before scaling: the first row runs from 16 to 256 across. All six edits share
            // the id 100, so they can't be told apart by it.
            if (!edit->Create(row.style | ui::WS_VISIBLE, ui::RECT{ZE_ScaleInt(row.x), ZE_ScaleInt(row.y), ZE_ScaleInt(row.x + row.w), ZE_ScaleInt(row.y + row.h)},
                              m_panel.get(), 100))
                return false;
            edit->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
            edit->SetWindowText(row.text);
            m_controls.push_back(std::move(edit));
        }
        // The focused edit shows its selection.
        m_controls[1]->SetFocus();
        // Characters 9 up to but not including 14 of "Selected words here" are "words". The cast
        // is needed because the list holds plain windows; it is valid because the loop made this
        // entry an Edit.
        static_cast<ui::kit::Edit*>(m_controls[1].get())->SetSel(9, 14);
        // Disabled after its font and text are set, so the picture shows the disabled look with
        // text in it.
        ui::EnableWindow(*m_controls[4], ui::FALSE);
        // The multi-line edit scrolled down a line by its bar.
        m_controls[5]->SendMessage(ui::WM_VSCROLL, ui::SB_LINEDOWN, 0);
        // One record serves both scroll bars of the plain window at the end; its range, page and
        // position are filled in there, before the first use.
        ui::SCROLLINFO info;
        info.fMask = ui::SIF_ALL;
        info.nMin = 0;
        // The program's edit base with its reset and folder buttons.
        auto path = std::make_unique<CZEBEditCtrl>(kInputPanel, ZE_EDIT_BTN_RESET | ZE_EDIT_BTN_FOLDER);
        path->SetDefaultBackground();
        // Added to the options the control already has, so its defaults are kept.
        path->m_nOptions |= ZE_EDIT_OPT_FRAME;
        if (!path->CreateEx(0, u"EDIT", u"", ui::WS_CHILD | ui::WS_VISIBLE, ZE_ScaleInt(16), ZE_ScaleInt(200), ZE_ScaleInt(240), ZE_ScaleInt(32), *m_panel, 101))
            return false;
        path->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
        path->SetWindowText(u"/home/user/Videos/Exports");
        // The pointer is empty after the move, so the font and text have to be set before it.
        // Appending leaves the indices used above unchanged.
        m_controls.push_back(std::move(path));
        auto plainPath = std::make_unique<CZEBEditCtrl>(kInputPanel, ZE_EDIT_BTN_RESET);
        // Gives the frame an explicit colour, where the path edit above calls SetDefaultBackground
        // instead, so the picture shows both.
        plainPath->m_clrFrame = 0x444444;
        plainPath->m_nOptions |= ZE_EDIT_OPT_FRAME;
        if (!plainPath->CreateEx(0, u"EDIT", u"", ui::WS_CHILD | ui::WS_VISIBLE, ZE_ScaleInt(16), ZE_ScaleInt(244), ZE_ScaleInt(240), ZE_ScaleInt(32), *m_panel, 102))
            return false;
        plainPath->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
        plainPath->SetWindowText(u"120");
        m_controls.push_back(std::move(plainPath));
        // A plain window with both scroll bars, thumbs part-way.
        auto scroller = std::make_unique<CZEShotColorWnd>(0x1C1C1C);
        // The two scroll styles give the window its bars; the SetScrollInfo calls below set their
        // thumbs.
        if (!scroller->CreateEx(0, ZE_WaitWndClassName(), u"", ui::WS_CHILD | ui::WS_VISIBLE | ui::WS_HSCROLL | ui::WS_VSCROLL,
                                ZE_ScaleInt(280), ZE_ScaleInt(150), ZE_ScaleInt(260), ZE_ScaleInt(130), *m_panel, 0))
            return false;
        // The range 0 to 99 has 100 units and a page of 30, so the thumb covers three tenths of
        // the track and the furthest position is 99 - 30 + 1 = 70. Position 40 is a little past
        // the middle.
        info.nMax = 99;
        info.nPage = 30;
        info.nPos = 40;
        ui::SetScrollInfo(*scroller, ui::SB_VERT, &info, ui::TRUE);
        // The other fields still hold the values of the vertical bar, so both bars have the same
        // thumb proportion and differ in position.
        info.nPos = 10;
        ui::SetScrollInfo(*scroller, ui::SB_HORZ, &info, ui::TRUE);
        m_controls.push_back(std::move(scroller));
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_panel;
    // Holds the edits and the scrolling window alike through their common base; declared after the
    // panel, so it would also be destroyed first by default.
    std::vector<std::unique_ptr<ui::Wnd>> m_controls;
};

} // namespace

ZE_SHOT_SCENE(input-gallery, CInputGalleryScene);
