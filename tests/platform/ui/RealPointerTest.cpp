// A caption drag made of Qt mouse events, through the input filter, the hit
// test and the size-move loop, with its real pointer grab on an X server
// (CTest also runs this under Xvfb).
#include <QCoreApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>

#include "UiTestSupport.h"
#include "ui/NonClient.h"
#include "ui/Screen.h"
#include "ui/Window.h"

namespace uitest {
namespace {

void SendMouse(QWidget* widget, QEvent::Type type, QPoint global, Qt::MouseButtons buttons)
{
    const QPointF local = widget->mapFromGlobal(QPointF(global));
    QMouseEvent event(type, local, local, QPointF(global), type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton,
                      buttons, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &event);
}

class RealPointer : public UiTest {};

TEST_F(RealPointer, CaptionDragFromQtEventsMovesTheWindowAndEatsTheRelease)
{
    Probe window;
    ASSERT_TRUE(window.CreateTop(100, 100, 300, 200, 0, WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_THICKFRAME));
    QWidget* widget = GetWindowWidget(window);
    ASSERT_NE(widget, nullptr);
    testkit::DrainPosted();
    window.log.clear();
    // The moves and the release arrive while the loop runs (its Qt events).
    QTimer::singleShot(0, [&] {
        SendMouse(widget, QEvent::MouseMove, QPoint(170, 125), Qt::LeftButton);
        SendMouse(widget, QEvent::MouseMove, QPoint(190, 140), Qt::LeftButton);
        SendMouse(widget, QEvent::MouseButtonRelease, QPoint(190, 140), Qt::NoButton);
    });
    SendMouse(widget, QEvent::MouseButtonPress, QPoint(150, 110), Qt::LeftButton);
    RECT rect;
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect, (RECT{140, 130, 440, 330}));
    ASSERT_EQ(window.Of(WM_ENTERSIZEMOVE).size(), 1u);
    ASSERT_EQ(window.Of(WM_EXITSIZEMOVE).size(), 1u);
    EXPECT_EQ(window.Of(WM_MOVE).size(), 2u);
    EXPECT_TRUE(window.Of(WM_LBUTTONUP).empty());
    EXPECT_FALSE(IsInSizeMoveLoop());
    EXPECT_EQ(GetCapture(), nullptr);
    EXPECT_EQ(QWidget::mouseGrabber(), nullptr);
}

} // namespace
} // namespace uitest
