// Scenes of the base window and the splitter: a CZEWnd top-level with
// nested children, and the main window's two panes around a splitter.
#include <memory>
#include <vector>

#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZESplitterWnd.h"
#include "ZEWnd.h"

namespace {

// Scales each edge rather than the width and height, so edges given the same number still meet
// after rounding. At 150 per cent, 10, 10, 170, 110 becomes 15, 15, 255, 165.
gdi::RECT Scaled(int left, int top, int right, int bottom)
{
    return gdi::RECT{ZE_ScaleInt(left), ZE_ScaleInt(top), ZE_ScaleInt(right), ZE_ScaleInt(bottom)};
}

class CWndChildrenScene : public CZEShotScene {
public:
    ~CWndChildrenScene() override
    {
        // Children go before the top-level, because destroying a parent window on Windows also
        // destroys its child windows, and the objects should not outlive them.
        m_children.clear();
        m_top.reset();
    }

    bool Build() override
    {
        m_top = std::make_unique<CZEShotColorWnd>(0x222222);
        if (!ZE_CreateZEWndEx(m_top.get(), 0, nullptr))
            return false;
        m_top->SetWindowPos(nullptr, ZE_ScaleInt(60), ZE_ScaleInt(60), ZE_ScaleInt(360), ZE_ScaleInt(240),
                            ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        AddTopLevel(*m_top);
        // Three panels, the last holding two children of its own.
        const struct {
            gdi::COLORREF color;
            gdi::RECT rect;
            // Otherwise an index into m_children, which fills in table order, so a parent's row
            // must stand before the rows that name it: 2 is the third panel.
            int parent; // -1: the top-level
        } rows[] = {
            {0x353535, Scaled(10, 10, 170, 110), -1},
            {0x2D2D2D, Scaled(180, 10, 350, 110), -1},
            {0x1C1C1C, Scaled(10, 120, 350, 230), -1},
            {0xF44E6B, Scaled(10, 10, 110, 60), 2},
            {0xC22B45, Scaled(120, 10, 330, 100), 2},
        };
        for (const auto& row : rows) {
            auto child = std::make_unique<CZEShotColorWnd>(row.color);
            ui::Wnd* parent = row.parent < 0 ? static_cast<ui::Wnd*>(m_top.get()) : m_children[size_t(row.parent)].get();
            // The rectangle is relative to the parent, so the last two rows are placed inside the
            // third panel, not the top-level.
            if (!ZE_CreateZEWnd(child.get(), ui::WS_CHILD | ui::WS_VISIBLE, &row.rect, parent, 0))
                return false;
            // Kept only once its window exists; on a failure the local pointer frees the child and
            // the destructor frees the earlier ones.
            m_children.push_back(std::move(child));
        }
        // Shown last, when the whole tree of children is in place.
        m_top->ShowWindow(ui::SW_SHOW);
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_top;
    std::vector<std::unique_ptr<CZEShotColorWnd>> m_children;
};

class CSplitterScene : public CZEShotScene {
public:
    ~CSplitterScene() override
    {
        // Taken down from the inside out: the panes are children of the splitter, and the splitter
        // is a child of the top-level.
        m_left.reset();
        m_right.reset();
        m_splitter.reset();
        m_top.reset();
    }

    bool Build() override
    {
        m_top = std::make_unique<CZEShotColorWnd>(0x111111);
        if (!ZE_CreateZEWndEx(m_top.get(), 0, nullptr))
            return false;
        m_top->SetWindowPos(nullptr, ZE_ScaleInt(60), ZE_ScaleInt(60), ZE_ScaleInt(420), ZE_ScaleInt(260),
                            ui::SWP_NOZORDER | ui::SWP_NOACTIVATE);
        AddTopLevel(*m_top);
        m_splitter = std::make_unique<CZESplitterWnd>();
        // One row of two columns, matching the two SetPane calls below.
        if (!m_splitter->CreateStatic(m_top.get(), 1, 2))
            return false;
        m_splitter->SetNotifyTarget(m_top.get());
        m_left = std::make_unique<CZEShotColorWnd>(0x2D2D2D);
        m_right = std::make_unique<CZEShotColorWnd>(0x222222);
        // The panes get no rectangle of their own, as their place comes from the splitter's
        // columns. They must exist before SetPane takes them by reference.
        if (!ZE_CreateZEWnd(m_left.get(), ui::WS_CHILD | ui::WS_VISIBLE, nullptr, m_splitter.get(), 1) ||
            !ZE_CreateZEWnd(m_right.get(), ui::WS_CHILD | ui::WS_VISIBLE, nullptr, m_splitter.get(), 2))
            return false;
        m_splitter->SetPane(0, 0, *m_left);
        m_splitter->SetPane(0, 1, *m_right);
        // The first column's 260 of the 420 leaves 160, less the splitter bar, for the second,
        // which is above its minimum of 80.
        m_splitter->SetColumnInfo(0, ZE_ScaleInt(260), ZE_ScaleInt(100));
        m_splitter->SetColumnInfo(1, 0, ZE_ScaleInt(80));
        // Sized after the panes and columns are set, so that they are known when the splitter gets
        // its real size.
        m_splitter->MoveWindow(0, 0, ZE_ScaleInt(420), ZE_ScaleInt(260));
        m_top->ShowWindow(ui::SW_SHOW);
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_top;
    std::unique_ptr<CZESplitterWnd> m_splitter;
    std::unique_ptr<CZEShotColorWnd> m_left, m_right;
};

} // namespace

ZE_SHOT_SCENE(wnd-children, CWndChildrenScene);
ZE_SHOT_SCENE(splitter, CSplitterScene);
