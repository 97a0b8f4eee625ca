// A sheet of what the skin draws for the kit's own elements: push buttons in
// each state, check boxes and radio buttons, the menu images, edits, combo
// boxes, lists, spins, scroll bars and sliders, docking captions, mini
// frames, auto-hide buttons, splitters and tabs, outlook and caption bars,
// status panes and ribbon elements, each drawn through the current visual
// manager.
#include <functional>
#include <memory>

#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEUIFont.h"
#include "ZEWaitWnd.h"
#include "ui/Window.h"
#include "ui/kit/VisualManager.h"

namespace {

// Paints the whole sheet itself and has no child controls. What it shows are made-up states passed
// straight to the visual manager, so no input is needed to reach them and each repaint issues the
// same calls.
class SheetWnd : public CZEWnd {
protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        // Reports the background as erased, because Draw starts by filling the whole client area.
        if (message == ui::WM_ERASEBKGND)
            return 1;
        if (message != ui::WM_PAINT)
            return CZEWnd::WindowProc(message, wParam, lParam);
        ui::PAINTSTRUCT ps;
        gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps);
        // EndPaint is paired only with a BeginPaint that gave a drawing context; without one the
        // message still counts as handled.
        if (dc) {
            Draw(dc);
            ui::EndPaint(m_hWnd, &ps);
        }
        return 0;
    }

private:
    // Draws the push buttons, check marks and menu images itself, then leaves the rest to three
    // helpers. Each block has a fixed place, so one that grows does not push the others down;
    // their start values must be changed by hand.
    void Draw(gdi::Dc* dc)
    {
        ui::RECT client;
        GetClientRect(&client);
        dc->FillSolidRect(client, 0x1C1C1C);
        ui::kit::VisualManager* vm = ui::kit::VisualManager::Get();
        // The font and the transparent text mode set here also serve the three helpers, which
        // choose only text colours.
        const gdi::HFONT font = ZE_GetUIFont(9, 0);
        if (font)
            dc->SelectObject(font);
        dc->SetBkMode(gdi::TRANSPARENT);
        const char* names[] = {"normal", "hot", "pressed", "checked", "focus", "default", "disabled"};
        // The index is the column in names: 2 is both hot and pushed, 0 sets nothing, and 5, the
        // default button, is passed as an argument because it is not set in the state.
        for (int i = 0; i < 7; ++i) {
            ui::kit::ButtonPaint state;
            state.hot = i == 1 || i == 2;
            state.pushed = i == 2;
            state.check = i == 3 ? 1 : 0;
            state.focus = i == 4;
            state.disabled = i == 6;
            // At scale 1 each button is 80 wide with a gap of 10, so the seventh ends at 636 in a
            // window 660 wide.
            const ui::RECT rect{ZE_ScaleInt(16 + i * 90), ZE_ScaleInt(16), ZE_ScaleInt(96 + i * 90), ZE_ScaleInt(42)};
            // A starting colour handed to the manager; the label then uses whatever text holds
            // after the call.
            gdi::COLORREF text = 0xAAAAAA;
            vm->OnDrawPushButton(dc, rect, state, i == 5, text);
            dc->SetTextColor(text);
            ui::RECT label = rect;
            // Widening char by char is enough because the names are plain ASCII.
            const std::string n = names[i];
            dc->DrawText(std::u16string(n.begin(), n.end()), &label,
                         gdi::DT_CENTER | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
        }
        const struct {
            // Seven combinations, one for each column; the check value 2 is the third state,
            // neither on nor off.
            bool highlighted, enabled, pressed;
            int check;
        } boxes[] = {{false, true, false, 0}, {true, true, false, 0}, {false, true, true, 0}, {false, true, false, 1},
                     {true, true, false, 1}, {false, true, false, 2}, {false, false, false, 1}};
        for (int i = 0; i < 7; ++i) {
            const auto& b = boxes[i];
            const ui::RECT box{ZE_ScaleInt(16 + i * 90), ZE_ScaleInt(60), ZE_ScaleInt(32 + i * 90), ZE_ScaleInt(76)};
            vm->DrawCheckBox(dc, box, b.highlighted, b.check, b.enabled, b.pressed);
            const ui::RECT radio{ZE_ScaleInt(56 + i * 90), ZE_ScaleInt(60), ZE_ScaleInt(72 + i * 90), ZE_ScaleInt(76)};
            // A radio button has no third state, so only the value 1 counts as on: the sixth
            // column shows a check box with value 2 beside an empty radio button.
            vm->DrawRadioButton(dc, radio, b.highlighted, b.check == 1, b.enabled, b.pressed);
        }
        // The menu images by number in the states the skin colours (0, 1, 3,
        // 5) and the kit's own (2, 4).
        const int images[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 13, 14, 17, 20, 21, 24, 35, 36, 37};
        // Six rows of states by eighteen images; the 18 must equal the length of images. At scale
        // 1 the last row ends at 214, just above the controls that start at 224.
        for (int state = 0; state < 6; ++state)
            for (int i = 0; i < 18; ++i) {
                const ui::RECT cell{ZE_ScaleInt(16 + i * 22), ZE_ScaleInt(96 + state * 20), ZE_ScaleInt(34 + i * 22),
                                    ZE_ScaleInt(114 + state * 20)};
                // Each cell gets its own dark ground, so the extent of the image's cell can be
                // seen against the sheet.
                dc->FillSolidRect(cell, 0x111111);
                ui::kit::MenuImages::Draw(dc, images[i], cell, state);
            }
        DrawControls(dc, vm);
        DrawDocking(dc, vm);
        DrawBars(dc, vm);
    }

    // Scales the far edges instead of the width and height, so rectangles that touch before
    // scaling still touch after it, whatever the rounding.
    static ui::RECT R(int x, int y, int w, int h)
    {
        return ui::RECT{ZE_ScaleInt(x), ZE_ScaleInt(y), ZE_ScaleInt(x + w), ZE_ScaleInt(y + h)};
    }

    // Draws one line of text, centred vertically and cut with an ellipsis when too long. The
    // rectangle must already be scaled. The format adds only the horizontal alignment, left unless
    // told otherwise.
    static void Text(gdi::Dc* dc, const ui::RECT& rect, const char16_t* text, gdi::COLORREF color,
                     uint32_t format = gdi::DT_LEFT)
    {
        // kDefaultColor is a marker and not a colour to paint with, so the sheet's light grey
        // takes its place.
        if (color == ui::kit::VisualManager::kDefaultColor)
            color = 0xAAAAAA;
        dc->SetTextColor(color);
        // The margin of 4 is in device pixels and does not grow with the scale.
        ui::RECT box{rect.left + 4, rect.top, rect.right - 4, rect.bottom};
        dc->DrawText(text, &box, format | gdi::DT_VCENTER | gdi::DT_SINGLELINE | gdi::DT_END_ELLIPSIS);
    }

    // Edits, combo boxes, lists, spins, scroll bars, sliders and the rest.
    void DrawControls(gdi::Dc* dc, ui::kit::VisualManager* vm)
    {
        const int y = 224;
        // Edit borders: plain, then a combo field in its three fills with
        // its drop button.
        vm->OnDrawControlBorder(dc, R(16, y, 90, 22), nullptr, false);
        Text(dc, R(16, y, 90, 22), u"Edit", vm->GetEditCtrlTextColor(nullptr));
        const struct {
            // In order: normal, hot, dropped, disabled. The same three flags go to the fill, the
            // border and the button, so the parts of one combo box agree.
            bool disabled, dropped, hot;
        } combos[] = {{false, false, false}, {false, false, true}, {false, true, false}, {true, false, false}};
        for (int i = 0; i < 4; ++i) {
            const ui::RECT field = R(116 + i * 100, y, 90, 22);
            // The fill comes first because the border and the drop button are drawn on top of it.
            vm->OnFillCombo(dc, field, combos[i].disabled, combos[i].dropped, combos[i].hot);
            vm->OnDrawComboBorder(dc, field, combos[i].disabled, combos[i].dropped, combos[i].hot);
            // Kept one pixel inside the field at the top, right and bottom, so the button does not
            // cover the border.
            const ui::RECT button{field.right - ZE_ScaleInt(18), field.top + 1, field.right - 1, field.bottom - 1};
            vm->OnDrawComboDropButton(dc, button, combos[i].disabled, combos[i].dropped, combos[i].hot);
            // The text ends where the drop button begins.
            Text(dc, ui::RECT{field.left, field.top, button.left, field.bottom}, u"Combo",
                 vm->GetComboboxTextColor(combos[i].disabled));
        }
        // Combo and list items: normal, highlighted, selected, disabled.
        for (int i = 0; i < 4; ++i) {
            const ui::RECT item = R(16 + i * 100, y + 30, 90, 18);
            // The combo call is told only about highlight and selection, here items 1 and 2, so
            // the disabled item goes through the list box call instead. Either way the fill
            // returns the colour its text needs.
            gdi::COLORREF text = i == 3 ? vm->OnFillListBoxItem(dc, item, false, true, false)
                                        : vm->OnFillComboBoxItem(dc, nullptr, i, item, i == 1, i == 2);
            Text(dc, item, i == 3 ? u"Disabled item" : u"Item", text);
        }
        // Spins (vertical: top hot; horizontal: right pressed), a header, a
        // date drop button and group buttons.
        vm->OnDrawSpinButtons(dc, R(416, y + 30, 16, 30), 0x04, false);
        vm->OnDrawSpinButtons(dc, R(440, y + 30, 34, 16), 0x02 | 0x08, true);
        vm->OnDrawHeaderCtrlBorder(dc, R(482, y + 30, 70, 20), false, true, true);
        Text(dc, R(482, y + 30, 70, 20), u"Header", vm->GetHeaderTextColor(true));
        vm->OnDrawDateTimeDropButton(dc, R(560, y + 30, 18, 20), false, false, true);
        // The two group buttons differ in their first two flags, which are swapped between them.
        vm->OnDrawGroupExpandCollapse(dc, R(586, y + 30, 16, 16), true, false, false, true);
        vm->OnDrawGroupExpandCollapse(dc, R(608, y + 30, 16, 16), false, true, false, true);
        // A vertical and a horizontal scroll bar: arrows, track, thumb.
        if (vm->IsOwnerDrawScrollBar()) {
            // Drawn only if the manager paints scroll bars itself; otherwise this area stays
            // empty. The pieces join without gaps: an arrow from y + 56 to y + 73, the track to y
            // + 133, then the second arrow to y + 150.
            vm->DrawScrollBarButton(dc, nullptr, R(16, y + 56, 17, 17), false, false, false, true, false);
            vm->DrawScrollBarBackground(dc, R(16, y + 73, 17, 60));
            // Drawn after the track because it lies on it: from y + 83 to y + 113, inside the
            // track's y + 73 to y + 133.
            vm->DrawScrollBarThumb(dc, R(16, y + 83, 17, 30), false, true, false, false);
            vm->DrawScrollBarButton(dc, nullptr, R(16, y + 133, 17, 17), false, true, false, false, false);
            vm->DrawScrollBarButton(dc, nullptr, R(40, y + 56, 17, 17), true, false, true, true, false);
            // The horizontal bar joins up the same way: the first arrow ends at 57, and the track
            // runs from there to 157, where the second arrow starts.
            vm->DrawScrollBarBackground(dc, R(57, y + 56, 100, 17));
            vm->DrawScrollBarThumb(dc, R(70, y + 56, 40, 17), true, false, false, false);
            vm->DrawScrollBarButton(dc, nullptr, R(157, y + 56, 17, 17), true, false, false, false, false);
        }
        // Sliders: a selection channel and a plain one with thumbs.
        const ui::RECT channel = R(184, y + 60, 120, 6);
        // Spans 204 to 254 of a channel from 184 to 304. The thumb drawn next covers 246 to 257,
        // so it sits on the end of the selection.
        ui::RECT selection = R(204, y + 60, 50, 6);
        vm->OnDrawSliderChannel(dc, channel, false, &selection, ui::kit::VisualManager::kDefaultColor, false);
        vm->OnDrawSliderThumb(dc, R(246, y + 52, 11, 22), false, false, false, false);
        // A null selection gives the plain channel.
        vm->OnDrawSliderChannel(dc, R(314, y + 56, 120, 14), false, nullptr, 0, false);
        vm->OnDrawSliderThumb(dc, R(360, y + 52, 11, 22), true, false, false, false);
        vm->OnDrawProgressMarqueeDot(dc, R(444, y + 60, 40, 6));
        // Drawn without the Text helper, so the colour is used as the manager returns it and the
        // text starts at the very edge of its rectangle.
        dc->SetTextColor(vm->GetURLLinkColor(false, true, true));
        ui::RECT link = R(494, y + 54, 80, 18);
        dc->DrawText(u"A link", &link, gdi::DT_LEFT | gdi::DT_VCENTER | gdi::DT_SINGLELINE);
    }

    // Docking captions, mini frames, auto-hide buttons, splitters and tabs.
    void DrawDocking(gdi::Dc* dc, ui::kit::VisualManager* vm)
    {
        // The scroll bars above end at 374, which leaves a gap of 16.
        const int y = 390;
        for (int i = 0; i < 2; ++i) {
            const bool active = i == 0;
            const ui::RECT caption = R(16 + i * 210, y, 200, 19);
            // The caption fill returns the text colour. It is set on the context because the
            // caption text call takes no colour of its own.
            const gdi::COLORREF text = vm->OnDrawControlBarCaption(dc, caption, active);
            dc->SetTextColor(text);
            // The text stops 40 short of the right edge, and the two buttons take the space from
            // 38 to 21 and from 19 to 2 before that edge.
            vm->OnDrawControlBarCaptionText(dc, active, active ? u"Library" : u"Effects",
                                            ui::RECT{caption.left + ZE_ScaleInt(4), caption.top, caption.right - ZE_ScaleInt(40),
                                                     caption.bottom});
            ui::kit::DockCaptionButton pin{active, false, false, 15};
            vm->OnDrawCaptionButton(dc, ui::RECT{caption.right - ZE_ScaleInt(38), caption.top + ZE_ScaleInt(2), caption.right - ZE_ScaleInt(21),
                                                 caption.bottom - ZE_ScaleInt(1)},
                                    ui::kit::DockCaptionButton{active, false, false, 0}, active, false, 0);
            vm->OnDrawCaptionButton(dc, ui::RECT{caption.right - ZE_ScaleInt(19), caption.top + ZE_ScaleInt(2), caption.right - ZE_ScaleInt(2),
                                                 caption.bottom - ZE_ScaleInt(1)},
                                    pin, active, false, 5);
        }
        // Mini frames: active, a floating tool bar.
        for (int i = 0; i < 2; ++i) {
            // Both frames get an active caption; they differ only in that the second holds a tool
            // bar.
            ui::kit::MiniFrameElement frame;
            frame.holdsToolBar = i == 1;
            const ui::RECT border = R(436 + i * 100, y, 90, 40);
            vm->OnDrawMiniFrameBorder(dc, frame, border);
            // The caption lies one unit inside the border on the left, top and right, and is
            // filled after the border is drawn.
            const gdi::COLORREF text = vm->OnFillMiniFrameCaption(dc, R(437 + i * 100, y + 1, 88, 16), frame, true);
            Text(dc, R(437 + i * 100, y + 1, 88, 16), i ? u"Tools" : u"Mini frame", text);
        }
        // Auto-hide buttons on the four sides, hot and not.
        const uint32_t sides[] = {ui::kit::CBRS_ALIGN_LEFT, ui::kit::CBRS_ALIGN_TOP, ui::kit::CBRS_ALIGN_RIGHT,
                                  ui::kit::CBRS_ALIGN_BOTTOM};
        for (int i = 0; i < 4; ++i) {
            // Odd indexes are hot, so the top and bottom buttons show the hot look and the left
            // and right ones the normal look.
            ui::kit::AutoHideButton button{sides[i], i % 2 == 1};
            const ui::RECT bounds = R(16 + i * 80, y + 28, 70, 26);
            dc->FillSolidRect(bounds, 0x1C1C1C);
            vm->OnDrawAutoHideButtonBorder(dc, bounds, button);
            // The left edge moves in by 6 before the centring, so the text sits slightly right of
            // the middle.
            Text(dc, ui::RECT{bounds.left + ZE_ScaleInt(6), bounds.top, bounds.right, bounds.bottom}, u"Pane",
                 vm->GetAutoHideButtonTextColor(button), gdi::DT_CENTER);
        }
        // Splitters: a vertical and a horizontal one.
        vm->OnDrawSlider(dc, ui::kit::SplitterElement{ui::kit::CBRS_ALIGN_LEFT, ZE_ScaleInt(y) + ZE_ScaleInt(30)}, R(340, y + 28, 6, 40));
        vm->OnDrawSlider(dc, ui::kit::SplitterElement{}, R(356, y + 44, 70, 4));
        // Tabs: active, the window's active, inactive; then with the style
        // flag; tab buttons and dots.
        ui::kit::TabWindowElement tabs;
        // The window's own active tab is number 1, while the loop below draws number 0 as active.
        // That is how one row can show an active tab, the window's active one and an ordinary one
        // side by side.
        tabs.activeTab = 1;
        const char16_t* labels[] = {u"Active", u"Window's", u"Other"};
        for (int row = 0; row < 2; ++row) {
            // Both settings change together, so the first row has neither and the second has both.
            // The rows start at 454 and 482, and the second ends at 506, above the bars at 520.
            tabs.styleFlag = row == 1;
            tabs.activeMarking = row == 1;
            const int ty = y + 64 + row * 28;
            vm->OnEraseTabsFrame(dc, R(16, ty, 330, 24), tabs);
            for (int i = 0; i < 3; ++i) {
                ui::kit::TabElement tab{i};
                vm->OnDrawTab(dc, R(20 + i * 80, ty + 2, 78, 20), tab, i == 0, tabs, labels[i]);
            }
            // Names tab 1, matching activeTab above, for the two tab buttons.
            ui::kit::TabElement active{1};
            vm->OnDrawTabButton(dc, R(270, ty + 4, 16, 16), tabs, active, 5, true, false, false);
            vm->OnDrawTabButton(dc, R(290, ty + 4, 16, 16), tabs, active, 0, true, true, false);
            // The marked dot is the first one in the first row and the second one in the second
            // row, so both dots appear marked and unmarked.
            vm->OnDrawTabDot(dc, tabs, 0, R(312, ty + 8, 8, 8), row == 0, false);
            vm->OnDrawTabDot(dc, tabs, 1, R(326, ty + 8, 8, 8), row == 1, false);
        }
        // A coloured tab with a colour bar.
        ui::kit::TabWindowElement bars;
        bars.colorBars = true;
        ui::kit::TabElement coloured{0, 0x3060C0};
        vm->OnDrawTab(dc, R(356, y + 66, 90, 20), coloured, true, bars, u"Coloured");
    }

    // Outlook bars, caption bars, status panes and ribbon elements.
    void DrawBars(gdi::Dc* dc, ui::kit::VisualManager* vm)
    {
        // Everything below hangs from this value; the lowest piece, the ribbon category, ends at
        // 654 in a window 680 high.
        const int y = 520;
        const gdi::COLORREF captionText = vm->OnFillOutlookBarCaption(dc, R(16, y, 120, 20));
        Text(dc, R(16, y, 120, 20), u"Outlook", captionText);
        const char16_t* pages[] = {u"Normal", u"Highlighted", u"Pressed"};
        for (int i = 0; i < 3; ++i) {
            const ui::RECT page = R(16, y + 22 + i * 22, 120, 20);
            // The flags go in as highlighted, then pressed, so page 0 has neither. The fill comes
            // before the border and text, and gives the text its colour.
            const gdi::COLORREF text = vm->OnFillOutlookPageButton(dc, page, i == 1, i == 2);
            vm->OnDrawOutlookPageButtonBorder(dc, page, i == 1, i == 2);
            Text(dc, page, pages[i], text);
        }
        // A caption (message) bar with its info area and three buttons.
        ui::kit::CaptionBarElement bar;
        vm->OnDrawCaptionBarBorder(dc, bar, R(146, y, 300, 30));
        vm->OnDrawCaptionBarInfoArea(dc, bar, R(150, y + 4, 120, 22));
        Text(dc, R(150, y + 4, 120, 22), u"Message", vm->GetCaptionBarTextColor());
        for (int i = 0; i < 3; ++i) {
            const ui::RECT button = R(280 + i * 52, y + 4, 48, 22);
            // Index 0 sets the second of these flags, index 1 the first and index 2 the third. The
            // border call must get the same ones, or fill and border would show different states.
            const gdi::COLORREF text = vm->OnFillCaptionBarButton(dc, bar, button, i == 1, i == 0, i == 2, false);
            vm->OnDrawCaptionBarButtonBorder(dc, bar, button, i == 1, i == 0, i == 2, false);
            // With kDefaultColor the label is left out here, where the Text helper would have
            // drawn it in grey.
            if (text != ui::kit::VisualManager::kDefaultColor)
                Text(dc, button, i == 0 ? u"Hot" : u"Down", text, gdi::DT_CENTER);
        }
        // Status-bar panes: plain and disabled texts.
        dc->FillSolidRect(R(146, y + 36, 300, 20), 0x444444);
        ui::kit::StatusBarPane pane;
        Text(dc, R(150, y + 36, 100, 20), u"Ready", vm->GetStatusBarPaneTextColor(pane));
        // The same pane is used again, so its plain text must be drawn before this flag is set.
        pane.disabled = true;
        Text(dc, R(250, y + 36, 100, 20), u"Disabled", vm->GetStatusBarPaneTextColor(pane));
        // A ribbon: main button, category tabs over the category, buttons,
        // an edit, a progress bar, the default image and zoom buttons.
        const int ry = y + 62;
        ui::kit::RibbonElement main;
        vm->OnDrawRibbonMainButton(dc, R(146, ry, 50, 22), main);
        vm->OnDrawRibbonMainButtonLabel(dc, R(146, ry + 2, 48, 20), u"file");
        ui::kit::RibbonElement tab;
        tab.separatorPercent = 40;
        const char16_t* tabNames[] = {u"Home", u"Insert", u"View"};
        for (int i = 0; i < 3; ++i) {
            // One element serves all three tabs, so both flags are assigned on each pass and none
            // is left over from the tab before. Tab 0 is the active one, 1 is focused and 2 is
            // hot.
            tab.focused = i == 1;
            tab.hot = i == 2;
            const gdi::COLORREF text = vm->OnDrawRibbonCategoryTab(dc, R(200 + i * 56, ry, 56, 22), tab, i == 0);
            Text(dc, R(200 + i * 56, ry, 54, 22), tabNames[i], text, gdi::DT_CENTER);
        }
        // The last rectangle has no height and gives only a horizontal span, 200 to 254, which
        // lies under the active tab that starts at 200.
        vm->OnDrawRibbonCategory(dc, R(146, ry + 22, 300, 50), R(200, 0, 54, 0));
        const char16_t* kinds[] = {u"Hot", u"Down", u"Checked"};
        for (int i = 0; i < 3; ++i) {
            // Made anew on each pass, so each button carries exactly one flag.
            ui::kit::RibbonElement button;
            button.hot = i == 0;
            button.pressed = i == 1;
            button.checked = i == 2;
            const ui::RECT rect = R(152 + i * 60, ry + 28, 56, 20);
            const gdi::COLORREF text = vm->OnFillRibbonButton(dc, rect, button);
            vm->OnDrawRibbonButtonBorder(dc, rect, button);
            Text(dc, rect, kinds[i], text, gdi::DT_CENTER);
        }
        ui::kit::RibbonElement edit;
        edit.kind = ui::kit::RibbonElement::kEdit;
        const ui::RECT editRect = R(334, ry + 28, 104, 20);
        // The part of the element that holds the edit field: at scale 1 it runs from 374 to 436,
        // and the label takes the 40 to its left.
        edit.editPart = ui::RECT{editRect.left + ZE_ScaleInt(40), editRect.top + ZE_ScaleInt(2), editRect.right - ZE_ScaleInt(2),
                                 editRect.bottom - ZE_ScaleInt(2)};
        // The returned colour is not used, because the edit's text colour comes from
        // GetRibbonEditTextColor below.
        vm->OnFillRibbonButton(dc, editRect, edit);
        vm->OnDrawRibbonButtonBorder(dc, editRect, edit);
        Text(dc, ui::RECT{editRect.left, editRect.top, edit.editPart.left, editRect.bottom}, u"Edit",
             vm->GetRibbonEditTextColor(false));
        // The second rectangle is the finished part, 70 of 120 wide, so the bar shows about 58
        // percent.
        vm->OnDrawRibbonProgressBar(dc, R(152, ry + 54, 120, 12), R(152, ry + 54, 70, 12), false);
        vm->OnDrawDefaultRibbonImage(dc, R(284, ry + 50, 18, 18), false);
        // These small images stand in one row on the category, so they are drawn after it.
        vm->OnDrawRibbonSliderZoomButton(dc, R(310, ry + 50, 18, 18), true, false, false, 0xAAAAAA);
        vm->OnDrawRibbonSliderZoomButton(dc, R(330, ry + 50, 18, 18), false, false, false, 0xAAAAAA);
        ui::kit::RibbonElement minimize;
        vm->OnDrawRibbonMinimizeButtonImage(dc, R(352, ry + 50, 18, 18), minimize, false);
        const gdi::COLORREF captionColor =
            vm->OnDrawRibbonCategoryCaption(dc, R(456, ry, 110, 40), 0x3060C0, ZE_ScaleInt(22));
        Text(dc, R(456, ry + ZE_ScaleInt(4), 110, 18), u"Context", captionColor);
        ui::kit::RibbonElement statusPane;
        statusPane.hot = true;
        // The pane's fill returns the colour for its text, as with the ribbon buttons, so it is
        // called before the text is drawn.
        const gdi::COLORREF paneText = vm->OnDrawRibbonStatusBarPane(dc, R(456, ry + 46, 110, 20), statusPane);
        Text(dc, R(456, ry + 46, 110, 20), u"Zoom 100%", paneText);
    }
};

// Only hosts the sheet: the window is created visible and does all its drawing when it is painted,
// so Build has no elements to set up.
class CSkinElementsScene : public CZEShotScene {
public:
    ~CSkinElementsScene() override { m_sheet.reset(); }

    bool Build() override
    {
        m_sheet = std::make_unique<SheetWnd>();
        // The size must cover the fixed coordinates in SheetWnd, which at scale 1 reach 636 across
        // and 654 down; anything placed beyond 660 by 680 would be cut off.
        if (!m_sheet->CreateEx(0, ZE_WaitWndClassName(), u"Elements", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40), ZE_ScaleInt(40),
                               ZE_ScaleInt(660), ZE_ScaleInt(680), nullptr, 0))
            return false;
        AddTopLevel(*m_sheet);
        return true;
    }

private:
    std::unique_ptr<SheetWnd> m_sheet;
};

} // namespace

ZE_SHOT_SCENE(skin-elements, CSkinElementsScene);
