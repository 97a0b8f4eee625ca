// IVXHostTarget: a host window as the graphics device sees it, the place a
// swap chain presents its finished pictures. Owned by the host (the UI
// stand-in, or a test); the device only borrows it. Both operations are called
// on whichever thread draws (the consumer thread, under the engine's preview
// lock), so an implementation hands pictures to its UI thread, for instance
// through CVXPresentSlot.
#pragma once

#include <QImage>
#include <QSize>

class IVXHostTarget {
public:
    virtual ~IVXHostTarget() = default;

    // The window's size in pixels.
    virtual QSize GetPixelSize() const = 0;
    // Takes one finished picture, top row first.
    virtual void Present(QImage image) = 0;
};
