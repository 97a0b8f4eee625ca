// FrameWnd: the kit's top-level frame window. LoadFrame registers the frame
// class, lets the subclass adjust the creation record (PreCreateWindow) and
// creates the window; during WM_CREATE the subclass makes its client windows
// (OnCreateClient). RecalcLayout keeps one top bar (a child window of a fixed
// height, such as a caption bar) along the client area's top and gives the
// rest to the pane window of id kFirstPaneId. WM_CLOSE destroys the window;
// when it is the application's main window, its destruction ends the message
// loop. The object belongs to its creator; UI thread only.
#pragma once

#include <string>

#include "ui/Messages.h"
#include "ui/Wnd.h"

namespace ui::kit {

// The id of the window that fills the frame below its bars (AFX_IDW_PANE_FIRST).
inline constexpr UINT kFirstPaneId = 0xE900;

class FrameWnd : public Wnd {
public:
    FrameWnd() = default;

    // Creates the frame with style and an optional owner. resourceId names
    // the frame (its title when PreCreateWindow leaves none). FALSE when the
    // window could not be made (PreCreateWindow or OnCreateClient refused).
    virtual BOOL LoadFrame(UINT resourceId, uint32_t style, Wnd* owner = nullptr);
    // Adjusts the class name, title, style and rectangle before creation.
    // The base sets the kit's frame class when none is given.
    virtual BOOL PreCreateWindow(CREATESTRUCTW& cs);
    // Makes the client windows inside WM_CREATE; FALSE fails the creation.
    virtual BOOL OnCreateClient(CREATESTRUCTW* cs);
    // Places the top bar and the pane window (kFirstPaneId) in the client area.
    virtual void RecalcLayout();

    // The bar along the top (null: none) and its height.
    void SetTopBar(Wnd* bar, int height);
    Wnd* GetTopBar() const { return m_pTopBar; }
    int GetTopBarHeight() const { return m_pTopBar ? m_nTopBarHeight : 0; }
    // The pane rectangle RecalcLayout gives (client coordinates).
    RECT GetPaneRect() const;

    UINT GetResourceId() const { return m_nResourceId; }

    // The kit's default frame class ("QVKitFrame").
    static const char16_t* DefaultClassName();

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    UINT m_nResourceId = 0;
    Wnd* m_pTopBar = nullptr;
    int m_nTopBarHeight = 0;
    std::u16string m_className;
    std::u16string m_title;
};

} // namespace ui::kit
