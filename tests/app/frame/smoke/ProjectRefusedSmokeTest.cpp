// The program started on a truncated project file: it refuses the file with
// a message over its window, keeps the new, empty project it made at
// start, and at its close writes Option.dat with the shortcut keys and
// without the refused file among the recent projects.
#include <fstream>
#include <iterator>

#include "SmokeSupport.h"

namespace {

using namespace smoke;

// A viewable, named top-level window other than skip, or 0.
xcb_window_t FindOtherWindow(xcb_connection_t* c, xcb_window_t root, xcb_window_t skip)
{
    xcb_query_tree_reply_t* tree = xcb_query_tree_reply(c, xcb_query_tree(c, root), nullptr);
    xcb_window_t found = 0;
    if (tree) {
        const xcb_window_t* children = xcb_query_tree_children(tree);
        for (int i = 0; i < xcb_query_tree_children_length(tree) && !found; ++i)
            if (children[i] != skip && IsViewable(c, children[i]) && !WindowName(c, children[i]).empty())
                found = children[i];
    }
    free(tree);
    return found;
}

std::string ReadAll(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

TEST_F(ProgramSmoke, ATruncatedProjectIsRefusedAndTheNewProjectStays)
{
    Xvfb xvfb;
    ASSERT_FALSE(xvfb.Display().empty()) << "Xvfb did not start";
    const XConnection x(xvfb.Display());
    ASSERT_FALSE(xcb_connection_has_error(x.c));
    xcb_connection_t* c = x.c;
    const xcb_window_t root = x.Root();

    const std::string project = m_dir.File("cut off.qvxp");
    std::ofstream(project) << "<?xml version=\"1.0\"?>\n<CBRANWEKP Version=\"1, 0, 0, 4\" Relative=\"0\"><CRClipArr Count=\"1\"><CRCl";

    Child program({VX_PROGRAM, project}, ProgramEnv(xvfb.Display()));
    ASSERT_TRUE(program.Started());
    const xcb_window_t frame = WaitForFrame(c, root, program);
    ASSERT_NE(frame, 0u) << "no \"Qor Vantel\" window";

    // The refusal comes as a message window over the frame.
    xcb_window_t message = 0;
    const auto until = Clock::now() + std::chrono::seconds(60);
    while (!(message = FindOtherWindow(c, root, frame)) && Clock::now() < until && !program.Wait(std::chrono::milliseconds(0)))
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    ASSERT_NE(message, 0u) << "no message about the refused project";
    std::this_thread::sleep_for(std::chrono::milliseconds(500)); // its first paint
    SaveShot(GrabWindow(c, root), "project-refused");
    SendDeleteRequest(c, message);
    WaitUntilHidden(c, message, std::chrono::seconds(30));
    EXPECT_FALSE(IsViewable(c, message));
    EXPECT_TRUE(IsViewable(c, frame)) << "the program goes on with its new project";
    EXPECT_EQ(ReadAll(project).size(), 93u) << "the refused file is left as it was";

    SendDeleteRequest(c, frame);
    const std::optional<int> exit = program.Wait(kExitLimit);
    ASSERT_TRUE(exit.has_value()) << "the program did not end after the delete request";
    EXPECT_EQ(*exit, 0);
    const std::string settings = ReadAll(m_dir.File("data") + "/Qor/QorVantel/Option.dat");
    EXPECT_NE(settings.find("HkeyNum=\""), std::string::npos) << settings;
    EXPECT_NE(settings.find("<CRSetOptionHkey ID=\""), std::string::npos);
    EXPECT_EQ(settings.find("cut off.qvxp"), std::string::npos) << "a refused project is no recent project";
}

} // namespace
