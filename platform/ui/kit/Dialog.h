// Dialog: the kit's dialog window made from a template by id (DialogTemplates.h).
// DoModal creates it owned by the parent's top-level window, disables that
// owner, cancels any mouse capture (WM_CANCELMODE) and runs a nested message
// loop that dispatches everything (posts from any thread, timers, paints)
// until EndDialog; then it enables the owner again and destroys the window.
// Create makes a modeless dialog (a child when the template says WS_CHILD).
// A missing or broken template, or a control that cannot be made, fails the
// creation (DoModal answers -1) with one log line naming file and line.
// Data exchange: DoDataExchange with DDX_Control (binds a control object to
// the child of an id: SubclassWindow) and DDX_Text, run by UpdateData. The
// object belongs to its creator; UI thread only.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include <QImage>

#include "gdi/GdiObjects.h"
#include "ui/DialogTemplates.h"
#include "ui/Wnd.h"
#include "ui/kit/VisualManager.h"

namespace ui::kit {

inline constexpr int IDOK = 1, IDCANCEL = 2, IDABORT = 3, IDRETRY = 4, IDIGNORE = 5, IDYES = 6, IDNO = 7;

class Dialog;

// The direction and the failure mark of one UpdateData run.
struct DataExchange {
    BOOL m_bSaveAndValidate = FALSE; // TRUE: controls to members
    Dialog* m_pDlgWnd = nullptr;
    bool m_bFailed = false;
};

// Binds control to the dialog's child of id (once; later runs keep the
// binding). A missing child or a control already bound elsewhere fails the
// exchange with a log line.
void DDX_Control(DataExchange* dx, int id, Wnd& control);
// The child's window text and value.
void DDX_Text(DataExchange* dx, int id, std::u16string& value);
// As a decimal number; a text that is not one fails the save direction.
void DDX_Text(DataExchange* dx, int id, int& value);

class Dialog : public Wnd {
public:
    explicit Dialog(UINT templateId = 0, Wnd* parent = nullptr);
    // A dialog of its own template, not one of the store's (the kit's boxes).
    Dialog(const DialogTemplate& tmpl, Wnd* parent);
    ~Dialog() override;

    // The owner of a modal run when there is no parent object (a handle).
    void SetOwnerWindow(HWND owner) { m_ownerHwnd = owner; }

    // The modal run's result: EndDialog's value, IDCANCEL when the window was
    // destroyed during the run, -1 when the dialog could not be made.
    virtual intptr_t DoModal();
    // Modeless creation from the template (the constructor's template when
    // templateId is 0); FALSE when it cannot be made.
    using Wnd::Create;
    virtual BOOL Create(UINT templateId, Wnd* parent = nullptr);
    // Ends the modal run with result; outside a modal run it only records the
    // result.
    void EndDialog(int result);
    bool IsModalRunning() const { return m_running; }
    // Ends every modal run in progress with result (the program ends): each
    // run returns to its caller as its loop unwinds. Answers how many.
    static int EndRunningDialogs(int result);

    virtual BOOL OnInitDialog();
    virtual void DoDataExchange(DataExchange* dx) { (void)dx; }
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    // IDOK: UpdateData(TRUE), then EndDialog(IDOK).
    virtual void OnOK();
    // IDCANCEL and WM_CLOSE: EndDialog(IDCANCEL) in a modal run, else the
    // modeless dialog is destroyed.
    virtual void OnCancel();

    UINT GetTemplateId() const { return m_templateId; }
    // The font made from the template's FONT statement (null without one).
    gdi::HFONT GetTemplateFont() const { return m_templateFont.get(); }

    // The kit's styling switches: visual-manager drawing of the controls and
    // of the non-client area, automatic layout. Stored; the skin reads them.
    void EnableVisualManagerStyle(BOOL enable = TRUE, BOOL nonClientArea = FALSE);
    void EnableLayout(BOOL enable = TRUE);
    BOOL IsVisualManagerStyle() const { return m_visualManagerStyle; }
    BOOL IsVisualManagerNCArea() const { return m_visualManagerNCArea; }
    // Images of a caption button (a system command such as SC_CLOSE): normal,
    // hot and pressed PNG ids, in the kit's argument order.
    void SetCaptionButtonImage(UINT command, int normal, int hot, int pressed);
    struct CaptionImages {
        int normal = 0;
        int hot = 0;
        int pressed = 0;
    };
    // False when the command has no images.
    bool GetCaptionButtonImage(UINT command, CaptionImages& images) const;

    // The caption buttons of the style (close with WS_SYSMENU, maximize and
    // minimize with their boxes), right to left, in window coordinates, with
    // their tracking state and pictures.
    std::vector<CaptionButton> GetCaptionButtons() const;

    // The dialog draws a framed caption (captioned dialogs set it in their
    // constructors; the skin and the wait-logo painting read it).
    BOOL m_bFramedCaption = FALSE;
    // The small icon the caption shows (none when null).
    QImage m_captionIcon;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    BOOL CreateFromTemplate(HWND parentOrOwner);
    void RunModal();
    void NoteFocusedControl();

    const DialogTemplate* FindTemplate() const;

    UINT m_templateId = 0;
    Wnd* m_parent = nullptr;
    HWND m_ownerHwnd = nullptr;
    HWND m_focusedControl = nullptr; // given back on activation
    std::unique_ptr<DialogTemplate> m_ownTemplate;
    std::unique_ptr<gdi::Font, void (*)(gdi::Font*)> m_templateFont;
    gdi::HFONT m_font = nullptr; // WM_SETFONT's, not owned
    bool m_running = false;
    bool m_endWhenIdle = false;
    intptr_t m_result = IDCANCEL;
    BOOL m_visualManagerStyle = FALSE;
    BOOL m_visualManagerNCArea = FALSE;
    BOOL m_layout = FALSE;
    std::map<UINT, CaptionImages> m_captionImages;
    int m_pushedHit = 0; // a caption button pressed and tracked
    int m_hotHit = 0;
    // While a caption button is hot a timer watches the pointer, so the
    // button turns back when the pointer leaves it in any direction.
    static constexpr uintptr_t kCaptionHoverTimer = 0xCB01;
    static constexpr uint32_t kCaptionHoverPoll = 100;
    void SetHotHit(int hit);

    int CaptionHitAt(POINT screen) const;
    void RedrawFrame();
};

// Runs fn with the dialog's handle inside the next modal run (from that run's
// queue, so it sees the nested loop); when fn leaves the dialog running, the
// run ends with IDCANCEL once its queue is idle. Used once, then cleared.
void SetNextModalHook(std::function<void(HWND dialog)> fn);

} // namespace ui::kit
