// CZETrackCtrlBar: the strip across the top of the timeline dock (template
// 135): undo and redo, the four add-media commands, delete, ripple delete,
// split, length and speed, the two clip edit modes, bookmark, the two
// part-range buttons and the export button, and on the right the time codes
// a move or trim shows (start and end, or in the two trim modes the change,
// the length and the trimmed edge). It enables its buttons from the
// application state and fills its time codes from play-information notices.
// Owned by the dock; UI thread.
#pragma once

#include <cstdint>
#include <string>

#include "ZEButton.h"
#include "ZEBarDialog.h"
#include "ZEPlayInfo.h"
#include "ZEStateListener.h"
#include "ZEStatic.h"
#include "ZETimelineButton.h"

class CZETrackDockWnd;

inline constexpr ui::UINT ZE_TRACKBAR_TEMPLATE = 135;
inline constexpr ui::UINT ZE_TRACKBAR_UNDO = 10430, ZE_TRACKBAR_REDO = 10431, ZE_TRACKBAR_ADD_END = 10006,
                          ZE_TRACKBAR_ADD_AFTER = 10475, ZE_TRACKBAR_INSERT = 10016, ZE_TRACKBAR_OVERWRITE = 10017,
                          ZE_TRACKBAR_DELETE = 10007, ZE_TRACKBAR_RIPPLE = 10008, ZE_TRACKBAR_SPLIT = 10015,
                          ZE_TRACKBAR_TIMING = 11021, ZE_TRACKBAR_EFFECTS = 11022, ZE_TRACKBAR_PROPERTIES = 11318,
                          ZE_TRACKBAR_BOOKMARK = 11363, ZE_TRACKBAR_PART_FORWARD = 11513,
                          ZE_TRACKBAR_PART_BACKWARD = 11514, ZE_TRACKBAR_EXPORT = 10022, ZE_TRACKBAR_SEPARATOR = 11158;
// The time-code statics: values 10440-10444, labels 10453-10456.
inline constexpr ui::UINT ZE_TRACKBAR_CHANGE = 10440, ZE_TRACKBAR_LENGTH = 10441, ZE_TRACKBAR_EDGE = 10442,
                          ZE_TRACKBAR_START = 10443, ZE_TRACKBAR_END = 10444;
inline constexpr gdi::COLORREF ZE_TRACKBAR_FACE = 0x1C1C1C, ZE_TRACKBAR_ACCENT = 0x5636F2;
inline constexpr int ZE_TRACKBAR_BUTTONS = 15, ZE_TRACKBAR_STATICS = 10;

class CZETrackCtrlBar : public CZEBarDialog, public CZEStateListener, public CZEPlayInfoListener {
public:
    explicit CZETrackCtrlBar(CZETrackDockWnd* owner);
    ~CZETrackCtrlBar() override;

    ui::BOOL Create(ui::Wnd* parent);
    ui::BOOL OnInitDialog() override;

    // Shows (show) the time codes of a move (any mode but 4 and 5) or of a
    // trim (4 start, 5 end), or hides them all.
    void ShowModeButtons(int mode, bool show);
    // Disables the edit, part-range and export buttons (undo, redo and
    // bookmark are left alone).
    void DisableEditButtons();
    int GetMode() const { return m_nMode; }

    CZETimelineButton* GetButton(ui::UINT id);
    CZEStatic* GetStatic(ui::UINT id);
    CZERoundButton& GetExportButton() { return m_btnExport; }

    // --- CZEStateListener: the enable rules over the four words ---
    int OnAppStateChanged(int32_t kind, int32_t word, int32_t changed) override;
    // --- CZEPlayInfoListener: the time codes of a move or trim ---
    int OnPlayInfo(const CZEPlayInfo& info, uint32_t bits) override;

private:
    void Layout(int width, int height) override;
    void Paint() override;
    bool OnBarCommand(ui::UINT id) override
    {
        OnCommand(id);
        return true;
    }
    void OnCommand(ui::UINT id);
    void Enable(ui::UINT id, bool on);
    bool IsEnabled(ui::UINT id);
    void SetStaticText(ui::UINT id, const std::u16string& text);
    // The time codes right to left from the export button, in their room
    // past the last edit button; RefitCodes lays them out again once a text
    // no longer has its width.
    void LayoutCodes(int width, int height);
    void RefitCodes();
    // Shows the time codes the mode wants that have room, hides the others.
    void ShowCodes();
    static uint32_t StaticBit(ui::UINT id);
    int TextWidth(const std::u16string& text) const;

    CZETrackDockWnd* m_pOwner;
    CZETimelineButton m_buttons[ZE_TRACKBAR_BUTTONS];
    CZERoundButton m_btnExport;
    CZEStatic m_statics[ZE_TRACKBAR_STATICS];
    std::u16string m_change = u"+ 00:00:00:00", m_length = u"00:00:00;00", m_edge = u"00:00:00;00",
                   m_start = u"00:00:00;00", m_end = u"00:00:00;00";
    gdi::HFONT m_hButtonFont = nullptr;
    gdi::HFONT m_hStaticFont = nullptr;
    int m_nMode = 0;
    // Bits of the statics by field order: the codes the shown mode wants and
    // those without room on the bar.
    uint32_t m_nWantedCodes = 0;
    uint32_t m_nCrampedCodes = 0;
    int m_nCodesLeft = 0; // where the codes' room begins
    int m_codeWidths[ZE_TRACKBAR_STATICS] = {}; // the texts' widths the codes were laid out with
};
