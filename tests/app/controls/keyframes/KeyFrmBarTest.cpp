// The key-frame bar on a real engine filter (the transform effect on a clip of
// ffmpeg-made media): a section from the clip's frame 0 (the fixed first key,
// add and remove disabled at frame 0) and a later one (the placeholder); the
// buttons and their notifications; dragging a key over another and beyond
// (it vanishes and comes back with its engine values), the lowest frame of
// the second point; the edit shortcuts through the key table; a click in a
// scrolled view; the auto-scroll timer; the easing pop-up. Runs at the
// process's scale.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "EngineTestServices.h"
#include "PopupClick.h"
#include "ProcessScale.h"
#include "VXIEFilter.h"
#include "VXIEG.h"
#include "VXIFFilter.h"
#include "VXIFKFrameValueData.h"
#include "VXInterface.h"
#include "VXMIFilter.h"
#include "VXMltTest.h"
#include "ZEClipboardData.h"
#include "ZEEIFWrappers.h"
#include "ZEHotKeyMgr.h"
#include "ZEKeyFrmBar.h"
#include "ZEPopupTracker.h"
#include "ZEScale.h"
#include "ZEUIResources.h"
#include "ui/Input.h"
#include "ui/kit/ScrollBars.h"
#include "ui/Window.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

constexpr int kTransformKind = 3; // an effect whose engine filter adds keys itself
constexpr int kOtherKind = 11;
constexpr int kClipFrames = 100;

int Host(unsigned, void*, void*) { return 1; }

// The engine with one track holding a 100-frame clip, for the whole suite.
struct EngineSetup {
    CVXInterface* engine = nullptr;
    CVXIFObject* track = nullptr;
    CVXIFObject* clip = nullptr;
};
EngineSetup* g_engine = nullptr;

// A seek record posted to the panel, copied before the spy frees it.
struct Seek {
    int state, position;
    void* sender;
};

class Panel : public testkit::SpyParent {
public:
    Panel() : testkit::SpyParent({}, 800, 400) {}
    std::vector<Seek> seeks;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == ZE_CTRL_NOTIFY2 && wParam == 1 && lParam) {
            auto* record = reinterpret_cast<CZENotifySeekData*>(lParam);
            seeks.push_back({record->m_nValue2, record->m_nValue, record->m_pSender});
            delete record;
            return 1;
        }
        return testkit::SpyParent::WindowProc(message, wParam, lParam);
    }
};

class KeyFrmBarTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        EnsureProcessScale();
        setenv("SDL_AUDIODRIVER", "dummy", 0);
        vxtest::MltEnvironment::Start();
        vxtest::RegisterEngineStandIns();
        for (const char* service : {"VXGLVF.Transform", "VXGLVF.TrimPath.Line"})
            vxtest::RegisterStandIn(vxtest::StandIn::PassFilter, service);
        g_engine = new EngineSetup;
        g_engine->engine = VXIEG_Load(&Host);
        ASSERT_NE(g_engine->engine, nullptr);
        const std::string media = vxtest::Media::Pattern(4);
        g_engine->track = g_engine->engine->AddTrack(1);
        g_engine->clip = g_engine->engine->CreateClip(media.c_str(), EVX_OBJ_VIDEO, 0, 0.0f, -1, 0, 0);
        ASSERT_TRUE(g_engine->track && g_engine->clip);
        ASSERT_EQ(g_engine->engine->InsertClip(g_engine->track, g_engine->clip, 0, kClipFrames - 1, -1), 0);
    }
    static void TearDownTestSuite()
    {
        if (!g_engine)
            return;
        if (CVXInterface* engine = g_engine->engine) {
            engine->ReleaseObject(&g_engine->clip);
            engine->RemoveTrack(0);
            engine->ReleaseObject(&g_engine->track);
            VXIEG_Unload();
        }
        delete g_engine;
        g_engine = nullptr;
    }
    void SetUp() override
    {
        ASSERT_NE(g_engine->engine, nullptr);
        ZE_CreatePopupTracker();
        ZE_CreateHotKeys();
        ZE_SetClipboard(&m_clipboard);
        m_filter = Attach(kTransformKind);
        ASSERT_NE(m_filter, nullptr);
    }
    void TearDown() override
    {
        m_bar.reset();
        Detach(m_filter);
        Detach(m_other);
        m_clipboard.Drop();
        ZE_SetClipboard(nullptr);
        ui::detail::SetKeyDown(VK_CONTROL, false);
        testkit::DrainPosted();
        ZE_ReleaseHotKeys();
        ZE_ReleasePopupTracker();
    }

    std::unique_ptr<CZEEIFFilter> Attach(int kind)
    {
        CVXIFFilter* filter = g_engine->engine->CreateFilter(1, kind);
        if (!filter || g_engine->engine->AttachFilterAt(g_engine->track, 0, filter) != 1)
            return nullptr;
        return std::make_unique<CZEEIFFilter>(filter, 1, kind, g_engine->engine);
    }
    static void Detach(std::unique_ptr<CZEEIFFilter>& wrapper)
    {
        if (wrapper && wrapper->GetFilter())
            g_engine->engine->DetachFilterAt(g_engine->track, 0, wrapper->GetFilter());
        wrapper.reset();
    }
    CVXIFFilter* Engine() const { return m_filter->GetFilter(); }

    // The bar over the filter; a section from in to the clip's end when in is
    // not 0; keys added at the frames (relative to the section) through the
    // engine; loaded at position.
    void Make(int in, std::initializer_list<int> keys, int position = 0, int width = 500)
    {
        if (in != 0)
            static_cast<CVXIEFilter*>(Engine())->GetFilter()->SetSection(in, kClipFrames - 1);
        for (int frame : keys)
            Engine()->AddKeyFrame(frame);
        m_bar = std::make_unique<CZEKeyFrmBar>();
        ASSERT_TRUE(m_bar->Create(&m_panel));
        m_bar->MoveWindow(0, 0, ZE_ScaleInt(width), ZE_ScaleInt(130), TRUE);
        m_bar->m_pSource = m_filter.get();
        m_bar->LoadSection();
        m_bar->LoadKeyFrames(position);
        testkit::DrainPosted();
        m_panel.Clear();
        m_panel.seeks.clear();
    }
    std::vector<std::pair<int, int>> Points() const
    {
        std::vector<std::pair<int, int>> points;
        for (int i = 0; i < m_bar->PointCount(); ++i)
            points.push_back({m_bar->PointAt(i)->m_nType, m_bar->PointAt(i)->m_nFrame});
        return points;
    }
    // The engine's keys as frames relative to the section.
    std::vector<int> EngineKeys() const
    {
        std::vector<int> keys;
        int in = 0, out = 0;
        m_filter->GetFilter()->GetSection(&in, &out);
        for (int i = 0; i < m_filter->GetKeyFrameCount() + (in != 0 ? 1 : 0); ++i)
            if (const int at = m_filter->GetKeyFramePosition(i); at >= in)
                keys.push_back(at - in);
        return keys;
    }
    void Command(UINT id) { m_bar->SendMessage(WM_COMMAND, id, 0); }
    int Changes() { return int(m_panel.Of(ZE_CTRL_NOTIFY).size()); }
    POINT PointCentre(int i) const { return POINT{m_bar->PointClientX(i), m_bar->m_rcStrip.top + ZE_ScaleInt(5)}; }
    void Press(POINT p)
    {
        m_bar->SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(p.x, p.y));
        m_bar->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(p.x, p.y));
    }
    void MoveTo(int x, int y) { m_bar->SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(x, y)); }
    // x of a frame in the bar's client coordinates.
    int FrameX(int frame) const
    {
        return m_bar->m_rcStrip.left + m_bar->m_ruler.ValueToPixel(frame) - m_bar->m_ruler.m_nHalfHandle -
               m_bar->m_ruler.m_nScroll;
    }
    void Release(POINT p) { m_bar->SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(p.x, p.y)); }
    // Sends a shortcut's key down through the bar's pre-translation; true
    // when the bar ate it.
    bool Key(UINT vk, bool ctrl)
    {
        ui::detail::SetKeyDown(VK_CONTROL, ctrl);
        MSG msg{};
        msg.hwnd = m_bar->GetSafeHwnd();
        msg.message = WM_KEYDOWN;
        msg.wParam = vk;
        const bool eaten = m_bar->PreTranslateMessage(&msg) != FALSE;
        ui::detail::SetKeyDown(VK_CONTROL, false);
        return eaten;
    }
    // Marks the first value of the engine key at a section frame.
    void MarkKey(int frame, int32_t marker)
    {
        int index = -1;
        for (int i = 0; i < m_filter->GetKeyFrameCount() + 1; ++i)
            if (m_filter->GetKeyFramePosition(i) == frame)
                index = i;
        ASSERT_GE(index, 0);
        std::unique_ptr<CVXIFKFrameValueData> values(Engine()->CopyKeyFrameValues(index));
        ASSERT_TRUE(values && values->GetCount() > 0);
        std::memcpy(values->GetValue(0), &marker, sizeof marker);
        ASSERT_EQ(Engine()->PasteKeyFrameValues(values.get(), frame), index);
    }
    int32_t MarkOf(int frame) const
    {
        for (int i = 0; i < m_filter->GetKeyFrameCount() + 1; ++i)
            if (m_filter->GetKeyFramePosition(i) == frame) {
                std::unique_ptr<CVXIFKFrameValueData> values(m_filter->GetFilter()->CopyKeyFrameValues(i));
                int32_t marker = 0;
                if (values && values->GetCount() > 0)
                    std::memcpy(&marker, values->GetValue(0), sizeof marker);
                return marker;
            }
        return -1;
    }
    bool Enabled(Wnd& w) const { return IsWindowEnabled(w.GetSafeHwnd()) != FALSE; }

    CZEUIResources m_resources;
    Panel m_panel;
    CZEClipboard m_clipboard{nullptr};
    std::unique_ptr<CZEEIFFilter> m_filter;
    std::unique_ptr<CZEEIFFilter> m_other;
    std::unique_ptr<CZEKeyFrmBar> m_bar;
};

using P = std::vector<std::pair<int, int>>;

TEST_F(KeyFrmBarTest, ASectionFromTheClipStartKeepsItsFixedFirstKey)
{
    Make(0, {});
    EXPECT_TRUE(Points().empty());
    EXPECT_EQ(m_bar->m_ruler.m_nMax, kClipFrames - 1);
    // At frame 0 neither add nor remove.
    EXPECT_FALSE(Enabled(m_bar->m_btnAdd));
    EXPECT_FALSE(Enabled(m_bar->m_btnRemove));
    EXPECT_FALSE(Enabled(m_bar->m_btnEase));
    m_bar->SetPosition(10);
    m_bar->UpdateButtons();
    EXPECT_TRUE(Enabled(m_bar->m_btnAdd));
    Command(ZE_KFRMBAR_ADD_ID);
    EXPECT_EQ(Points(), (P{{ZE_KFRM_FIXED_FIRST, 0}, {ZE_KFRM_KEY, 10}}));
    EXPECT_EQ(m_bar->m_nCurrent, 1);
    EXPECT_EQ(EngineKeys(), (std::vector<int>{0, 10}));
    EXPECT_FALSE(Enabled(m_bar->m_btnAdd));
    EXPECT_TRUE(Enabled(m_bar->m_btnRemove));
    EXPECT_TRUE(Enabled(m_bar->m_btnEase));
    testkit::DrainPosted();
    const auto changes = m_panel.Of(ZE_CTRL_NOTIFY);
    ASSERT_EQ(changes.size(), 1u);
    EXPECT_TRUE(changes[0].posted);
    EXPECT_EQ(changes[0].wParam, 9u);
    EXPECT_EQ(changes[0].lParam, reinterpret_cast<LPARAM>(static_cast<Wnd*>(m_bar.get())));

    // Reloaded at frame 0 the first point is the fixed key: selected, but it
    // cannot be removed, cut or dragged.
    m_bar->LoadKeyFrames(0);
    EXPECT_EQ(Points(), (P{{ZE_KFRM_FIXED_FIRST, 0}, {ZE_KFRM_KEY, 10}}));
    EXPECT_EQ(m_bar->GetCurrentPointIndex(), 0);
    EXPECT_FALSE(Enabled(m_bar->m_btnAdd));
    EXPECT_FALSE(Enabled(m_bar->m_btnRemove));
    m_panel.Clear();
    EXPECT_TRUE(Key(VK_DELETE, false));
    EXPECT_TRUE(Key('X', true));
    const POINT first = PointCentre(0);
    Press(first);
    EXPECT_EQ(m_bar->m_pDrag, nullptr);
    MoveTo(FrameX(30), first.y);
    Release(POINT{FrameX(30), first.y});
    EXPECT_EQ(Points(), (P{{ZE_KFRM_FIXED_FIRST, 0}, {ZE_KFRM_KEY, 10}}));
    EXPECT_EQ(EngineKeys(), (std::vector<int>{0, 10}));
    testkit::DrainPosted();
    EXPECT_EQ(Changes(), 0);
}

TEST_F(KeyFrmBarTest, ALaterSectionStartsWithAPlaceholder)
{
    Make(20, {}, 10);
    EXPECT_EQ(m_bar->m_nSectionIn, 20);
    EXPECT_EQ(m_bar->m_ruler.m_nMax, kClipFrames - 1 - 20);
    EXPECT_TRUE(Enabled(m_bar->m_btnAdd));
    Command(ZE_KFRMBAR_ADD_ID);
    EXPECT_EQ(Points(), (P{{ZE_KFRM_START_PLACEHOLDER, 0}, {ZE_KFRM_KEY, 10}}));
    EXPECT_TRUE(m_bar->m_nFlags & ZE_KFRM_PLACEHOLDER);
    EXPECT_EQ(m_bar->GetCurrentPointIndex(), 1);
    // The engine's list agrees after a reload.
    m_bar->LoadKeyFrames(0);
    EXPECT_EQ(Points(), (P{{ZE_KFRM_START_PLACEHOLDER, 0}, {ZE_KFRM_KEY, 10}}));
    EXPECT_EQ(m_bar->m_nCurrent, 0);
    EXPECT_EQ(m_bar->GetCurrentPointIndex(), -1); // the placeholder counts as none
    EXPECT_TRUE(Enabled(m_bar->m_btnAdd));
    EXPECT_FALSE(Enabled(m_bar->m_btnRemove));
    // Adding on the placeholder turns it into a key at the section start.
    Command(ZE_KFRMBAR_ADD_ID);
    EXPECT_EQ(Points(), (P{{ZE_KFRM_KEY, 0}, {ZE_KFRM_KEY, 10}}));
    EXPECT_FALSE(m_bar->m_nFlags & ZE_KFRM_PLACEHOLDER);
    EXPECT_EQ(EngineKeys(), (std::vector<int>{0, 10}));
    // A position outside the section: the cursor shows as outside and every
    // button is off.
    m_bar->LoadKeyFrames(500);
    EXPECT_TRUE(m_bar->m_nFlags & ZE_KFRM_OUTSIDE);
    EXPECT_EQ(m_bar->m_nCurrent, -1);
    EXPECT_FALSE(Enabled(m_bar->m_btnAdd));
    EXPECT_FALSE(Enabled(m_bar->m_btnNext));
}

TEST_F(KeyFrmBarTest, RemoveAndResetTellThePanelOnlyOfRemovals)
{
    const struct {
        int in;
        std::initializer_list<int> keys;
        int position;
        P after;
        int changes;
        bool mode;
    } cases[] = {
        {0, {10, 30}, 30, {{ZE_KFRM_FIXED_FIRST, 0}, {ZE_KFRM_KEY, 10}}, 1, true},
        {0, {10}, 10, {{ZE_KFRM_FIXED_FIRST, 0}}, 1, false}, // the engine drops a lone key
        {0, {10, 30}, 20, {{ZE_KFRM_FIXED_FIRST, 0}, {ZE_KFRM_KEY, 10}, {ZE_KFRM_KEY, 30}}, 0, true}, // none current
        {20, {10, 30}, 10, {{ZE_KFRM_START_PLACEHOLDER, 0}, {ZE_KFRM_KEY, 30}}, 1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.position);
        Detach(m_filter);
        m_filter = Attach(kTransformKind);
        Make(c.in, c.keys, c.position);
        Command(ZE_KFRMBAR_REMOVE_ID);
        EXPECT_EQ(Points(), c.after);
        testkit::DrainPosted();
        EXPECT_EQ(Changes(), c.changes);
        EXPECT_EQ((m_bar->m_nFlags & ZE_KFRM_MODE) != 0, c.mode);
        EXPECT_EQ(m_bar->m_nCurrent, -1);
    }
    Detach(m_filter);
    m_filter = Attach(kTransformKind);
    Make(0, {10, 30}, 30);
    Engine()->SetKeyFrameType(5);
    Command(ZE_KFRMBAR_RESET_ID);
    EXPECT_TRUE(Points().empty());
    EXPECT_FALSE(m_filter->HasKeyFrames());
    EXPECT_FALSE(m_bar->m_nFlags & ZE_KFRM_MODE);
    testkit::DrainPosted();
    EXPECT_EQ(Changes(), 0);
}

TEST_F(KeyFrmBarTest, PreviousAndNextStepBetweenKeysAndStopAtTheEnds)
{
    Make(0, {20, 40}, 30);
    const struct {
        UINT button;
        int from, to, current;
        bool seeks;
    } cases[] = {
        {ZE_KFRMBAR_PREV_ID, 30, 20, 1, true},
        {ZE_KFRMBAR_PREV_ID, 20, 0, 0, true},
        {ZE_KFRMBAR_PREV_ID, 0, 0, 0, false},  // at frame 0: nothing
        {ZE_KFRMBAR_NEXT_ID, 0, 20, 1, true},
        {ZE_KFRMBAR_NEXT_ID, 20, 40, 2, true},
        {ZE_KFRMBAR_NEXT_ID, 40, 99, -1, true}, // after the last key: the section's end
        {ZE_KFRMBAR_NEXT_ID, 99, 99, -1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " -> " << c.to);
        ASSERT_EQ(m_bar->CursorFrame(), c.from);
        m_panel.seeks.clear();
        Command(c.button);
        EXPECT_EQ(m_bar->CursorFrame(), c.to);
        EXPECT_EQ(m_bar->m_nCurrent, c.current);
        testkit::DrainPosted();
        ASSERT_EQ(m_panel.seeks.size(), c.seeks ? 1u : 0u);
        if (c.seeks) {
            EXPECT_EQ(m_panel.seeks[0].state, 2);
            EXPECT_EQ(m_panel.seeks[0].position, c.to);
        }
    }
    // Without a current point and no key before the cursor: frame 0.
    Detach(m_filter);
    m_filter = Attach(kTransformKind);
    Make(20, {30}, 10);
    EXPECT_EQ(m_bar->m_nCurrent, -1);
    Command(ZE_KFRMBAR_PREV_ID);
    EXPECT_EQ(m_bar->CursorFrame(), 0);
    EXPECT_EQ(m_bar->m_nCurrent, 0); // the placeholder
}

TEST_F(KeyFrmBarTest, ADraggedKeySwallowsAnotherAndGivesItBackWithItsValues)
{
    Make(0, {20, 40, 60}, 20);
    MarkKey(20, 111);
    MarkKey(40, 222);
    const POINT start = PointCentre(1);
    Press(start);
    ASSERT_NE(m_bar->m_pDrag, nullptr);
    testkit::DrainPosted();
    ASSERT_EQ(m_panel.seeks.size(), 1u);
    EXPECT_EQ(m_panel.seeks[0].state, 1);
    EXPECT_EQ(m_panel.seeks[0].position, 20);
    m_panel.seeks.clear();
    // Onto the key at 40: it is gone while they coincide.
    MoveTo(FrameX(40), start.y);
    EXPECT_EQ(Points(), (P{{ZE_KFRM_FIXED_FIRST, 0}, {ZE_KFRM_KEY, 40}, {ZE_KFRM_KEY, 60}}));
    EXPECT_EQ(EngineKeys(), (std::vector<int>{0, 40, 60}));
    EXPECT_EQ(MarkOf(40), 111); // the dragged key's values win
    // On to 50: the swallowed key returns at 40 with its own values.
    MoveTo(FrameX(50), start.y);
    EXPECT_EQ(Points(), (P{{ZE_KFRM_FIXED_FIRST, 0}, {ZE_KFRM_KEY, 40}, {ZE_KFRM_KEY, 50}, {ZE_KFRM_KEY, 60}}));
    EXPECT_EQ(m_bar->m_nCurrent, 2);
    EXPECT_EQ(EngineKeys(), (std::vector<int>{0, 40, 50, 60}));
    EXPECT_EQ(MarkOf(40), 222);
    EXPECT_EQ(MarkOf(50), 111);
    // Past the last key: the order changes.
    MoveTo(FrameX(70), start.y);
    EXPECT_EQ(Points(), (P{{ZE_KFRM_FIXED_FIRST, 0}, {ZE_KFRM_KEY, 40}, {ZE_KFRM_KEY, 60}, {ZE_KFRM_KEY, 70}}));
    EXPECT_EQ(m_bar->m_nCurrent, 3);
    EXPECT_EQ(MarkOf(70), 111);
    Release(POINT{FrameX(70), start.y});
    EXPECT_EQ(m_bar->m_pDrag, nullptr);
    testkit::DrainPosted();
    ASSERT_GE(m_panel.seeks.size(), 4u);
    EXPECT_EQ(m_panel.seeks.front().state, 0); // the first move
    EXPECT_EQ(m_panel.seeks.front().position, 40);
    EXPECT_EQ(m_panel.seeks[1].state, 1);
    EXPECT_EQ(m_panel.seeks.back().state, 2);
    EXPECT_EQ(m_panel.seeks.back().position, 70);
    // The bar's points match the engine after a reload.
    m_bar->LoadKeyFrames(70);
    EXPECT_EQ(Points(), (P{{ZE_KFRM_FIXED_FIRST, 0}, {ZE_KFRM_KEY, 40}, {ZE_KFRM_KEY, 60}, {ZE_KFRM_KEY, 70}}));
}

TEST_F(KeyFrmBarTest, ADragJumpingFromOneKeyStraightOntoAnotherLosesNeither)
{
    Make(0, {20, 40, 60}, 20);
    MarkKey(40, 444);
    MarkKey(60, 666);
    const POINT start = PointCentre(1);
    Press(start);
    MoveTo(FrameX(40), start.y); // swallows 40
    MoveTo(FrameX(60), start.y); // straight onto 60: 40 comes back first
    EXPECT_EQ(Points(), (P{{ZE_KFRM_FIXED_FIRST, 0}, {ZE_KFRM_KEY, 40}, {ZE_KFRM_KEY, 60}}));
    EXPECT_EQ(EngineKeys(), (std::vector<int>{0, 40, 60}));
    EXPECT_EQ(MarkOf(40), 444);
    MoveTo(FrameX(80), start.y);
    Release(POINT{FrameX(80), start.y});
    EXPECT_EQ(Points(), (P{{ZE_KFRM_FIXED_FIRST, 0}, {ZE_KFRM_KEY, 40}, {ZE_KFRM_KEY, 60}, {ZE_KFRM_KEY, 80}}));
    EXPECT_EQ(EngineKeys(), (std::vector<int>{0, 40, 60, 80}));
    EXPECT_EQ(MarkOf(40), 444);
    EXPECT_EQ(MarkOf(60), 666);
    EXPECT_EQ(m_bar->m_nCurrent, 3);
}

TEST_F(KeyFrmBarTest, TheSecondPointStopsAtFrameOneOfASectionFromTheClipStart)
{
    Make(0, {20}, 20);
    const POINT start = PointCentre(1);
    Press(start);
    MoveTo(FrameX(0) - ZE_ScaleInt(60), start.y);
    EXPECT_EQ(m_bar->CursorFrame(), 1);
    EXPECT_EQ(Points(), (P{{ZE_KFRM_FIXED_FIRST, 0}, {ZE_KFRM_KEY, 1}}));
    Release(start);
    EXPECT_EQ(EngineKeys(), (std::vector<int>{0, 1}));
}

TEST_F(KeyFrmBarTest, TheEditShortcutsCopyCutPasteAndDeleteThroughTheKeyTable)
{
    Make(0, {20, 40}, 20);
    MarkKey(20, 333);
    EXPECT_TRUE(Key('C', true));
    const SZE_CLIP_QUERY query{5, 1, kTransformKind};
    EXPECT_TRUE(m_clipboard.HasDataLike(query));
    // Paste where no key is: a new key with the copied values.
    m_bar->LoadKeyFrames(30);
    EXPECT_EQ(m_bar->m_nCurrent, -1);
    EXPECT_TRUE(Key('V', true));
    EXPECT_EQ(Points(), (P{{ZE_KFRM_FIXED_FIRST, 0}, {ZE_KFRM_KEY, 20}, {ZE_KFRM_KEY, 30}, {ZE_KFRM_KEY, 40}}));
    EXPECT_EQ(m_bar->m_nCurrent, 2);
    EXPECT_EQ(EngineKeys(), (std::vector<int>{0, 20, 30, 40}));
    EXPECT_EQ(MarkOf(30), 333);
    // Cut removes the current key and keeps its values.
    MarkKey(40, 444);
    m_bar->LoadKeyFrames(40);
    EXPECT_TRUE(Key('X', true));
    EXPECT_EQ(EngineKeys(), (std::vector<int>{0, 20, 30}));
    m_bar->LoadKeyFrames(20);
    EXPECT_TRUE(Key('V', true)); // onto the key at 20
    EXPECT_EQ(MarkOf(20), 444);
    // Delete.
    EXPECT_TRUE(Key(VK_DELETE, false));
    EXPECT_EQ(EngineKeys(), (std::vector<int>{0, 30}));
    testkit::DrainPosted();
    EXPECT_EQ(Changes(), 4); // paste, cut, paste, delete
    // Values of another effect: eaten, nothing changes.
    m_other = Attach(kOtherKind);
    ASSERT_NE(m_other, nullptr);
    m_other->AddKeyFrame(10);
    ASSERT_TRUE(m_clipboard.CopyKeyFrameValues(m_other.get(), 1));
    m_bar->LoadKeyFrames(50);
    m_panel.Clear();
    EXPECT_TRUE(Key('V', true));
    EXPECT_EQ(EngineKeys(), (std::vector<int>{0, 30}));
    EXPECT_EQ(Points(), (P{{ZE_KFRM_FIXED_FIRST, 0}, {ZE_KFRM_KEY, 30}}));
    // Other keys pass on.
    EXPECT_FALSE(Key('Q', false));
    testkit::DrainPosted();
    EXPECT_EQ(Changes(), 0);
}

TEST_F(KeyFrmBarTest, AClickInAScrolledViewSeeksTheSectionFrame)
{
    Make(20, {70}, 0, 160);
    ASSERT_GT(m_bar->m_ruler.m_nContentWidth, m_bar->m_ruler.m_nVisibleWidth);
    m_bar->ScrollViewTo(1 << 20); // to the end
    EXPECT_EQ(m_bar->m_ruler.m_nScroll, m_bar->m_ruler.m_nContentWidth - m_bar->m_ruler.m_nVisibleWidth);
    EXPECT_EQ(m_bar->m_scroll.m_nPos, m_bar->m_ruler.m_nScroll);
    const int key = 1;
    ASSERT_EQ(m_bar->PointAt(key)->m_nFrame, 70);
    const POINT p = PointCentre(key);
    ASSERT_GT(p.x, m_bar->m_rcStrip.left);
    Press(p);
    Release(p);
    testkit::DrainPosted();
    ASSERT_EQ(m_panel.seeks.size(), 2u);
    EXPECT_EQ(m_panel.seeks[0].state, 1);
    EXPECT_EQ(m_panel.seeks[0].position, 70);
    EXPECT_EQ(m_panel.seeks[1].state, 2);
    EXPECT_EQ(m_panel.seeks[1].position, 70);
    EXPECT_EQ(m_bar->CursorFrame(), 70);
}

TEST_F(KeyFrmBarTest, TheScrollBarAndTheRulerDriveTheBar)
{
    Make(0, {30, 60}, 0, 160);
    // The scroll bar moves the ruler and the points with it.
    const int before = m_bar->PointClientX(1);
    ASSERT_TRUE(m_bar->m_scroll.ScrollBy(SB_THUMBPOSITION, ZE_ScaleInt(40), false));
    EXPECT_EQ(m_bar->m_ruler.m_nScroll, ZE_ScaleInt(40));
    EXPECT_EQ(m_bar->PointClientX(1), before - ZE_ScaleInt(40));
    // A seek on the ruler itself reaches the panel as the bar's, the point
    // on its frame current. The ruler takes clicks once it has been drawn.
    // (The bar is never shown: an update-now redraw would leave it for its
    // showing, so the ruler is drawn as a picture.)
    m_bar->m_ruler.Invalidate();
    testkit::Render(m_bar->m_ruler.GetSafeHwnd());
    const int x = m_bar->m_ruler.ValueToPixel(30) - m_bar->m_ruler.m_nScroll;
    m_bar->m_ruler.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, ZE_ScaleInt(10)));
    m_bar->m_ruler.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(x, ZE_ScaleInt(10)));
    testkit::DrainPosted();
    ASSERT_FALSE(m_panel.seeks.empty());
    for (const Seek& seek : m_panel.seeks)
        EXPECT_EQ(seek.sender, static_cast<void*>(static_cast<Wnd*>(m_bar.get())));
    EXPECT_EQ(m_panel.seeks.back().state, 2);
    EXPECT_EQ(m_panel.seeks.back().position, 30);
    EXPECT_EQ(m_bar->m_nCurrent, 1);
    EXPECT_TRUE(Enabled(m_bar->m_btnRemove));
    // Loading at a frame out of view brings the cursor into view, before the
    // ruler has been drawn again; a key added there sits on the cursor.
    m_bar->LoadSection();
    m_bar->LoadKeyFrames(95);
    const int cursor = m_bar->m_ruler.ValueToPixel(95) - m_bar->m_ruler.m_nHalfHandle;
    EXPECT_GE(cursor, m_bar->m_ruler.m_nScroll);
    EXPECT_LE(cursor, m_bar->m_ruler.m_nScroll + m_bar->m_ruler.m_nVisibleWidth);
    Command(ZE_KFRMBAR_ADD_ID);
    ASSERT_EQ(m_bar->PointAt(3)->m_nFrame, 95);
    EXPECT_EQ(m_bar->PointAt(3)->m_nPixel, cursor);
    // A record from another sender is dropped.
    m_panel.seeks.clear();
    m_bar->SendMessage(ZE_CTRL_NOTIFY2, 1, reinterpret_cast<LPARAM>(new CZENotifySeekData(&m_panel)));
    testkit::DrainPosted();
    EXPECT_TRUE(m_panel.seeks.empty());
}

TEST_F(KeyFrmBarTest, DraggingPastTheRightEndScrollsOnByTimer)
{
    Make(0, {10}, 10, 200);
    const POINT start = PointCentre(1);
    Press(start);
    const int right = m_bar->m_rcStrip.right + ZE_ScaleInt(5);
    MoveTo(FrameX(20), start.y); // the first move only seeks
    MoveTo(right, start.y);
    const int frame = m_bar->CursorFrame();
    const int scroll = m_bar->m_ruler.m_nScroll;
    for (int i = 0; i < 3; ++i)
        m_bar->SendMessage(WM_TIMER, ZE_KFRMBAR_SCROLL_TIMER, 0);
    EXPECT_GT(m_bar->m_ruler.m_nScroll, scroll);
    EXPECT_GT(m_bar->CursorFrame(), frame);
    EXPECT_EQ(m_bar->PointAt(1)->m_nFrame, m_bar->CursorFrame());
    Release(start);
    EXPECT_EQ(EngineKeys(), (std::vector<int>{0, m_bar->CursorFrame()}));
}

TEST_F(KeyFrmBarTest, TheEasingPopupSetsTheEngineCurve)
{
    Make(0, {10}, 10);
    testkit::DrainPosted();
    const int before = Changes();
    Command(ZE_KFRMBAR_EASE_ID);
    ASSERT_NE(m_bar->m_pEasePopup, nullptr);
    EXPECT_EQ(m_bar->m_pEasePopup->GetSelectedItem(), 1);
    EXPECT_EQ(m_bar->m_pEasePopup->m_nCount, 32);
    ASSERT_TRUE(ClickPopupButton(*m_bar->m_pEasePopup, 8));
    testkit::DrainPosted();
    EXPECT_EQ(m_bar->m_pEasePopup, nullptr);
    EXPECT_EQ(m_filter->GetKeyFrameType(), 8);
    EXPECT_FALSE(m_bar->m_btnEase.IsSelected());
    // The panel hears of the new curve, as of an added key, so that it
    // commits and the player shows the curve.
    ASSERT_EQ(Changes(), before + 1);
    EXPECT_EQ(m_panel.Of(ZE_CTRL_NOTIFY).back().wParam, 9u);
    // A reload shows the engine's curve.
    m_bar->LoadKeyFrames(10);
    Command(ZE_KFRMBAR_EASE_ID);
    ASSERT_NE(m_bar->m_pEasePopup, nullptr);
    EXPECT_EQ(m_bar->m_pEasePopup->GetSelectedItem(), 9);
    Command(ZE_KFRMBAR_EASE_ID); // a second click closes it
    EXPECT_EQ(m_bar->m_pEasePopup, nullptr);
    EXPECT_EQ(m_filter->GetKeyFrameType(), 8);
}

TEST_F(KeyFrmBarTest, WithoutASourceTheBarDoesNothing)
{
    m_bar = std::make_unique<CZEKeyFrmBar>();
    ASSERT_TRUE(m_bar->Create(&m_panel));
    m_bar->MoveWindow(0, 0, ZE_ScaleInt(500), ZE_ScaleInt(130), TRUE);
    m_bar->LoadSection();
    m_bar->LoadKeyFrames(10);
    m_bar->ResetKeyFrames();
    for (UINT id : {ZE_KFRMBAR_ADD_ID, ZE_KFRMBAR_REMOVE_ID, ZE_KFRMBAR_PREV_ID, ZE_KFRMBAR_NEXT_ID})
        Command(id);
    EXPECT_TRUE(Key('V', true));
    EXPECT_EQ(m_bar->PointCount(), 0);
    EXPECT_EQ(m_bar->m_ruler.m_nMax, 0);
    testkit::DrainPosted();
    EXPECT_EQ(Changes(), 0);
}

} // namespace
