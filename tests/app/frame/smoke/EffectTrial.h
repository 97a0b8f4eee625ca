// What the effect panel program tests do in the running program: the
// player's preview found, the effect page shown by its tab, an effect found
// by the page's search and tried from its tile (the effect pane with OK), a
// window clicked until it goes, the clip found on the rows by its red, the
// clip effects pane opened, counting saves, the saved project's values of
// its first effect. Test thread only.
#pragma once

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "PictureInTheBin.h"
#include "PlayerPane.h"

namespace smoke {

// Window ids: the effect page's tab, the panes' OK and Cancel, the trial
// pane's category and name, the search field's edits.
inline constexpr int kTrialEffectTab = 10026, kTrialPaneOk = 10053, kTrialPaneCancel = 10360;
inline constexpr int kTrialCategory = 10364, kTrialName = 10031, kTrialSearchA = 10010, kTrialSearchB = 11223;

// The player's preview in the frame's picture once the player's controls
// show (within limit); an empty box when they did not.
inline QRect PlayerPreview(const WindowLocator& locator, std::chrono::seconds limit)
{
    const std::optional<TreeWindow> play = locator.Wait(WindowQuery().Id(10392), limit);
    const std::optional<TreeWindow> panel = play ? locator.ParentOf(*play) : std::nullopt;
    const std::optional<TreeWindow> player = panel ? locator.ParentOf(*panel) : std::nullopt;
    if (!player)
        return {};
    for (const TreeWindow& child : locator.ChildrenOf(player->handle))
        if (const std::optional<TreeWindow> top = locator.TopOf(child); child.id == 1 && top)
            return QRect(child.left - top->left, child.topEdge - top->topEdge, child.Width(), child.Height());
    return {};
}

inline bool StrongRed(QRgb p) { return qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90; }

// An int attribute of the first effect in a saved project; nullopt before
// the file is written whole with it (or while it is the emptied one).
inline std::optional<int> SavedEffectValue(const std::string& path, const std::string& name)
{
    const std::string text = ReadFile(path);
    const size_t filter = text.find("<CRFilter ");
    if (text.find("</CBRANWEKP>") == std::string::npos || text.find("<!-- emptied -->") != std::string::npos ||
        filter == std::string::npos)
        return std::nullopt;
    const std::string key = name + "=\"";
    const size_t at = text.find(key, filter);
    if (at == std::string::npos)
        return std::nullopt;
    return std::atoi(text.c_str() + at + key.size());
}

class EffectTrial {
public:
    EffectTrial(PictureInTheBin& run, std::string dump, std::chrono::seconds limit)
        : m_run(run), m_dump(std::move(dump)), m_limit(limit)
    {
    }

    std::vector<TreeWindow> VisibleLists() const
    {
        std::vector<TreeWindow> lists;
        for (const TreeWindow& w : ReadWindowTree(m_dump))
            if (w.visible && w.id == 1 && w.className.rfind("CZEObjListCtrl:", 0) == 0 && w.Height() > 0)
                lists.push_back(w);
        return lists;
    }

    // The first visible tile list, if any.
    std::optional<TreeWindow> FirstList() const
    {
        const std::vector<TreeWindow> lists = VisibleLists();
        return lists.empty() ? std::nullopt : std::optional<TreeWindow>(lists.front());
    }

    // Clicks the tab button until a list shows that did not show before;
    // that list, nullopt when none came.
    std::optional<TreeWindow> ShowTab(int buttonId) const
    {
        const WindowLocator locator(m_dump);
        const std::optional<TreeWindow> button = locator.Wait(WindowQuery().Id(buttonId), m_limit);
        const std::optional<QPoint> centre = button ? m_run.input->CentreOf(locator, *button) : std::nullopt;
        if (!centre)
            return std::nullopt;
        std::vector<uint64_t> before;
        for (const TreeWindow& w : VisibleLists())
            before.push_back(w.handle);
        const auto until = Clock::now() + m_limit;
        while (Clock::now() < until) { // clicks are eaten while the busy cover is up
            m_run.input->Click(*centre);
            const auto seen = Clock::now() + std::chrono::seconds(3);
            do {
                for (const TreeWindow& w : VisibleLists())
                    if (std::find(before.begin(), before.end(), w.handle) == before.end())
                        return w;
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
            } while (Clock::now() < seen);
        }
        return std::nullopt;
    }

    // Clicks the visible window's centre (again while it stays: a click
    // right after a nested pick loop or a busy cover may be eaten) until it
    // is gone.
    bool ClickAway(int id) const
    {
        const WindowLocator locator(m_dump);
        if (!locator.Wait(WindowQuery().Id(id), m_limit))
            return false;
        const auto until = Clock::now() + m_limit;
        while (Clock::now() < until) {
            const std::optional<TreeWindow> w = locator.Find(WindowQuery().Id(id));
            if (!w)
                return true;
            if (const std::optional<QPoint> centre = m_run.input->CentreOf(locator, *w))
                m_run.input->Click(*centre);
            const auto seen = Clock::now() + std::chrono::seconds(5);
            while (locator.Find(WindowQuery().Id(id)) && Clock::now() < seen)
                std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
        return !locator.Find(WindowQuery().Id(id));
    }

    // The effect page shown by its tab, then Search.
    bool Try(const std::string& text, const std::string& name) const
    {
        return ShowTab(kTrialEffectTab) && Search(text, name);
    }

    // On the shown effect page, the search for text until the first tile of
    // the list tries the effect called name: its pane shows (OK not
    // clicked). A click that came before the refill tried another effect,
    // which is cancelled.
    bool Search(const std::string& text, const std::string& name) const
    {
        const WindowLocator locator(m_dump);
        std::optional<TreeWindow> search;
        for (const TreeWindow& w : ReadWindowTree(m_dump))
            if (w.visible && (w.id == kTrialSearchA || w.id == kTrialSearchB) && w.Width() > 20)
                search = w;
        if (!search)
            return false;
        XInput& input = *m_run.input;
        const auto until = Clock::now() + m_limit;
        while (Clock::now() < until) {
            input.Click(*input.CentreOf(locator, *search));
            input.Key('a', {kControl});
            if (!Type(input, text))
                return false;
            input.Key(kReturn);
            const std::vector<TreeWindow> lists = VisibleLists();
            if (lists.empty())
                continue;
            input.Click(*input.ToRoot(locator, lists.front(), 40, 30));
            if (!locator.Wait(WindowQuery().Id(kTrialPaneOk), std::chrono::seconds(5)))
                continue;
            const std::optional<TreeWindow> shown = locator.Find(WindowQuery().Id(kTrialCategory))
                                                        ? locator.Find(WindowQuery().Id(kTrialName))
                                                        : std::nullopt;
            if (shown && shown->title == name)
                return true;
            if (!ClickAway(kTrialPaneCancel))
                return false;
        }
        return false;
    }

    // The clip on the rows (the lower half of the frame): the median point
    // of the red of its pictures there, on the root window; nullopt without
    // it.
    std::optional<QPoint> ClipOnRows() const
    {
        xcb_connection_t* c = m_run.C();
        const QImage rows = GrabWindow(c, m_run.frame);
        if (rows.isNull())
            return std::nullopt;
        std::vector<int> xs, ys;
        for (int y = rows.height() / 2; y < rows.height(); ++y)
            for (int x = 0; x < rows.width(); ++x)
                if (StrongRed(rows.pixel(x, y)))
                    xs.push_back(x), ys.push_back(y);
        if (xs.size() < 100)
            return std::nullopt;
        std::nth_element(xs.begin(), xs.begin() + xs.size() / 2, xs.end());
        std::nth_element(ys.begin(), ys.begin() + ys.size() / 2, ys.end());
        xcb_translate_coordinates_reply_t* origin = xcb_translate_coordinates_reply(
            c, xcb_translate_coordinates(c, m_run.frame, m_run.input->Root(), 0, 0), nullptr);
        if (!origin)
            return std::nullopt;
        const QPoint onClip = QPoint(origin->dst_x + xs[xs.size() / 2], origin->dst_y + ys[ys.size() / 2]);
        free(origin);
        return onClip;
    }

    // True when the window with id is still there a second later.
    bool StaysShown(int id) const { return smoke::StaysShown(WindowLocator(m_dump), id); }

    // Double-clicks the clip until the clip effects pane shows; after a
    // first attempt at onClip, where the clip's red is on the rows then (a
    // late re-layout of the rows can move it away from a point found early).
    bool OpenClipPane(const QPoint& onClip) const
    {
        const auto at = [&](int attempt) { return attempt == 0 ? onClip : ClipOnRows().value_or(onClip); };
        if (DoubleClickUntilShown(*m_run.input, WindowLocator(m_dump), at, kTrialPaneOk, m_limit))
            return true;
        SaveShot(GrabWindow(m_run.C(), m_run.input->Root()), "clip-pane-missing");
        return false;
    }

    // Ctrl+S until the project, emptied once first, satisfies done
    // (SaveProjectUntil); the last text read.
    template <typename Done>
    std::string SaveUntil(const char* emptied, Done done) const
    {
        return SaveProjectUntil(*m_run.input, m_run.project, emptied, done, m_limit);
    }

private:
    PictureInTheBin& m_run;
    std::string m_dump;
    std::chrono::seconds m_limit;
};

} // namespace smoke
