// What the program-level tests do on the home screen and with the projects
// it starts: the project files written under a folder, OK pressed in the
// new-project form and the guided tour after the tile's project closed. Test
// thread only.
#pragma once

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "SmokeSupport.h"

namespace smoke {

// Project files anywhere under folder, sorted.
inline std::vector<std::string> ProjectFiles(const std::string& folder)
{
    std::vector<std::string> found;
    std::error_code error;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error))
        if (it->is_regular_file() && it->path().extension() == ".qvxp")
            found.push_back(it->path().string());
    std::sort(found.begin(), found.end());
    return found;
}

// Presses OK in the new-project form the tile and Ctrl+N open (its proposed
// name is free in the folder) and waits until the form is gone. Under
// ASSERT_NO_FATAL_FAILURE.
inline void AcceptNewProjectForm(xcb_connection_t* c, XInput& input, const WindowLocator& locator,
                                 std::chrono::seconds limit = std::chrono::seconds(180))
{
    const xcb_window_t form = WaitForWindow(c, input.Root(), "New Project", limit);
    ASSERT_NE(form, 0u) << "no new-project form";
    const std::optional<TreeWindow> ok = locator.Wait(WindowQuery().Id(1).Title("OK"), limit);
    ASSERT_TRUE(ok.has_value()) << "the form's OK";
    const std::optional<QPoint> okAt = input.CentreOf(locator, *ok);
    ASSERT_TRUE(okAt.has_value());
    input.Click(*okAt);
    WaitUntilHidden(c, form, limit);
    ASSERT_FALSE(IsViewable(c, form)) << "the form stayed";
}

// The guided tour's close button (the topic pane's, id 11265) once the tour
// shows over the window, within limit; its title tells the first run's text
// from Help's.
inline std::optional<TreeWindow> WaitForGuidedTour(const WindowLocator& locator,
                                                   std::chrono::seconds limit = std::chrono::seconds(180))
{
    return locator.Wait(WindowQuery().Id(11265), limit);
}

// Closes the guided tour the home screen's tile shows after its new project
// (once per run) with its close button and waits until it is gone. Under
// ASSERT_NO_FATAL_FAILURE.
inline void CloseGuidedTour(XInput& input, const WindowLocator& locator,
                            std::chrono::seconds limit = std::chrono::seconds(180))
{
    const std::optional<TreeWindow> close = WaitForGuidedTour(locator, limit);
    ASSERT_TRUE(close.has_value()) << "no guided tour after the tile's project";
    const std::optional<QPoint> at = input.CentreOf(locator, *close);
    ASSERT_TRUE(at.has_value());
    input.Click(*at);
    const auto until = Clock::now() + limit;
    while (locator.Find(WindowQuery().Id(11265)) && Clock::now() < until)
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    ASSERT_FALSE(locator.Find(WindowQuery().Id(11265)).has_value()) << "the tour stayed";
}

} // namespace smoke
