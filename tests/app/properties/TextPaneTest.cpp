// The text pane on a real title: typing through the edit's inner widget
// (one table comparing the edit, the engine text and where the next
// character lands), paste with lone line feeds, input-method composition,
// the placement controls, the two views and playback, and the end of the
// edit (OK names the item after the text, Cancel puts the text back, a
// second end changes nothing).
#include <gtest/gtest.h>

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>
#include <array>
#include <functional>

#include "PropertiesSuite.h"
#include "ZEEIFGPAtt.h"
#include "ZEGPObject.h"
#include "ZEMediaData.h"
#include "UndoValueData.h"
#include "ZETextAttrDlg.h"
#include "ZETextPropertyDlg.h"
#include "ZETextPropertyWnd.h"
#include "ui/kit/Edit.h"
#include "ui/kit/ScrollBars.h"

using namespace proptest;

namespace {

class TextPane : public PropertiesSuite {
public:
    void SetUp() override
    {
        PropertiesSuite::SetUp();
        ArmRefusal();
    }
    void TearDown() override
    {
        if (m_pane) {
            m_pane->DestroyWindow();
            m_pane.reset();
        }
        ui::testkit::OnNextModal(nullptr);
        PropertiesSuite::TearDown();
    }
    // The pane on a new title whose text is text; spy: the unit's writes.
    CZETextPropertyDlg* Open(const char16_t* text, SpyUnit** spy = nullptr)
    {
        m_pane = std::make_unique<CZETextPropertyDlg>();
        if (!m_pane->CreatePane(m_parent.get()))
            return nullptr;
        m_pane->MoveWindow(0, 0, 508, 700, ui::TRUE);
        m_pane->ShowWindow(ui::SW_SHOW);
        m_media = m_mgr->CreateNormalUnitData(12, 0, nullptr, 1, u"Title", 0, 40, -1);
        if (!m_media)
            return nullptr;
        CZEEIFClipUnit* wrapped = ZE_NewClipUnitOf(Engine(), m_media->GetProducer(nullptr));
        m_real.reset(wrapped);
        auto* title = dynamic_cast<CZEEIFGPTextUnit*>(wrapped);
        if (!title)
            return nullptr;
        // The title's text as the test wants it.
        auto* feature = dynamic_cast<CVXIFGPTextUnitFeature*>(title->GetFeature());
        CVXWString old;
        feature->GetString(&old);
        const CVXIdxRange all{0, old.GetLength()};
        feature->SetCurSel(&all);
        if (old.GetLength() > 0)
            feature->InputKey(46);
        if (*text)
            feature->InputString(text, -1);
        CZEEIFGPTextUnit* bound = nullptr;
        if (spy) {
            *spy = new SpyUnit(title->GetUnit());
            bound = new SpiedText(*spy);
        } else {
            bound = dynamic_cast<CZEEIFGPTextUnit*>(ZE_NewClipUnitOf(Engine(), m_media->GetProducer(nullptr)));
        }
        if (!m_pane->BindUnit(bound, m_media))
            return nullptr;
        ui::testkit::DrainPosted();
        return m_pane.get();
    }
    // A refusal shows its message: counted, and the box closes.
    void ArmRefusal()
    {
        ui::testkit::OnNextModal([this](ui::HWND) {
            ++m_refusals;
            ArmRefusal();
        });
    }
    CZETextAttrDlg& Page() { return *m_pane->GetPage(); }
    QWidget* Inner() { return ui::kit::EditInnerWidget(Page().GetEdit().GetSafeHwnd()); }
    std::u16string EngineText()
    {
        CVXWString text;
        m_pane->GetUnit()->GetText(text);
        return text.GetString() ? std::u16string(text.GetString()) : std::u16string();
    }
    std::u16string EditText() { return Page().GetEdit().GetWindowText(); }
    // drain: the posted messages handled after the key, as an idle event
    // loop does between a person's keys; false for keys that come at once.
    void Key(int qtKey, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier, bool drain = true)
    {
        QWidget* inner = Inner();
        ASSERT_NE(inner, nullptr);
        QKeyEvent press(QEvent::KeyPress, qtKey, mods, text);
        QCoreApplication::sendEvent(inner, &press);
        QKeyEvent release(QEvent::KeyRelease, qtKey, mods, text);
        QCoreApplication::sendEvent(inner, &release);
        if (mods & Qt::ControlModifier) {
            QKeyEvent up(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier);
            QCoreApplication::sendEvent(inner, &up);
        }
        if (drain)
            ui::testkit::DrainPosted();
    }
    void Type(const QString& text, bool drain = true)
    {
        for (QChar c : text)
            Key(c.isLetter() ? Qt::Key_A + (c.toUpper().unicode() - 'A') : c.isDigit() ? Qt::Key_0 + (c.unicode() - '0')
                                                                                       : Qt::Key_Space,
                c, Qt::NoModifier, drain);
    }
    // Keys that all reach the edit before anything posted runs, as on a busy
    // machine; then the queue.
    void AtOnce(const std::function<void(TextPane&)>& keys)
    {
        keys(*this);
        ui::testkit::DrainPosted();
    }
    // A click left of the edit's first character; what it posts waits.
    void ClickAtStart()
    {
        const ui::HWND edit = Page().GetEdit().GetSafeHwnd();
        const ui::LPARAM at = ui::MAKELPARAM(2, 12);
        ui::SendMessage(edit, ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, at);
        ui::SendMessage(edit, ui::WM_LBUTTONUP, 0, at);
    }
    void Ctrl(int qtKey, char16_t code, bool drain = true) { Key(qtKey, QString(QChar(code)), Qt::ControlModifier, drain); }
    void Click(int id)
    {
        m_pane->SendMessage(ui::WM_COMMAND, (ui::WPARAM(ui::BN_CLICKED) << 16) | ui::WPARAM(id),
                            reinterpret_cast<ui::LPARAM>(m_pane->GetDlgItem(id) ? m_pane->GetDlgItem(id)->GetSafeHwnd()
                                                                               : nullptr));
        ui::testkit::DrainPosted();
    }

    std::unique_ptr<CZETextPropertyDlg> m_pane;
    std::unique_ptr<CZEEIFClipUnit> m_real;
    CZEMediaData* m_media = nullptr;
    int m_refusals = 0;
};

TEST_F(TextPane, TypingReachesTheTextWhereTheCaretIs)
{
    const struct {
        const char* name;
        const char16_t* start;
        std::function<void(TextPane&)> input;
        const char16_t* text;
    } cases[] = {
        {"a character at the end", u"Qor", [](TextPane& t) { t.Key(Qt::Key_End); t.Type("x"); }, u"Qorx"},
        {"a character in the middle", u"Qor",
         [](TextPane& t) { t.Key(Qt::Key_End); t.Key(Qt::Key_Left); t.Type("x"); }, u"Qoxr"},
        {"Backspace in an empty edit", u"", [](TextPane& t) { t.Key(Qt::Key_Backspace, QString(QChar(8))); }, u""},
        {"Delete in an empty edit", u"", [](TextPane& t) { t.Key(Qt::Key_Delete); }, u""},
        {"Backspace", u"Qor", [](TextPane& t) { t.Key(Qt::Key_End); t.Key(Qt::Key_Backspace, QString(QChar(8))); t.Type("d"); }, u"Qod"},
        {"Ctrl+X", u"Qor 2",
         [](TextPane& t) { t.Ctrl(Qt::Key_A, 1); t.Ctrl(Qt::Key_X, 24); t.Type("n"); }, u"n"},
        {"Enter", u"Qor", [](TextPane& t) { t.Key(Qt::Key_End); t.Key(Qt::Key_Return, QStringLiteral("\r")); t.Type("z"); },
         u"Qor\r\nz"},
        {"Ctrl+A then a character", u"Qor", [](TextPane& t) { t.Ctrl(Qt::Key_A, 1); t.Type("k"); }, u"k"},
        {"Ctrl+A and a character right after it", u"Title",
         [](TextPane& t) { t.Ctrl(Qt::Key_A, 1, false); t.Type("k"); }, u"k"},
        {"a caret move, Ctrl+A and characters before anything queued runs", u"Title",
         [](TextPane& t) {
             t.AtOnce([](TextPane& t) { t.Key(Qt::Key_Left, {}, Qt::NoModifier, false); t.Ctrl(Qt::Key_A, 1, false); t.Type("Qor", false); });
         },
         u"Qor"},
        // The journey's order: a click into the edit, Ctrl+A, the text.
        {"a click, Ctrl+A and characters at once", u"Title",
         [](TextPane& t) { t.AtOnce([](TextPane& t) { t.ClickAtStart(); t.Ctrl(Qt::Key_A, 1, false); t.Type("Qor", false); }); },
         u"Qor"},
        {"a click and characters at once", u"Title",
         [](TextPane& t) { t.AtOnce([](TextPane& t) { t.ClickAtStart(); t.Type("Qor", false); }); }, u"QorTitle"},
        {"Ctrl+A, Ctrl+X and a character at once", u"Qor 2",
         [](TextPane& t) { t.AtOnce([](TextPane& t) { t.Ctrl(Qt::Key_A, 1, false); t.Ctrl(Qt::Key_X, 24, false); t.Type("n", false); }); },
         u"n"},
        {"Backspace in the middle and characters at once", u"Qor",
         [](TextPane& t) {
             t.AtOnce([](TextPane& t) {
                 t.Key(Qt::Key_End, {}, Qt::NoModifier, false);
                 t.Key(Qt::Key_Left, {}, Qt::NoModifier, false);
                 t.Key(Qt::Key_Backspace, QString(QChar(8)), Qt::NoModifier, false);
                 t.Type("ab", false);
             });
         },
         u"Qabr"},
        {"Page Up then a character", u"ab\r\ncd",
         [](TextPane& t) { t.Key(Qt::Key_End); t.Key(Qt::Key_PageUp); t.Type("x"); }, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(Open(c.start), nullptr);
        EXPECT_EQ(EditText(), c.start);
        c.input(*this);
        EXPECT_EQ(EditText(), EngineText());
        if (c.text)
            EXPECT_EQ(EngineText(), c.text);
        EXPECT_EQ(m_refusals, 0);
        m_refusals = 0;
        EXPECT_EQ(Page().GetTextCopy().GetString() ? std::u16string(Page().GetTextCopy().GetString()) : u"", EngineText());
        m_pane->DestroyWindow();
        m_pane.reset();
    }
}

TEST_F(TextPane, APasteWithLoneLineFeedsGivesTheEditAndTheTextTheSameBreaks)
{
    EXPECT_EQ(ZE_PasteTextForEdit(u"a\nb\r\nc"), u"a\r\nb\r\nc");
    EXPECT_EQ(ZE_PasteTextForEdit(u"\n\n"), u"\r\n\r\n");
    ASSERT_NE(Open(u""), nullptr);
    QGuiApplication::clipboard()->setText(QStringLiteral("a\nb\r\nc"));
    Page().GetEdit().SetFocus();
    Ctrl(Qt::Key_V, 22);
    EXPECT_EQ(EditText(), u"a\r\nb\r\nc");
    EXPECT_EQ(EngineText(), u"a\r\nb\r\nc");
    // An empty clipboard pastes nothing.
    QGuiApplication::clipboard()->clear();
    Ctrl(Qt::Key_V, 22);
    EXPECT_EQ(EngineText(), u"a\r\nb\r\nc");
}

TEST_F(TextPane, ACompositionShowsWhileComposingAndItsResultGoesInOnce)
{
    ASSERT_NE(Open(u"Qor"), nullptr);
    Page().GetEdit().SetFocus();
    Key(Qt::Key_End);
    QInputMethodEvent composing(QStringLiteral("ㅎ"), {});
    QCoreApplication::sendEvent(Inner(), &composing);
    EXPECT_EQ(EngineText(), u"Qorㅎ");
    QInputMethodEvent commitAndNext(QStringLiteral("ㄱ"), {});
    commitAndNext.setCommitString(QStringLiteral("한"));
    QCoreApplication::sendEvent(Inner(), &commitAndNext);
    EXPECT_EQ(EngineText(), u"Qor한ㄱ");
    QInputMethodEvent commit;
    commit.setCommitString(QStringLiteral("글"));
    QCoreApplication::sendEvent(Inner(), &commit);
    ui::testkit::DrainPosted();
    EXPECT_EQ(EngineText(), u"Qor한글");
    // The next typed character is kept.
    Type("x");
    EXPECT_EQ(EngineText(), u"Qor한글x");
    EXPECT_EQ(EditText(), EngineText());
}

TEST_F(TextPane, PlacementControlsWriteFreePlacementFirst)
{
    SpyUnit* spy = nullptr;
    ASSERT_NE(Open(u"Qor", &spy), nullptr);
    CZETextAttrDlg& page = Page();
    // Position 5, then X typed: the free placement goes before the position.
    page.SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED,
                     reinterpret_cast<ui::LPARAM>(ZE_NewNotifyData(ZE_NOTIFY_KIND_VALUE, 4, std::array<int32_t, 1>{5}.data(),
                                                                   static_cast<ui::Wnd*>(&page.GetNinePositions()))));
    EXPECT_EQ(IntOf(m_pane->GetUnit(), 504), 5);
    spy->calls.clear();
    page.GetXBox().CommitEditText(u"25");
    ui::testkit::DrainPosted();
    const std::vector<int> ids = spy->WrittenIds();
    ASSERT_GE(ids.size(), 3u);
    EXPECT_EQ(ids[0], 504);
    EXPECT_EQ(IntOf(m_pane->GetUnit(), 504), 0);
    EXPECT_FLOAT_EQ(FloatOf(m_pane->GetUnit(), 600), 0.25f);
    // The rotation control writes 502.
    page.GetRotation().SetValue(30);
    page.SendMessage(ui::ZE_CTRL_NOTIFY, ZE_NOTIFY_VALUE_CHANGED,
                     reinterpret_cast<ui::LPARAM>(ZE_NewNotifyData(ZE_NOTIFY_KIND_VALUE, 0, nullptr,
                                                                   static_cast<ui::Wnd*>(&page.GetRotation()))));
    EXPECT_EQ(IntOf(m_pane->GetUnit(), 502), 30);
}

TEST_F(TextPane, TheViewsAndPlaybackSwitchTheEditMode)
{
    SpyUnit* spy = nullptr;
    ASSERT_NE(Open(u"Qor", &spy), nullptr);
    EXPECT_EQ(IntOf(m_pane->GetUnit(), 513), 1);
    spy->calls.clear();
    Click(CZETextPropertyDlg::ID_EDIT_VIEW);
    EXPECT_TRUE(spy->calls.empty()) << "the current view's button changes nothing";
    // Playing in the edit view: the motion view without a refresh; back at stop.
    m_pane->OnPlayStateChanged(true);
    EXPECT_EQ(IntOf(m_pane->GetUnit(), 513), 0);
    EXPECT_EQ(spy->Refreshes(), 0);
    m_pane->OnPlayStateChanged(false);
    EXPECT_EQ(IntOf(m_pane->GetUnit(), 513), 1);
    // The motion view chosen: playback changes nothing.
    Click(CZETextPropertyDlg::ID_MOTION_VIEW);
    EXPECT_EQ(IntOf(m_pane->GetUnit(), 513), 0);
    EXPECT_EQ(spy->Refreshes(), 1);
    spy->calls.clear();
    m_pane->OnPlayStateChanged(true);
    m_pane->OnPlayStateChanged(false);
    EXPECT_TRUE(spy->calls.empty());
}

TEST_F(TextPane, OkNamesTheItemAfterTheTextAndCancelPutsTheTextBack)
{
    const struct {
        const char16_t* text;
        const char16_t* name;
    } names[] = {{u"a\r\nb\nc", u"a b c"}, {u"", u""}, {u"one", u"one"}, {u"x\r\r\ny", u"x  y"}};
    for (const auto& n : names)
        EXPECT_EQ(std::u16string(ZE_TextItemName(CVXWString(n.text)).GetString() ? ZE_TextItemName(CVXWString(n.text)).GetString() : u""),
                  n.name);

    ASSERT_NE(Open(u"Qor"), nullptr);
    Key(Qt::Key_End);
    Type("x");
    ASSERT_EQ(EngineText(), u"Qorx");
    m_parent->Clear();
    Click(CZETextPropertyDlg::ID_CANCEL);
    EXPECT_EQ(EngineText(), u"Qor");
    EXPECT_EQ(IntOf(m_pane->GetUnit(), 513), 0);
    EXPECT_EQ(std::u16string(m_media->GetName()), u"Title");

    // A title opened empty is empty again after Cancel.
    ASSERT_NE(Open(u""), nullptr);
    Type("ab");
    ASSERT_EQ(EngineText(), u"ab");
    Click(CZETextPropertyDlg::ID_CANCEL);
    EXPECT_EQ(EngineText(), u"");

    ASSERT_NE(Open(u"Qor"), nullptr);
    QGuiApplication::clipboard()->setText(QStringLiteral(" 2\nline"));
    Key(Qt::Key_End);
    Ctrl(Qt::Key_V, 22);
    Click(CZETextPropertyDlg::ID_OK);
    EXPECT_EQ(EngineText(), u"Qor 2\r\nline");
    EXPECT_EQ(std::u16string(m_media->GetName()), u"Qor 2 line");
    // The contents window ends the edit again: nothing changes.
    m_pane->EndEdit(0);
    EXPECT_EQ(std::u16string(m_media->GetName()), u"Qor 2 line");
    EXPECT_EQ(IntOf(m_pane->GetUnit(), 513), 0);
    EXPECT_EQ(EngineText(), u"Qor 2\r\nline");
}

// An empty title's edit is an undo step (its empty run is no text that
// equals any other): the undo empties it again, the redo gives the text back.
TEST_F(TextPane, AnEditOfAnEmptyTitleIsAnUndoStep)
{
    ASSERT_NE(Open(u""), nullptr);
    CZEEIFGPTextUnit* title = m_pane->GetUnit();
    std::unique_ptr<CZEGPObject> copy(title->CopyEngineObject());
    ASSERT_NE(copy, nullptr);
    CZEValueData before;
    title->SnapshotValues(&before);
    Type("ab");
    ASSERT_EQ(EngineText(), u"ab");
    std::unique_ptr<CUndoValueData> step(title->MakeUndoData(&before, 0));
    ASSERT_NE(step, nullptr);
    title->ApplyUndoData(step.get(), 0);
    EXPECT_EQ(EngineText(), u"");
    title->ApplyUndoData(step.get(), 1);
    EXPECT_EQ(EngineText(), u"ab");
    Click(CZETextPropertyDlg::ID_OK);
}

// The size box on a line that fills the title's page: a size too large is
// fitted to the largest the page holds; one step past that is refused (7366)
// and the box and the text keep the size they had.
TEST_F(TextPane, ASizeThePageCannotHoldIsFittedOrRefusedAndPutBack)
{
    ASSERT_NE(Open(u"WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW"), nullptr);
    Page().GetEdit().SetSel(0, -1);
    Page().SyncSelection(false);
    const auto engineSize = [this] {
        m_pane->GetUnit()->GetAtt()->RefreshAll();
        CZEGPTextGCAttData look;
        m_pane->GetUnit()->GetAtt()->ApplyTo(look);
        return int(look.m_font.m_nSize);
    };
    const auto typeSize = [this](int value) {
        CZEIntNumCtrl& box = Page().GetSizeBox();
        box.SetValue(value, false);
        Page().SendMessage(ui::WM_HSCROLL, ui::SB_THUMBTRACK, reinterpret_cast<ui::LPARAM>(box.GetSafeHwnd()));
        ui::testkit::DrainPosted();
    };
    typeSize(1000);
    const int fitted = engineSize();
    ASSERT_LT(fitted, 1000);
    EXPECT_EQ(m_refusals, 0);
    EXPECT_EQ(Page().GetSizeBox().m_nValue, fitted);
    typeSize(fitted + 1);
    EXPECT_EQ(m_refusals, 1);
    EXPECT_EQ(engineSize(), fitted);
    EXPECT_EQ(Page().GetSizeBox().m_nValue, fitted);
}

} // namespace
