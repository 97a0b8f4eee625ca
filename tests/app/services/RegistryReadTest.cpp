// The registry readers over the registry stand-in, in a private config folder.
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "TempDir.h"
#include "ZEQtText.h"
#include "ZERegistry.h"

using namespace reg;

namespace {

constexpr const char16_t* kKey = u"SOFTWARE\\Qor\\QorVantel";

// Every test gets its own temporary config folder and an open key in it, so neither the user's
// settings nor another test's values are seen.
class RegistryRead : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Has to come before the first registry call, so that the key below is created in the
        // private folder.
        setenv("XDG_CONFIG_HOME", m_dir.Path().c_str(), 1);
        ASSERT_EQ(RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, &m_key, nullptr), ERROR_SUCCESS);
    }
    void TearDown() override
    {
        RegCloseKey(m_key);
        unsetenv("XDG_CONFIG_HOME");
    }
    // The registry counts bytes, hence two per unit. No terminator is added; a caller who wants
    // one stored includes it in units.
    void SetBytes(const char16_t* name, DWORD type, const std::u16string& units)
    {
        ASSERT_EQ(RegSetValueExW(m_key, name, 0, type, reinterpret_cast<const uint8_t*>(units.data()),
                                 DWORD(units.size() * 2)),
                  ERROR_SUCCESS);
    }
    TempDir m_dir;
    HKEY m_key = nullptr;
};

} // namespace

TEST_F(RegistryRead, StringValueLimitsAndTypes)
{
    const std::u16string t259(259, u'a');
    SetBytes(u"Fits", REG_SZ, t259 + u'\0');                    // 520 bytes with its terminator
    // As large as "Fits", yet it must read as empty: within the 520 bytes the last unit has to be
    // the terminator.
    SetBytes(u"NoTerminator", REG_SZ, std::u16string(260, u'b')); // 520 bytes, no terminator
    SetBytes(u"TooLong", REG_SZ, std::u16string(300, u'c') + u'\0');
    // The variable comes back as written; the reader does not expand it.
    SetBytes(u"Expand", REG_EXPAND_SZ, std::u16string(u"$HOME") + u'\0');
    SetBytes(u"Empty", REG_SZ, std::u16string(1, u'\0'));
    const uint32_t seven = 7;
    ASSERT_EQ(RegSetValueExW(m_key, u"Number", 0, REG_DWORD, reinterpret_cast<const uint8_t*>(&seven), 4), ERROR_SUCCESS);

    const struct {
        const char16_t* name;
        QString text;
    } cases[] = {
        {u"Fits", QString(259, u'a')}, {u"NoTerminator", {}}, {u"TooLong", {}}, {u"Expand", "$HOME"},
        {u"Empty", {}},                {u"Number", {}},       {u"Missing", {}},
    };
    for (const auto& c : cases) {
        // The old text makes a failed read visible, since the reader must clear the string and not
        // leave it alone.
        CVXWString text(u"stale");
        ZE_RegQueryStringValue(m_key, text, c.name);
        EXPECT_EQ(ZE_ToQString(text), c.text) << QString::fromUtf16(c.name).toStdString();
    }
    CVXWString text(u"stale");
    ZE_RegQueryStringValue(nullptr, text, u"Fits");
    EXPECT_TRUE(text.IsEmpty());

    EXPECT_EQ(ZE_RegQueryDwordValue(m_key, u"Number", 99), 7u);
    // A value of another type, a missing value and a null key all give the caller's default, 99.
    EXPECT_EQ(ZE_RegQueryDwordValue(m_key, u"Fits", 99), 99u);
    EXPECT_EQ(ZE_RegQueryDwordValue(m_key, u"Missing", 99), 99u);
    EXPECT_EQ(ZE_RegQueryDwordValue(nullptr, u"Number", 99), 99u);

    // Any length through the reader that opens the key itself.
    EXPECT_TRUE(ZE_RegReadString(HKEY_CURRENT_USER, kKey, u"TooLong", text));
    // The 300 characters that were too long for the reader above arrive whole here.
    EXPECT_EQ(text.GetLength(), 300);
    EXPECT_FALSE(ZE_RegReadString(HKEY_CURRENT_USER, kKey, u"Number", text));
    EXPECT_TRUE(text.IsEmpty());
    // A missing key is created, and reads nothing.
    EXPECT_FALSE(ZE_RegReadString(HKEY_CURRENT_USER, u"SOFTWARE\\Qor\\New", u"x", text));
    HKEY created = nullptr;
    // Opening does not create a key, so success proves that the failed read did.
    EXPECT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, u"SOFTWARE\\Qor\\New", 0, KEY_READ, &created), ERROR_SUCCESS);
    RegCloseKey(created);
}

TEST_F(RegistryRead, AnotherProcessesValueIsRead)
{
    CVXWString text;
    // Reading before the value exists also checks that the miss is not remembered: the same call
    // must succeed later.
    EXPECT_FALSE(ZE_RegReadString(HKEY_CURRENT_USER, kKey, u"FrmOption", text));
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    // The child inherits the environment and so uses the same config folder, but opens its own
    // key. It leaves through _exit, because a normal return would run the fixture's cleanup and
    // delete the folder under the parent.
    if (child == 0) {
        HKEY key = nullptr;
        const std::u16string value = u"from the other process";
        // The size includes the terminator: 22 characters plus one, times 2, is 46 bytes.
        const bool ok = RegCreateKeyExW(HKEY_CURRENT_USER, kKey, 0, KEY_ALL_ACCESS, &key, nullptr) == ERROR_SUCCESS &&
                        RegSetValueExW(key, u"FrmOption", 0, REG_SZ, reinterpret_cast<const uint8_t*>(value.c_str()),
                                       DWORD(value.size() + 1) * 2) == ERROR_SUCCESS;
        RegCloseKey(key);
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    // Waiting for the child guarantees that its write is finished before the parent reads.
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_EQ(WEXITSTATUS(status), 0);
    EXPECT_TRUE(ZE_RegReadString(HKEY_CURRENT_USER, kKey, u"FrmOption", text));
    EXPECT_EQ(ZE_ToQString(text), "from the other process");
}
