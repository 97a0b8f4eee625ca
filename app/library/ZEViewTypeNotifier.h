// CZEViewTypeNotifier: the list view mode every content list shares (0 rows,
// 1 large tiles, 2 tiles; 2 by default) with the listeners told when a view
// button changes it. One per process, made on first use. UI thread only.
#pragma once

#include "ZEListenerPool.h"

class CZEButton;
class CZEImageButton;

// A content list or bar that follows the view mode.
class CZEViewTypeListener : public CZEListener {
public:
    virtual void OnViewTypeChanged(int mode) = 0;
    int OnListen(intptr_t argument, uint32_t bits) override;
};

class CZEViewTypeNotifier {
public:
    static CZEViewTypeNotifier& Get();

    int GetViewType() const { return m_nMode; }
    // Stores a different mode and tells every listener.
    void SetViewType(int mode);
    // The view button's images and tooltip for the current mode, repainted;
    // FALSE for a mode without a look or a button without a window.
    int ApplyButtonLook(CZEImageButton* button);
    void AddListener(CZEViewTypeListener* listener) { m_pool.AddListener(listener, 0); }
    void RemoveListener(CZEViewTypeListener* listener) { m_pool.RemoveListener(listener); }

    int m_nMode = 2;

private:
    CZEListenerPool m_pool;
};
