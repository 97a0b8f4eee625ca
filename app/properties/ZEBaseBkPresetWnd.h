// CZEBaseBkPresetWnd: the grid of preset thumbnails the background pane
// shows in place of the background's panel: one record per preset id (its
// picture the PNG resource of the id), in a thumbnail list; a click on a
// thumbnail sends its record to the pane (ZE_CTRL_NOTIFY 26, kind 1, the
// record as the value pointer). CZEMemObjData is such a record. Owned by the
// background pane; UI thread only.
#pragma once

#include <memory>
#include <vector>

#include "ZEBitmap.h"
#include "ZEItemData.h"
#include "ZEWnd.h"

class CZEObjListCtrl;

// A library record held in memory: kind, name, two values and a third (a
// preset's id, which is also its picture's resource number).
class CZEMemObjData : public CZEItemData {
public:
    CZEMemObjData(int kind, int value1, int value2, int iconId);
    ~CZEMemObjData() override;
    int GetIconId() const { return m_nIconId; }
    // The picture of the id's PNG resource, loaded on first use.
    CZEBitmap* GetThumbImage() override;

private:
    int m_nValue1, m_nValue2, m_nIconId;
    std::unique_ptr<CZEBitmap> m_pPicture;
};

inline constexpr ui::UINT ZE_BKPRESET_LIST_ID = 10604;

class CZEBaseBkPresetWnd : public CZEWnd {
public:
    CZEBaseBkPresetWnd(int columns, int firstId, int lastId);
    ~CZEBaseBkPresetWnd() override;

    virtual void LayoutList(int cx, int cy);
    virtual void FillItems();

    CZEObjListCtrl* GetList() const { return m_pList.get(); }
    int GetColumns() const { return m_nColumns; }
    int GetFirstId() const { return m_nFirstId; }
    int GetLastId() const { return m_nLastId; }
    int GetRecordCount() const { return int(m_records.size()); }
    // Clears the grid's selection (when the pane shows it again).
    void ClearSelection();

    ui::LRESULT OnCtrlNotify(ui::WPARAM code, ui::LPARAM lParam) override;

protected:
    ui::LRESULT WindowProc(ui::UINT message, ui::WPARAM wParam, ui::LPARAM lParam) override;

private:
    int m_nColumns;
    std::unique_ptr<CZEObjListCtrl> m_pList;
    std::vector<std::unique_ptr<CZEMemObjData>> m_records;
    int m_nFirstId, m_nLastId;
};
