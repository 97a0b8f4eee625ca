// The second channel's records: a receiver deletes every record through the
// virtual destructor, also one from a sender it does not know (the owned
// text of a string record goes with it), and a posted record is complete
// after its sender's stack is gone. The file information record empties.
#include <gtest/gtest.h>

#include "ZECNotifyData.h"
#include "ZEFileInfoRecord.h"
#include "ZENotify.h"
#include "ui/testkit/SpyParent.h"
#include "ui/testkit/TestKit.h"

namespace {

using namespace ui;

TEST(NotifyRecords, TheReceiverDeletesKnownAndUnknownSendersRecords)
{
    testkit::EnsureApp();
    testkit::SpyParent receiver;
    testkit::SpyParent known(std::set<WPARAM>{}, 10, 10);
    std::vector<std::string> used;
    receiver.onMessage = [&](const testkit::SpyMessage& m) {
        if (m.message != ZE_CTRL_NOTIFY2)
            return;
        auto* record = reinterpret_cast<CZECNotifyData*>(m.lParam);
        if (record->m_pSender == &known) {
            if (auto* seek = dynamic_cast<CZENotifySeekData*>(record))
                used.push_back("seek " + std::to_string(seek->m_nValue));
        }
        delete record; // in every case
    };
    auto* fromKnown = new CZENotifySeekData(&known);
    fromKnown->m_nValue = 42;
    receiver.SendMessage(ZE_CTRL_NOTIFY2, 1, reinterpret_cast<LPARAM>(fromKnown));
    auto* stranger = new CZENotifyStrData(reinterpret_cast<void*>(0x1234));
    stranger->m_strText = u"a text the record owns, long enough to live on the heap";
    receiver.SendMessage(ZE_CTRL_NOTIFY2, 3, reinterpret_cast<LPARAM>(stranger));
    // Posted: the record holds its values, not pointers into this frame.
    {
        auto* section = new CZENotifySectionData(&known);
        section->m_nHandle = 3;
        section->m_nValue = 7;
        receiver.PostMessage(ZE_CTRL_NOTIFY2, 1, reinterpret_cast<LPARAM>(section));
    }
    testkit::DrainPosted();
    EXPECT_EQ(used, (std::vector<std::string>{"seek 42"}));
    EXPECT_EQ(receiver.Of(ZE_CTRL_NOTIFY2).size(), 3u);
    EXPECT_EQ(ZE_NOTIFY_KIND_SECTION, 2);
    EXPECT_EQ(CZENotifySeekData(nullptr).m_nKind, ZE_NOTIFY_KIND_SEEK);
    EXPECT_EQ(CZENotifyAddObjData(nullptr).m_nKind, ZE_NOTIFY_KIND_OBJECT);
}

TEST(NotifyRecords, ClearingTheFileInfoRecordFreesBothBlocksAndEmptiesIt)
{
    SZE_MEDIA_INFO info;
    info.video = new SZE_MEDIA_VIDEO();
    info.audio = new SZE_MEDIA_AUDIO();
    info.resource = "clip.mp4";
    info.videoCodec = "h264";
    info.audioCodec = "aac";
    info.duration = 0x01020304;
    ZE_ClearFileInfoRecord(info);
    EXPECT_EQ(info.video, nullptr);
    EXPECT_EQ(info.audio, nullptr);
    EXPECT_TRUE(info.resource.empty() && info.videoCodec.empty() && info.audioCodec.empty());
    EXPECT_EQ(info.duration, 0u);
    ZE_ClearFileInfoRecord(info); // twice is harmless
    info.audio = new SZE_MEDIA_AUDIO(); // filled again, freed by the destructor
}

} // namespace
