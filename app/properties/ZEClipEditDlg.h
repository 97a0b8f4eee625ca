// The clip length and speed dialogs' common ground: the block the timeline
// window fills for the selected clip (SZE_CLIP_EDIT_RANGE), the clip's timing
// read from the engine when a dialog is made, and CZEClipEditDlg, the dark
// modal dialog both derive from (OK and Cancel, fonts, the painted face).
// Each dialog lives for one DoModal on its caller's stack; it only computes
// and checks: the caller applies the result. UI thread only.
#pragma once

#include <memory>
#include <string>

#include "ZEButton.h"
#include "ZEDialog.h"
#include "ZEStatic.h"
#include "ZETimeButton.h"

class CVXIFObject;
class CVXInterface;
class CZEEIFClipUnit;

// The selected clip as the timeline window hands it over.
struct SZE_CLIP_EDIT_RANGE {
    CVXIFObject* clip = nullptr; // the engine's track clip (the caller's)
    int maxLength = 0;           // the timeline's maximum length in frames
    int start = 0;               // the clip's first frame on the timeline
    int limit = -1;              // the next unit's start (after a blank: its end + 1); -1 none
    int unlimited = 0;           // non-zero for a clip whose length is free
};

// What the dialogs read of the clip: the section (in, out), the full length
// of its source, its speed in percent (100 normal) and the frame rate.
struct SZE_CLIP_TIMING {
    double fps = 25.0;
    int in = 0;
    int out = 0;
    int length = 1;
    int speed = 100;
    int SectionLength() const { return out - in + 1; }
    int Head() const { return in; }
    int Tail() const { return length - SectionLength() - in; }
};

class CZEClipEditDlg : public CZEDialog {
public:
    // Reads the clip's timing from engine (null: one frame at 25 fps).
    CZEClipEditDlg(ui::UINT templateId, const SZE_CLIP_EDIT_RANGE& range, CVXInterface* engine, ui::Wnd* parent);
    ~CZEClipEditDlg() override;

    const SZE_CLIP_EDIT_RANGE& GetRange() const { return m_range; }
    // The clip's timing; a caller may set it before the dialog opens.
    SZE_CLIP_TIMING m_timing;

    ui::BOOL OnInitDialog() override;
    void OnAfterInit(ui::WPARAM wParam, ui::LPARAM lParam) override;

    CZERoundButton m_btnOK, m_btnCancel;

protected:
    // The caption text and the window's size at 100 %.
    void SetFrame(int captionText, int width, int height);
    // The dialog's own controls (OnInitDialog) and their places.
    virtual bool CreateControls() = 0;
    virtual void Layout(int cx, int cy) = 0;
    // The frame rate the time codes count in (30 for 29.97).
    float TimeRate() const;
    // The skin's UI font of size base + plus.
    static gdi::HFONT SkinFont(int plus, bool bold);
    static std::u16string Res(int id);
    static void Place(ui::Wnd& control, int x, int y, int w, int h);
    // OK and Cancel at the bottom right.
    void PlaceButtons(int cx, int cy);
    // Creates a grey label.
    bool Label(CZEStatic& label, int id, int text);
    // Shows frames as a time code in a static.
    void ShowFrames(CZETimeStatic& field, int frames) const;
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

    CZEEIFClipUnit* Unit() const { return m_pUnit.get(); }
    gdi::HFONT m_hLabelFont = nullptr;

private:
    void Paint();

    SZE_CLIP_EDIT_RANGE m_range;
    std::unique_ptr<CZEEIFClipUnit> m_pUnit;
    std::u16string m_caption;
    int m_nWidth, m_nHeight;
};

// The colours of the dialogs' face.
inline constexpr gdi::COLORREF ZE_CLIPDLG_FACE = 0x222222, ZE_CLIPDLG_FIELD = 0x1C1C1C,
                               ZE_CLIPDLG_LABEL = 0xAAAAAA, ZE_CLIPDLG_LINE = 0x111111;
