// A title on V1 edited in the text pane, in the program's frame over the real
// engine: command 11 on its clip shows the pane in the edit view with the
// title's frame over the player (move and rotate, its size read from the
// unit); the frame moved or rotated on the player places the title freely;
// typed text reaches the title; OK is one undo step that Ctrl+Z and Ctrl+Y
// replay, names the item after the text, and Cancel puts everything back.
#include <chrono>
#include <memory>
#include <string>
#include <tuple>

#include <QCoreApplication>
#include <QImage>
#include <QKeyEvent>
#include <QWidget>
#include <QWindow>
#include <gtest/gtest.h>

#include "../FrameKeyInput.h"
#include "ElsewhereActive.h"
#include "EngineFrame.h"
#include "EngineTimeline.h"
#include "MainFrm.h"
#include "VXIFObjUnit.h"
#include "ZEClipEditAnchor.h"
#include "ZEClipMgr.h"
#include "ZEEIFGPUnit.h"
#include "ZEFrameCommands.h"
#include "ZEMainContentsWnd.h"
#include "ZEMediaData.h"
#include "ZEObjFrame.h"
#include "ZEObjFrmHandler.h"
#include "ZEPlayerWnd.h"
#include "ZEPreviewPanel.h"
#include "ZETextAttrDlg.h"
#include "ZETextPropertyDlg.h"
#include "ZETrackData.h"
#include "ZETrackListCtrl.h"
#include "ZETrackWnd.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ui/kit/Edit.h"
#include "ui/kit/ScrollBars.h"
#include "ui/Input.h"
#include "ui/testkit/TestKit.h"

namespace frame_title_pane { // named: the engine tests share unity batches

class FrameTitlePane : public frametest::EngineFrameTest<frametest::TimelineFrame, true> {
protected:
    void TearDown() override
    {
        frametest::StopPreview(m_plant);
        ui::testkit::DrainPosted();
        EngineFrameTest::TearDown();
    }
    CZETrackWnd* Window() const { return m_frame->TimelineWindow(); }
    CZEMainContentsWnd* Contents() const { return m_frame->m_pContents; }
    CZETrackListCtrl* Row() const { return Window()->GetTrackRow(0, 1); }
    CZETextPropertyDlg* Pane() const
    {
        return dynamic_cast<CZETextPropertyDlg*>(Contents()->GetPane(CZEMainContentsWnd::PANE_TEXT));
    }
    std::unique_ptr<CZEEIFGPTextUnit> Unit() const
    {
        CZEMediaData* media = Row()->GetTrackItem(0)->GetUnit()->m_pMedia;
        return std::unique_ptr<CZEEIFGPTextUnit>(
            dynamic_cast<CZEEIFGPTextUnit*>(ZE_NewClipUnitOf(m_manager->Engine(), media->GetProducer(nullptr))));
    }
    template <class T> T Value(int id) const
    {
        T v{};
        Unit()->GetUnit()->GetValue(id, &v, 0);
        return v;
    }
    std::u16string Text() const
    {
        CVXWString text;
        Unit()->GetText(text);
        return text.GetString() ? std::u16string(text.GetString()) : std::u16string();
    }
    // A title of text placed by placement on V1, and its edit opened as a
    // double click opens it.
    void OpenTitle(const char16_t* text = u"Title", int32_t placement = 0)
    {
        ASSERT_NO_FATAL_FAILURE(AddTitle(text, placement));
        ASSERT_NO_FATAL_FAILURE(EditTitle());
    }
    void AddTitle(const char16_t* text, int32_t placement)
    {
        int index = -1;
        CZEMediaData* title = m_manager->CreateOwnedUnitData(12, 0, -1, u"Title", 50, index);
        ASSERT_NE(title, nullptr);
        {
            std::unique_ptr<CZEEIFClipUnit> unit(ZE_NewClipUnitOf(m_manager->Engine(), title->GetProducer(nullptr)));
            auto* feature = unit ? dynamic_cast<CVXIFGPTextUnitFeature*>(unit->GetFeature()) : nullptr;
            ASSERT_NE(feature, nullptr);
            feature->InputString(text, -1);
            unit->GetUnit()->SetValue(504, &placement, 0);
        }
        Window()->SetActiveTrackAt(0, 1);
        ASSERT_TRUE(m_frame->AddMediaToTimeline({title}, 0));
        ui::testkit::DrainPosted();
        ASSERT_GT(Row()->GetItemCount(), 0);
    }
    void EditTitle()
    {
        m_frame->SendMessage(ui::ZE_FRAME_COMMAND, ZE_FRAME_CMD_EDIT_CONTENTS_UNIT,
                             reinterpret_cast<ui::LPARAM>(Row()->GetTrackItem(0)->GetUnit()));
        ui::testkit::DrainPosted();
        ASSERT_EQ(Contents()->GetShownPane(), Pane());
    }
    void Type(const QString& text)
    {
        QWidget* inner = ui::kit::EditInnerWidget(Pane()->GetPage()->GetEdit().GetSafeHwnd());
        ASSERT_NE(inner, nullptr);
        for (QChar c : text) {
            const int key = c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A')
                            : c.isDigit() ? Qt::Key_0 + (c.unicode() - '0')
                                          : Qt::Key_Space;
            QKeyEvent press(QEvent::KeyPress, key, c.isUpper() ? Qt::ShiftModifier : Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(inner, &press);
            QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString(c));
            QCoreApplication::sendEvent(inner, &release);
            ui::testkit::DrainPosted();
        }
    }
    void Click(int id)
    {
        Pane()->SendMessage(ui::WM_COMMAND, (ui::WPARAM(ui::BN_CLICKED) << 16) | ui::WPARAM(id), 0);
        ui::testkit::DrainPosted();
    }
};

TEST_F(FrameTitlePane, TheTitlesFrameIsOnThePlayerAndADragPlacesItFreely)
{
    ASSERT_NO_FATAL_FAILURE(OpenTitle(u"Title", 5));
    CZETextPropertyDlg* pane = Pane();
    EXPECT_EQ(pane->GetTitle().GetWindowText(),
              std::u16string(ZE_GetResText(7859).GetString()) + u" > " + ZE_GetResText(7860).GetString());
    EXPECT_EQ(Value<int32_t>(513), 1) << "the edit view";
    CZEClipEditAnchor* anchor = m_manager->GetEditAnchor();
    CZEObjFrameData* frame = anchor->GetFrameData();
    ASSERT_NE(frame, nullptr) << "the title's frame is on the player";
    auto* info = static_cast<CZERectFrameInfo*>(frame->m_pInfo);
    ASSERT_EQ(info->GetFrameKind(), 2);
    EXPECT_EQ(info->m_nStyle, 6) << "moved and rotated";
    EXPECT_FLOAT_EQ(info->m_size[0], Value<float>(602));
    EXPECT_FLOAT_EQ(info->m_size[1], Value<float>(603));

    // Placed by the centre preset, then the move handle: free placement at
    // the new place.
    ASSERT_EQ(Value<int32_t>(504), 5);
    const int32_t rotation = Value<int32_t>(502);
    info->m_position[0] = 0.25f;
    info->m_position[1] = 0.375f;
    info->m_nChanged = 0x02;
    anchor->NotifyPartersChanged(nullptr, 2);
    ui::testkit::DrainPosted();
    EXPECT_EQ(Value<int32_t>(504), 0);
    EXPECT_FLOAT_EQ(Value<float>(600), 0.25f);
    EXPECT_FLOAT_EQ(Value<float>(601), 0.375f);
    EXPECT_EQ(Value<int32_t>(502), rotation) << "a move leaves the rotation";
    EXPECT_FLOAT_EQ(pane->GetPage()->GetXBox().m_fValue, 0.25f);
    EXPECT_FLOAT_EQ(pane->GetPage()->GetYBox().m_fValue, 0.375f);
    // The rotation handle.
    info->m_nValue = 15;
    info->m_nChanged = 0x08;
    anchor->NotifyPartersChanged(nullptr, 2);
    ui::testkit::DrainPosted();
    EXPECT_EQ(Value<int32_t>(502), 15);

    // A larger size: the frame re-reads the title's place, size and turn.
    CZETextAttrDlg* page = pane->GetPage();
    page->GetEdit().SetSel(0, -1);
    page->SyncSelection(false);
    const float width = info->m_size[0], height = info->m_size[1];
    info->ResetChanges();
    page->GetSizeBox().SetValue(page->GetSizeBox().m_nValue * 2, false);
    page->SendMessage(ui::WM_HSCROLL, ui::SB_THUMBTRACK, reinterpret_cast<ui::LPARAM>(page->GetSizeBox().GetSafeHwnd()));
    ui::testkit::DrainPosted();
    EXPECT_GT(info->m_size[0], width);
    EXPECT_GT(info->m_size[1], height);
    EXPECT_FLOAT_EQ(info->m_size[0], Value<float>(602));
    EXPECT_FLOAT_EQ(info->m_size[1], Value<float>(603));
    EXPECT_FLOAT_EQ(info->m_position[0], Value<float>(600));
    EXPECT_FLOAT_EQ(info->m_position[1], Value<float>(601));
    EXPECT_EQ(info->m_nValue, 15);

    // The motion view hides the frame's editing; the edit view again.
    Click(CZETextPropertyDlg::ID_MOTION_VIEW);
    EXPECT_EQ(Value<int32_t>(513), 0);
    Click(CZETextPropertyDlg::ID_EDIT_VIEW);
    EXPECT_EQ(Value<int32_t>(513), 1);
    Click(CZETextPropertyDlg::ID_CANCEL);
    EXPECT_EQ(Contents()->GetShownPane(), Contents()->GetContentsWnd());
    EXPECT_EQ(anchor->GetFrameData(), nullptr) << "the frame goes with the edit";
    EXPECT_EQ(Value<int32_t>(504), 5) << "Cancel puts the placement back";
    EXPECT_EQ(Value<int32_t>(502), rotation);
}

TEST_F(FrameTitlePane, OkIsOneUndoStepThatUndoAndRedoReplay)
{
    ASSERT_NO_FATAL_FAILURE(OpenTitle());
    const std::u16string before = Text();
    CZEUndoMgr* history = ZE_GetUndoHistory();
    const int done = history->GetDoneCount();
    CZETextAttrDlg* page = Pane()->GetPage();
    page->GetEdit().SetFocus();
    page->GetEdit().SetSel(-1, -1);
    page->SyncSelection(false);
    Type(" Qor 2");
    const std::u16string typed = before + u" Qor 2";
    ASSERT_EQ(Text(), typed);
    EXPECT_EQ(history->GetDoneCount(), done) << "Q added no clip, Space played nothing";
    EXPECT_EQ(Row()->GetItemCount(), 1);
    Click(CZETextPropertyDlg::ID_OK);
    EXPECT_EQ(Contents()->GetShownPane(), Contents()->GetContentsWnd());
    EXPECT_EQ(Value<int32_t>(513), 0);
    EXPECT_EQ(history->GetDoneCount(), done + 1);
    CZEMediaData* media = Row()->GetTrackItem(0)->GetUnit()->m_pMedia;
    EXPECT_EQ(std::u16string(media->GetName()), typed);
    // The name OK gave goes and comes back with the text.
    frametest::TypeKey(m_frame.get(), Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(history->GetDoneCount(), done);
    EXPECT_EQ(Text(), before);
    EXPECT_EQ(std::u16string(media->GetName()), u"Title");
    frametest::TypeKey(m_frame.get(), Qt::Key_Y, Qt::ControlModifier);
    EXPECT_EQ(Text(), typed);
    EXPECT_EQ(std::u16string(media->GetName()), typed);
}

// OK and Cancel give the keys back to the timeline that had them before the
// pane opened, whether the pane's edit or the player's frame (pressed last)
// held them, and while the window system had moved Qt's active window away
// (a pop-up that came and went with no window manager): the next Ctrl+Z the
// window system hands the main window undoes at once.
TEST_F(FrameTitlePane, OkAndCancelGiveTheKeysBackToTheTimeline)
{
    struct Case {
        const char* name;
        int button;
        bool framePressed; // the player's frame holds the keys, else the edit
    };
    constexpr Case kCases[] = {
        {"OK, the edit typed in last", CZETextPropertyDlg::ID_OK, false},
        {"OK, the frame pressed last", CZETextPropertyDlg::ID_OK, true},
        {"Cancel, the edit typed in last", CZETextPropertyDlg::ID_CANCEL, false},
        {"Cancel, the frame pressed last", CZETextPropertyDlg::ID_CANCEL, true},
    };
    ASSERT_NO_FATAL_FAILURE(AddTitle(u"Title", 0));
    CZEUndoMgr* history = ZE_GetUndoHistory();
    QWindow* window = ui::GetWindowWidget(m_frame->GetSafeHwnd())->window()->windowHandle();
    ASSERT_NE(window, nullptr);
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        // A double click on the clip gives the row the keys, then opens the pane.
        Row()->SetFocus();
        ASSERT_NO_FATAL_FAILURE(EditTitle());
        ASSERT_EQ(ui::GetFocus(), Pane()->GetPage()->GetEdit().GetSafeHwnd());
        Type("Q");
        const vxtest::ElsewhereActive elsewhere;
        ASSERT_TRUE(elsewhere.Active());
        if (c.framePressed) {
            CZEObjFrmHandler* handler = m_frame->Player()->GetPreviewPanel()->GetFrameHandler();
            ASSERT_TRUE(handler && handler->GetFrame());
            handler->GetFrame()->SetFocus();
        }
        Click(c.button);
        ASSERT_EQ(Contents()->GetShownPane(), Contents()->GetContentsWnd());
        EXPECT_EQ(ui::GetFocus(), Row()->GetSafeHwnd());
        const int done = history->GetDoneCount();
        for (const auto& [type, key, mods] : {std::tuple{QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier},
                                              std::tuple{QEvent::KeyPress, Qt::Key_Z, Qt::ControlModifier},
                                              std::tuple{QEvent::KeyRelease, Qt::Key_Z, Qt::ControlModifier},
                                              std::tuple{QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier}}) {
            QKeyEvent event(type, key, mods);
            QCoreApplication::sendEvent(window, &event);
        }
        ui::testkit::DrainPosted();
        EXPECT_EQ(ui::GetFocus(), Row()->GetSafeHwnd());
        EXPECT_EQ(history->GetDoneCount(), done - 1) << "Ctrl+Z did not reach the frame";
        frametest::ReleaseModifiers(m_frame.get());
        // The step undone comes back (OK's edit, or the title's add).
        frametest::TypeKey(m_frame.get(), Qt::Key_Y, Qt::ControlModifier);
        ASSERT_EQ(history->GetDoneCount(), done);
        ASSERT_GT(Row()->GetItemCount(), 0);
        ui::GetWindowWidget(m_frame->GetSafeHwnd())->window()->activateWindow();
        QCoreApplication::processEvents();
    }
}

// The pane opened at the title's first frame, where its fade-in starts: the
// player shows the title whole in the edit view at once (it showed nothing
// until the first change redrew it).
TEST_F(FrameTitlePane, ThePlayerShowsTheTitleAtItsFirstFrameAsThePaneOpens)
{
    CZEPreviewWnd* window = m_frame->Player()->GetPreviewWnd();
    ASSERT_NE(window, nullptr);
    // The white text's pixels in a picture of the player.
    const auto white = [](const QImage& picture) {
        const QImage shot = picture.convertToFormat(QImage::Format_RGB32);
        int white = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb p = shot.pixel(x, y);
                white += qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
            }
        return white;
    };
    ASSERT_NO_FATAL_FAILURE(AddTitle(u"Title", 5));
    // Played, the first frame has not faded in yet.
    const QImage before = frametest::ShownPicture(m_frame.get(), 0);
    ASSERT_FALSE(before.isNull());
    ASSERT_LE(white(before), 40) << "the title's first frame shows before its fade";
    ASSERT_NO_FATAL_FAILURE(EditTitle());
    ASSERT_EQ(Value<int32_t>(513), 1) << "the edit view";
    int shown = 0;
    vxtest::WaitFor([&] {
        ui::testkit::DrainPosted();
        return (shown = white(ui::testkit::Render(window->GetSafeHwnd()))) > 40;
    }, std::chrono::seconds(30));
    EXPECT_GT(shown, 40) << "no title on the player";
    Click(CZETextPropertyDlg::ID_CANCEL);
}

// The pane opened with the cursor outside the title (past it and past the
// empty main track's end): the cursor goes to the title's first frame and
// the player shows the title; with the cursor inside the title it stays.
TEST_F(FrameTitlePane, OpeningThePaneBringsTheCursorIntoTheTitle)
{
    CZEPreviewWnd* window = m_frame->Player()->GetPreviewWnd();
    ASSERT_NE(window, nullptr);
    CZETimelineSeam* timeline = m_manager->GetTimeline();
    ASSERT_NE(timeline, nullptr);
    ASSERT_NO_FATAL_FAILURE(AddTitle(u"Title", 5));
    const CZETrackItem* title = Row()->GetTrackItem(0);
    const int start = title->m_nStart, end = title->GetEnd();
    ASSERT_GT(end - start, 30);
    const auto text = [&] {
        const QImage shot = ui::testkit::Render(window->GetSafeHwnd()).convertToFormat(QImage::Format_RGB32);
        int white = 0;
        for (int y = 0; y < shot.height(); ++y)
            for (int x = 0; x < shot.width(); ++x) {
                const QRgb p = shot.pixel(x, y);
                white += qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200;
            }
        return white;
    };
    const struct {
        int cursor, after;
    } cases[] = {{end + 40, start}, {start + 20, start + 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cursor);
        timeline->SeekTo(c.cursor, false);
        // The shown-frame event of the pane's earlier seek can come after
        // this seek and take the cursor back there until this seek's frame
        // shows: the wait is for that frame (after it, every such event
        // reads its position) and the cursor there.
        vxtest::WaitFor([&] {
            ui::testkit::DrainPosted();
            return m_manager->GetPlant()->GetPlayTarget()->GetPosition() == c.cursor &&
                   timeline->GetCursor() == c.cursor;
        }, std::chrono::seconds(60));
        ASSERT_EQ(timeline->GetCursor(), c.cursor);
        Row()->SelectItem(0, 0x22, false);
        ASSERT_NO_FATAL_FAILURE(EditTitle());
        EXPECT_EQ(timeline->GetCursor(), c.after);
        int shown = 0;
        vxtest::WaitFor([&] {
            ui::testkit::DrainPosted();
            return (shown = text()) > 40;
        }, std::chrono::seconds(30));
        EXPECT_GT(shown, 40) << "no title on the player";
        Click(CZETextPropertyDlg::ID_CANCEL);
    }
}

} // namespace frame_title_pane
