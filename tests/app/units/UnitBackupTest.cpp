// The auto-backup over real units: the media bin's section of titles,
// shapes and backgrounds written as the bin writes it, the titles' text
// printed on the saver thread. What the backup holds is the project at the
// moment its timer fired, whatever the person edits while the saver prints,
// and a save made meanwhile holds the edit: neither loses anything.
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "EditTestSupport.h"
#include "TitleFixture.h"
#include "TempDir.h"
#include "UserFolders.h"
#include "VXIFObjUnit.h"
#include "ZEAppSettingStore.h"
#include "ZEAutoBackup.h"
#include "ZEEIFGPUnit.h"
#include "ZEEIFUnitKinds.h"
#include "ZEEIFUnitValues.h"
#include "ZEGPObject.h"
#include "ZEProjElement.h"
#include "ZEProjectContent.h"
#include "ZEProjectProducer.h"
#include "ZEQtText.h"
#include "ZEXmlTextWriter.h"
#include "ui/testkit/Clock.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

using namespace plantest;
namespace fs = std::filesystem;

namespace {

// The bytes are read in binary mode, so two saved projects compare exactly. A file that cannot be
// opened gives an empty string, which then fails the comparison with a saved project.
std::string ReadAll(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The bin's "CRClipArr": one "CRClip" a unit, its descriptor and the
// unit's values, handed to the document as the writer's parts.
class UnitsContent : public CZEProjectContent {
public:
    // Keeps a reference to the caller's list, not a copy, so units added or edited later are in
    // the next save. The list must outlive this object.
    explicit UnitsContent(const std::vector<std::unique_ptr<CZEEIFClipUnit>>& units) : m_units(units) {}
    void GetProfile(int& width, int& height, double& fps) override
    {
        width = 1920;
        height = 1080;
        fps = 25;
    }
    void ChangeProfile(int, int, double) override {}
    void Clear(bool) override {}
    int ReadSection(CZEProjElement&, const CVXWString&, bool) override { return 0; }
    bool WriteMediaBin(CZEProjElement& root, std::vector<CVXWString>*) override
    {
        // The array becomes a child of root, so its text is written one level deeper than root.
        CZEXmlTextWriter out(root.GetDepth() + 1);
        out.OpenElement("CRClipArr");
        out.IntAttribute("Count", int64_t(m_units.size()));
        bool written = true;
        for (const auto& unit : m_units) {
            out.OpenElement("CRClip");
            out.OpenElement("CRCUnitArr");
            out.WideTextAttribute("Name", u"Unit");
            // SaveXmlText stands before "&& written" so that a unit is still written after an
            // earlier one has failed. One failure is enough to make the whole section fail.
            written = unit->SaveXmlText(out, root.GetOwner()) && written;
            out.CloseElement();
            out.CloseElement();
        }
        out.CloseElement();
        // After a failed unit nothing is inserted and the answer is false.
        return written && root.InsertPrintedChild("CRClipArr", out.TakeParts());
    }
    bool WriteTracks(CZEProjElement& root) override { return root.InsertNewChild("CRTrackArr") != nullptr; }

private:
    const std::vector<std::unique_ptr<CZEEIFClipUnit>>& m_units;
};

// Holds the saver thread before it prints until the test lets it go.
class SaverGate {
public:
    // Runs on the saver thread through the backup's onWriting hook. It first reports its arrival,
    // then sleeps until Open. m_open is never set back, so a Hold that comes after Open returns at
    // once.
    void Hold()
    {
        std::unique_lock lock(m_lock);
        m_entered = true;
        m_signal.notify_all();
        m_signal.wait(lock, [this] { return m_open; });
    }
    // Called on the test's thread. The predicate also covers a saver that arrived before this
    // call, and the 30 second limit turns a saver that never starts into a failure instead of a
    // hang.
    void WaitEntered()
    {
        std::unique_lock lock(m_lock);
        ASSERT_TRUE(m_signal.wait_for(lock, std::chrono::seconds(30), [this] { return m_entered; }))
            << "the saver never started";
    }
    void Open()
    {
        std::lock_guard lock(m_lock);
        m_open = true;
        m_signal.notify_all();
    }

private:
    std::mutex m_lock;
    std::condition_variable m_signal;
    bool m_entered = false;
    bool m_open = false;
};

// Real units feed a project content that both the explicit saves and the auto-backup write from.
// The content is installed globally, so SetUp remembers the previous one and TearDown puts it
// back.
class UnitBackup : public EditSuite {
protected:
    void SetUp() override
    {
        EditSuite::SetUp();
        m_previous = ZE_GetProjectContent();
        ZE_SetProjectContent(&m_content);
        m_frame = std::make_unique<ui::testkit::SpyParent>();
        m_settings.StartUp();
        m_backup = std::make_unique<CZEAutoBackup>(&m_settings, m_state.get());
        m_backup->SetWindow(m_frame->GetSafeHwnd());
        m_backup->SetBackupName(u"Edited");
        m_backup->Enable(true);
    }
    void TearDown() override
    {
        // A test that stopped early may have left the saver waiting in Hold. The gate opens before
        // the backup is destroyed, so that the thread can run on.
        if (m_gate)
            m_gate->Open();
        m_backup.reset();
        m_frame.reset();
        m_units.clear();
        ZE_SetProjectContent(m_previous);
        EditSuite::TearDown();
    }
    std::unique_ptr<CZEEIFClipUnit> Generated(int mediaKind, int sub)
    {
        CZEMediaData* media = m_mgr->CreateNormalUnitData(mediaKind, sub, nullptr, 1, u"Unit", 0, 40, -1);
        return std::unique_ptr<CZEEIFClipUnit>(media ? ZE_NewClipUnitOf(Engine(), media->GetProducer(nullptr)) : nullptr);
    }
    // Returns a borrowed pointer, owned by m_units. It stays valid when the list grows, because
    // only the owning pointers move. A unit of another kind, or none, is still listed, and null is
    // returned.
    CZEEIFGPClipUnit* AddTitle(const char16_t* const (&words)[2][3])
    {
        std::unique_ptr<CZEEIFClipUnit> unit = Generated(12, 0);
        auto* title = dynamic_cast<CZEEIFGPClipUnit*>(unit.get());
        if (title)
            title->LoadEngineObject(*titlefixture::TitleOfRuns(words, true, 1));
        m_units.push_back(std::move(unit));
        return title;
    }
    // The project as a save writes it now.
    std::string Saved(const char* name)
    {
        const fs::path file = m_files.Path() / name;
        CZEProjectSaver saver;
        saver.SetPath(ZE_FromQString(QString::fromStdString(file.string())).GetString(), 0);
        EXPECT_EQ(saver.Run(), 1);
        return ReadAll(file);
    }
    fs::path BackupFile() const { return ZE_ToUtf8(m_backup->GetBackupPath()); }
    // Waits until the saver has ended and its end reached the UI thread.
    void WaitSaverEnd()
    {
        // The flag is polled for up to 60 seconds of real time, since m_clock does not drive the
        // saver thread. The posted messages are drained only after the flag has dropped, so the
        // saver's end is handled before the caller goes on.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while ((m_backup->GetFlags() & CZEAutoBackup::SAVER_RUNNING) && std::chrono::steady_clock::now() < deadline)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_FALSE(m_backup->GetFlags() & CZEAutoBackup::SAVER_RUNNING);
        ui::testkit::DrainPosted();
    }

    UserFolders m_home;
    TempDir m_files;
    // Bound to m_units before that member is constructed. This works because the constructor only
    // stores the reference.
    UnitsContent m_content{m_units};
    CZEProjectContent* m_previous = nullptr;
    std::vector<std::unique_ptr<CZEEIFClipUnit>> m_units;
    CZEAppSettingStore m_settings{nullptr};
    ui::testkit::Clock m_clock;
    std::unique_ptr<ui::testkit::SpyParent> m_frame;
    std::unique_ptr<CZEAutoBackup> m_backup;
    std::unique_ptr<SaverGate> m_gate;
};

// Markup characters and Greek and Japanese letters make the printed text depend on both escaping
// and encoding.
const char16_t* const kFirstWords[2][3] = {{u"Before ", u"the <edit> ", u"& after "}, {u"Ωμέγα ", u"東京 ", u"end"}};
const char16_t* const kSecondWords[2][3] = {{u"Changed ", u"while ", u"printing "}, {u"second ", u"line ", u"here"}};

TEST_F(UnitBackup, TheBackupHoldsTheMomentItWasTakenAndASaveMeanwhileHoldsTheEdit)
{
    CZEEIFGPClipUnit* title = AddTitle(kFirstWords);
    ASSERT_NE(title, nullptr);
    m_units.push_back(Generated(9, 3)); // a shape
    m_units.push_back(Generated(8, 5)); // a background
    AddTitle(kSecondWords);
    for (const auto& unit : m_units)
        ASSERT_NE(unit, nullptr);
    // The reference for the backup, saved before any edit. The escaped words prove that the
    // title's text is really in it.
    const std::string before = Saved("Before.qvxp");
    ASSERT_NE(before.find("the &lt;edit&gt; "), std::string::npos);

    m_gate = std::make_unique<SaverGate>();
    // The hook must be in place before the clock advances, because that fires the timer that
    // starts the saver.
    m_backup->onWriting = [gate = m_gate.get()] { gate->Hold(); };
    m_state->SetModified();
    m_clock.Advance(CZEAutoBackup::kDefaultIntervalMs);
    m_gate->WaitEntered();

    // Edited while the saver has the sections but has printed nothing.
    title->LoadEngineObject(*titlefixture::TitleOfRuns(kSecondWords, false, 2));
    auto* shape = dynamic_cast<CZEEIFUnit*>(m_units[1].get());
    ASSERT_NE(shape, nullptr);
    // Each saved float value of the shape moves by a quarter, for example from 0.5 to 0.75, so the
    // edit touches a unit other than the title too.
    for (const SZE_UNIT_VALUE_ID& value : shape->GetValueIds())
        if (value.saved && value.type == ZE_VALUE_FLOAT) {
            float number = 0;
            shape->GetUnit()->GetValue(value.id, &number, 0);
            number += 0.25f;
            shape->GetUnit()->SetValue(value.id, &number, 0);
        }
    const std::string edited = Saved("Edited.qvxp");
    ASSERT_NE(edited, before) << "the edit changes the saved project";
    // Only kFirstWords holds these words, so their absence shows that the title's new text reached
    // the save.
    ASSERT_EQ(edited.find("the &lt;edit&gt; "), std::string::npos);

    // The save and the saver's print at once: each keeps its own project.
    m_gate->Open();
    const std::string during = Saved("During.qvxp");
    WaitSaverEnd();
    // If the saver printed from the live units, the new title or the moved shape would show up
    // here.
    EXPECT_EQ(ReadAll(BackupFile()), before) << "the backup holds the project when it was taken";
    EXPECT_EQ(during, edited);
    EXPECT_EQ(Saved("After.qvxp"), edited);

    // The next backup takes the edit.
    m_backup->onWriting = nullptr;
    // The hook is cleared only after the first saver has ended, so this run prints without
    // stopping at the gate.
    m_clock.Advance(CZEAutoBackup::kDefaultIntervalMs);
    WaitSaverEnd();
    EXPECT_EQ(ReadAll(BackupFile()), edited);
}

} // namespace
