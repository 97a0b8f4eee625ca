// Drag mirrors over two timeline rows: translucent boxes with opaque outlines,
// the second row in the alternate colour of a drag that would be refused.
#include "QFListWnd.h"
#include "QFVirUnit.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "gdi/Dc.h"
#include "ui/MessageLoop.h"

namespace {

// One pack of styles serves both rows: GetStyle ignores its argument, so the rows can differ only
// through the alternate flag set before each draw.
class CStyles : public CQFVirDrawPack {
public:
    const SQFVirStyle* GetStyle(int) const override { return &m_style; }
    // COLORREF keeps blue in the high byte and red in the low one: 0xF4A040 is red 0x40, green
    // 0xA0, blue 0xF4.
    SQFVirStyle m_style {96, 0xF4A040, 0x4040E8}; // COLORREF: a blue, a red
};

class CRowList : public CQFVirUnitList {
public:
    int GetKind() const override { return 3; }
};

// A timeline row at three pixels a frame (scaled) that draws the mirrors
// lying over it.
class CShotUnitRow : public CQFListWnd {
public:
    // The product is taken first and scaled once, so rounding does not add up over the frames;
    // frame 40 is pixel 120 before scaling.
    int FrameToPixel(int frame, int) override { return ZE_ScaleInt(frame * 3); }
    const CQFVirUnitPackMTList* m_pUnits = nullptr;
    bool m_alternate = false;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override
    {
        // Claims the background as erased, since WM_PAINT fills the whole client area itself;
        // erasing first would only flicker.
        if (message == ui::WM_ERASEBKGND)
            return 1;
        if (message == ui::WM_PAINT) {
            ui::PAINTSTRUCT ps;
            if (gdi::Dc* dc = ui::BeginPaint(m_hWnd, &ps)) {
                gdi::RECT client {};
                GetClientRect(&client);
                dc->FillSolidRect(client, 0x2D2D2D);
                if (m_pUnits) {
                    gdi::RECT clip {};
                    GetWindowRect(&clip);
                    int extent[2] = {clip.bottom, clip.top};
                    // Both rows reach the same draw pack, so each sets the flag anew before
                    // drawing; otherwise a row would paint with whatever its neighbour left there.
                    m_pUnits->m_pDrawPack->m_state.alternate = m_alternate;
                    m_pUnits->Draw(dc, clip, ZE_ScaleInt(12), 3, extent);
                }
            }
            ui::EndPaint(m_hWnd, &ps);
            return 0;
        }
        return CQFListWnd::WindowProc(message, wParam, lParam);
    }
};

class CVirtualUnitsScene : public CZEShotScene {
public:
    ~CVirtualUnitsScene() override
    {
        // The rows are plain members whose windows are destroyed here, while m_units, which their
        // painting reads, and the host window still exist.
        for (CShotUnitRow& row : m_rows)
            row.DestroyWindow();
    }

    bool Build() override
    {
        m_host = std::make_unique<CZEShotColorWnd>(0x1C1C1C);
        if (!m_host->CreateEx(0, ZE_RegisterWndClass(u"CZEWND").c_str(), u"Virtual units", ui::WS_POPUP | ui::WS_VISIBLE,
                              ZE_ScaleInt(40), ZE_ScaleInt(40), ZE_ScaleInt(520), ZE_ScaleInt(110), nullptr, 0))
            return false;
        AddTopLevel(*m_host);
        auto pack = std::make_unique<CQFVirUnitPackList>();
        // Indexed by row, unit, then first and last frame. With the shift of 4 below, the unit at
        // 8 starts at frame 12, which is pixel 36 before scaling.
        const int ranges[2][3][2] = {{{8, 40}, {46, 70}, {120, 150}}, {{20, 55}, {90, 118}, {160, 172}}};
        for (int i = 0; i < 2; ++i) {
            // Before scaling, the rows span 10 to 50 and 60 to 100 in a host 110 high.
            const gdi::RECT rect {0, ZE_ScaleInt(10 + i * 50), ZE_ScaleInt(520), ZE_ScaleInt(50 + i * 50)};
            if (!ZE_CreateWndOfClassPrefix(&m_rows[i], u"CZELISTCTRL", ui::WS_CHILD | ui::WS_VISIBLE, &rect, m_host.get(),
                                           100 + i))
                return false;
            auto list = std::make_unique<CRowList>();
            list->m_pRow = list->m_pDraw = &m_rows[i];
            for (const auto& range : ranges[i])
                list->AddUnit(3, nullptr, range[0], range[1], nullptr);
            pack->m_lists.Add(list.release());
            m_rows[i].m_pUnits = &m_units;
            m_rows[i].m_alternate = i == 1;
        }
        m_units.m_packs.Add(pack.release());
        // WindowProc uses the draw pack without a null check, so it must be set before a row first
        // paints.
        m_units.m_pDrawPack = std::make_unique<CStyles>();
        m_units.ShiftUnits(4); // dragged four frames to the right
        // Runs after the shift, so the range is worked out from the moved units; the host's
        // rectangle takes in both rows.
        gdi::RECT clip {};
        m_host->GetWindowRect(&clip);
        m_units.UpdateVisibleRange(clip, ZE_ScaleInt(12));
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_host;
    CShotUnitRow m_rows[2];
    CQFVirUnitPackMTList m_units;
};

} // namespace

ZE_SHOT_SCENE(virtual-units, CVirtualUnitsScene);
