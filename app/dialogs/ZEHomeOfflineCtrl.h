// CZEHomeOfflineCtrl: the home screen's offline slides, shown in place of the
// web banner: two pictures that take turns every five seconds under a
// two-position pager (a bar marks the current page, a dot the other, which
// selects it when clicked). A child dialog of the home main panel (template
// 450). UI thread only.
#pragma once

#include "ZEBtnContents.h"
#include "ZEDialog.h"
#include "ZEStatic.h"

class CZEHomeOfflineCtrl : public CZEDialog {
public:
    enum : int {
        ID_PICTURE_0 = 11289,
        ID_PICTURE_1 = 11290,
        ID_DOT_0 = 11291, // page 1, first position: selects page 0
        ID_BAR_0 = 11292, // page 0, first position
        ID_DOT_1 = 11293, // page 0, second position: selects page 1
        ID_BAR_1 = 11294, // page 1, second position
    };
    static constexpr uintptr_t kTimer = 10008;
    static constexpr uint32_t kIntervalMs = 5000;
    static constexpr gdi::COLORREF kPageColors[2] = {0x181A25, 0x261E1F};

    explicit CZEHomeOfflineCtrl(ui::Wnd* parent = nullptr);

    ui::BOOL Create(ui::Wnd* parent);
    // Shows page (0 or 1) with its pager and restarts the five seconds.
    void SelectPage(int page);
    void StopTimer();
    int GetPage() const { return m_nPage; }
    gdi::COLORREF GetPageColor() const { return m_clrPage; }

    ui::BOOL OnInitDialog() override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    void Layout(int width);
    void Paint();

    CZEStatic m_pictures[2];
    CZEImageButton m_pager[4]; // 11291 .. 11294
    int m_nPage = 0;
    gdi::COLORREF m_clrPage = kPageColors[0];
};
