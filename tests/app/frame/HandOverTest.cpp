// The single-instance seam: the instance lock, and a second start's message
// to the running frame's listener (in one process: the socket and the
// registry are the same as between two).
#include <chrono>
#include <cstdlib>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <QCoreApplication>
#include <QLocalSocket>

#include <gtest/gtest.h>

#include "Registry.h"
#include "PrivateHome.h"
#include "ZEAppEnv.h"
#include "ZESingleInstance.h"
#include "ui/testkit/TestKit.h"

namespace {

// Both the first and the second start of the program are played by one test process, so a message
// sent by ZE_HandOverToRunningInstance reaches the listener only while the test itself runs the
// event loop. Pump does that, watching the vector the listener's callback fills, and ReqProj reads
// back the text the sender stored in the registry.
class HandOver : public ::testing::Test {
protected:
    void SetUp() override { ui::testkit::EnsureApp(); }

    // Lets the listener take what arrived until count messages came or the
    // time passed.
    void Pump(const std::vector<uint32_t>& got, size_t count, std::chrono::milliseconds limit = std::chrono::seconds(1))
    {
        const auto end = std::chrono::steady_clock::now() + limit;
        while (got.size() < count && std::chrono::steady_clock::now() < end) {
            QCoreApplication::processEvents();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        // One more round runs even when count was reached at once, so a surplus message has a
        // chance to arrive and fail the caller's comparison.
        QCoreApplication::processEvents();
    }

    static std::optional<std::u16string> ReqProj()
    {
        reg::HKEY key = nullptr;
        if (reg::RegOpenKeyExW(reg::HKEY_CURRENT_USER, ZE_APP_REGISTRY_KEY, 0, reg::KEY_READ, &key) !=
            reg::ERROR_SUCCESS)
            return std::nullopt;
        std::u16string text(256, u'\0');
        // The size goes in as the buffer's capacity in bytes, 512 for 256 units, and comes back as
        // the bytes stored, hence the halving below.
        reg::DWORD type = 0, size = reg::DWORD(text.size() * 2);
        const bool ok = reg::RegQueryValueExW(key, u"ReqProj", nullptr, &type, reinterpret_cast<uint8_t*>(text.data()),
                                              &size) == reg::ERROR_SUCCESS;
        reg::RegCloseKey(key);
        if (!ok)
            return std::nullopt;
        text.resize(size / 2);
        // The stored size may count the terminator. Stripping it makes an empty tail come back as
        // an empty text, which differs from nullopt, the answer for a missing value.
        while (!text.empty() && text.back() == u'\0')
            text.pop_back();
        return text;
    }

    PrivateHome m_home;
};

TEST_F(HandOver, TheInstanceLockHasOneHolder)
{
    CZEFileLock first(ZE_INSTANCE_LOCK);
    ASSERT_TRUE(first.Try());
    CZEFileLock second(ZE_INSTANCE_LOCK);
    EXPECT_FALSE(second.Try());
    first.Release();
    // A holder that is gone leaves the lock free.
    EXPECT_TRUE(second.Try());
}

TEST_F(HandOver, WithoutARunningFrameNothingIsWritten)
{
    EXPECT_FALSE(ZE_HandOverToRunningInstance(u"/tmp/x.qvxp"));
    // The sender must find the missing listener before it stores anything, or a later start would
    // find a stale request.
    EXPECT_EQ(ReqProj(), std::nullopt);
}

TEST_F(HandOver, TheTailGoesIntoReqProjAndTheMessageCarriesOne)
{
    std::vector<uint32_t> got;
    CZEInstanceListener listener([&got](uint32_t wParam) { got.push_back(wParam); });
    ASSERT_TRUE(listener.Listen());
    for (const std::u16string tail : {std::u16string(u""), std::u16string(u"\"/tmp/my project.qvxp\"")}) {
        got.clear();
        EXPECT_TRUE(ZE_HandOverToRunningInstance(tail));
        Pump(got, 1);
        EXPECT_EQ(got, std::vector<uint32_t>{1});
        EXPECT_EQ(ReqProj(), std::optional<std::u16string>(tail));
    }
}

TEST_F(HandOver, OtherSocketMessagesAreIgnored)
{
    std::vector<uint32_t> got;
    CZEInstanceListener listener([&got](uint32_t wParam) { got.push_back(wParam); });
    ASSERT_TRUE(listener.Listen());
    const QString path = QString::fromStdString(ZE_InstanceFolder() + "/QorVantel.sock");
    // The lengths are explicit because the bytes hold zeros: a whole message with the value 7,
    // half a message, and one with all bits set.
    for (const QByteArray& bytes : {QByteArray("\x07\x00\x00\x00", 4), QByteArray("\x01\x00", 2),
                                    QByteArray("\xFF\xFF\xFF\xFF", 4)}) {
        QLocalSocket socket;
        socket.connectToServer(path);
        ASSERT_TRUE(socket.waitForConnected(1000));
        socket.write(bytes);
        socket.waitForBytesWritten(1000);
        socket.disconnectFromServer();
        // No message is expected, so this waits the full 200 ms each time.
        Pump(got, 1, std::chrono::milliseconds(200));
    }
    EXPECT_TRUE(got.empty());
}

} // namespace
