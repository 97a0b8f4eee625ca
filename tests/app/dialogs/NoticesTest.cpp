// The layout and units notices beside the urgent one: what the layout
// notice stores by each way of closing, how the units notice ends and opens
// the guide page, and the caption logo and foot the three share.
#include <QImage>

#include "DialogKeys.h"
#include "HomeFixture.h"
#include "KeyedStore.h"
#include "ModalRun.h"
#include "Registry.h"
#include "ZELayoutOverDlg.h"
#include "ZENoticeLook.h"
#include "ZENoticeUnitModifyDlg.h"
#include "ZENoticeUrgencyDlg.h"
#include "ZEQtText.h"
#include "ZESystemInfo.h"
#include "ZEVisualManager.h"
#include "ZEWebAddresses.h"
#include "ui/NonClient.h"
#include "ui/kit/VisualManager.h"
#include "ui/testkit/MessageBoxAnswers.h"

namespace {

class Notices : public HomeFixture {
protected:
    void Click(ui::Wnd& dialog, int id)
    {
        dialog.SendMessage(ui::WM_COMMAND, ui::WPARAM(id), ui::LPARAM(ui::GetDlgItem(dialog.GetSafeHwnd(), id)));
    }
    static ui::RECT ChildRect(ui::Wnd& dialog, int id)
    {
        ui::RECT r{};
        const ui::HWND child = ui::GetDlgItem(dialog.GetSafeHwnd(), id);
        if (!child)
            return r;
        ui::GetWindowRect(child, &r);
        ui::POINT a{r.left, r.top}, b{r.right, r.bottom};
        ui::ScreenToClient(dialog.GetSafeHwnd(), &a);
        ui::ScreenToClient(dialog.GetSafeHwnd(), &b);
        return ui::RECT{a.x, a.y, b.x, b.y};
    }
};

// The skin's framed captions while it lives.
class SkinCaptions {
public:
    SkinCaptions() { ZE_InstallVisualManager(); }
    ~SkinCaptions()
    {
        ui::kit::VisualManager::SetInstance(nullptr);
        ui::SetCaptionHeight(23);
    }
};

} // namespace

TEST_F(Notices, TheLayoutNoticeStoresItsDismissalByOKOrTheCloseBoxOnlyWithTheBoxOn)
{
    KeyedStore keyed;
    const struct {
        const char* what;
        bool checked;
        bool closeBox;
        intptr_t result;
        bool stored;
    } cases[] = {
        {"OK, box on", true, false, ui::kit::IDOK, true},
        {"OK, box off", false, false, ui::kit::IDOK, false},
        {"close box, box on", true, true, ui::kit::IDCANCEL, true},
        {"close box, box off", false, true, ui::kit::IDCANCEL, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        keyed.Remove(ZE_LAYOUT_NOTICE_VALUE);
        CZELayoutOverDlg dialog;
        const int64_t before = ZE_GetLocalTimeStamp();
        const intptr_t result = RunModal(dialog, [&] {
            EXPECT_EQ(dialog.m_check.GetCheck(), 0) << "the box starts off";
            dialog.m_check.SetCheck(c.checked ? 1 : 0);
            if (c.closeBox)
                dialog.SendMessage(ui::WM_CLOSE, 0, 0);
            else
                Click(dialog, ZE_NOTICE_ID_OK);
        });
        EXPECT_EQ(result, c.result);
        const auto [type, value] = keyed.Read(ZE_LAYOUT_NOTICE_VALUE);
        EXPECT_EQ(ZE_IsLayoutNoticeDismissed(), c.stored);
        if (c.stored) {
            EXPECT_EQ(type, reg::REG_QWORD);
            EXPECT_GE(int64_t(value), before);
            EXPECT_LE(int64_t(value), ZE_GetLocalTimeStamp());
        } else {
            EXPECT_EQ(type, 0u);
        }
    }
    // Only a REG_QWORD counts as the dismissal.
    keyed.WriteDword(ZE_LAYOUT_NOTICE_VALUE, 1);
    EXPECT_FALSE(ZE_IsLayoutNoticeDismissed());

    // No program key: nothing is stored and the notice closes as ever.
    ZE_SetSettingStore(&m_store);
    CZELayoutOverDlg keyless;
    EXPECT_EQ(RunModal(keyless,
                       [&] {
                           keyless.m_check.SetCheck(1);
                           Click(keyless, ZE_NOTICE_ID_OK);
                       }),
              ui::kit::IDOK);
    EXPECT_FALSE(ZE_IsLayoutNoticeDismissed());
}

// Enter is the layout notice's OK and Escape its close box, each storing the
// dismissal when the box is on.
TEST_F(Notices, EnterAndEscapeCloseTheLayoutNotice)
{
    KeyedStore keyed;
    const struct {
        int key;
        intptr_t result;
    } cases[] = {{Qt::Key_Return, ui::kit::IDOK}, {Qt::Key_Enter, ui::kit::IDOK}, {Qt::Key_Escape, ui::kit::IDCANCEL}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.key);
        keyed.Remove(ZE_LAYOUT_NOTICE_VALUE);
        CZELayoutOverDlg dialog;
        const intptr_t result = RunModal(dialog, [&] {
            dialog.m_check.SetCheck(1);
            PressInDialog(dialog.GetSafeHwnd(), c.key);
        });
        EXPECT_EQ(result, c.result);
        EXPECT_TRUE(ZE_IsLayoutNoticeDismissed());
    }
}

// OK and the close box end the units notice; its link opens the guide page
// in the user's browser when online, and says there is no connection
// otherwise.
TEST_F(Notices, TheUnitsNoticeEndsByOKOrTheCloseBoxAndItsLinkOpensTheGuideOnlyOnline)
{
    const CVXWString guide = ZE_GetWebAddress(EZE_WEB_PAGE::UserGuide, 2);
    const struct {
        const char* what;
        bool online;
        bool link;
        bool closeBox;
        intptr_t result;
        size_t opened;
        size_t boxes;
    } cases[] = {
        {"OK", true, false, false, ui::kit::IDOK, 0, 0},
        {"close box", true, false, true, ui::kit::IDCANCEL, 0, 0},
        {"link online", true, true, false, ui::kit::IDOK, 1, 0},
        {"link offline", false, true, false, ui::kit::IDOK, 0, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        m_online = c.online;
        m_opened.clear();
        ui::testkit::MessageBoxAnswers answers({ui::testkit::MessageBoxAnswers::kClose});
        CZENoticeUnitModifyDlg dialog;
        const intptr_t result = RunModal(dialog, [&] {
            if (c.link) {
                // A click on the link as the person makes it.
                const ui::HWND link = ui::GetDlgItem(dialog.GetSafeHwnd(), CZENoticeUnitModifyDlg::ID_LINK);
                ASSERT_TRUE(link);
                ui::SendMessage(link, ui::WM_LBUTTONUP, 0, 0);
                EXPECT_TRUE(dialog.IsWindowVisible()) << "the link leaves the notice open";
            }
            if (c.closeBox)
                dialog.SendMessage(ui::WM_CLOSE, 0, 0);
            else
                Click(dialog, ZE_NOTICE_ID_OK);
        });
        EXPECT_EQ(result, c.result);
        ASSERT_EQ(m_opened.size(), c.opened);
        if (c.opened)
            EXPECT_EQ(m_opened[0], std::u16string(guide.GetString()));
        EXPECT_EQ(answers.Shown().size(), c.boxes);
    }
}

// Each notice's framed caption shows the logo left in the caption band, its
// text is the program's name, and its foot keeps OK at the bottom right
// below the separator, the box or link at the left; at 1.0 and at 1.5.
TEST_F(Notices, EachNoticeShowsTheLogoInItsCaptionAndItsFootInPlace)
{
    SkinCaptions skin;
    KeyedStore keyed;
    auto s = [](int v) { return ZE_ScaleInt(v); };
    struct Case {
        const char* what;
        std::function<std::unique_ptr<CZEDialog>()> make;
        int left; // the box or the link
        int width;
        int height;
    };
    const Case cases[] = {
        {"layout", [] { return std::make_unique<CZELayoutOverDlg>(); }, ZE_NOTICE_ID_CHECK, 500, 197},
        {"units", [] { return std::make_unique<CZENoticeUnitModifyDlg>(); }, CZENoticeUnitModifyDlg::ID_LINK, 500,
         255},
        {"urgent",
         [this] { return std::make_unique<CZENoticeUrgencyDlg>(CVXWString(u"https://notice.example/u"), &m_spy); },
         ZE_NOTICE_ID_CHECK, 500, 431},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::unique_ptr<CZEDialog> dialog = c.make();
        QImage shot;
        ui::RECT window{}, client{}, ok{}, line{}, left{};
        std::u16string caption;
        RunModal(*dialog, [&] {
            shot = ui::testkit::Render(*dialog);
            dialog->GetWindowRect(&window);
            dialog->GetClientRect(&client);
            ok = ChildRect(*dialog, ZE_NOTICE_ID_OK);
            line = ChildRect(*dialog, ZE_NOTICE_ID_SEPARATOR);
            left = ChildRect(*dialog, c.left);
            caption = dialog->GetWindowText();
            Click(*dialog, ZE_NOTICE_ID_OK);
        });
        EXPECT_EQ(ZE_ToUtf8(caption.c_str()), "Qor Vantel");
        EXPECT_EQ(window.right - window.left, s(c.width));
        EXPECT_EQ(window.bottom - window.top, s(c.height));
        ASSERT_FALSE(shot.isNull());
        // The logo's red play mark stands at 2 x 10 - 3 (scaled) in the band.
        int marks = 0;
        for (int y = 0; y < s(34); ++y)
            for (int x = 2 * s(10) - 3; x < 2 * s(10) - 3 + s(8); ++x) {
                const QRgb p = shot.pixel(x, y);
                marks += qRed(p) > 0xC0 && qGreen(p) < 0x80;
            }
        EXPECT_GT(marks, s(10)) << "no logo in the caption";
        EXPECT_EQ(ok.right, client.right - s(24));
        EXPECT_EQ(ok.bottom, client.bottom - s(24));
        EXPECT_EQ(ok.right - ok.left, s(90));
        EXPECT_EQ(line.right - line.left, client.right);
        EXPECT_LT(line.bottom, ok.top);
        EXPECT_EQ(left.left, s(24));
        EXPECT_GT(left.top, line.bottom);
        EXPECT_GT(left.right - left.left, s(40)) << "as wide as its text";
    }
}
