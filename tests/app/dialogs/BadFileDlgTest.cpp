// The bad-file notice in its three modes: the picture, title and note of
// each, and the entries listed.
#include "DialogKeys.h"
#include "HomeFixture.h"
#include "ModalRun.h"
#include "ZEBadFileDlg.h"
#include "ZEImageHelpers.h"
#include "ZEQtText.h"

namespace {

class BadFileDlg : public HomeFixture {};

} // namespace

TEST_F(BadFileDlg, EachModeShowsItsPictureTitleAndNote)
{
    const struct {
        int mode;
        int picture;
        int title;
        int note;
    } cases[] = {{0, 3432, 6860, 6155}, {1, 3430, 6858, 6155}, {2, 3431, 6958, 7173}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        EXPECT_EQ(CZEBadFileDlg::PictureOf(c.mode), c.picture);
        EXPECT_EQ(CZEBadFileDlg::TitleTextOf(c.mode), c.title);
        EXPECT_EQ(CZEBadFileDlg::NoteTextOf(c.mode), c.note);
        EXPECT_TRUE(ZE_LoadPngResource(c.picture));
        CZEBadFileDlg dialog({CVXWString(u"/media/a.mp4"), CVXWString(u"/media/b.png")}, c.mode, nullptr);
        ASSERT_TRUE(dialog.Create(ZE_BADFILE_TEMPLATE, nullptr));
        EXPECT_FALSE(Res(c.note).empty());
        EXPECT_EQ(ZE_ToUtf8(dialog.GetNote().GetWindowText().c_str()), Res(c.note));
        EXPECT_EQ(ZE_ToUtf8(dialog.GetTitle().GetWindowText().c_str()), Res(c.title));
        EXPECT_EQ(dialog.GetList().GetItemCount(), 2);
        dialog.DestroyWindow();
    }
}

// Enter and Escape close the notice as OK does; OK is the default button,
// its text as bright as a pointed-at button's.
TEST_F(BadFileDlg, EnterAndEscapeCloseItAsOK)
{
    for (const int key : {int(Qt::Key_Return), int(Qt::Key_Enter), int(Qt::Key_Escape)}) {
        SCOPED_TRACE(key);
        CZEBadFileDlg dialog({CVXWString(u"/media/a.webm")}, 1, nullptr);
        bool defaultButton = false;
        const intptr_t result = RunModal(dialog, [&] {
            const ui::HWND ok = ui::GetDlgItem(dialog.GetSafeHwnd(), ZE_BADFILE_OK_ID);
            defaultButton = (ui::GetWindowLong(ok, ui::GWL_STYLE) & 0xF) == ui::BS_DEFPUSHBUTTON;
            PressInDialog(dialog.GetSafeHwnd(), key);
        });
        EXPECT_EQ(result, 1);
        EXPECT_TRUE(defaultButton);
    }
}
