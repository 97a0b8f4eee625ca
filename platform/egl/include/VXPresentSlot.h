// CVXPresentSlot: hands the newest presented picture from the drawing thread
// to the UI thread. Put replaces an untaken picture (only the newest is worth
// painting); Take empties the slot. Owned by a host target; any thread, guarded
// by its own lock.
#pragma once

#include <mutex>

#include <QImage>

class CVXPresentSlot {
public:
    void Put(QImage image)
    {
        std::lock_guard<std::recursive_mutex> hold(m_lock);
        m_image = std::move(image);
        m_bFull = true;
    }

    // False, leaving image alone, when nothing was put since the last Take.
    bool Take(QImage& image)
    {
        std::lock_guard<std::recursive_mutex> hold(m_lock);
        if (!m_bFull)
            return false;
        image = std::move(m_image);
        m_image = QImage();
        m_bFull = false;
        return true;
    }

private:
    std::recursive_mutex m_lock;
    QImage m_image;
    bool m_bFull = false;
};
