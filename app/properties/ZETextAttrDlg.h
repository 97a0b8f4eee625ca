// CZETextAttrDlg: the page of the text pane. It shows the title's text in an
// edit whose every character, key, paste and composition is replayed on the
// engine text (the edit's caret is the text's selection), the font of the
// selection (face with the recent faces, size, bold, italic, underline), the
// alignment, the placement (X and Y, rotation, nine positions) and, from its
// base, the entrance and exit rows. Each change goes into the unit at once;
// changes that can move or resize the text reach the parent as
// ZE_CTRL_NOTIFY code 26 kind 19. Made by the pane's scrolling host; the
// unit is the pane's. UI thread only.
#pragma once

#include <algorithm>
#include <array>
#include <memory>

#include "VXWString.h"
#include "ZEAppPopups.h"
#include "ZECheckRadioButton.h"
#include "ZEColorButton.h"
#include "ZEExtendCtrlWnd.h"
#include "ZECommonCtrlWnd.h"
#include "ZEFontComboBox.h"
#include "ZEGPMotionDataDlg.h"
#include "ZEGPTextGCAttData.h"
#include "ZEOffsetCtrls.h"
#include "ZERoundEditCtrl.h"
#include "ZEStylePopupDlg.h"
#include "ZEXRPushImgButton.h"

class CZEEIFGPTextUnit;
class CZEFontInfoMgr;
class CZETextBaseAttDlg;

// Record kinds of the text page and its edit (ZE_CTRL_NOTIFY code 26).
inline constexpr int32_t ZE_NOTIFY_KIND_TEXT_LAYOUT = 19, ZE_NOTIFY_KIND_EDIT_KEY = 31,
                         ZE_NOTIFY_KIND_EDIT_COMPOSING = 32, ZE_NOTIFY_KIND_EDIT_RESULT = 33,
                         ZE_NOTIFY_KIND_EDIT_CARET = 34, ZE_NOTIFY_KIND_EDIT_PASTE = 36;

// The message a refused change shows.
inline constexpr int ZE_TEXT_REFUSED_TEXT = 7366;

// A pasted text as the multi-line edit takes it: every lone line feed (or
// lone carriage return before one) becomes one CR LF pair.
std::u16string ZE_PasteTextForEdit(const std::u16string& clipboard);
// The item name a title's text gives: its line breaks (CR LF, CR, LF) each
// one blank.
CVXWString ZE_TextItemName(const CVXWString& text);

class CZETextAttrDlg : public CZEGPMotionDataDlg, public CZETextStyleOwner {
public:
    enum : int {
        ID_EDIT = 10085, ID_FACE = 10086, ID_BOLD = 10105, ID_ITALIC = 10106, ID_UNDERLINE = 10143,
        ID_LEFT = 10837, ID_CENTRE = 10204, ID_RIGHT = 10838, ID_SIZE = 10915, ID_X = 10233, ID_Y = 10236,
        ID_STYLE = 11300, ID_STYLE_LABEL = 11133, ID_POS_LABEL = 10903, ID_SIZE_LABEL = 10223, ID_X_LABEL = 10232,
        ID_Y_LABEL = 10235
    };
    // The face-list headers (7711 the recent faces).
    enum { TEXT_INSTALLED = 7710, TEXT_RECENT = 7711, TEXT_SECOND_EMBEDDED = 7712, TEXT_EMBEDDED = 7713 };

    // The edit of the page: its paste goes through the page.
    class CTextEdit : public CZEIMERoundEditCtrl {
    public:
        explicit CTextEdit(CZETextAttrDlg& page) : CZEIMERoundEditCtrl(0x222222), m_page(page) {}

    protected:
        ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

    private:
        CZETextAttrDlg& m_page;
    };

    explicit CZETextAttrDlg(ui::Wnd* parent);
    ~CZETextAttrDlg() override;

    // Binds the page to a title (null: 0, nothing changed); 1.
    virtual int BindTextUnit(CZEEIFGPTextUnit* unit);
    CZEEIFGPTextUnit* GetTextUnit() const { return m_pUnit; }
    // The page's height after its last layout.
    virtual int GetPageHeight() const { return m_nPageHeight; }
    // Lays the page out for width W; the height follows.
    virtual void LayoutPage(int width);
    // Shows the selection's font from the style record (redraw: the page).
    void RefreshFromStyle(bool redraw);
    // The selection's style as the attribute record last read it.
    CZEGPTextGCAttData& GetStyle() { return *m_pStyle; }

    // Empties and fills the face combo: the recent faces (setting (5, 5))
    // under 7711, the second embedded pool under 7712 when it has faces, the
    // embedded pool under 7713, the installed faces under 7710.
    void FillFaceCombo();
    int GetRecentShown() const { return m_nRecentShown; }
    // The combo row of a face in its catalogue group (never a recent row),
    // -1 when none.
    int FaceRow(const VXWChar* face) const;
    // The default face where a face is not in the combo.
    static const VXWChar* DefaultFace();

    // The text as the engine last gave it, and its read.
    const CVXWString& GetTextCopy() const { return m_textCopy; }
    void ReadTextBack();
    // Puts the position boxes to the unit's 600 and 601, silently.
    void ShowPosition();
    void ShowRotation(int degrees);
    // The edit's selection (now, or start..end as a caret record gave it)
    // becomes the text's; the style follows.
    void SyncSelection(bool refresh);
    void SyncSelection(bool refresh, int start, int end);

    CTextEdit& GetEdit() { return m_edit; }
    CZEFontComboBox& GetFaceCombo() { return m_faceCombo; }
    CZEIntNumCtrl& GetSizeBox() { return m_sizeBox; }
    CZEPercentNumCtrl& GetXBox() { return m_xBox; }
    CZEPercentNumCtrl& GetYBox() { return m_yBox; }
    CZECommonCtrlWnd& GetRotation() { return m_rotation; }
    CZEOffsetArrowCtrlWnd& GetNinePositions() { return m_nine; }
    CZEXRPushImgButton& GetFontButton(int flag);
    // The quick controls of the style parts (0 fill, 1 outline, 2 background
    // fill, 3 shadow): the on check box and the colour chip.
    CZECheckRadioButton& GetQuickCheck(int group) { return m_quickChecks[group & 3]; }
    CZEColorButton& GetChip(int group) { return *m_chips[group & 3]; }
    // The detailed mode's section headers (groups 0-3 as above, 4 the
    // placement) and section pages (groups 0-3).
    CZEExtendCtrlWnd& GetSectionHeader(int group) { return *m_headers[size_t(std::clamp(group, 0, 4))]; }
    CZETextBaseAttDlg* GetSectionPage(int group) const { return m_sections[size_t(group & 3)].get(); }
    // Simple mode (1): the quick check boxes and chips; detailed mode (0):
    // the section headers and, when expanded, their pages.
    void SetMode(int simple);
    int IsSimpleMode() const { return m_bSimple; }
    int IsExpanded(int group) const { return m_bExpanded[size_t(std::clamp(group, 0, 4))]; }
    CZEXRPushImgButton& GetAlignButton(int align) { return m_alignButtons[align < 0 || align > 2 ? 0 : align]; }
    int GetAlignment() const { return m_nAlign; }

    void InitControls() override;
    void RefreshControls() override;

    // The style pop-up: opened under the style button, closed by a second
    // press, a choice or a click outside.
    void ToggleStylePopup(bool open);
    CZEStylePopupWnd* GetStylePopup() const { return m_pStylePopup.get(); }
    // A chosen style: face (when it names one) and style flags, fill,
    // outline and shadow, the second brush only when on and filled; the
    // parts written as 1, 6, 4, 2.
    void ApplyStyle(const CZEStyleData& style);
    bool HasTextObject() const override { return m_pUnit != nullptr; }
    void GetCurrentLook(CZEStyleData& look) const override;
    CVXInterface* GetStyleEngine() const override;
    ui::BOOL OnInitDialog() override;
    // Enter in the edit is a line break, not the dialog's.
    ui::BOOL PreTranslateEnter(ui::MSG* msg) override;
    bool IsInEdit(ui::HWND hwnd) const;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;

private:
    friend class CTextEdit;
    bool CreateControls();
    void Paint();
    // Code 26 kind 19 to the parent.
    void NotifyLayout();
    void Refused();
    void OnKey(int code, bool isDelete);
    void OnComposition(bool result);
    // The edit's WM_PASTE: the clipboard's text with CR LF into the edit.
    void PasteIntoEdit();
    void OnPasted();
    void OnFaceChosen();
    void OnFaceChanged();
    void OnSizeChanged();
    void OnFontButton(int flag);
    void OnAlign(int align);
    void OnPositionBoxes();
    void BuildRecentSection(CZEFontInfoMgr* catalogue, bool rebuild);
    void AddRecentFace(const CVXWString& face);
    void ReadStyle();
    void RefreshQuickControls();
    void OnQuickCheck(int group);
    void OnChipPicked(int group);
    void ApplyPart(int part);
    // A part switched on or off (quick check box or section header).
    void SwitchPart(int group, bool on);
    void OnSectionHeader(int group, int value);
    void ApplyMode();
    // A re-layout the page starts itself: code 3 posted to the parent when
    // the page shows.
    void Relayout();

    CZEEIFGPTextUnit* m_pUnit = nullptr; // the pane's
    CTextEdit m_edit;
    CVXWString m_textCopy;
    CZEStatic m_styleLabel, m_posLabel, m_sizeLabel, m_xLabel, m_yLabel;
    CZEFontComboBox m_faceCombo;
    int m_nFaceIndex = -1;
    int m_nRecentShown = 0;
    CZEXRPushImgButton m_fontButtons[3];  // bold, italic, underline
    CZEXRPushImgButton m_alignButtons[3]; // left, centre, right
    CZECommonCtrlWnd m_rotation;
    CZEOffsetArrowCtrlWnd m_nine;
    CVXWString m_chosenFace;
    int m_nAlign = 0;
    CZEXRDropImgButton m_styleButton;
    CZEPercentNumCtrl m_xBox, m_yBox;
    CZEIntNumCtrl m_sizeBox;
    int m_nPageHeight = 0;
    int m_nLastWidth = 0;
    int m_bSizeGuard = 0;
    int m_bImeResult = 0;
    bool m_bFilling = false;
    std::unique_ptr<CZEGPTextGCAttData> m_pStyle;
    std::unique_ptr<CZEStylePopupWnd> m_pStylePopup;
    CZECheckRadioButton m_quickChecks[4];
    std::unique_ptr<CZEColorButton> m_chips[4];
    std::array<std::unique_ptr<CZEExtendCtrlWnd>, 5> m_headers;
    std::array<std::unique_ptr<CZETextBaseAttDlg>, 4> m_sections;
    std::array<int, 5> m_bExpanded{1, 1, 1, 1, 1};
    int m_bSimple = 1;
};
