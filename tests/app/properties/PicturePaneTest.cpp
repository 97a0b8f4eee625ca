// The layered image and sticker panes on real units, each test one table
// over both kinds, their object edit open on the clip manager with the
// player as the other party: fixed ratio, the anchors, opacity and the
// centre anchor against the unit, the frame and the player's reports; the
// mode buttons, playback, Cancel and OK as their parent hears them; OK,
// undo and redo between the saved forms, Cancel back to the opening one,
// the pane reopened on the same values; Save sends the sticker.
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <string>
#include <utility>

#include "EditTestSupport.h"
#include "PropertiesSuite.h"
#include "VXMltTest.h"
#include "ZEEIFUnitKinds.h"
#include "ZEGPObject.h"
#include "ZELogGCUnit.h"
#include "ZEMediaData.h"
#include "ZEObjEditModeData.h"
#include "ZEObjFrame.h"
#include "ZEPictureAttDlg.h"
#include "ZEPicturePropertyDlg.h"
#include "ZEProjElement.h"
#include "ZETextWidth.h"
#include "ZEUIFont.h"
#include "ZEUIShared.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"

using namespace proptest;

namespace {

// The wrappers over a spy; the spy goes with them.
class SpiedMTImg final : public CZEEIFMotionImgUnit {
public:
    // The same spy is handed to the base as its unit and kept in m_spy as the owner, so the caller
    // must not delete it.
    explicit SpiedMTImg(SpyUnit* spy) : CZEEIFMotionImgUnit(spy, -1), m_spy(spy) {}
    // C++ destroys m_spy before the base destructor runs, so m_pUnit is nulled here; otherwise the
    // base would be left with a pointer to a deleted spy.
    ~SpiedMTImg() override { m_pUnit = nullptr; }

private:
    std::unique_ptr<SpyUnit> m_spy;
};

class SpiedSticker final : public CZEEIFGPImgUnit {
public:
    explicit SpiedSticker(SpyUnit* spy) : CZEEIFGPImgUnit(spy), m_spy(spy) {}
    ~SpiedSticker() override { m_pUnit = nullptr; }

private:
    std::unique_ptr<SpyUnit> m_spy;
};

// One row of the table the tests loop over. The flag picks the dialog class, the spied wrapper and
// the way a new item is made; the name goes into the failure trace.
struct Kind {
    const char* name;
    bool sticker;
};
constexpr Kind kKinds[] = {{"layered image", false}, {"sticker", true}};

// Holds one pane at a time with its item, parent window and undo history. A test calls Open, acts
// through Type, Click, Anchor or Move, and then compares three sides: the engine unit (Int, Pair,
// Saved), the frame (Frame) and the messages (TakeLog, Sent).
class PicturePane : public PropertiesSuite {
protected:
    void SetUp() override
    {
        // The base goes first because the clip manager used below belongs to its set-up.
        PropertiesSuite::SetUp();
        ZE_SetUndoHistory(&m_history);
        m_spy = std::make_unique<ui::testkit::SpyParent>(std::set<ui::WPARAM>{}, 520, 700);
        m_mgr->SetWindows(nullptr, &m_contents, &m_player);
    }
    void TearDown() override
    {
        // The pane goes first, while its parent window, the edit anchor and the manager's windows
        // are still there. The wrappers kept in m_units are dropped last, by the base.
        Close();
        m_mgr->GetEditAnchor()->Reset();
        m_mgr->SetWindows(nullptr, nullptr, nullptr);
        m_spy.reset();
        // The history is unregistered before it is cleared, so nothing can reach it as the current
        // one from here on.
        ZE_SetUndoHistory(nullptr);
        m_history.Clear();
        PropertiesSuite::TearDown();
    }
    void Close()
    {
        // The window is destroyed before its object is released. With no pane open this does
        // nothing, so Open, TearDown and a test may each call it.
        if (m_pane) {
            m_pane->DestroyWindow();
            m_pane.reset();
        }
    }
    // A new bin item of the kind: a layered image of a 64 x 48 picture, or a
    // sticker showing it.
    CZEMediaData* NewItem(const Kind& kind)
    {
        const CVXWString path = ZE_FromUtf8(vxtest::Media::Still("picture-pane.png", 64, 48).c_str());
        if (!kind.sticker)
            return m_mgr->LoadUnitFile(path.GetString(), -1, -1);
        int index = -1;
        CZEMediaData* sticker = m_mgr->CreateOwnedUnitData(13, 0, -1, u"Sticker", 50, index);
        if (!sticker)
            return nullptr;
        // This wrapper serves just to fill the new item and is released on return; the item itself
        // is what the caller gets.
        std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(Engine(), sticker->GetProducer(nullptr)));
        auto* picture = dynamic_cast<CZEEIFGPClipUnit*>(unit.get());
        if (!picture)
            return nullptr;
        CZEGPImg image;
        auto* source = new CZELogGCImg;
        source->m_strPath = path;
        image.GetImgAtt()->SetUnit(7, source);
        // A sticker whose picture did not load comes back as null, so the test stops at its ASSERT
        // instead of running on an empty item.
        return picture->LoadEngineObject(image) == 1 ? sticker : nullptr;
    }
    // The pane of the kind on item (a new one by default) with its object
    // edit open; spy: the unit's writes.
    CZEPicturePropertyDlg* Open(const Kind& kind, SpyUnit** spy = nullptr, CZEMediaData* item = nullptr)
    {
        // Closing first means two panes never share the item or the edit anchor, and a test may
        // pass m_media back in to reopen the same item.
        Close();
        m_media = item ? item : NewItem(kind);
        if (!m_media)
            return nullptr;
        if (kind.sticker)
            m_pane = std::make_unique<CZEStickerPropertyDlg>();
        else
            m_pane = std::make_unique<CZEMTImgPropertyDlg>();
        if (!m_pane->CreatePane(m_spy.get()))
            return nullptr;
        m_pane->MoveWindow(0, 0, 520, 700, ui::TRUE);
        m_pane->ShowWindow(ui::SW_SHOW);
        CZEClipEditAnchor* anchor = m_mgr->GetEditAnchor();
        // An edit left open by an earlier pane is ended before a new one begins; kind 0 means
        // there is none.
        if (anchor->GetEditKind() != 0)
            anchor->EndEdit(nullptr, 1);
        m_mgr->BeginClipEdit(&m_contents.parter,
                             new CZEClipEditModeData(0, m_media, m_media->GetProducer(nullptr)));
        CZEEIFClipUnit* unit = ZE_NewClipUnitOf(Engine(), m_media->GetProducer(nullptr));
        // With a spy asked for, the pane gets a wrapper over the spy, which stands in front of the
        // real engine unit. Without one, the pane gets the real wrapper.
        if (spy && unit) {
            *spy = new SpyUnit(unit->GetUnit());
            (*spy)->SetPairIds({Ids().position, Ids().scale});
            m_units.emplace_back(unit); // the real wrapper holds the engine unit the spy reads

            unit = kind.sticker ? static_cast<CZEEIFClipUnit*>(new SpiedSticker(*spy))
                                : static_cast<CZEEIFClipUnit*>(new SpiedMTImg(*spy));
        }
        if (m_pane->BindUnit(unit, m_media, m_media) != 1)
            return nullptr;
        // Whatever opening and binding reported is thrown away, so a test sees just the results of
        // its own actions. The spy's call list is not emptied here, which is why tests clear it
        // themselves.
        TakeLog();
        m_spy->Clear();
        return m_pane.get();
    }
    CZEPictureAttDlg* Att() const { return m_pane->GetAttDlg(); }
    // The open pane decides which id table applies. With no pane the answer is m_nextIds.
    const SZE_PICTURE_VALUE_IDS& Ids() const
    {
        return m_pane && m_pane->IsSticker() ? ZE_STICKER_VALUES
               : m_pane                      ? ZE_MTIMG_VALUES
                                             : m_nextIds;
    }
    // A fresh wrapper over the item's producer on each call, so the checks read the engine's state
    // and not the pane's or the spy's copy.
    std::unique_ptr<CZEEIFClipUnit> Unit() const
    {
        return std::unique_ptr<CZEEIFClipUnit>(ZE_NewClipUnitOf(Engine(), m_media->GetProducer(nullptr)));
    }
    // Suits 32-bit integer values; a read that writes nothing gives 0.
    int Int(int id) const
    {
        int32_t v = 0;
        Unit()->GetUnit()->GetValue(id, &v, 0);
        return v;
    }
    // Suits the two-float values, position and scale; an id of another size must not be passed.
    std::pair<float, float> Pair(int id) const
    {
        float v[2] = {0, 0};
        Unit()->GetUnit()->GetValue(id, v, 0);
        return {v[0], v[1]};
    }
    // Null when the edit anchor has no frame data. The cast is unchecked and relies on the picture
    // panes using a rectangular frame.
    CZERectFrameInfo* Frame() const
    {
        CZEObjFrameData* frame = m_mgr->GetEditAnchor()->GetFrameData();
        return frame ? static_cast<CZERectFrameInfo*>(frame->m_pInfo) : nullptr;
    }
    // The user types text into a box.
    void Type(int box, const char16_t* text)
    {
        // The boxes take percentages and store fractions: "200.0" becomes 2.0 and "-25.0" becomes
        // -0.25. Draining the queue lets posted notifications reach the dialog before the test
        // looks.
        Att()->GetBox(box).CommitEditText(text);
        ui::testkit::DrainPosted();
    }
    void Click(ui::Wnd* target, int id)
    {
        // The command goes straight to the target window, with the code in the high word and the
        // id in the low word. No button has to exist, which the Save test relies on for the image
        // pane.
        target->SendMessage(ui::WM_COMMAND, (ui::WPARAM(ui::BN_CLICKED) << 16) | ui::WPARAM(id), 0);
        ui::testkit::DrainPosted();
    }
    void Anchor(int anchor)
    {
        const int32_t value = anchor;
        // Plays the part of the arrow control telling its parent about a choice. The queue is
        // drained while value is still in scope.
        ZE_PostNotifyToParent(&Att()->GetArrows(), ZE_NOTIFY_VALUE_CHANGED, ZE_NOTIFY_KIND_VALUE, 4, &value);
        ui::testkit::DrainPosted();
    }
    void Move(CZECommonCtrlWnd& row, int value)
    {
        // The value is set before it is announced, so whoever handles the notification finds the
        // new one.
        row.SetValue(value);
        row.NotifyValueChanged();
        ui::testkit::DrainPosted();
    }
    // Hands over the entries and leaves the log empty, so a call whose result is ignored serves to
    // start a new step.
    plantest::Log TakeLog() { return std::exchange(m_log, {}); }
    // What the player heard of the frame.
    static bool Heard(const plantest::Log& log, int code)
    {
        // Looks for the exact entry anywhere in the log; other entries and their order do not
        // matter.
        return std::find(log.begin(), log.end(), "player:changed(" + std::to_string(code) + ")") != log.end();
    }
    // The control notifications the parent received since its last Clear, in order, as code and
    // parameter.
    std::vector<std::pair<ui::WPARAM, ui::LPARAM>> Sent() const
    {
        std::vector<std::pair<ui::WPARAM, ui::LPARAM>> codes;
        for (const auto& m : m_spy->Of(ui::ZE_CTRL_NOTIFY))
            codes.emplace_back(m.wParam, m.lParam);
        return codes;
    }
    // The unit's saved XML as text. Comparing two of these covers all that the unit saves, not
    // just the values a test names.
    std::string Saved() const
    {
        tinyxml2::XMLDocument doc;
        CZEProjElement element(doc.NewElement("Unit"));
        doc.InsertEndChild(element.GetElement());
        EXPECT_EQ(Unit()->SaveXml(&element), 1);
        tinyxml2::XMLPrinter out;
        doc.Print(&out);
        return out.CStr();
    }

    // Declared ahead of the player and contents windows, which are built on it and write into it.
    plantest::Log m_log;
    plantest::PlayerWindow m_player{m_log};
    plantest::ContentsWindow m_contents{m_log};
    CZEUndoMgr m_history;
    std::unique_ptr<ui::testkit::SpyParent> m_spy;
    std::unique_ptr<CZEPicturePropertyDlg> m_pane;
    CZEMediaData* m_media = nullptr;
    // Lets a test address an item's values before a pane is open on it.
    SZE_PICTURE_VALUE_IDS m_nextIds = ZE_MTIMG_VALUES;
};

// The steps build on each other: each starts from the scale, anchor and ratio the one before left,
// so moving one changes the numbers expected further down.
TEST_F(PicturePane, TheDialogKeepsUnitFrameAndPlayerInStep)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        SpyUnit* spy = nullptr;
        ASSERT_NE(Open(kind, &spy), nullptr);
        const SZE_PICTURE_VALUE_IDS& ids = Ids();
        CZEPictureAttDlg* att = Att();
        EXPECT_EQ(Int(ids.editMode), 1) << "the edit view";
        EXPECT_EQ(att->GetContentHeight(), 236);
        ASSERT_NE(Frame(), nullptr) << "the frame is on the player";
        EXPECT_EQ(Frame()->m_nStyle & 7, 7) << "moved, sized and turned";

        // Fixed ratio on: W 200.0 makes H 200.0, the scale (2.0, 2.0).
        if (!att->IsFixedRatio())
            Click(att, CZEPictureAttDlg::ID_FIXED_RATIO);
        // The button toggles, so it is clicked above only when the ratio is off; from here it is
        // on for either kind.
        ASSERT_EQ(Int(ids.fixedRatio), 1);
        EXPECT_EQ(Frame()->m_nStyle & ZE_FRAME_ASPECT_LOCK, ZE_FRAME_ASPECT_LOCK);
        TakeLog();
        spy->calls.clear();
        Type(CZEPictureAttDlg::ID_W, u"200.0");
        EXPECT_FLOAT_EQ(att->GetBox(CZEPictureAttDlg::ID_H).m_fValue, 2.0f);
        EXPECT_EQ(Pair(ids.scale), std::make_pair(2.0f, 2.0f));
        // Both halves of the scale go out in one write; separate writes for W and H would list the
        // id twice.
        EXPECT_EQ(spy->WrittenIds(), std::vector<int>{ids.scale});
        EXPECT_FLOAT_EQ(Frame()->m_size[0], 2.0f);
        EXPECT_FLOAT_EQ(Frame()->m_size[1], 2.0f);
        EXPECT_TRUE(Heard(TakeLog(), 2)) << "the player re-reads the frame";

        // Off, (1.5, 1.0), on again: (1.0, 1.0).
        Click(att, CZEPictureAttDlg::ID_FIXED_RATIO);
        EXPECT_EQ(Int(ids.fixedRatio), 0);
        // Here switching the ratio off is heard as code 8, and switching it on again as code 7.
        EXPECT_TRUE(Heard(TakeLog(), 8));
        // With the ratio off each box keeps its own value: H 100.0 gives 1.0, then W 150.0 gives
        // 1.5 without moving H.
        Type(CZEPictureAttDlg::ID_H, u"100.0");
        Type(CZEPictureAttDlg::ID_W, u"150.0");
        ASSERT_EQ(Pair(ids.scale), std::make_pair(1.5f, 1.0f));
        TakeLog();
        Click(att, CZEPictureAttDlg::ID_FIXED_RATIO);
        // Switching the ratio on evens out an unequal pair at once: W drops from 1.5 to 1.0 to
        // match H, in the unit and in the box.
        EXPECT_EQ(Pair(ids.scale), std::make_pair(1.0f, 1.0f));
        EXPECT_FLOAT_EQ(att->GetBox(CZEPictureAttDlg::ID_W).m_fValue, 1.0f);
        EXPECT_TRUE(Heard(TakeLog(), 7));

        // Anchor 5 centres the object between where 1 and 9 put it and
        // refills X and Y; a later X frees it from the anchor first.
        Type(CZEPictureAttDlg::ID_W, u"50.0");
        // W 50.0 with the ratio on has made the scale (0.5, 0.5), which leaves the object room to
        // sit in different places for anchors 1 and 9.
        Anchor(1);
        const auto topLeft = Pair(ids.position);
        Anchor(9);
        const auto bottomRight = Pair(ids.position);
        EXPECT_GT(bottomRight.first, topLeft.first);
        EXPECT_GT(bottomRight.second, topLeft.second);
        TakeLog();
        Anchor(5);
        EXPECT_EQ(Int(ids.anchor), 5);
        const auto centre = Pair(ids.position);
        // The tolerance is 0.01 in position units, the same as 1.0 typed into the X or Y box.
        const float pixel = 1.0f / 100.0f;
        EXPECT_NEAR(centre.first, (topLeft.first + bottomRight.first) / 2, pixel);
        EXPECT_NEAR(centre.second, (topLeft.second + bottomRight.second) / 2, pixel);
        EXPECT_FLOAT_EQ(att->GetBox(CZEPictureAttDlg::ID_X).m_fValue, centre.first);
        EXPECT_FLOAT_EQ(att->GetBox(CZEPictureAttDlg::ID_Y).m_fValue, centre.second);
        EXPECT_FLOAT_EQ(Frame()->m_position[0], centre.first);
        EXPECT_TRUE(Heard(TakeLog(), 2));
        spy->calls.clear();
        Type(CZEPictureAttDlg::ID_X, u"10.0");
        // The whole list is compared, so the anchor must be written before the position and
        // nothing else may be written.
        EXPECT_EQ(spy->WrittenIds(), (std::vector<int>{ids.anchor, ids.position}));
        EXPECT_EQ(spy->Last(ids.anchor), 0);
        EXPECT_EQ(Int(ids.anchor), 0);
        EXPECT_FLOAT_EQ(Pair(ids.position).first, 0.1f);

        // Opacity leaves the frame alone; the centre anchor redraws nothing.
        TakeLog();
        // Clears the frame's change bits, so that the zero checked below speaks for the opacity
        // move alone.
        Frame()->ResetChanges();
        spy->calls.clear();
        Move(att->GetOpacity(), 40);
        EXPECT_EQ(Int(ids.opacity), 40);
        EXPECT_TRUE(TakeLog().empty()) << "no frame report";
        EXPECT_EQ(Frame()->m_nChanged, 0);
        spy->calls.clear();
        Click(att, CZEPictureAttDlg::ID_CENTER_ANCHOR);
        // This id is a constant shared by both kinds, not an entry of the per-kind table.
        EXPECT_EQ(Int(ZE_PICTURE_CENTER_ANCHOR), 1);
        EXPECT_EQ(spy->Refreshes(), 0);
        EXPECT_EQ(Frame()->m_nStyle & ZE_FRAME_CENTRED_RESIZE, ZE_FRAME_CENTRED_RESIZE);
        EXPECT_TRUE(Heard(TakeLog(), 2));
        // Rotation turns the frame.
        Move(att->GetRotation(), 30);
        EXPECT_EQ(Int(ids.rotation), 30);
        // The frame carries its angle in m_nValue, in the same units as the rotation row.
        EXPECT_EQ(Frame()->m_nValue, 30);
    }
}

// A drag on the player: the size first, then the place with the anchor
// freed; the rotation; the boxes follow.
TEST_F(PicturePane, ADragOnThePlayerReachesTheUnitAndTheBoxes)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        SpyUnit* spy = nullptr;
        ASSERT_NE(Open(kind, &spy), nullptr);
        const SZE_PICTURE_VALUE_IDS& ids = Ids();
        // An anchor is set first so that the drag has one to free; the 0 checked below would
        // otherwise prove nothing.
        Anchor(5);
        CZERectFrameInfo* info = Frame();
        ASSERT_NE(info, nullptr);
        const int rotation = Int(ids.rotation);
        // These fractions are exact in binary floating point, so the pairs can be compared with
        // EXPECT_EQ.
        info->m_position[0] = 0.25f;
        info->m_position[1] = 0.125f;
        info->m_size[0] = 0.75f;
        info->m_size[1] = 0.5f;
        // Bits 2 and 4 together mark the move and the size. Bit 8, used further down for the turn,
        // is left out, so the rotation must not be written.
        info->m_nChanged = 2 | 4;
        spy->calls.clear();
        // The player's report of the drag, as the contents window relays it.
        m_pane->OnFrameChange(2);
        // A drag writes the anchor after the position, whereas typing X writes it before.
        EXPECT_EQ(spy->WrittenIds(), (std::vector<int>{ids.scale, ids.position, ids.anchor}));
        EXPECT_EQ(Int(ids.anchor), 0);
        EXPECT_EQ(Pair(ids.position), std::make_pair(0.25f, 0.125f));
        EXPECT_EQ(Pair(ids.scale), std::make_pair(0.75f, 0.5f));
        EXPECT_EQ(Int(ids.rotation), rotation) << "a move and a size leave the rotation";
        EXPECT_FLOAT_EQ(Att()->GetBox(CZEPictureAttDlg::ID_Y).m_fValue, 0.125f);
        EXPECT_FLOAT_EQ(Att()->GetBox(CZEPictureAttDlg::ID_H).m_fValue, 0.5f);
        // Three values are written but the picture is redrawn once.
        EXPECT_EQ(spy->Refreshes(), 1);
        info->m_nValue = -45;
        info->m_nChanged = 8;
        m_pane->OnFrameChange(2);
        EXPECT_EQ(Int(ids.rotation), -45);
        EXPECT_EQ(Att()->GetRotation().m_nValue, -45);
    }
}

TEST_F(PicturePane, TheModesPlaybackCancelAndOkAsTheParentHearsThem)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        SpyUnit* spy = nullptr;
        CZEPicturePropertyDlg* pane = Open(kind, &spy);
        ASSERT_NE(pane, nullptr);
        const SZE_PICTURE_VALUE_IDS& ids = Ids();
        // The active mode's button does nothing.
        spy->calls.clear();
        // Open leaves the pane in the edit view, so this clicks the mode that is already active.
        Click(pane, CZEPicturePropertyDlg::ID_EDIT_VIEW);
        EXPECT_TRUE(spy->calls.empty());
        EXPECT_TRUE(TakeLog().empty());
        // The button index equals the mode value: 1 for the edit view, 0 for the animated one.
        EXPECT_TRUE(pane->GetModeButton(1).IsSelected());
        Click(pane, CZEPicturePropertyDlg::ID_ANIMATED_VIEW);
        EXPECT_EQ(Int(ids.editMode), 0);
        EXPECT_EQ(spy->Refreshes(), 1);
        EXPECT_TRUE(Heard(TakeLog(), 4)) << "the frame hidden";
        EXPECT_TRUE(pane->GetModeButton(0).IsSelected());
        EXPECT_FALSE(pane->GetModeButton(1).IsSelected());
        Click(pane, CZEPicturePropertyDlg::ID_EDIT_VIEW);
        EXPECT_EQ(Int(ids.editMode), 1);
        EXPECT_TRUE(Heard(TakeLog(), 3));

        // Playing leaves the edit view; stopping returns to it and its frame.
        pane->OnPlayStateChanged(true);
        EXPECT_EQ(pane->GetEditMode(), 0);
        // The suspended state is what tells a mode left for playback from one the user chose, and
        // so whether stopping brings the edit view back.
        EXPECT_TRUE(pane->IsSuspended());
        EXPECT_EQ(Int(ids.editMode), 0);
        TakeLog();
        pane->OnPlayStateChanged(false);
        EXPECT_EQ(pane->GetEditMode(), 1);
        EXPECT_EQ(Int(ids.editMode), 1);
        EXPECT_TRUE(pane->GetModeButton(1).IsSelected());
        EXPECT_TRUE(Heard(TakeLog(), 3));
        // Playback in the animated view leaves it so.
        Click(pane, CZEPicturePropertyDlg::ID_ANIMATED_VIEW);
        pane->OnPlayStateChanged(true);
        pane->OnPlayStateChanged(false);
        EXPECT_EQ(pane->GetEditMode(), 0);

        // Cancel: the edit view off, the opening values back, no code 9.
        const std::string opening = Saved();
        Move(Att()->GetOpacity(), 30);
        Type(CZEPictureAttDlg::ID_X, u"20.0");
        m_spy->Clear();
        Click(pane, CZEPicturePropertyDlg::ID_CANCEL);
        // The parameter of the close message tells the two endings apart: 1 for Cancel, 0 for OK.
        EXPECT_EQ(Sent(), (std::vector<std::pair<ui::WPARAM, ui::LPARAM>>{{ZE_NOTIFY_POPUP_CLOSE, 1}}));
        EXPECT_EQ(Int(ids.editMode), 0);
        EXPECT_EQ(Saved(), opening);
        EXPECT_EQ(m_history.GetDoneCount(), 0);

        // OK: code 9 before 5.
        pane = Open(kind, nullptr, m_media);
        Move(Att()->GetOpacity(), 30);
        m_spy->Clear();
        Click(pane, CZEPicturePropertyDlg::ID_OK);
        EXPECT_EQ(Sent(), (std::vector<std::pair<ui::WPARAM, ui::LPARAM>>{{ZE_NOTIFY_CONTENT_CHANGED, 0},
                                                                          {ZE_NOTIFY_POPUP_CLOSE, 0}}));
        EXPECT_EQ(Int(ids.editMode), 0);
        EXPECT_EQ(Int(ids.opacity), 30);
        // The owner's end after it repeats nothing.
        pane->EndEdit(0);
        EXPECT_EQ(m_history.GetDoneCount(), 1);
        // Emptied so that the next kind's check for no undo step after Cancel starts from zero.
        m_history.Clear();
    }
}

TEST_F(PicturePane, OkUndoRedoMoveBetweenTheSavedFormsAndReopeningShowsThem)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        ASSERT_NE(Open(kind), nullptr);
        const SZE_PICTURE_VALUE_IDS ids = Ids();
        const std::string opening = Saved();
        Move(Att()->GetOpacity(), 60);
        Move(Att()->GetRotation(), 90);
        Type(CZEPictureAttDlg::ID_Y, u"-25.0");
        Click(Att(), CZEPictureAttDlg::ID_REPEAT);
        Click(Att(), CZEPictureAttDlg::ID_CENTER_ANCHOR);
        // The two options are toggled from whatever they were, so the results are read back and
        // not assumed.
        const int repeat = Int(ids.repeat), centred = Int(ZE_PICTURE_CENTER_ANCHOR);
        Click(m_pane.get(), CZEPicturePropertyDlg::ID_OK);
        const std::string edited = Saved();
        // Without a real difference between the two forms the undo and redo checks below would
        // pass trivially.
        EXPECT_NE(edited, opening);
        // Five separate changes, to opacity, rotation, Y, repeat and centre anchor, are undone
        // together.
        EXPECT_EQ(m_history.GetDoneCount(), 1) << "one step";
        ZE_Undo();
        EXPECT_EQ(Saved(), opening);
        ZE_Redo();
        EXPECT_EQ(Saved(), edited);

        // Reopened on the same item: the dialog shows the kept values.
        ASSERT_NE(Open(kind, nullptr, m_media), nullptr);
        CZEPictureAttDlg* att = Att();
        EXPECT_EQ(att->GetOpacity().m_nValue, 60);
        EXPECT_EQ(att->GetRotation().m_nValue, 90);
        EXPECT_FLOAT_EQ(att->GetBox(CZEPictureAttDlg::ID_Y).m_fValue, -0.25f);
        EXPECT_EQ(att->IsRepeat(), repeat);
        EXPECT_EQ(att->IsCenterAnchor(), centred);
        EXPECT_EQ(att->GetCheck(CZEPictureAttDlg::ID_REPEAT).GetCheck() == ui::kit::BST_CHECKED, repeat != 0);
        Click(m_pane.get(), CZEPicturePropertyDlg::ID_CANCEL);
        // Cancel returns to the values at this reopening, which are the edited ones, not to those
        // of the first opening.
        EXPECT_EQ(Saved(), edited);
        m_history.Clear();
    }
}

// Values beyond the controls show clamped, a non-finite one its minimum,
// and binding writes none of them back.
TEST_F(PicturePane, StoredValuesBeyondTheControlsShowClampedAndStay)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        // No pane is open on the new item yet, so the id table is chosen by hand.
        m_nextIds = kind.sticker ? ZE_STICKER_VALUES : ZE_MTIMG_VALUES;
        CZEMediaData* item = NewItem(kind);
        ASSERT_NE(item, nullptr);
        // Unit() reads m_media, so it must point at the new item before the values are stored.
        m_media = item;
        {
            std::unique_ptr<CZEEIFClipUnit> unit = Unit();
            const float scale[2] = {9.0f, std::nanf("")};
            unit->GetUnit()->SetValue(m_nextIds.scale, scale, 0);
            const int32_t opacity = 250, rotation = -999;
            unit->GetUnit()->SetValue(m_nextIds.opacity, &opacity, 0);
            unit->GetUnit()->SetValue(m_nextIds.rotation, &rotation, 0);
        }
        SpyUnit* spy = nullptr;
        ASSERT_NE(Open(kind, &spy, item), nullptr);
        CZEPictureAttDlg* att = Att();
        // The stored 9.0 shows as the upper limit 5.0 and the NaN as 0.0; likewise opacity 250
        // shows as 100 and rotation -999 as -360.
        EXPECT_FLOAT_EQ(att->GetBox(CZEPictureAttDlg::ID_W).m_fValue, 5.0f);
        EXPECT_FLOAT_EQ(att->GetBox(CZEPictureAttDlg::ID_H).m_fValue, 0.0f);
        EXPECT_EQ(att->GetOpacity().m_nValue, 100);
        EXPECT_EQ(att->GetRotation().m_nValue, -360);
        EXPECT_EQ(Int(m_nextIds.opacity), 250) << "kept until moved";
        // Just the width is compared, because the stored height is NaN and NaN equals nothing, not
        // even itself.
        EXPECT_FLOAT_EQ(Pair(m_nextIds.scale).first, 9.0f);
        Click(m_pane.get(), CZEPicturePropertyDlg::ID_CANCEL);
    }
}

// At the narrowest contents pane (508) as at a wider one, every control of
// the dialog lies whole inside it, the two options right of the W and H
// boxes; the sticker's Save holds its words and stays left of OK.
TEST_F(PicturePane, AtTheNarrowestPaneEveryControlShowsWhole)
{
    // Gives a window's rectangle in the client coordinates of another. A RECT is laid out as two
    // POINTs, so its corners are converted one after the other.
    const auto box = [](ui::Wnd& w, ui::Wnd& in) {
        ui::RECT r;
        w.GetWindowRect(&r);
        ui::ScreenToClient(in.GetSafeHwnd(), reinterpret_cast<ui::POINT*>(&r.left));
        ui::ScreenToClient(in.GetSafeHwnd(), reinterpret_cast<ui::POINT*>(&r.right));
        return r;
    };
    ZE_CreateUIFontCache(); // the texts measured as the program measures them
    for (const Kind& kind : kKinds) {
        for (const int width : {508, 700}) {
            SCOPED_TRACE(std::string(kind.name) + " at " + std::to_string(width));
            CZEPicturePropertyDlg* pane = Open(kind);
            ASSERT_NE(pane, nullptr);
            // Open made the pane 520 wide; this brings it to the width under test, and the drain
            // lets posted layout work finish before anything is measured.
            pane->MoveWindow(0, 0, width, 700, ui::TRUE);
            ui::testkit::DrainPosted();
            CZEPictureAttDlg* att = Att();
            ui::RECT client;
            att->GetClientRect(&client);
            // Guards against a collapsed dialog, whose measurements would mean little.
            ASSERT_GT(client.right, 300);
            int shown = 0;
            // Walks the dialog's direct children in sibling order; hidden ones are passed over, as
            // they cannot look cut.
            for (ui::HWND child = ui::GetWindow(att->GetSafeHwnd(), ui::GW_CHILD); child;
                 child = ui::GetWindow(child, ui::GW_HWNDNEXT)) {
                if (!ui::IsWindowVisible(child))
                    continue;
                ui::Wnd* w = ui::Wnd::FromHandle(child);
                ASSERT_NE(w, nullptr);
                const ui::RECT r = box(*w, *att);
                EXPECT_LE(r.right, client.right) << "control " << ui::GetDlgCtrlID(child) << " is cut";
                ++shown;
            }
            // Makes sure the walk really met the controls, since a loop over none would pass.
            EXPECT_GT(shown, 10);
            for (const int option : {11083, 10205})
                EXPECT_GT(box(*att->GetDlgItem(option), *att).left, box(att->GetBox(CZEPictureAttDlg::ID_W), *att).right) << option;
            if (kind.sticker) {
                ui::Wnd* save = pane->GetDlgItem(CZEPicturePropertyDlg::ID_SAVE);
                ui::Wnd* ok = pane->GetDlgItem(CZEPicturePropertyDlg::ID_OK);
                ASSERT_TRUE(save && ok);
                const int text = 7496;
                // The button must be at least as wide as its text in the bold font, plus 8 pixels.
                EXPECT_GE(box(*save, *pane).right - box(*save, *pane).left,
                          ZE_GetMaxTextWidthById(&text, 1, ZE_GetUIFont(zeui::FontSizeBase() + 9, ZE_FONT_BOLD)) + 8)
                    << "Save's words are cut";
                EXPECT_LT(box(*save, *pane).right, box(*ok, *pane).left);
            }
            Click(pane, CZEPicturePropertyDlg::ID_CANCEL);
        }
    }
    // The last pane is closed before the font cache is released, so no window is left that could
    // still use those fonts.
    Close();
    ZE_ReleaseUIFontCache();
}

TEST_F(PicturePane, SaveSendsTheStickerAndTheImagePaneHasNoSave)
{
    for (const Kind& kind : kKinds) {
        SCOPED_TRACE(kind.name);
        CZEPicturePropertyDlg* pane = Open(kind);
        ASSERT_NE(pane, nullptr);
        EXPECT_EQ(pane->GetDlgItem(CZEPicturePropertyDlg::ID_SAVE) != nullptr, kind.sticker);
        EXPECT_EQ(pane->GetTitle().GetWindowText(),
                  std::u16string(ZE_GetResText(kind.sticker ? 7866 : 6967).GetString()));
        // Sent for both kinds: the image pane has no such button, and the command must then reach
        // the parent as nothing.
        Click(pane, CZEPicturePropertyDlg::ID_SAVE);
        // For a sticker the parent hears exactly one message, carrying the pointer to the edited
        // media item.
        if (kind.sticker)
            EXPECT_EQ(Sent(), (std::vector<std::pair<ui::WPARAM, ui::LPARAM>>{
                                  {ZE_NOTIFY_SAVE_OBJECT, reinterpret_cast<ui::LPARAM>(m_media)}}));
        else
            EXPECT_TRUE(Sent().empty());
        Click(pane, CZEPicturePropertyDlg::ID_CANCEL);
    }
}

} // namespace
