// Undo and redo hold the automatic backup while they change the project and
// re-arm its timer afterwards: the full interval, or 1000 ms when a backup
// fell due meanwhile. The real backup with its saver thread, on the test
// kit's hand-driven timer clock.
#include <chrono>
#include <cstdlib>
#include <memory>
#include <thread>

#include <gtest/gtest.h>

#include "ProbeCmd.h"
#include "ProjectContentStandIn.h"
#include "TempDir.h"
#include "UserFolders.h"
#include "ZEAppSettingStore.h"
#include "ZEAppState.h"
#include "ZEAutoBackup.h"
#include "ZEUndoMgr.h"
#include "ZEUndoRun.h"
#include "ui/testkit/Clock.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

class UndoBackup : public ::testing::Test {
protected:
    void SetUp() override
    {
        ui::testkit::EnsureApp();
        m_frame = std::make_unique<ui::testkit::SpyParent>();
        m_settings.StartUp();
        m_backup = std::make_unique<CZEAutoBackup>(&m_settings, &m_state);
        m_backup->SetWindow(m_frame->GetSafeHwnd());
        m_backup->SetBackupName(u"Held");
        m_backup->NewDatName();
        m_backup->Enable(true);
        ZE_SetUndoHistory(&m_history);
    }
    void TearDown() override
    {
        ZE_SetUndoHistory(nullptr);
        m_history.Clear();
        m_backup.reset();
        m_frame.reset();
    }
    // Fires the backup's timer and lets a saver it started finish.
    void Fire(int64_t ms)
    {
        m_clock.Advance(ms);
        for (int i = 0; i < 2000 && (m_backup->GetFlags() & CZEAutoBackup::SAVER_RUNNING); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        ASSERT_FALSE(m_backup->GetFlags() & CZEAutoBackup::SAVER_RUNNING);
        ui::testkit::DrainPosted();
    }
    // A pushed command that fires the timer while it is being undone.
    ProbeCmd* PushFiring(int64_t ms)
    {
        auto* command = new ProbeCmd("a", &m_journal);
        command->whileUndoing = [this, ms] {
            held = (m_backup->GetFlags() & CZEAutoBackup::HELD) != 0;
            Fire(ms);
        };
        EXPECT_EQ(ZE_PushUndoCmd(command), 1);
        return command;
    }

    UserFolders m_home;
    ProjectContentStandIn m_content;
    CZEAppState m_state;
    CZEAppSettingStore m_settings{nullptr};
    ui::testkit::Clock m_clock;
    std::unique_ptr<ui::testkit::SpyParent> m_frame;
    std::unique_ptr<CZEAutoBackup> m_backup;
    Journal m_journal;
    CZEUndoMgr m_history{100};
    bool held = false;
};

} // namespace

TEST_F(UndoBackup, UndoHoldsTheBackupAndRestartsItsTimer)
{
    m_content.media = {CVXWString(u"/media/a.mp4")};
    PushFiring(240000);
    ASSERT_TRUE(m_state.GetDocumentWord() & ZE_DOC_MODIFIED);

    // Before any saver ran: the full interval.
    ZE_Undo();
    EXPECT_TRUE(held);
    EXPECT_FALSE(m_backup->GetFlags() & CZEAutoBackup::HELD);
    EXPECT_EQ(m_backup->GetArmedElapse(), 240000);
    Fire(240000); // the saver writes the backup now

    // After a saver ran, a backup that fell due during the undo: 1000 ms.
    held = false;
    m_history.Clear();
    PushFiring(240000);
    ZE_Undo();
    EXPECT_TRUE(held);
    EXPECT_EQ(m_backup->GetArmedElapse(), CZEAutoBackup::kQuickIntervalMs);
    EXPECT_FALSE(m_backup->GetFlags() & CZEAutoBackup::BACKUP_DUE);

    // Nothing fell due: the interval again; redo holds it the same way.
    Fire(1000);
    ZE_Redo();
    EXPECT_EQ(m_backup->GetArmedElapse(), 240000);
    m_journal.Take();
}

TEST_F(UndoBackup, ADisabledBackupIsLeftAlone)
{
    m_backup = std::make_unique<CZEAutoBackup>(&m_settings, &m_state); // never enabled
    m_backup->SetWindow(m_frame->GetSafeHwnd());
    PushFiring(0);
    ZE_Undo();
    EXPECT_FALSE(held);
    EXPECT_FALSE(m_backup->GetFlags() & CZEAutoBackup::TIMER_ARMED);
    m_journal.Take();
}
