// The program's link scheme inside web pages: which links open which page,
// and that nothing but a well-formed web address ever reaches the opener.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ZEAppUrl.h"
#include "ZEConnection.h"
#include "ZEQtText.h"

// The connection check and the opener are replaced here, so no browser starts, and a row is judged
// by both the handler's answer and what the opener received.
TEST(AppUrl, OnlyAWellFormedWebAddressAfterHrefIsOpened)
{
    std::vector<std::string> opened;
    // The check answers yes throughout, so a refused link is refused for its own form and not for
    // being offline.
    ZE_SetConnectionCheck([] { return true; });
    ZE_SetUrlOpener([&](const VXWChar* url) {
        opened.push_back(ZE_ToUtf8(url));
        return true;
    });
    const struct {
        const char* link;
        const char* opens; // null: nothing opened, the navigation goes on
    } cases[] = {
        {"davuri://openUrl/href=https://example.com/a", "https://example.com/a"},
        {"DAVURI://OPENURL/href=http://example.com/", "http://example.com/"},          // prefix in any case
        {"davuri://openUrl/href=https://example.com/p?a=1&b=2", "https://example.com/p?a=1&b=2"}, // whole
        {"davuri://openUrl/href=", nullptr},
        {"davuri://openUrl/", nullptr},
        {"davuri://", nullptr},
        {"davuri://openPage/href=https://example.com/", nullptr},
        {"davuri://openUrl/link=https://example.com/", nullptr},
        {"davuri://openUrl/https://example.com/", nullptr},                          // no pair
        {"https://example.com/", nullptr},                                           // not the scheme
        {"davuri://openUrl/href=file:///etc/passwd", nullptr},
        {"davuri://openUrl/href=/home/user/.ssh/id_rsa", nullptr},
        {"davuri://openUrl/href=javascript:alert(1)", nullptr},
        {"davuri://openUrl/href=sh -c 'rm -rf ~'", nullptr},
        {"davuri://openUrl/href=https://example.com/ --new-window", nullptr},        // a blank
        {"davuri://openUrl/href=https://example.com/\n--x", nullptr},
        {"davuri://openUrl/href=https://user:pw@example.com/", nullptr},
        {"davuri://openUrl/href=https://", nullptr},
        {"davuri://openUrl/href=smb://host/share", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.link);
        // Emptied before the call, so an address left by the row before cannot stand in for this
        // row's result.
        opened.clear();
        const CVXWString link = ZE_FromQString(QString::fromUtf8(c.link));
        EXPECT_EQ(ZE_HandleAppUrl(link.GetString()), c.opens != nullptr);
        EXPECT_EQ(opened, c.opens ? std::vector<std::string> {c.opens} : std::vector<std::string> {});
    }
    // The opener's lambda refers to the local `opened`, so the hooks are taken out before that
    // vector is destroyed.
    ZE_SetUrlOpener(nullptr);
    ZE_SetConnectionCheck(nullptr);
}
