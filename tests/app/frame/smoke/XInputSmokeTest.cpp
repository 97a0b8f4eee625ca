// The program-level helpers against the built program: the window-tree dump
// names the frame and its children with the sizes the X server has, the
// locator turns a child's rectangle into root-window points, and XTEST moves
// the pointer there.
#include "SmokeSupport.h"

namespace {

using namespace smoke;

TEST_F(ProgramSmoke, TheWindowTreeDumpLocatesWindowsAndXTestMovesThePointerThere)
{
    ASSERT_NO_FATAL_FAILURE(StartProgram({VX_PROGRAM}));
    XInput& input = *m_input;

    const WindowLocator locator(m_dump);
    const std::optional<TreeWindow> top =
        locator.Wait(WindowQuery().Class("QORVANTEL").Title("Qor Vantel"), std::chrono::seconds(30));
    ASSERT_TRUE(top.has_value()) << "the dump does not name the frame";
    EXPECT_EQ(top->parent, 0u);
    EXPECT_EQ(top->top, top->handle);
    const QImage shot = GrabWindow(input.Connection(), m_frame);
    EXPECT_EQ(top->Width(), shot.width());
    EXPECT_EQ(top->Height(), shot.height());

    // The caption bar, a visible child of the frame.
    const std::optional<TreeWindow> bar =
        locator.Wait(WindowQuery().Id(10).Parent("QORVANTEL"), std::chrono::seconds(10));
    ASSERT_TRUE(bar.has_value());
    EXPECT_EQ(bar->top, top->handle);
    EXPECT_GT(bar->Width(), 0);
    const std::optional<QPoint> origin = input.ToRoot(locator, *top, 0, 0);
    const std::optional<QPoint> centre = input.CentreOf(locator, *bar);
    ASSERT_TRUE(origin && centre);
    EXPECT_EQ(*centre - *origin, QPoint(bar->left - top->left + bar->Width() / 2,
                                       bar->topEdge - top->topEdge + bar->Height() / 2));
    input.MoveTo(*centre);
    EXPECT_EQ(input.Pointer(), *centre);
    EXPECT_TRUE(input.Key(0xFFE1)) << "Shift has a key";

    SendDeleteRequest(input.Connection(), m_frame);
    const std::optional<int> exit = m_program->Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
}

} // namespace
