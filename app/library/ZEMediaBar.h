// CZEMediaBar (template 120): the media bin's toolbar. Page 0 (the media)
// shows the two import buttons with their label, the media-type filter
// button and the search field (edit A); page 1 (favourites) a title, the
// filter and edit B; pages 2 and 3 only the title. Both filter values (1-6)
// and both search texts live as long as the bar. The filter button toggles
// the filter popup; a choice stores the page's filter and tells the parent
// (code 26, kind 13, posted). The import buttons send kinds 6 and 28.
// Owned by the media bin; UI thread only.
#pragma once

#include <memory>

#include "ZESearchBar.h"

class CZEViewTypePopupWnd;

inline constexpr ui::UINT ZE_MEDIA_BAR_TEMPLATE = 120;
inline constexpr ui::UINT ZE_MEDIA_BAR_IMPORT = 10000, ZE_MEDIA_BAR_IMPORT_UNIT = 11069, ZE_MEDIA_BAR_LABEL = 10364,
                          ZE_MEDIA_BAR_FILTER = 11063;
// ZE_CTRL_NOTIFY code 26 payload kinds of the two import buttons.
inline constexpr int ZE_NOTIFY_KIND_IMPORT_MEDIA_FILES = 6, ZE_NOTIFY_KIND_IMPORT_UNIT = 28;

class CZEMediaBar : public CZESearchBar {
public:
    explicit CZEMediaBar(ui::Wnd* parent);
    ~CZEMediaBar() override;

    ui::BOOL OnInitDialog() override;
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;

    // Shows media category mode (0-3).
    void SetMode(int mode);
    int GetMode() const { return m_nMode; }
    // The filter button's look for a filter value (1-6; others keep it).
    void SetFilterButton(int filter);
    // The filter value of the shown page (mode 0's, else mode 1's).
    int GetFilter() const { return m_nMode == 0 ? m_nFilter0 : m_nFilter1; }
    // The committed search text of the shown page (A in mode 0, else B).
    const std::u16string& GetModeSearchText() const { return GetSearchText(m_nMode == 0 ? 0 : 1); }
    // Opens the filter popup when closed, closes it when open.
    void ShowFilterPopup();
    void CloseFilterPopup();
    CZEViewTypePopupWnd* GetFilterPopup() const { return m_pPopup.get(); }
    // The least size of the bar; FALSE (nothing filled) before creation.
    ui::BOOL GetMinSize(int* width, int* height);

    void RecalcLayout(int width, int height) override;
    int ActiveSearch() const override { return m_nMode == 0 ? 0 : m_nMode == 1 ? 1 : -1; }

    int m_nMode = 0;
    int m_nFilter0 = 1, m_nFilter1 = 1;
    std::unique_ptr<CZEViewTypePopupWnd> m_pPopup;

    CZEImageButton m_btnImport, m_btnImportUnit, m_btnFilter;
    CZEStatic m_label;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int LabelWidth() const;
    void SendImport(int kind);
};
