// The program's file choosers through the kit's real chooser, answered by the
// test kit: the folder picker replaces the folder only when one was chosen;
// the import chooser starts in the videos folder, or the last folder used,
// in the program's look (a legible completer list, chosen rows in the
// accent, names cut at their end).
#include <cstdlib>
#include <filesystem>

#include <QAbstractItemView>
#include <QCompleter>
#include <QFileDialog>
#include <gtest/gtest.h>

#include "TempDir.h"
#include "ZEFileDialogs.h"
#include "ZEQtText.h"
#include "ui/kit/CommonDialogs.h"
#include "ui/testkit/TestKit.h"

namespace {

class FileDialogsTest : public ::testing::Test {
protected:
    // The chooser is a QFileDialog, a widget, which cannot be made before the application object.
    void SetUp() override { ui::testkit::EnsureApp(); }
};

TEST_F(FileDialogsTest, TheFolderPickerReplacesTheFolderOnlyWhenOneWasChosen)
{
    struct Case {
        const char16_t* answer;
        bool chosen;
        const char16_t* folder;
    };
    // An empty answer stands for a chooser closed without a choice; the folder must then keep its
    // starting value.
    const Case cases[] = {
        {u"/tmp", true, u"/tmp"},
        {u"", false, u"/start"},
    };
    for (const Case& c : cases) {
        CVXWString folder(u"/start");
        // Queued before the call, because the chooser runs inside it.
        ui::testkit::AnswerNextFileDialog(c.answer);
        EXPECT_EQ(ZE_BrowseForFolder(folder, nullptr), c.chosen);
        EXPECT_EQ(std::u16string(folder.GetString()), std::u16string(c.folder));
    }
}

TEST_F(FileDialogsTest, TheImportChooserStartsInTheVideosFolderOrTheLastOneInTheProgramsLook)
{
    TempDir home;
    std::filesystem::create_directories(home.File("Videos"));
    std::filesystem::create_directories(home.File("clips"));
    const char* oldHome = std::getenv("HOME");
    // Copied at once, since a later setenv may invalidate the pointer getenv returned.
    const std::string keptHome = oldHome ? oldHome : "";
    const char* oldConfig = std::getenv("XDG_CONFIG_HOME");
    const std::string keptConfig = oldConfig ? oldConfig : "";
    setenv("HOME", home.Path().c_str(), 1);
    // Keeps the machine's own configuration, such as a videos folder set elsewhere, from deciding
    // where the chooser starts.
    setenv("XDG_CONFIG_HOME", home.File("config").c_str(), 1);
    ZE_ApplyFileDialogLook();
    const struct {
        const char* folder;
        std::string start;
    } cases[] = {{"", home.File("Videos")}, {"clips", home.File("clips")}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        QString started;
        // The first two start false, so a dialog without a completer fails; the last starts true
        // and one view with another elide mode turns it false.
        bool legible = false, accent = false, elidedAtEnd = true;
        ui::kit::SetNextFileDialogHook([&](QFileDialog& dialog) {
            started = dialog.directory().absolutePath();
            for (QCompleter* completer : dialog.findChildren<QCompleter*>()) {
                const QPalette palette = completer->popup()->palette();
                // Lightness runs from 0 to 255: text at 230 on a base of 40 differs by 190 and
                // passes.
                legible = qAbs(palette.color(QPalette::Text).lightness() - palette.color(QPalette::Base).lightness()) > 100;
            }
            const QColor chosen = dialog.palette().color(QPalette::Active, QPalette::Highlight);
            // Saturation rules out a grey highlight, and value one that is nearly black.
            accent = chosen.saturation() > 128 && chosen.value() > 100;
            for (QAbstractItemView* view : dialog.findChildren<QAbstractItemView*>())
                elidedAtEnd = elidedAtEnd && view->textElideMode() == Qt::ElideRight;
            // Ends the modal run, which is why the call below returns false.
            dialog.reject();
        });
        // An empty name means no folder was used before.
        CVXWString folder = *c.folder ? ZE_FromUtf8(home.File(c.folder).c_str()) : CVXWString();
        std::vector<CVXWString> paths;
        EXPECT_FALSE(ZE_BrowseMediaFiles(u"Import", nullptr, paths, folder));
        EXPECT_EQ(started.toStdString(), c.start);
        EXPECT_TRUE(legible) << "the completer list";
        EXPECT_TRUE(accent) << "the chosen rows";
        EXPECT_TRUE(elidedAtEnd);
    }
    // The loop uses only EXPECT checks, so a failure there still reaches this restoring.
    setenv("HOME", keptHome.c_str(), 1);
    // The old pointer serves only as a sign that the variable was set; the text comes from the
    // copy.
    if (oldConfig)
        setenv("XDG_CONFIG_HOME", keptConfig.c_str(), 1);
    else
        unsetenv("XDG_CONFIG_HOME");
}

} // namespace
