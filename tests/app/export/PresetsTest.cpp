// Encoder presets on the real engine: the shipped files copied into the
// user's presets folder and shown on the nine buttons whatever the framework
// adds, user presets listed, applied, saved and deleted, bad preset files,
// the preset list's clicks and the save-user-item dialog.
#include <gtest/gtest.h>

#include <filesystem>

#include "ExportFixture.h"
#include "VXIFObjProperty.h"
#include "ZEAddPresetDlg.h"
#include "ZEExportDlg.h"
#include "ZEExportSetWnd.h"
#include "ZEExportValues.h"
#include "ZEPresetListCtrl.h"
#include "ZEPresetWnd.h"
#include "ZESaveUserPresetDlg.h"
#include "ui/Input.h"
#include "ui/testkit/MessageBoxAnswers.h"

using namespace exporttest;

namespace {

// Drives the export dialog, its preset window and the save-user-item dialog as a user would, and
// checks the outcome in the export settings, the settings store, the message boxes shown and the
// files on disk. Preset files are written first, because a dialog reads them when it opens; a
// callback then acts while the dialog is modal. Message box answers and the hook for a nested
// dialog must be in place before the step that opens them. Each test's custom presets are removed
// by the suite's TearDown, so the next test starts without any.
std::vector<std::string> UserFiles()
{
    std::vector<std::string> names;
    // With an error code, a missing custom folder gives an empty list and no exception, so a test
    // can ask before anything was saved.
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(ExportSuite::PresetsFolderPath() + "/custom", error))
        names.push_back(entry.path().filename().string());
    // Directory order is unspecified. Sorting makes two listings comparable with == and puts
    // stamped names in order of age.
    std::sort(names.begin(), names.end());
    return names;
}

class Presets : public ExportSuite {
protected:
    // Each call builds a new dialog and so a new reading of the preset files. The dialog ends with
    // the call, so act must not keep pointers or references into it.
    void RunExport(const std::function<void(CZEExportDlg&)>& act)
    {
        CZEExportDlg dialog(m_mgr.get(), u"Clip", &m_spy);
        RunModal(dialog, [&] { act(dialog); });
    }
    // Saves the export settings as a user preset named name (typed into the
    // add-preset dialog).
    void SavePreset(CZEExportDlg& dialog, const std::u16string& name)
    {
        // The hook has to be set before OnSavePreset, which opens the add-preset dialog and does
        // not come back until that is closed. Command 1 is IDOK, so the name is entered as if OK
        // had been pressed.
        ui::testkit::OnNextModal([&](ui::HWND window) {
            ui::testkit::DrainPosted();
            ui::SetWindowText(ui::GetDlgItem(window, CZEAddPresetDlg::ID_NAME), name.c_str());
            ui::SendMessage(window, ui::WM_COMMAND, 1, 0);
        });
        dialog.OnSavePreset();
    }
};

TEST_F(Presets, TheNineButtonsHoldTheShippedPresetsWhateverTheFrameworkAdds)
{
    RunExport([&](CZEExportDlg& dialog) {
        const auto& shipped = dialog.GetPresetWnd()->GetShipped();
        ASSERT_EQ(shipped.size(), size_t(ZE_SHIPPED_PRESETS));
        for (int i = 0; i < ZE_SHIPPED_PRESETS; ++i) {
            EXPECT_EQ(std::u16string(shipped[size_t(i)].name.GetString()), g_ZEShippedPresets[i].name);
            // User presets have keys such as "custom/one". A key without a slash therefore shows
            // that the button holds a file from the presets folder itself.
            EXPECT_EQ(shipped[size_t(i)].key.find('/'), std::string::npos) << shipped[size_t(i)].key;
            // Button 0 stands for the dialog's own settings, so shipped preset i sits on button i
            // + 1.
            EXPECT_TRUE(ui::IsWindowEnabled(dialog.GetPresetWnd()->GetButton(i + 1).GetSafeHwnd()));
        }
        EXPECT_EQ(std::u16string(shipped[2].shown.GetString()), Res(7529));
        EXPECT_EQ(dialog.GetPresetWnd()->GetUserList().GetItemCount(), 0);
        // The framework's own presets are in the engine's bag all the same.
        std::unique_ptr<CZEEIFObjProperty> bag(s_plant->CreatePresetsProperty());
        // The bag holds far more than the nine shipped presets, so the buttons cannot simply take
        // what it contains and have to pick by name.
        EXPECT_GT(bag->GetProperty()->GetCount(), 20);

        // FHD: its size and codec reach the export settings and the store.
        dialog.GetPresetWnd()->SelectCategory(3);
        dialog.GetPresetWnd()->ApplyPreset(3, false);
        EXPECT_EQ(dialog.m_selected.listKind, 3);
        // Category 3 is the third shipped preset and so index 2, the same offset of one as for the
        // buttons.
        EXPECT_EQ(dialog.m_selected.index, 2);
        EXPECT_EQ(ZE_PropGetText(dialog.GetExportSettings(), "width"), "1920");
        EXPECT_EQ(dialog.GetSetWnd()->GetResolutionText(), u"1920  x  1080");
        EXPECT_EQ(StoreInt<int32_t>(1, 14), 1920);
        EXPECT_EQ(StoreInt<int32_t>(1, 8), 21);
        // Read directly as a double, because StoreInt would cut a rate of 30.5 to 30 and let it
        // pass.
        double rate = 0;
        m_store->GetValue(1, 1, rate);
        EXPECT_DOUBLE_EQ(rate, 30.0);
        // Category 0 goes back to the dialog's own settings.
        dialog.GetPresetWnd()->SelectCategory(0);
        dialog.GetPresetWnd()->ApplyPreset(0, false);
        EXPECT_EQ(ZE_PropGetText(dialog.GetExportSettings(), "width"), "1280");
        EXPECT_EQ(dialog.m_selected.index, -1);
    });
    // The shipped files were copied into the user's presets folder.
    EXPECT_TRUE(std::filesystem::exists(PresetsFolderPath() + "/fhd-1080p"));
}

TEST_F(Presets, UserPresetsAreListedOldestFirstAndApplied)
{
    // The newest file is written first, so the expected order cannot come from the order of
    // writing. "Older" has no meta.preset.name and gets its name from the file name after the
    // 14-digit stamp and the dash; "plain" has no stamp, keeps its whole name and comes last.
    WriteUserPreset("20250102030405-My set", "meta.preset.name=My set\nwidth=640\nheight=480\nvb=3000\nf=mp4\n");
    WriteUserPreset("20240101000000-Older", "width=720\nheight=480\n");
    WriteUserPreset("plain", "width=800\nheight=600\n");
    RunExport([&](CZEExportDlg& dialog) {
        CZEPresetListCtrl& list = dialog.GetPresetWnd()->GetUserList();
        ASSERT_EQ(list.GetItemCount(), 3);
        EXPECT_EQ(std::u16string(list.GetData(0)->GetName()), u"Older");
        EXPECT_EQ(std::u16string(list.GetData(1)->GetName()), u"My set");
        EXPECT_EQ(std::u16string(list.GetData(2)->GetName()), u"plain");
        list.Select(1);
        // Selecting a row from code is not a click, so the notice the list would post is sent by
        // hand, with the list as its sender. SendMessage returns after it is handled, so the
        // results can be checked at once.
        dialog.GetPresetWnd()->SendMessage(ui::ZE_CTRL_NOTIFY, ZE_PRESET_CLICKED, reinterpret_cast<ui::LPARAM>(&list));
        EXPECT_EQ(dialog.m_selected.user, 1);
        EXPECT_EQ(dialog.m_selected.index, 1);
        EXPECT_EQ(ZE_PropGetInt(dialog.GetExportSettings(), "vb"), 3000);
        EXPECT_FALSE(ZE_PropertyHasValue(dialog.GetExportSettings(), "crf")); // a user preset clears first
        // The preset has vb but no vbufsize, which reads as plain bit rate mode. A crf left over
        // from the earlier settings would have made it a quality mode.
        EXPECT_EQ(StoreInt<int32_t>(1, 5), ZE_RATE_BITRATE);
        EXPECT_EQ(dialog.GetSetWnd()->GetResolutionText(), u"640  x  480");
    });
}

TEST_F(Presets, SavingAsksBeforeReplacingAndDeletingTheLastReturnsToTheOwnSettings)
{
    // Answers are used in order: Cancel for the question about replacing, OK for the refused name.
    // The first save must show no box, or both would go to the wrong one.
    ui::testkit::MessageBoxAnswers answers({ui::kit::IDCANCEL, ui::kit::IDOK});
    RunExport([&](CZEExportDlg& dialog) {
        CZEPresetWnd* presets = dialog.GetPresetWnd();
        SavePreset(dialog, u"  My set ");
        const std::vector<std::string> files = UserFiles();
        ASSERT_EQ(files.size(), 1u);
        // The stamp is the time of saving, so only its length is checked: 14 digits, a dash and
        // "My set" make 21 characters. The tail also shows that the blanks typed around the name
        // were trimmed.
        EXPECT_EQ(files[0].size(), std::string("20250102030405-My set").size());
        EXPECT_EQ(files[0].substr(14), "-My set");
        std::ifstream in(PresetsFolderPath() + "/custom/" + files[0]);
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        EXPECT_NE(text.find("meta.preset.name=My set\n"), std::string::npos);
        EXPECT_NE(text.find("vcodec=H264(CPU)\n"), std::string::npos);
        EXPECT_NE(text.find("crf=23\n"), std::string::npos);
        ASSERT_EQ(presets->GetUserList().GetItemCount(), 1);
        // The stamp asked for differs from the saved one, so presets are matched by the name
        // behind it. Saving relies on this to notice a name already taken at another time.
        EXPECT_EQ(presets->FindUserPreset(u"20991231000000-My set"), 0);

        // The same name: Cancel keeps the old file and the list.
        SavePreset(dialog, u"My set");
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text, Res(6933));
        EXPECT_EQ(UserFiles(), files);

        // A name the file system refuses writes nothing.
        SavePreset(dialog, u"a:b");
        ASSERT_EQ(answers.Shown().size(), 2u);
        EXPECT_EQ(answers.Shown()[1].text, Res(6923));
        EXPECT_EQ(UserFiles(), files);

        // Moves away from category 0 first; otherwise the return to it after the last preset is
        // deleted could not be told from never having left.
        presets->SelectCategory(3);
        presets->GetUserList().Select(0);
        presets->DeleteUserPreset(0);
        EXPECT_TRUE(UserFiles().empty());
        EXPECT_EQ(presets->GetUserList().GetItemCount(), 0);
        EXPECT_EQ(presets->GetCategory(), 0);
        EXPECT_EQ(ZE_PropGetText(dialog.GetExportSettings(), "width"), "1280");
    });
}

// The engine keeps the presets it read; a preset saved, written, changed or
// removed since the last opening is what the next opening shows.
TEST_F(Presets, EachOpeningShowsThePresetFilesAsTheyAreNow)
{
    auto userNames = [](CZEExportDlg& dialog) {
        std::vector<std::u16string> names;
        CZEPresetListCtrl& list = dialog.GetPresetWnd()->GetUserList();
        for (int i = 0; i < list.GetItemCount(); ++i)
            names.emplace_back(list.GetData(i)->GetName());
        return names;
    };
    // Selects the row first, because ApplyPreset with true applies the user list's selection and
    // not a category. A missing preset comes back as readable text, so the comparison fails with a
    // clear message and row -1 is never selected.
    auto widthOf = [](CZEExportDlg& dialog, const char16_t* name) {
        const int index = dialog.GetPresetWnd()->FindUserPreset(name);
        if (index < 0)
            return std::string("(not listed)");
        dialog.GetPresetWnd()->GetUserList().Select(index);
        dialog.GetPresetWnd()->ApplyPreset(0, true);
        return ZE_PropGetText(dialog.GetExportSettings(), "width");
    };
    WriteUserPreset("20240101000000-Plain", "width=800\nheight=600\n");
    RunExport([&](CZEExportDlg& dialog) {
        EXPECT_EQ(userNames(dialog), std::vector<std::u16string>{u"Plain"});
        SavePreset(dialog, u"Saved here");
    });
    RunExport([&](CZEExportDlg& dialog) {
        EXPECT_EQ(userNames(dialog), (std::vector<std::u16string>{u"Plain", u"Saved here"}));
        EXPECT_EQ(widthOf(dialog, u"Plain"), "800");
    });
    // Changed, added and removed behind the program's back.
    WriteUserPreset("20240101000000-Plain", "width=1024\nheight=576\nvb=2000\n");
    // The 2023 stamp must put this preset ahead of "Plain", although its file is the newest on
    // disk.
    WriteUserPreset("20230101000000-Added", "width=640\nheight=360\n");
    // UserFiles returns its own list of names, so removing files does not disturb the loop. The
    // name is searched for within the file name because the stamp in front of it is not known.
    for (const std::string& name : UserFiles())
        if (name.find("Saved here") != std::string::npos)
            std::filesystem::remove(PresetsFolderPath() + "/custom/" + name);
    RunExport([&](CZEExportDlg& dialog) {
        EXPECT_EQ(userNames(dialog), (std::vector<std::u16string>{u"Added", u"Plain"}));
        EXPECT_EQ(widthOf(dialog, u"Plain"), "1024");
        EXPECT_EQ(widthOf(dialog, u"Added"), "640");
    });
}

TEST_F(Presets, BadPresetFilesNeitherCrashNorWriteOutsideTheirFolder)
{
    // Bytes that are no text, a line of nothing but equals signs and blank lines: the reader must
    // get through them without a usable key or value.
    WriteUserPreset("garbage", std::string("\x01\x02\xff\xfe=\n===\n\n", 11));
    WriteUserPreset("empty", "");
    WriteUserPreset("20240101000000-numbers", "width=abc\nheight=-7\ncrf=x\nvcodec=H264(Amd)\nab=99999\n");
    RunExport([&](CZEExportDlg& dialog) {
        CZEPresetListCtrl& list = dialog.GetPresetWnd()->GetUserList();
        // Whether the garbage and empty files are listed is left open; the test only asks that
        // whatever is listed can be applied.
        ASSERT_GE(list.GetItemCount(), 1);
        for (int i = 0; i < list.GetItemCount(); ++i) {
            list.Select(i);
            dialog.GetPresetWnd()->ApplyPreset(0, true);
        }
        const int numbers = dialog.GetPresetWnd()->FindUserPreset(u"numbers");
        ASSERT_GE(numbers, 0);
        // Applied once more at the end, so the stored values checked below come from this preset
        // and not from whichever row the loop handled last.
        list.Select(numbers);
        dialog.GetPresetWnd()->ApplyPreset(0, true);
        // Not a number reads as 0 and is clamped; an encoder the list lacks
        // exports with the software one.
        EXPECT_EQ(StoreInt<uint8_t>(1, 2), ZE_CODEC_H264_CPU);
        EXPECT_EQ(StoreInt<int32_t>(1, 14), 1280); // the project's size stays
        EXPECT_EQ(dialog.GetSetWnd()->GetResolutionText(), u"1280  x  720");
        // The audio bit rate of 99999 is held at 320.
        EXPECT_EQ(StoreInt<int32_t>(2, 10), 320);
    });
    // A forged key leaving the custom folder deletes nothing.
    const std::string outside = PresetsFolderPath() + "/keep-me";
    std::ofstream(outside) << "f=mp4\n";
    RunExport([&](CZEExportDlg& dialog) {
        CZEPresetListCtrl& list = dialog.GetPresetWnd()->GetUserList();
        // The key begins with "custom/" like a real one, but its ".." leads back up to keep-me
        // beside that folder. Looking at the beginning alone would accept it, so deletion has to
        // consider where the path ends up.
        list.AddItem(new CZEPresetData(u"forged", u"forged", "custom/../keep-me"), true);
        dialog.GetPresetWnd()->DeleteUserPreset(list.GetItemCount() - 1);
    });
    EXPECT_TRUE(std::filesystem::exists(outside));
}

TEST_F(Presets, TheListPostsDeleteOnTheButtonAndClickElsewhere)
{
    ui::testkit::SpyParent parent({26}, 300, 300);
    CZEPresetListCtrl list;
    list.m_bDeleteButtons = true;
    ASSERT_TRUE(list.Create(ui::SIZE{200, 26}, ui::RECT{0, 0, 200, 200}, &parent, 10358));
    list.AddItem(new CZEPresetData(u"one", u"one", "custom/one"), true);
    list.AddItem(new CZEPresetData(u"two", u"two", "custom/two"), true);
    ui::RECT row{};
    list.GetItemRect(&row, 1);
    // The click points are derived from the row and its delete button, so they stay right if the
    // row's layout changes.
    const ui::RECT bin = CZEPresetListItem::DeleteRect(row);
    struct Case {
        ui::POINT point;
        ui::WPARAM code;
    };
    // The first point lies inside the delete button, the second near the row's left edge. Both are
    // in row 1, which must become the current one either way.
    for (const Case c : {Case{{bin.left + 3, bin.top + 3}, ZE_PRESET_DELETE}, Case{{row.left + 20, row.top + 5}, ZE_PRESET_CLICKED}}) {
        // Drops the notices of the previous case, so the count below covers one click only.
        parent.Clear();
        const ui::LPARAM at = ui::MAKELPARAM(c.point.x, c.point.y);
        list.SendMessage(ui::WM_MOUSEMOVE, 0, at);
        list.SendMessage(ui::WM_LBUTTONDOWN, ui::MK_LBUTTON, at);
        list.SendMessage(ui::WM_LBUTTONUP, 0, at);
        // The list posts its notice, so it reaches the parent only once the queue is drained.
        ui::testkit::DrainPosted();
        std::vector<ui::testkit::SpyMessage> notices;
        for (const auto& m : parent.Of(ui::ZE_CTRL_NOTIFY))
            if (m.wParam == ZE_PRESET_CLICKED || m.wParam == ZE_PRESET_DELETE)
                notices.push_back(m);
        // Exactly one notice: a click on the delete button must not count as a click on the row
        // too, or the preset would be applied while it is being deleted.
        ASSERT_EQ(notices.size(), 1u) << c.code;
        EXPECT_EQ(notices[0].wParam, c.code);
        EXPECT_EQ(list.GetCurrentIndex(), 1);
    }
    // Without delete buttons no row answers the button.
    CZEPresetListCtrl plain;
    ASSERT_TRUE(plain.Create(ui::SIZE{200, 26}, ui::RECT{0, 0, 200, 200}, &parent, 10346));
    plain.AddItem(new CZEPresetData(u"one", u"one", "one"), true);
    CZEItemSelect hit;
    // The same horizontal position as the delete button above, now in the first row; y = 5 lies
    // within its height of 26.
    EXPECT_EQ(plain.HitTest(ui::POINT{bin.left + 3, 5}, &hit), ZE_PRESET_HIT_ROW);
}

class SaveUserItem : public ExportSuite {};

TEST_F(SaveUserItem, ProposesAFreeNameRefusesBlanksAndAsksBeforeReplacing)
{
    // One answer for each box in the order they appear: OK for the refused character, OK for the
    // blank name and Yes for replacing.
    ui::testkit::MessageBoxAnswers answers({ui::kit::IDOK, ui::kit::IDOK, ui::kit::IDYES});
    const std::u16string base = Res(7493);
    CZEItemData first, second, third;
    first.SetName((base + u" 1").c_str());
    // Upper case on purpose: the number 2 must count as taken whatever the case, so the dialog
    // proposes 3 and not 2.
    second.SetName(QString::fromStdU16String(base + u" 2").toUpper().toStdU16String().c_str());
    third.SetName(u"Logo");
    const std::vector<CZEItemData*> items = {&first, &second, &third};
    CZESaveUserPresetDlg dialog(&items, CZESaveUserPresetDlg::kTextUnit, &m_spy);
    const intptr_t result = RunModal(dialog, [&] {
        EXPECT_EQ(dialog.m_edtName.GetWindowText(), base + u" 3");
        EXPECT_EQ(ui::GetWindowText(ui::GetDlgItem(dialog.GetSafeHwnd(), CZESaveUserPresetDlg::ID_FIRST)), Res(7497));
        // A refused character is reported and leaves the text alone.
        dialog.m_edtName.SendMessage(ui::WM_CHAR, u'?', 0);
        ui::testkit::DrainPosted();
        ASSERT_EQ(answers.Shown().size(), 1u);
        EXPECT_EQ(answers.Shown()[0].text, Res(7608));
        EXPECT_EQ(dialog.m_edtName.GetWindowText(), base + u" 3");
        dialog.m_edtName.SetWindowText(u"   ");
        // The blank name is refused and the dialog has to stay open, since the next step types
        // into it again.
        dialog.OnOK();
        ASSERT_EQ(answers.Shown().size(), 2u);
        EXPECT_EQ(answers.Shown()[1].text, Res(7572));
        // Trimmed and compared without regard to case, this matches the third item, "Logo", so the
        // question about replacing appears and Yes ends the dialog.
        dialog.m_edtName.SetWindowText(u" logo ");
        dialog.OnOK();
    });
    ASSERT_EQ(answers.Shown().size(), 3u);
    EXPECT_EQ(answers.Shown()[2].text, Res(7573));
    EXPECT_EQ(result, 1);
    // Index 2 is the place of "Logo" in items. The name keeps the spelling just typed, "logo", and
    // not that of the item it replaces.
    EXPECT_EQ(dialog.m_nReplace, 2);
    EXPECT_EQ(dialog.m_strName, u"logo");
}

} // namespace
