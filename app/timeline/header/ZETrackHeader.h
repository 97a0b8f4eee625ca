// The track headers at the left of the timeline's rows.
// CZETrackHeader (template 127): one clip track's label (the automatic "V1"
// or "A2", the main track's with a prefix, or a typed name, renamed in place
// by a double click), its five buttons (expand, hide video, mute, lock,
// effect row), its colours by state (active, dimmed) and its context menu 102
// (insert above or below, delete, rename). The buttons act on the track's
// clip row and, through the engine, on the track.
// CZETrackEffectHeader: the header of a video track's effect row.
// CZETrackHeaderWnd: the column that makes, numbers, stacks and removes them
// in the rows' order and follows the rows' vertical scroll position.
// Owned by the dock (the column) and the column (the headers); UI thread.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "ZETimelineButton.h"
#include "ZEDialog.h"
#include "ZERoundEditCtrl.h"
#include "ZEStatic.h"
#include "ZETrackColumnWnd.h"
#include "ZEWnd.h"

class CZETrackDockWnd;
class CZETrackEffectListCtrl;
class CZETrackListCtrl;

inline constexpr ui::UINT ZE_HEADER_TEMPLATE = 127;
inline constexpr ui::UINT ZE_HEADER_LABEL = 10081, ZE_HEADER_HIDE = 10082, ZE_HEADER_MUTE = 10083,
                          ZE_HEADER_EXPAND = 10381, ZE_HEADER_LOCK = 10382, ZE_HEADER_EFFECT = 11216,
                          ZE_HEADER_EDIT = 10481;
// Menu 102 and its commands.
inline constexpr int ZE_HEADER_MENU = 102;
inline constexpr ui::UINT ZE_CMD_TRACK_INSERT_ABOVE = 40009, ZE_CMD_TRACK_INSERT_BELOW = 40010,
                          ZE_CMD_TRACK_DELETE = 40011, ZE_CMD_TRACK_RENAME = 40012;
// Header state bits (the clip row's flags of the same names).
inline constexpr uint8_t ZE_HDR_VIDEO_HIDDEN = 0x01, ZE_HDR_MUTED = 0x02, ZE_HDR_MAIN = 0x08, ZE_HDR_LOCKED = 0x10,
                         ZE_HDR_EXPANDED = 0x20, ZE_HDR_EFFECT_OPEN = 0x40;
// Menu state bits.
inline constexpr int ZE_HDRMENU_DELETE = 0x01, ZE_HDRMENU_RENAME = 0x02, ZE_HDRMENU_INSERT_ABOVE = 0x04,
                     ZE_HDRMENU_INSERT_BELOW = 0x08, ZE_HDRMENU_QUIET = 0x10;
// Effect header flags.
inline constexpr uint8_t ZE_EFHDR_DIM = 0x01, ZE_EFHDR_ACTIVE = 0x02, ZE_EFHDR_OPEN = 0x80;
// The longest typed name.
inline constexpr int ZE_TRACK_NAME_LIMIT = 30;

class CZETrackEffectHeader : public CZEWnd {
public:
    CZETrackEffectHeader(CZETrackDockWnd* dock, bool main, bool first, bool open);
    ui::BOOL CreateHeader(ui::Wnd* parent);
    void SetRow(CZETrackEffectListCtrl* row) { m_pRow = row; }
    CZETrackEffectListCtrl* GetRow() const { return m_pRow; }
    // Flags, background and text colour; redrawn.
    void SetLook(uint8_t flags, gdi::COLORREF background, gdi::COLORREF text);

    uint8_t m_nFlags = 0;
    gdi::COLORREF m_clrBackground = 0x2D2D2D;
    gdi::COLORREF m_clrText = 0xAAAAAA;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Paint();

    CZETrackDockWnd* m_pDock;
    CZETrackEffectListCtrl* m_pRow = nullptr;
};

class CZETrackHeader : public CZEDialog {
public:
    CZETrackHeader(CZETrackDockWnd* dock, int kind, bool main, bool expanded, bool effectOpen, ui::Wnd* parent);
    ~CZETrackHeader() override;

    ui::BOOL Create(ui::Wnd* parent);
    ui::BOOL OnInitDialog() override;
    ui::BOOL PreTranslateMessage(ui::MSG* msg) override;

    int GetKind() const { return m_nKind; }
    uint8_t GetState() const { return m_nState; }
    int GetIndex() const { return m_nIndex; }
    void SetIndex(int index) { m_nIndex = index; }
    void SetRow(CZETrackListCtrl* row) { m_pRow = row; }
    CZETrackListCtrl* GetRow() const { return m_pRow; }
    void SetEffectHeader(CZETrackEffectHeader* header) { m_pEffectHeader = header; }
    CZETrackEffectHeader* GetEffectHeader() const { return m_pEffectHeader; }
    const std::u16string& GetDisplayedName() const { return m_displayedName; }
    const std::u16string& GetCustomName() const { return m_customName; }
    int GetMenuState() const { return m_nMenuState; }

    // The label for name (null: the automatic label).
    void UpdateLabel(const char16_t* name);
    // The same without the warning about a name in the automatic form (a
    // read project's).
    void UpdateLabelQuietly(const char16_t* name);
    void SetExpanded(bool on);
    void SetVideoHidden(bool on);
    void SetAudioMuted(bool on);
    void SetLocked(bool on);
    void SetEffectRowOpen(bool on);
    void ToggleEffectRow();
    void BeginNameEdit(bool show);
    // Ends a rename: the typed text (blank: the old name) becomes the label.
    void CommitNameEdit();
    // Records the track's state before a button change.
    void RecordAttributeUndo();
    // The menu state for menu 102 from the track's state.
    int UpdateMenuState();
    // Button pictures and the colours of the state (the row's active flag).
    void UpdateButtons();
    void UpdateColors();
    // Runs a command of menu 102.
    void OnMenuCommand(ui::UINT id);
    gdi::COLORREF GetBackground() const;

    CZEStatic m_label;
    CZETimelineButton m_btnExpand, m_btnHide, m_btnMute, m_btnLock, m_btnEffect;
    CZERoundEditCtrl m_nameEdit;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Layout(int cx, int cy);
    void Paint();
    void ActivateRow();
    bool IsActive() const;
    bool IsDim() const;
    void OnButton(ui::UINT id);
    // A hide state (the picture: engine kind 2, the sound: kind 1) on the
    // header, the row and the engine track.
    void SetHidden(uint8_t bit, uint32_t rowFlag, int engineKind, bool on);
    void ShowMenu(ui::POINT point);

    int m_nKind;
    CZETrackListCtrl* m_pRow = nullptr;
    CZETrackDockWnd* m_pDock;
    gdi::HFONT m_hFont = nullptr; // the font cache's
    std::u16string m_displayedName;
    std::u16string m_customName;
    std::u16string m_savedName;
    CZETrackEffectHeader* m_pEffectHeader = nullptr;
    uint8_t m_nState = 0;
    int m_nIndex = -1;
    int m_nMenuState = 0;
};

class CZETrackHeaderWnd : public CZETrackColumnWnd {
public:
    explicit CZETrackHeaderWnd(CZETrackDockWnd* dock);
    ~CZETrackHeaderWnd() override;

    ui::BOOL CreateColumn(ui::Wnd* parent, ui::UINT id);
    CZETrackHeader* AddHeader(int kind, int& index, bool main, bool expanded, bool effectOpen, bool relayout);
    CZETrackHeader* InsertHeader(int kind, int position, bool relayout);
    void RemoveHeader(int kind, int index, bool relayout);
    CZETrackHeader* GetHeader(int kind, int index) const;
    CZETrackEffectHeader* GetEffectHeader(int kind, int index) const;
    int GetCount(int kind) const;
    void Renumber(int kind);
    // resized: laid out for a new size of the column (WM_SIZE): the headers
    // keep their pictures (see the definition).
    void RecalcLayout(bool resized = false) override;
    void Clear();
    // Every header expanded or not.
    void SetAllExpanded(bool on);

    int m_nScrollOffset = 0;

private:
    CZETrackHeader* MakeHeader(int kind, bool main, bool expanded, bool effectOpen, bool firstVideo,
                               std::unique_ptr<CZETrackEffectHeader>& effect);

    CZETrackDockWnd* m_pDock;
    std::vector<std::unique_ptr<CZETrackHeader>> m_headers[2];
    std::vector<std::unique_ptr<CZETrackEffectHeader>> m_effectHeaders;
};

// The settings' effect-row option (section 5, key 7) for new tracks; closed
// when it is missing.
bool ZE_GetEffectRowOpenOption();
