// The kit's lists and combo boxes on a dark panel: a list box with a
// selection, caption items, a hot item and a scroll bar; an extended
// selection list; combo faces closed, hot and disabled, and one combo with
// its list open over the panel, all drawn by the skin's control operations. A second panel shows the owner-drawn list
// control and the object list in each view mode, and empty.
#include <memory>
#include <vector>

#include "ZEComboBox.h"
#include "ZEDib.h"
#include "ZEItemData.h"
#include "ZEListCtrl.h"
#include "ZEObjListCtrl.h"
#include "ZEListBox.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEUIFont.h"
#include "ZEWaitWnd.h"
#include "ui/Window.h"
#include "ui/kit/ComboBox.h"
#include "ui/kit/ListBox.h"

#include <QLinearGradient>
#include <QPainter>

namespace {

// Builds two scenes of lists and combo boxes on panels of this colour. One fills a panel with list
// boxes and then, through BuildProgramLists, a second panel with an owner-drawn list and several
// object lists that share one set of item data. The other stacks combos in different states and
// drops one open. Hot rows come from mouse moves sent straight to the controls, after the rows are
// in place. A window that cannot be created ends the build with false. The scenes own the controls
// and release them before the panels they sit on.
constexpr gdi::COLORREF kListPanel = 0x222222;

// A row of the owner-drawn list: a name and a size at the right, on a bar
// when selected or hovered.
class CShotRow : public CZEListItem {
public:
    // The name and size go into strings of the row's own, so the row does not depend on the
    // caller's text.
    CShotRow(int extent, const char16_t* name, const char16_t* size) : CZEListItem(extent), m_name(name), m_size(size) {}
    // Paints from back to front: the row background, the bar if there is one, then the two texts.
    // A row that is both selected and hovered gets the selected bar, and either state turns the
    // name white.
    void Draw(gdi::Dc* dc, ui::RECT& running) override
    {
        const ui::RECT r = TakeRect(running);
        const bool selected = m_nFlags & ZE_LIST_ITEM_SELECTED, hovered = m_nFlags & ZE_LIST_ITEM_HOVERED;
        // The whole row is filled first because the bar is inset by 4 and 2 pixels and would leave
        // the edges unpainted. The value equals kListPanel, so an idle row blends into the panel.
        dc->FillSolidRect(r, 0x222222);
        if (selected || hovered)
            dc->FillSolidRect(ui::RECT{r.left + 4, r.top + 2, r.right - 4, r.bottom - 2}, selected ? 0x353535 : 0x2D2D2D);
        dc->SetBkMode(gdi::TRANSPARENT);
        dc->SetTextColor(selected || hovered ? 0xFFFFFF : 0xAAAAAA);
        // DT_VCENTER works only together with DT_SINGLELINE. DT_NOPREFIX keeps an ampersand in a
        // file name as a character instead of turning it into an underline.
        const uint32_t format = gdi::DT_SINGLELINE | gdi::DT_VCENTER | gdi::DT_END_ELLIPSIS | gdi::DT_NOPREFIX;
        const int m = ZE_ScaleInt(12);
        // Both texts are drawn into this one rectangle and are placed at its two ends by DT_LEFT
        // and DT_RIGHT.
        ui::RECT text{r.left + m, r.top, r.right - m, r.bottom};
        dc->DrawText(m_name, &text, format | gdi::DT_LEFT);
        dc->SetTextColor(0x777777);
        dc->DrawText(m_size, &text, format | gdi::DT_RIGHT);
    }

private:
    std::u16string m_name, m_size;
};

// A thumbnail: a diagonal gradient between two colours with a soft sun.
CZEBitmap* ShotThumbnail(QColor from, QColor to)
{
    // Four bytes a pixel make lines of 192 * 4 = 768 bytes. That is a multiple of four, so QImage
    // adds no padding and the pixels form one unbroken block.
    QImage picture(192, 108, QImage::Format_RGBA8888);
    QPainter painter(&picture);
    QLinearGradient gradient(0, 0, 192, 108);
    gradient.setColorAt(0, from);
    gradient.setColorAt(1, to);
    painter.fillRect(picture.rect(), gradient);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 70));
    painter.drawEllipse(QPointF(140, 36), 18, 18);
    painter.setBrush(QColor(0, 0, 0, 60));
    painter.drawRect(0, 80, 192, 28);
    // Painting has to be finished before the pixels are read through constBits.
    painter.end();
    SZE_RAW_IMAGE raw;
    raw.format = 1;
    raw.width = picture.width();
    // QImage keeps its top line first. The height is passed as -108, as in bitmap headers, where a
    // negative height marks top-down rows.
    raw.height = -picture.height();
    // This only borrows the pixels: the pointer is valid as long as the local picture lives, which
    // is until this function returns.
    raw.pixels = picture.constBits();
    // Handed back as a bare pointer; the function keeps no hold on it, and BuildProgramLists
    // stores it in the item's m_pThumb.
    auto* bitmap = new CZEBitmap;
    bitmap->CreateFrom(raw, gdi::SIZE{picture.width(), picture.height()}, nullptr);
    return bitmap;
}

// Item data of the sound kind that answers GetUnitIndex with the number it was made with;
// BuildProgramLists makes four, numbered 0 to 3.
class CSoundData : public CZEItemData {
public:
    explicit CSoundData(int index) : CZEItemData(ZE_OBJ_KIND_SOUND), m_index(index) {}
    int GetUnitIndex() override { return m_index; }
    int m_index;
};

// Owns everything it shows: the list boxes in m_controls, the object lists in m_objectLists and
// the item data in m_objects. The object lists are given bare pointers to that data, so the data
// must outlive them.
class CListsScene : public CZEShotScene {
public:
    // The order matters: the object lists go before the item data they were given, and the
    // controls on each panel go before the panel that is their parent.
    ~CListsScene() override
    {
        m_objectLists.clear();
        m_rowList.reset();
        m_objects.clear();
        m_second.reset();
        m_controls.clear();
        m_panel.reset();
    }

    bool Build() override
    {
        m_panel = std::make_unique<CZEShotColorWnd>(kListPanel);
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Lists", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40), ZE_ScaleInt(40),
                               ZE_ScaleInt(480), ZE_ScaleInt(260), nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        const gdi::HFONT font = ZE_GetUIFont(9, 0);
        auto single = std::make_unique<ui::kit::ListBox>();
        if (!single->Create(ui::WS_VISIBLE | ui::WS_BORDER | ui::WS_VSCROLL, ui::RECT{ZE_ScaleInt(16), ZE_ScaleInt(16), ZE_ScaleInt(216), ZE_ScaleInt(236)},
                            m_panel.get(), 100))
            return false;
        single->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
        // The row height travels in the low word of the last argument. The mouse position sent
        // further down relies on this same height.
        single->SendMessage(ui::kit::LB_SETITEMHEIGHT, 0, ui::MAKELPARAM(ZE_ScaleInt(22), 0));
        // Captions take up rows too: two captions and nine strings make 11 rows of 22, or 242, in
        // a box 220 high, which gives the scroll bar something to scroll.
        single->AddCaption(u"Video");
        for (const char16_t* t : {u"H.264 (MP4)", u"HEVC (MP4)", u"VP9 (WebM)"})
            single->AddString(t);
        single->AddCaption(u"Audio");
        for (const char16_t* t : {u"AAC", u"MP3", u"FLAC", u"Opus", u"PCM (WAV)", u"Vorbis"})
            single->AddString(t);
        // Index 0 is the Video caption, so 2 selects HEVC (MP4).
        single->SetCurSel(2);
        // Switched on before the mouse move is sent, so that the move can mark a row as hot.
        single->EnableHotTracking();
        // Points 5 pixels into row 6, which is MP3 when both captions are counted. The scaled row
        // height is multiplied, rather than 132 being scaled, so that rounding cannot drift away
        // from the real rows. Unscaled, y is 137 and the row spans 132 to 154.
        single->SendMessage(ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(ZE_ScaleInt(40), ZE_ScaleInt(22) * 6 + 5));
        m_controls.push_back(std::move(single));

        auto multi = std::make_unique<ui::kit::ListBox>();
        if (!multi->Create(ui::WS_VISIBLE | ui::WS_BORDER | ui::kit::LBS_EXTENDEDSEL,
                           ui::RECT{ZE_ScaleInt(232), ZE_ScaleInt(16), ZE_ScaleInt(464), ZE_ScaleInt(156)}, m_panel.get(), 101))
            return false;
        multi->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
        multi->SendMessage(ui::kit::LB_SETITEMHEIGHT, 0, ui::MAKELPARAM(ZE_ScaleInt(22), 0));
        for (const char16_t* t : {u"Clip 01.mp4", u"Clip 02.mp4", u"Title card", u"Music bed.mp3", u"Logo.png"})
            multi->AddString(t);
        // An extended selection holds several rows at once: here the neighbours Clip 02.mp4 and
        // Title card, and Logo.png apart from them.
        multi->SetSel(1);
        multi->SetSel(2);
        multi->SetSel(4);
        m_controls.push_back(std::move(multi));

        // The program's skinned list with its right-hand column.
        auto skinned = std::make_unique<CZEListBox>();
        // Colour and row height are set before Create, since a list with LBS_OWNERDRAWFIXED asks
        // for its item height while it is being created.
        skinned->m_clrBack = kListPanel;
        skinned->m_nFixedItemHeight = ZE_ScaleInt(26);
        // An owner-drawn list keeps item text only if LBS_HASSTRINGS is set as well.
        if (!skinned->Create(ui::WS_VISIBLE | ui::kit::LBS_OWNERDRAWFIXED | ui::kit::LBS_HASSTRINGS,
                             ui::RECT{ZE_ScaleInt(232), ZE_ScaleInt(164), ZE_ScaleInt(464), ZE_ScaleInt(244)}, m_panel.get(), 102))
            return false;
        skinned->m_pItemFont = font;
        const CZESubListItem sizes[] = {{u"1.2 GB", 0}, {u"640 MB", 0}, {u"12 MB", 0}};
        // Names and sizes are matched by index, so April 28th gets 640 MB. Three rows of 26 need
        // 78 and fit the height of 80.
        const char16_t* names[] = {u"May 1st", u"April 28th", u"April 20th"};
        for (int i = 0; i < 3; ++i)
            skinned->AddItem(names[i], &sizes[i]);
        skinned->SetCurSel(0);
        m_controls.push_back(std::move(skinned));
        return BuildProgramLists();
    }

private:
    // The owner-drawn list and the object list's view modes on a second panel.
    bool BuildProgramLists()
    {
        // The first panel ends at 40 + 260 = 300 and this one starts at 320, so the two do not
        // cover each other.
        m_second = std::make_unique<CZEShotColorWnd>(kListPanel);
        if (!m_second->CreateEx(0, ZE_WaitWndClassName(), u"Program lists", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40),
                                ZE_ScaleInt(320), ZE_ScaleInt(1000), ZE_ScaleInt(580), nullptr, 0))
            return false;
        AddTopLevel(*m_second);
        m_rowList = std::make_unique<CZEListCtrl>(0, true);
        // Seven rows of 28 need 196 while the window is 140 high, so the rows run past its lower
        // edge.
        if (!m_rowList->Create(ui::SIZE{ZE_ScaleInt(220), ZE_ScaleInt(28)}, ui::RECT{ZE_ScaleInt(16), ZE_ScaleInt(16), ZE_ScaleInt(316), ZE_ScaleInt(156)}, m_second.get(), 1))
            return false;
        const char16_t* rows[][2] = {{u"Holiday 2026.qvxp", u"12 MB"}, {u"Wedding cut.qvxp", u"48 MB"},
                                     {u"Vlog episode 3.qvxp", u"7 MB"}, {u"Product demo.qvxp", u"21 MB"},
                                     {u"Birthday.qvxp", u"3 MB"},       {u"Travel diary.qvxp", u"16 MB"},
                                     {u"Concert.qvxp", u"64 MB"}};
        for (const auto& row : rows)
            m_rowList->InsertItem(new CShotRow(ZE_ScaleInt(28), row[0], row[1]), -1, false);
        // Called once when all rows are in, and before the selection and the mouse move, which
        // depend on where the rows lie.
        m_rowList->RecalcLayout();
        m_rowList->SelectItem(1, 0x24, false);
        // Unscaled, y is 28 * 3 + 5 = 89, inside row 3, Product demo. Row 1 is the selected one,
        // so the picture shows both kinds of bar.
        m_rowList->SendMessage(ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(ZE_ScaleInt(40), ZE_ScaleInt(28) * 3 + 5));

        const struct {
            const char16_t* name;
            QColor from, to;
        } media[] = {{u"Beach sunset.mp4", QColor(0xF2, 0x8C, 0x38), QColor(0x5A, 0x2D, 0x82)},
                     {u"City lights.mov", QColor(0x1E, 0x2A, 0x5A), QColor(0xD4, 0x3F, 0x8D)},
                     {u"Forest trail.jpg", QColor(0x2E, 0x7D, 0x32), QColor(0xC0, 0xCA, 0x33)},
                     {u"Snow peaks.png", QColor(0xB3, 0xE5, 0xFC), QColor(0x37, 0x47, 0x4F)},
                     {u"Night market.mp4", QColor(0xFF, 0xB3, 0x00), QColor(0x4A, 0x14, 0x8C)},
                     {u"Harbour.mov", QColor(0x00, 0x83, 0x8F), QColor(0x1A, 0x23, 0x7E)}};
        // Bare pointers for filling the lists; m_objects owns the items. They stay valid while
        // m_objects grows, because only the owning pointers move, not the items.
        std::vector<CZEItemData*> items;
        for (const auto& m : media) {
            auto data = std::make_unique<CZEItemData>(1);
            data->SetName(m.name);
            data->m_pThumb = ShotThumbnail(m.from, m.to);
            // Taken before the move below, which leaves data empty.
            items.push_back(data.get());
            m_objects.push_back(std::move(data));
        }
        // The flags sit on the shared items and not on a list, so they reach each list that is
        // filled from items.
        m_objects[2]->m_nFlags |= 2; // new
        m_objects[0]->m_nFlags |= 1; // favourite
        std::vector<CZEItemData*> sounds;
        for (int i = 0; i < 4; ++i) {
            m_objects.push_back(std::make_unique<CSoundData>(i));
            sounds.push_back(m_objects.back().get());
        }
        // One entry for each object list. The rectangles are unscaled and are scaled in the loop;
        // sound picks the sounds instead of the media items, and empty leaves the list without
        // items.
        struct Grid {
            int kind, mode;
            ui::RECT rect;
            bool sound, empty;
        } grids[] = {
            {8, 2, {332, 16, 688, 250}, false, false},  // tiles with badges
            {64, 0, {16, 172, 316, 420}, false, false}, // rows
            {64, 1, {704, 16, 984, 300}, true, false},  // large tiles: built-in sounds
            {64, 3, {332, 266, 688, 400}, false, false},
            {64, 4, {704, 316, 984, 400}, false, false},
            {64, 5, {332, 416, 688, 564}, false, false},
            {32, 2, {704, 400, 984, 564}, false, true}, // empty: the notice
        };
        // Each list goes through the same steps: create, set the view mode, add the items, lay
        // out, then select and hover.
        for (const Grid& g : grids) {
            auto list = std::make_unique<CZEObjListCtrl>(g.kind, true);
            const ui::RECT r{ZE_ScaleInt(g.rect.left), ZE_ScaleInt(g.rect.top), ZE_ScaleInt(g.rect.right), ZE_ScaleInt(g.rect.bottom)};
            if (!list->Create(ui::WS_VISIBLE, r, m_second.get(), 2))
                return false;
            // A list whose entry asks for mode 2 is left in the mode it was created with.
            if (g.mode != 2)
                list->ChangeViewMode(g.mode, false, false);
            // Both vectors have the same type, so the choice yields a reference to one of them and
            // copies nothing.
            if (!g.empty)
                for (CZEItemData* data : g.sound ? sounds : items)
                    list->AddItem(data, false);
            // The layout has to be up to date before GetItemRect is asked for a position below.
            list->UpdateLayout(true);
            // An empty list has no item to select or to point at.
            if (!g.empty) {
                list->SelectItem(1, 0x24, true);
                // The hovered item is never the selected item 1: the list in mode 0 hovers item 2,
                // the others item 0.
                const ui::RECT hot = list->GetItemRect(g.mode == 0 ? 2 : 0);
                list->SendMessage(ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(hot.left + ZE_ScaleInt(20), hot.top + ZE_ScaleInt(20)));
            }
            m_objectLists.push_back(std::move(list));
        }
        return true;
    }

    std::unique_ptr<CZEShotColorWnd> m_panel;
    // Holds both kinds of list box through their common base class; all of them are children of
    // m_panel.
    std::vector<std::unique_ptr<ui::Wnd>> m_controls;
    std::unique_ptr<CZEShotColorWnd> m_second;
    std::unique_ptr<CZEListCtrl> m_rowList;
    std::vector<std::unique_ptr<CZEItemData>> m_objects;
    std::vector<std::unique_ptr<CZEObjListCtrl>> m_objectLists;
};

// Shows one forced face state.
class CShownCombo : public ui::kit::ComboBox {
public:
    // Set by the scene to draw the face as hot without any pointer over it.
    bool hot = false;
    void OnDrawFace(gdi::Dc* dc, const ui::RECT& rect, const ui::kit::ComboFace& face) override
    {
        // The face comes in as const, so a copy is changed. Only hot can differ, and a face that
        // is really hot stays hot.
        ui::kit::ComboFace shown = face;
        shown.hot = face.hot || hot;
        ui::kit::ComboBox::OnDrawFace(dc, rect, shown);
    }
};

// Stacks four combos at the left of one panel, the last of them open, with an editable and two
// skinned ones to the right.
class CComboOpenScene : public CZEShotScene {
public:
    // The combos are children of the panel, so they go first.
    ~CComboOpenScene() override
    {
        m_controls.clear();
        m_panel.reset();
    }

    bool Build() override
    {
        m_panel = std::make_unique<CZEShotColorWnd>(kListPanel);
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Combos", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40), ZE_ScaleInt(40),
                               ZE_ScaleInt(480), ZE_ScaleInt(260), nullptr, 0))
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
            combo->hot = row.hot;
            // For a drop-down combo the height includes the opened list. That is why it is 200
            // here while the rows are only 40 apart.
            if (!combo->Create(ui::WS_VISIBLE | ui::kit::CBS_DROPDOWNLIST,
                               ui::RECT{ZE_ScaleInt(16), ZE_ScaleInt(row.y), ZE_ScaleInt(236), ZE_ScaleInt(row.y) + ZE_ScaleInt(200)}, m_panel.get(), 100))
                return false;
            combo->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
            for (const char16_t* t : items)
                combo->AddString(t);
            // Selecting works only once the strings are in. The open combo selects the second
            // entry, so its selection differs from the third one, which is highlighted below.
            combo->SetCurSel(row.open ? 1 : 0);
            if (row.disabled)
                combo->EnableWindow(ui::FALSE);
            // The move on the next line empties combo. The object itself stays where it is on the
            // heap, so this pointer remains usable.
            CShownCombo* raw = combo.get();
            m_controls.push_back(std::move(combo));
            if (row.open) {
                raw->ShowDropDown(ui::TRUE);
                const ui::HWND list = raw->GetListWindow();
                // The third item highlighted, as under the pointer.
                ui::RECT item;
                // The list reports the rectangle in its own client coordinates, which WM_MOUSEMOVE
                // expects too, so the row height need not be known here.
                ui::SendMessage(list, ui::kit::LB_GETITEMRECT, 2, reinterpret_cast<ui::LPARAM>(&item));
                ui::SendMessage(list, ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(item.left + 5, item.top + 5));
                // The open list is a window apart from the combo and the panel, so it is added to
                // the shot by its own handle.
                AddTopLevel(list);
            }
        }
        // An editable combo beside them.
        auto editable = std::make_unique<ui::kit::ComboBox>();
        // CBS_DROPDOWN gives a text field that can be edited, unlike the CBS_DROPDOWNLIST combos
        // in the rows.
        if (!editable->Create(ui::WS_VISIBLE | ui::kit::CBS_DROPDOWN, ui::RECT{ZE_ScaleInt(252), ZE_ScaleInt(16), ZE_ScaleInt(464), ZE_ScaleInt(216)},
                              m_panel.get(), 101))
            return false;
        editable->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(font), 0);
        editable->AddString(u"Typed value");
        editable->SetCurSel(0);
        m_controls.push_back(std::move(editable));
        // The program's skinned combo: idle and disabled.
        for (int i = 0; i < 2; ++i) {
            auto skinned = std::make_unique<CZEComboBox>(0, kListPanel);
            // The faces start at 56 and 96, level with the hot and the disabled combo at the left.
            if (!skinned->Create(ui::WS_VISIBLE | ui::kit::CBS_DROPDOWNLIST,
                                 ui::RECT{ZE_ScaleInt(252), ZE_ScaleInt(56 + 40 * i), ZE_ScaleInt(464), ZE_ScaleInt(256 + 40 * i)}, m_panel.get(), 102))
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
