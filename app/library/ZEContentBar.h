// CZEContentBar (template 122): the bar above the effect and object content
// lists: the title of the category browsed, the view-type button and, for
// categories 0 (favourites; edit B) and 2 (all items; edit A), the search
// field. Every other category hides the search but keeps both texts. The
// parent reads GetSearchTextFor(category) when told (code 26, kind 13).
// Owned by its content window; UI thread only.
#pragma once

#include "ZESearchBar.h"

inline constexpr ui::UINT ZE_CONTENT_BAR_TEMPLATE = 122;

// The title text id of a category of a content page (kinds 1-7); 0 when the
// pair has no title.
int ZE_GetContentBarTitleId(int kind, int category);

class CZEContentBar : public CZESearchBar {
public:
    explicit CZEContentBar(ui::Wnd* parent);

    ui::BOOL OnInitDialog() override;
    // Title, search field by category, clear button.
    void SetCategory(int kind, int category);
    int GetCategory() const { return m_nCategory; }
    // The committed text for category: B for 0, A for any other.
    const std::u16string& GetSearchTextFor(int category) const { return GetSearchText(category == 0 ? 1 : 0); }

    void RecalcLayout(int width, int height) override;
    int ActiveSearch() const override { return m_nCategory == 2 ? 0 : m_nCategory == 0 ? 1 : -1; }

    int m_nCategory = 1;
    int m_nKind = 1;
};
