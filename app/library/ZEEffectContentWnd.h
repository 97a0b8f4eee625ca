// An effect page of the contents window (content types 4 effects, 5
// overlays, 6 transition filters, 7 transitions):
// - CZEEffectContentWnd: the category column on the left, the content bar
//   (title, search, view mode) across the top right and the list under it.
// - CZEEffectContentListDlg (template 110): the thumbnail grid of the chosen
//   category, filtered by the bar's search text. A click on an item posts
//   frame command 8 (10 on the transition page; nothing on the transition-
//   filter page), the add mark 30, 32 or 41 with the item; the favourite
//   mark toggles the item in the favourites.
// - CZEContentsListCtrl: the grid; a press on an item's body prepares the
//   drag of the item onto the timeline.
// The page owns its children; the items belong to the category column. UI
// thread only.
#pragma once

#include <memory>

#include "ZEEffectCategoryWnd.h"
#include "ZELibraryPage.h"
#include "ZEObjListCtrl.h"

class CZEDataSource;

// The frame commands of an item click and of its add mark on a page of a
// content type (ZE_FRAME_CMD_NONE: nothing).
EZE_FRAME_COMMAND ZE_EffectClickCommand(int type);
EZE_FRAME_COMMAND ZE_EffectAddCommand(int type);

class CZEContentsListCtrl : public CZEObjListCtrl {
public:
    explicit CZEContentsListCtrl(int contentKind);
    ~CZEContentsListCtrl() override;

    // The drag payload for the anchor item: kind 1 (effect, overlay), 3
    // (transition filter) or 2 (transition) and the duration in frames (-1
    // for effects); no drag for a press on an item's marks.
    void PrepareDrag();
    CZEDataSource* GetDragSource() const { return m_pDragSource.get(); }
    // Frames of a default duration in seconds at a frame rate, to the nearest.
    static int DurationFrames(double seconds, double fps);

    int m_nContentKind;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    std::unique_ptr<CZEDataSource> m_pDragSource;
};

class CZEEffectContentListDlg : public CZELibraryListDlg {
public:
    CZEEffectContentListDlg(ui::Wnd* parent, CZEEffectCategoryDlg* categories, int type, CZEContentBar* bar);
    ~CZEEffectContentListDlg() override;

    ui::BOOL OnInitDialog() override;
    // Refills the grid for category; nothing when it is current and force
    // is off.
    virtual void Refresh(int category, bool force);
    ui::LRESULT OnCtrlNotify(ui::WPARAM wParam, ui::LPARAM lParam) override;

    CZEContentsListCtrl* GetList() const { return m_pList.get(); }

protected:
    CZEObjListCtrl* Grid() const override { return m_pList.get(); }

private:
    CZEEffectCategoryDlg* m_pCategories;
    std::unique_ptr<CZEContentsListCtrl> m_pList;
};

class CZEEffectContentWnd : public TZELibraryPage<CZEEffectCategoryWnd, CZEEffectContentListDlg> {
public:
    using TZELibraryPage::TZELibraryPage;
};
