// The font combo with its list open: a header, then installed families, each
// drawn in its own face (the second pool's fonts with their badge, every
// font with the list mark at the right).
#include <memory>
#include <vector>

#include <QFontDatabase>

#include "ZEFontComboBox.h"
#include "ZEFontInfo.h"
#include "ZEImageHelpers.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEUIFont.h"
#include "ZEWaitWnd.h"
#include "ui/Window.h"
#include "ui/kit/ListBox.h"

namespace {

// A system font whose kind is chosen by the scene instead of by where the font came from, so that
// the badge can be shown with whatever fonts are installed.
class CPoolFont : public CZESysFontInfo {
public:
    CPoolFont(const VXWChar* face, int kind) : CZESysFontInfo(face), m_kind(kind) {}
    int GetKind() const override { return m_kind; }
    int m_kind;
};

class CFontComboScene : public CZEShotScene {
public:
    ~CFontComboScene() override
    {
        // The combo's items hold plain pointers to the fonts and the combo is a child of the
        // panel, so it goes before either of them.
        m_combo.reset();
        m_fonts.clear();
        m_panel.reset();
    }

    bool Build() override
    {
        m_panel = std::make_unique<CZEShotColorWnd>(0x1C1C1C);
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Fonts", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40), ZE_ScaleInt(40),
                               ZE_ScaleInt(300), ZE_ScaleInt(360), nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        m_combo = std::make_unique<CZEFontComboBox>(17, 0x1C1C1C);
        if (!m_combo->Create(ui::WS_VISIBLE | ui::kit::CBS_DROPDOWNLIST, ui::RECT{ZE_ScaleInt(16), ZE_ScaleInt(16), ZE_ScaleInt(284), ZE_ScaleInt(330)},
                             m_panel.get(), 1))
            return false;
        m_combo->SendMessage(ui::WM_SETFONT, reinterpret_cast<ui::WPARAM>(ZE_GetUIFont(9, 0)), 0);
        m_combo->SendMessage(ui::kit::CB_SETITEMHEIGHT, 0, ZE_ScaleInt(28));
        // If an image can't be loaded, the combo keeps whatever it already had; the scene is still
        // built.
        if (ZEImagePtr badge = ZE_LoadScaledPngResource(2904))
            m_combo->m_kindBadge = *badge;
        if (ZEImagePtr mark = ZE_LoadScaledPngResource(2905))
            m_combo->m_listImage = *mark;
        // The header takes index 0 and gets no font as item data, so the families start at index
        // 1.
        m_combo->AddString(u"Installed fonts");
        int count = 0;
        for (const QString& family : QFontDatabase::families()) {
            // Names starting with "@" are the vertical-writing variants of fonts. After twelve
            // families the loop runs on without adding more, which keeps the list short on a
            // machine with many fonts.
            if (family.startsWith(u'@') || count == 12)
                continue;
            const std::u16string face = family.toStdU16String();
            // Counts 2, 6 and 10 get kind 2, which makes them the third, seventh and eleventh
            // family, at list rows 3, 7 and 11.
            m_fonts.push_back(std::make_unique<CPoolFont>(face.c_str(), count % 4 == 2 ? 2 : 0));
            const int index = m_combo->AddString(face.c_str());
            // Points at the font object itself, not at its slot in the vector, so the pointer
            // stays good when the vector grows.
            m_combo->SetItemData(index, reinterpret_cast<uintptr_t>(m_fonts.back().get()));
            ++count;
        }
        m_combo->SetCurSel(2);
        m_combo->ShowDropDown(ui::TRUE);
        // The open list is a window of its own, so it has to be added to the shot beside the
        // panel.
        if (const ui::HWND list = m_combo->GetListWindow()) {
            ui::RECT item;
            // Row 3 is the third family, the first one of kind 2. A mouse move five pixels inside
            // its corner makes it the hovered row.
            ui::SendMessage(list, ui::kit::LB_GETITEMRECT, 3, reinterpret_cast<ui::LPARAM>(&item));
            ui::SendMessage(list, ui::WM_MOUSEMOVE, 0, ui::MAKELPARAM(item.left + 5, item.top + 5));
            AddTopLevel(list);
        }
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_panel;
    std::vector<std::unique_ptr<CZEFontInfo>> m_fonts;
    std::unique_ptr<CZEFontComboBox> m_combo;
};

} // namespace

ZE_SHOT_SCENE(font-combo, CFontComboScene);
