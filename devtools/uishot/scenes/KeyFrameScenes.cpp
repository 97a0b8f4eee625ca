// The key-frame bar at the bottom of an effect panel, both kinds of section:
// one from the clip's frame 0 (the fixed first key, a key under the cursor
// and two more) and a later one (the start placeholder current, two keys, one
// hovered); and the easing selectors with and without a label, one open on
// its grid of curves. The bars read an in-memory filter (no engine in the
// tool); the layered grid shows in the desktop picture.
#include <memory>
#include <vector>

#include "VXIFFilter.h"
#include "ZEEaseCtrlWnd.h"
#include "ZEEIFWrappers.h"
#include "ZEKeyFrmBar.h"
#include "ZEPopupTracker.h"
#include "ZEScale.h"
#include "ZEShotScene.h"
#include "ZEWaitWnd.h"

namespace {

// An effect filter with a section and key positions (frames of the clip)
// and nothing else.
class CShotKeyFilter : public CVXIFFilter {
public:
    // The keys are clip frames, not offsets into the section, and must be in ascending order,
    // since the key count looks at the first one alone to see whether a key lies before the
    // section.
    CShotKeyFilter(int in, int out, std::vector<int> keys, int type) : m_nIn(in), m_nOut(out), m_keys(std::move(keys)), m_nType(type) {}
    int GetValue(int, void*) override { return 0; }
    int SetValue(int, const void*) override { return 0; }
    void GetLevelRange(int* min, int* max) override { *min = *max = 0; }
    int GetFramePosAtTime(const SVX_MTIME*) override { return -1; }
    // Either pointer may be null when the caller wants just one end of the section.
    void GetSection(int* in, int* out) override
    {
        if (in)
            *in = m_nIn;
        if (out)
            *out = m_nOut;
    }
    int GetClipOption() override { return 0; }
    int SetEnable(int) override { return 1; }
    int IsEnabled() override { return 1; }
    int GetKeyFrameType() override { return m_nType; }
    // Together with ClearKeyFrames, this is the one setter that really changes the filter; the
    // other editing methods ignore their arguments and return a fixed result or nothing.
    void SetKeyFrameType(int type) override { m_nType = type; }
    int HasKeyFrames() override { return m_keys.empty() ? 0 : 1; }
    // A first key before the section's start is not counted. Keys 0, 35 and 80 with a section from
    // 20 give 3 - 1 = 2; keys 0, 25, 60 and 85 with a section from 0 give 4.
    int GetKeyFrameCount() override { return int(m_keys.size()) - (m_keys.front() < m_nIn ? 1 : 0); }
    void AddKeyFrame(int) override {}
    void DeleteKeyFrame(int) override {}
    void ClearKeyFrames() override { m_keys.clear(); }
    int SetKeyFramePosition(int, int) override { return -1; }
    // Indexes the whole list, including a key before the section that GetKeyFrameCount leaves out.
    // For keys 0, 35 and 80 with a section from 20, the count is 2 but the section's keys are at
    // indices 1 and 2. An index out of range gives -1.
    int GetKeyFramePosition(int index) override
    {
        return index >= 0 && index < int(m_keys.size()) ? m_keys[size_t(index)] : -1;
    }
    int SetKeyFrameValue(int, int, const void*) override { return 0; }
    int GetKeyFrameValue(int, int, void*) override { return 0; }
    void Refresh() override {}
    CVXIFFilter* SplitAt(int) override { return nullptr; }
    CVXIFFilter* Clone() override { return nullptr; }
    CVXIFDKFrameInfo* GetKeyFrameInfo() override { return nullptr; }
    int SetKeyFrameInfo(CVXIFDKFrameInfo*) override { return 0; }
    CVXIFKFrameValueData* CopyKeyFrameValues(int) override { return nullptr; }
    int PasteKeyFrameValues(CVXIFKFrameValueData*, int) override { return -1; }
    CVXIFObject* GetKeyFrameObject() override { return nullptr; }
    int SetKeyFrameObject(CVXIFObject*) override { return 0; }
    void SetClipSize(const ST_SIZE*) override {}
    CVXIFObject* MakeKeyFrameUndo(CVXIFObject*) override { return nullptr; }
    void ApplyKeyFrameUndo(CVXIFObject*, int) override {}

private:
    int m_nIn, m_nOut;
    std::vector<int> m_keys;
    int m_nType;
};

class CKeyFrameBarScene : public CZEShotScene {
public:
    ~CKeyFrameBarScene() override
    {
        // Taken down from the user to the used: each bar points to a source, each source to a
        // filter, and the bars are children of the panel. The popup tracker, created first in
        // Build, is released last.
        m_bars.clear();
        m_sources.clear();
        m_filters.clear();
        m_panel.reset();
        ZE_ReleasePopupTracker();
    }

    bool Build() override
    {
        ZE_CreatePopupTracker();
        m_panel = std::make_unique<CZEShotColorWnd>(0x222222);
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Key frames", ui::WS_POPUP | ui::WS_VISIBLE,
                               ZE_ScaleInt(40), ZE_ScaleInt(40), ZE_ScaleInt(520), ZE_ScaleInt(300), nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        // The keys are clip frames, while the position counts from the section's start: in the
        // second bar key 35 lies at 35 - 20 = 15. The hover value is an index into the keys, so 2
        // means key 60 in the first bar and 1 means key 35 in the second.
        const struct {
            int in, out;
            std::vector<int> keys;
            int type, position, hover;
        } bars[] = {
            {0, 99, {0, 25, 60, 85}, 8, 25, 2},  // a cubic ease; the key at 25 current, 60 hovered
            {20, 119, {0, 35, 80}, 0, 0, 1},     // the placeholder current, the key at 15 hovered
        };
        int y = ZE_ScaleInt(10);
        for (const auto& b : bars) {
            // The filter and the source are kept on the heap, so the plain pointers to them stay
            // good when the vectors grow in the next round.
            m_filters.push_back(std::make_unique<CShotKeyFilter>(b.in, b.out, b.keys, b.type));
            m_sources.push_back(std::make_unique<CZEEIFFilter>(m_filters.back().get(), 1, 3, nullptr));
            auto bar = std::make_unique<CZEKeyFrmBar>();
            if (!bar->Create(m_panel.get()))
                return false;
            bar->MoveWindow(ZE_ScaleInt(10), y, ZE_ScaleInt(500), ZE_ScaleInt(130), ui::TRUE);
            // The source has to be set before the two loads, which take the section and the keys
            // from it. The hover mark is set by hand after them, as no mouse moves over the bar.
            bar->m_pSource = m_sources.back().get();
            bar->LoadSection();
            bar->LoadKeyFrames(b.position);
            bar->m_nHover = b.hover;
            bar->ShowWindow(ui::SW_SHOW);
            m_bars.push_back(std::move(bar));
            // A bar is 130 high, which leaves a gap of 10. The two bars run from 10 to 140 and
            // from 150 to 280, within the panel's 300.
            y += ZE_ScaleInt(140);
        }
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_panel;
    std::vector<std::unique_ptr<CShotKeyFilter>> m_filters;
    std::vector<std::unique_ptr<CZEEIFFilter>> m_sources;
    std::vector<std::unique_ptr<CZEKeyFrmBar>> m_bars;
};

class CEasingScene : public CZEShotScene {
public:
    ~CEasingScene() override
    {
        // The controls are children of the panel, and the tracker is released when no control that
        // may have a popup open is left.
        m_controls.clear();
        m_panel.reset();
        ZE_ReleasePopupTracker();
    }

    bool Build() override
    {
        ZE_CreatePopupTracker();
        m_panel = std::make_unique<CZEShotColorWnd>(0x222222);
        if (!m_panel->CreateEx(0, ZE_WaitWndClassName(), u"Easing", ui::WS_POPUP | ui::WS_VISIBLE, ZE_ScaleInt(40),
                               ZE_ScaleInt(40), ZE_ScaleInt(260), ZE_ScaleInt(130), nullptr, 0))
            return false;
        AddTopLevel(*m_panel);
        // The selector to be opened must stay last: the code below the loop takes it from the back
        // of the list, and its grid then has no further row beneath it to cover.
        const struct {
            int ease;
            bool label, enabled;
        } rows[] = {{1, true, true}, {30, true, false}, {9, false, true}};
        int y = ZE_ScaleInt(10);
        for (const auto& row : rows) {
            auto control = std::make_unique<CZEEaseCtrlWnd>(row.ease, row.label, false);
            // y is already scaled, so just the height is scaled here. With 30 for the height and a
            // step of 38, the rows start at 10, 48 and 86, and the last one ends at 116 in a panel
            // of 130.
            const ui::RECT rect{ZE_ScaleInt(10), y, ZE_ScaleInt(250), y + ZE_ScaleInt(30)};
            if (!ZE_CreateZEWnd(control.get(), ui::WS_VISIBLE, &rect, m_panel.get(), 100))
                return false;
            if (!row.enabled)
                control->EnableControl(false);
            m_controls.push_back(std::move(control));
            y += ZE_ScaleInt(38);
        }
        // Called after the loop, when all three selectors exist, and before the grid is opened.
        GiveDialogFont(*m_panel);
        // The last one open on its grid.
        CZEEaseCtrlWnd& open = *m_controls.back();
        // Sends the command of the selector's own button, so the grid opens the way it does on a
        // click.
        open.SendMessage(ui::WM_COMMAND, ZE_EASECTRL_BUTTON_ID, 0);
        // The grid is a window of its own and has to be added to the shot separately. If it did
        // not open, the scene still shows the three selectors.
        if (open.m_pPopup)
            AddTopLevel(*open.m_pPopup);
        return true;
    }

private:
    std::unique_ptr<CZEShotColorWnd> m_panel;
    std::vector<std::unique_ptr<CZEEaseCtrlWnd>> m_controls;
};

} // namespace

ZE_SHOT_SCENE(keyframe-bar, CKeyFrameBarScene);
ZE_SHOT_SCENE(easing, CEasingScene);
