// HTTP(S) requests against a server on 127.0.0.1, and the JSON readers.
#include <cstdlib>
#include <fstream>

#include <gtest/gtest.h>

#include "LoopbackServer.h"
#include "TempDir.h"
#include "ZEHttpRequest.h"
#include "ZEJson.h"
#include "ZEQtText.h"

namespace {

using Reply = LoopbackServer::Reply;

const std::string kFixtures = QV_TEST_FIXTURES;

// Makes 5000 bytes of repeating alphabet. The period of 26 does not divide the piece size of 100
// used by "/big", so two neighbouring pieces differ and a swapped one shows up.
std::string Big()
{
    std::string body;
    for (int i = 0; i < 5000; ++i)
        body += char('a' + i % 26);
    return body;
}

// Two of the routes test the transfer itself: "/big" goes out in 50 pieces of 100 bytes, while
// "/short" announces 5000 bytes and closes after 3000. "/echo" answers with the verb, a colon and
// the body it received.
std::map<std::string, LoopbackServer::Route> Routes()
{
    return {
        {"/json", [](auto&, auto&) { return Reply {200, "application/json; charset=utf-8", R"({"success":true,"n":3})"}; }},
        {"/png", [](auto&, auto&) { return Reply {200, "image/png", std::string("\x89PNG\r\n\x1a\n", 8)}; }},
        {"/big", [](auto&, auto&) { return Reply {200, "text/plain", Big(), 100}; }},
        {"/short", [](auto&, auto&) { return Reply {200, "text/plain", Big(), 0, 3000}; }},
        {"/echo", [](const std::string& head, const std::string& body) {
             return Reply {200, "text/plain", head.substr(0, head.find(' ')) + ":" + body};
         }},
        {"/untyped", [](auto&, auto&) { return Reply {200, "", "no type"}; }},
    };
}

std::string Text(const CVXArray<uint8_t>& buffer)
{
    return std::string(reinterpret_cast<const char*>(buffer.GetData()), size_t(buffer.GetCount()));
}

// Sends a GET through the caller's request, so status and error can be read from it afterwards.
// Only the url is replaced; whatever else the request holds stays.
int Get(SZE_HTTP_REQUEST& request, const std::string& url, CVXArray<uint8_t>& response)
{
    request.url = ZE_FromQString(QString::fromStdString(url));
    return ZE_HttpRequest(&request, ZE_HTTP_GET, nullptr, nullptr, 0, response);
}

} // namespace

TEST(HttpRequest, TypesStatusAndWholeBodies)
{
    LoopbackServer server(Routes());
    ASSERT_GT(server.Port(), 0);
    CVXArray<uint8_t> response;
    SZE_HTTP_REQUEST request;

    // Another scheme is refused before any connection.
    for (const std::string url : {"ftp://127.0.0.1:" + std::to_string(server.Port()) + "/json",
                                  std::string("file:///etc/hostname"), std::string("not a url")}) {
        EXPECT_EQ(Get(request, url, response), 0) << url;
    }
    EXPECT_EQ(server.Connections(), 0);

    EXPECT_EQ(Get(request, server.Url("/json"), response), 1);
    EXPECT_EQ(request.status, 200);
    EXPECT_EQ(Text(response), R"({"success":true,"n":3})");

    response.Add(7); // a stale buffer is emptied
    // The result is 0 although the status is 200: the content type decides, and an image is
    // refused. An answer without a type is treated the same way, and neither leaves bytes in the
    // buffer.
    EXPECT_EQ(Get(request, server.Url("/png"), response), 0);
    EXPECT_EQ(request.status, 200);
    EXPECT_EQ(response.GetCount(), 0);
    EXPECT_EQ(Get(request, server.Url("/untyped"), response), 0);
    EXPECT_EQ(response.GetCount(), 0);

    EXPECT_EQ(Get(request, server.Url("/big"), response), 1);
    EXPECT_EQ(Text(response), Big());

    // A body that ends early is a failure, not a short success.
    SZE_HTTP_REQUEST shortRequest;
    EXPECT_EQ(Get(shortRequest, server.Url("/short"), response), 0);
    EXPECT_NE(shortRequest.error, 0);
    EXPECT_EQ(response.GetCount(), 0);

    // A 404 with a complete text body still returns 1. The result tells only whether an acceptable
    // answer arrived; the status must be looked at separately.
    EXPECT_EQ(Get(request, server.Url("/nothing-here"), response), 1);
    EXPECT_EQ(request.status, 404);
    EXPECT_EQ(Text(response), "missing");
}

TEST(HttpRequest, VerbsHeadersBodiesAndCredentials)
{
    LoopbackServer server(Routes());
    CVXArray<uint8_t> response;
    SZE_HTTP_REQUEST request;
    request.url = ZE_FromQString(QString::fromStdString(server.Url("/echo")));
    request.user = u"qor";
    request.password = u"vantel";
    const std::string body = R"({"text":"hello"})";
    const struct {
        int verb;
        const char* method;
    } cases[] = {{ZE_HTTP_POST, "POST"}, {ZE_HTTP_PUT, "PUT"}, {0, "GET"}, {9, "GET"}};
    for (const auto& c : cases) {
        // Header lines are separated by CRLF, with none after the last.
        EXPECT_EQ(ZE_HttpRequest(&request, c.verb, "X-Test: 1\r\nContent-Type: application/json", body.data(),
                                 int(body.size()), response),
                  1);
        const std::string expected = std::string(c.method) + ":" + (std::string(c.method) == "GET" ? "" : body);
        EXPECT_EQ(Text(response), expected);
        // Reading the head here is no race: the server stores it before it writes its answer, and
        // the answer has already arrived.
        const std::string head = server.LastHead();
        EXPECT_NE(head.find("X-Test: 1"), std::string::npos);
        EXPECT_NE(head.find("Authorization: Basic cW9yOnZhbnRlbA=="), std::string::npos) << head;
    }
}

namespace {

// Points the machine setting "CABundle" at file (empty: no setting).
class CABundleSetting {
public:
    explicit CABundleSetting(const std::string& file)
    {
        // The unnamed stream is closed at the end of this statement, so the settings file is
        // complete before the variable points to it.
        std::ofstream(m_dir.File("machine.ini")) << "[QORVANTEL]\n" << (file.empty() ? "" : "CABundle=" + file + "\n");
        setenv("QV_MACHINE_SETTINGS", m_dir.File("machine.ini").c_str(), 1);
    }
    // The variable is cleared before m_dir goes, as members are destroyed after this body. It is
    // removed and not restored, so two of these objects must not overlap.
    ~CABundleSetting() { unsetenv("QV_MACHINE_SETTINGS"); }

private:
    TempDir m_dir;
};

} // namespace

TEST(HttpRequest, HttpsVerifiesPeerAndHost)
{
    CVXArray<uint8_t> response;
    {
        // A server keeps its certificate for life, so each certificate gets a server and a block
        // of its own.
        LoopbackServer server(Routes(), kFixtures + "/loopback.crt", kFixtures + "/loopback.key");
        ASSERT_GT(server.Port(), 0);
        SZE_HTTP_REQUEST trusted;
        {
            // The inner block ends this setting before the untrusted case creates the next one.
            CABundleSetting setting(kFixtures + "/loopback.crt");
            EXPECT_EQ(Get(trusted, server.Url("/json"), response), 1);
            EXPECT_EQ(Text(response), R"({"success":true,"n":3})");
        }
        // The same server without trusting its certificate.
        SZE_HTTP_REQUEST untrusted;
        CABundleSetting none("");
        EXPECT_EQ(Get(untrusted, server.Url("/json"), response), 0);
        EXPECT_EQ(untrusted.error, 60); // CURLE_PEER_FAILED_VERIFICATION
        EXPECT_EQ(response.GetCount(), 0);
    }
    {
        // A trusted certificate of another host.
        LoopbackServer server(Routes(), kFixtures + "/otherhost.crt", kFixtures + "/otherhost.key");
        // This certificate is itself trusted, so only the host name can make the request fail. The
        // library reports both cases with the same code, 60.
        CABundleSetting setting(kFixtures + "/otherhost.crt");
        SZE_HTTP_REQUEST request;
        EXPECT_EQ(Get(request, server.Url("/json"), response), 0);
        EXPECT_EQ(request.error, 60);
    }
}

TEST(JsonData, ForgivingMembers)
{
    const std::string text =
        R"({"success":"true","n":42,"f":1.5,"s":"17","t":"한국어","neg":-3,"obj":{"a":1}})";
    CZEJsonData data;
    ASSERT_TRUE(data.Parse(text.data(), text.data() + text.size()));
    EXPECT_FALSE(data.IsSuccess()); // a text is no boolean
    EXPECT_EQ(data.GetInt("n"), 42);
    // A fraction is not cut to 1 and a text is not converted: GetInt takes whole numbers only and
    // gives 0 for the rest. GetIntFromString reads the text "17" and accepts a plain number too.
    EXPECT_EQ(data.GetInt("f"), 0);
    EXPECT_EQ(data.GetInt("s"), 0);
    EXPECT_EQ(data.GetInt("missing"), 0);
    EXPECT_EQ(data.GetIntFromString("s"), 17);
    EXPECT_EQ(data.GetIntFromString("neg"), -3);
    EXPECT_EQ(data.GetIntFromString("obj"), 0);
    // The old content shows that a failed read empties its output and doesn't leave it as it was.
    std::string utf8 = "stale";
    EXPECT_FALSE(data.GetStringUtf8("n", utf8));
    EXPECT_TRUE(utf8.empty());
    CVXWString wide;
    ASSERT_TRUE(data.GetString("t", wide));
    EXPECT_EQ(ZE_ToQString(wide), QString::fromUtf8("한국어"));
    // Three syllables are 9 bytes in UTF-8 but 3 UTF-16 units, so the length counts converted
    // characters.
    EXPECT_EQ(wide.GetLength(), 3);
    EXPECT_FALSE(data.GetString("missing", wide));
    EXPECT_TRUE(wide.IsEmpty());

    const std::string yes = R"({"success":true})";
    // The same object is parsed again, and the new text replaces the old one: "success" now holds
    // a real boolean.
    ASSERT_TRUE(data.Parse(yes.data(), yes.data() + yes.size()));
    EXPECT_TRUE(data.IsSuccess());
}

TEST(JsonData, BadAndDeepTextsFailWithoutHarm)
{
    // The brackets match, so only the depth of 100000 can be the reason to refuse it. The parser
    // must fail here and not use up the stack.
    const std::string deep = std::string(100000, '[') + std::string(100000, ']');
    const std::string cases[] = {"{", "{\"a\":}", "", "[1,2", "\xff\xfe", deep, "[1] trailing"};
    for (const std::string& text : cases) {
        CZEJsonData data;
        // Only the first 20 characters are printed, or the deep text would flood the log.
        EXPECT_FALSE(data.Parse(text.data(), text.data() + text.size())) << text.substr(0, 20);
        EXPECT_FALSE(data.IsSuccess());
        EXPECT_EQ(data.GetInt("a"), 0);
    }
    // A root that is no object answers nothing.
    CZEJsonData array;
    const std::string list = "[1,2,3]";
    ASSERT_TRUE(array.Parse(list.data(), list.data() + list.size()));
    // Member names are not taken as indexes: "0" doesn't reach the first element.
    EXPECT_EQ(array.GetInt("0"), 0);
}
