// The urgent notice: the answer's parsing (good, odd and hostile answers),
// the request's address from the host setting, and the request itself
// against a local HTTPS server whose certificate is or is not trusted.
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "MachineSettingsFile.h"
#include "TempDir.h"
#include "ZEQtText.h"
#include "ZEWebNotice.h"

namespace {

using Reply = LoopbackServer::Reply;

const std::string kFixtures = QV_TEST_FIXTURES;
// The path together with its query: it is the key of the servers' routes and also the text
// expected in the request line, so the two cannot drift apart.
const std::string kPath = "/emergency_notice_renew.qor?product=QORVAN&lang=ENU";

std::string Utf8(const CVXWString& text) { return ZE_ToUtf8(text.GetString()); }

// The notice host (none when empty) and the certificate bundle.
class MachineSettings : public MachineSettingsFile {
public:
    MachineSettings(const std::string& host, const std::string& caBundle)
        : MachineSettingsFile({{"NoticeHost", host}, {"CABundle", caBundle}})
    {
    }
};

std::string HostOf(const LoopbackServer& server) { return "127.0.0.1:" + std::to_string(server.Port()); }

} // namespace

TEST(WebNotice, AnswersGiveTheLastBannerAddressOrNothing)
{
    // Well-formed JSON with a usable message and address, so only its length of over 300,000
    // characters can be the reason it gives nothing.
    const std::string huge = R"({"message":"SUCCESS","banner":[{"url":"https://a/)" + std::string(300000, 'x') + R"("}]})";
    // Addresses are decoded like form text: in "a+b%2Bc%C3%A9" the plus becomes a blank, %2B a
    // plus and %C3%A9 the two UTF-8 bytes of one letter. An odd banner element is passed over and
    // the others still count, but broken JSON, even after a usable banner, voids the whole answer.
    const struct {
        const char* what;
        std::string answer;
        bool found;
        const char* url;
    } cases[] = {
        {"two banners: the second", R"({"message":"SUCCESS","banner":[{"url":"https://n/1"},{"url":"https://n/2"}]})",
         true, "https://n/2"},
        {"an empty banner list", R"({"message":"SUCCESS","banner":[]})", false, ""},
        {"plus and escapes decoded", R"({"message":"SUCCESS","banner":[{"url":"https://n/a+b%2Bc%C3%A9"}]})", true,
         "https://n/a b+c\xC3\xA9"},
        {"a later banner without address", R"({"message":"SUCCESS","banner":[{"url":"https://n/1"},{"id":2}]})", true,
         "https://n/1"},
        {"null, empty and odd elements skipped",
         R"({"message":"SUCCESS","banner":[null,{},7,"x",{"url":5},{"url":"https://n/3"}]})", true, "https://n/3"},
        {"another message", R"({"message":"FAIL","banner":[{"url":"https://n/1"}]})", false, ""},
        {"a message of another type", R"({"message":1,"banner":[{"url":"https://n/1"}]})", false, ""},
        {"no banner", R"({"message":"SUCCESS"})", false, ""},
        {"a null banner", R"({"message":"SUCCESS","banner":null})", false, ""},
        {"a banner object", R"({"message":"SUCCESS","banner":{"url":"https://n/1"}})", false, ""},
        {"no JSON", "<html>busy</html>", false, ""},
        {"cut short", R"({"message":"SUCCESS","banner":[{"url":"https://n/1"})", false, ""},
        {"text after the answer", R"({"message":"SUCCESS","banner":[{"url":"https://n/1"}]} x)", false, ""},
        {"an array", R"([{"message":"SUCCESS"}])", false, ""},
        {"bad UTF-8 in the address", "{\"message\":\"SUCCESS\",\"banner\":[{\"url\":\"https://n/\xFF\xFE\"}]}", false,
         ""},
        {"a bad escape", R"({"message":"SUCCESS","banner":[{"url":"https://n/%G1"}]})", false, ""},
        {"huge", huge, false, ""},
        {"empty", "", false, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CVXWString url;
        EXPECT_EQ(ZE_ParseEmergencyNotice(c.answer.data(), c.answer.size(), url), c.found);
        // Compared for refused answers too: `url` starts empty and must not be left holding part
        // of an address.
        EXPECT_EQ(Utf8(url), c.url);
    }
}

TEST(WebNotice, TheAddressNeedsAPlainHostAndNamesTheLanguage)
{
    {
        // Kept in its own block so that the empty setting is gone before the table makes its own.
        MachineSettings none("", "");
        EXPECT_TRUE(ZE_EmergencyNoticeAddress(2).IsEmpty());
    }
    // Languages 0 and 2 both give ENU, 1 gives KOR and 3 gives JPN. A port is kept in the address,
    // but 99999999 is beyond the largest port, 65535, and the whole host is refused with an empty
    // address.
    const struct {
        const char* host;
        int language;
        const char* address;
    } cases[] = {
        {"notice.example", 1, "https://notice.example/emergency_notice_renew.qor?product=QORVAN&lang=KOR"},
        {"notice.example", 3, "https://notice.example/emergency_notice_renew.qor?product=QORVAN&lang=JPN"},
        {"127.0.0.1:8443", 2, "https://127.0.0.1:8443/emergency_notice_renew.qor?product=QORVAN&lang=ENU"},
        {"127.0.0.1:8443", 0, "https://127.0.0.1:8443/emergency_notice_renew.qor?product=QORVAN&lang=ENU"},
        // Anything that could change the scheme, the host, the path or the query.
        {"http://notice.example", 2, ""},
        {"user@notice.example", 2, ""},
        {"notice.example/other?", 2, ""},
        {"notice.example:99999999", 2, ""},
        {"notice example", 2, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.host);
        MachineSettings settings(c.host, "");
        EXPECT_EQ(Utf8(ZE_EmergencyNoticeAddress(c.language)), c.address);
    }
}

TEST(WebNotice, TheNoticeComesOnlyOverVerifiedHttps)
{
    const std::string good = R"({"message":"SUCCESS","banner":[{"url":"https://n/notice%201"}]})";
    // The same good body is sent whatever the status, so a refused case cannot pass merely because
    // there was nothing to find. The handler outlives this call, so it holds `status` by value;
    // `good` lives to the end of the test and is held by reference.
    auto routes = [&](int status) {
        return std::map<std::string, LoopbackServer::Route> {
            {kPath, [&good, status](auto&, auto&) { return Reply {status, "application/json", good}; }}};
    };

    // Trusted: the POST with the service's headers, the address decoded.
    {
        LoopbackServer server(routes(200), kFixtures + "/loopback.crt", kFixtures + "/loopback.key");
        // The server's own certificate serves as the trusted bundle, which lets the verification
        // succeed without a public authority.
        MachineSettings settings(HostOf(server), kFixtures + "/loopback.crt");
        CZEWebNoticeService service;
        // Starts with old text, so the comparison below shows that a found notice replaces what
        // was there.
        CVXWString url(u"stale");
        EXPECT_TRUE(service.GetUrgentNotice(url));
        EXPECT_EQ(Utf8(url), "https://n/notice 1");
        const std::string head = server.LastHead();
        // A search from position 0 backwards can match only at the start, so 0 means that the head
        // begins with this line, up to and including its line end.
        EXPECT_EQ(head.rfind("POST " + kPath + " HTTP/1.1\r\n", 0), 0u) << head;
        EXPECT_NE(head.find("User-Agent: QORVAN\r\n"), std::string::npos) << head;
        EXPECT_NE(head.find("Content-Type: application/x-www-form-urlencoded\r\n"), std::string::npos) << head;
    }
    const struct {
        const char* what;
        const char* certificate; // null: plain HTTP
        int status;
        // Whether the bundle setting names a certificate; false leaves that setting empty.
        bool trusted;
    } refused[] = {
        {"a certificate of another host", "otherhost", 200, true},
        {"a certificate not trusted", "loopback", 200, false},
        {"plain http", nullptr, 200, true},
        {"a server error", "loopback", 500, true},
        {"not found", "loopback", 404, true},
    };
    for (const auto& c : refused) {
        SCOPED_TRACE(c.what);
        const std::string name = c.certificate ? c.certificate : "";
        // Empty file names go with the null certificate and give the plain HTTP server.
        LoopbackServer server(routes(c.status), name.empty() ? "" : kFixtures + "/" + name + ".crt",
                              name.empty() ? "" : kFixtures + "/" + name + ".key");
        // The bundle is chosen so that one thing is wrong per row: the other host's certificate is
        // itself trusted, leaving only the name to object to, and the plain HTTP row still gets
        // the loopback certificate as its bundle.
        MachineSettings settings(HostOf(server), c.trusted ? kFixtures + "/" + (name.empty() ? "loopback" : name) + ".crt"
                                                           : std::string());
        CVXWString url;
        EXPECT_FALSE(ZE_FetchEmergencyNotice(url));
        EXPECT_TRUE(url.IsEmpty());
    }
}

TEST(WebNotice, NothingLeavesTheMachineWithoutAHost)
{
    // It listens only to count connections; with an empty host the fetch has to give up before it
    // connects.
    LoopbackServer server({{kPath, [](auto&, auto&) { return Reply {200, "application/json", "{}"}; }}});
    MachineSettings settings("", "");
    CVXWString url;
    EXPECT_FALSE(ZE_FetchEmergencyNotice(url));
    EXPECT_EQ(server.Connections(), 0);
}

TEST(WebNotice, AServerThatNeverAnswersGivesNoNoticeWithinTheWait)
{
    // A port that takes connections into its queue and never accepts them:
    // the TLS greeting gets no answer.
    const int silent = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    ASSERT_GE(silent, 0);
    sockaddr_in address {};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // getsockname reads this as the size of the buffer before it writes the real length back, so
    // it must be set first.
    socklen_t length = sizeof address;
    ASSERT_EQ(::bind(silent, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    ASSERT_EQ(::listen(silent, 4), 0);
    // The address was bound with port 0, which lets the system pick a free one; this call writes
    // the chosen port into `address`, from where the table takes it.
    ASSERT_EQ(::getsockname(silent, reinterpret_cast<sockaddr*>(&address), &length), 0);
    // A server that reads the whole request and keeps its answer back.
    std::atomic<bool> release {false};
    // `release` is declared before this server and so outlives it, which keeps the handler's
    // reference valid until the server is gone.
    LoopbackServer holding({{kPath, [&release](auto&, auto&) {
                                 while (!release)
                                     std::this_thread::sleep_for(std::chrono::milliseconds(20));
                                 // A good answer, so a fetch that waited too long would succeed
                                 // and fail the test.
                                 return Reply {200, "application/json", R"({"message":"SUCCESS","banner":[{"url":"x"}]})"};
                             }}},
                           kFixtures + "/loopback.crt", kFixtures + "/loopback.key");
    const struct {
        const char* what;
        std::string host;
    } cases[] = {
        {"no TLS greeting", "127.0.0.1:" + std::to_string(ntohs(address.sin_port))},
        {"no answer to the request", HostOf(holding)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MachineSettings settings(c.host, kFixtures + "/loopback.crt");
        CVXWString url;
        // A steady clock, since a change of the system time must not alter the measured wait.
        const auto start = std::chrono::steady_clock::now();
        // 300 milliseconds are passed in place of the default wait, for the TLS greeting and for
        // the answer alike.
        EXPECT_FALSE(ZE_FetchEmergencyNotice(url, 300));
        EXPECT_TRUE(url.IsEmpty());
        // Far below the default wait: the given wait is the one that ends it.
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(kNoticeWaitMs - 1000));
    }
    // Shows that the second case did reach the server and ended while waiting for its answer, and
    // that the fetch did not try again.
    EXPECT_EQ(holding.Connections(), 1);
    // Lets a handler still in its loop return before the server is destroyed at the end of the
    // test.
    release = true;
    ::close(silent);
}
