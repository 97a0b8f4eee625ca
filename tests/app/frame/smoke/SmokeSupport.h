// Helpers of the program-level tests: the built program (VX_PROGRAM) on an
// X server of its own (Xvfb, VX_XVFB_PROGRAM) with private XDG folders, the
// program's windows found and grabbed through XCB, and its registry stand-in
// read back. Screenshots go to VX_SHOT_DIR as "<what>-xvfb.png". Each test
// waits for what it checks; nothing here sleeps for a fixed time to let
// something happen, except the first paint after the frame appears.
#pragma once

#include <algorithm>
#include <fstream>
#include <iterator>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "ProgramHost.h"
#include "Registry.h"
#include "XInput.h"

namespace smoke {

inline std::optional<uint32_t> RegistryDword(const char16_t* name)
{
    reg::HKEY key = nullptr;
    if (reg::RegOpenKeyExW(reg::HKEY_CURRENT_USER, u"SOFTWARE\\Qor\\QorVantel", 0, reg::KEY_READ, &key) !=
        reg::ERROR_SUCCESS)
        return std::nullopt;
    reg::DWORD type = 0, size = 4;
    uint32_t value = 0;
    const bool ok = reg::RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<uint8_t*>(&value), &size) ==
                        reg::ERROR_SUCCESS &&
                    type == reg::REG_DWORD;
    reg::RegCloseKey(key);
    return ok ? std::optional<uint32_t>(value) : std::nullopt;
}

inline bool HasRegistryValue(const char16_t* name)
{
    reg::HKEY key = nullptr;
    if (reg::RegOpenKeyExW(reg::HKEY_CURRENT_USER, u"SOFTWARE\\Qor\\QorVantel", 0, reg::KEY_READ, &key) !=
        reg::ERROR_SUCCESS)
        return false;
    reg::DWORD type = 0, size = 0;
    const bool found = reg::RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) == reg::ERROR_SUCCESS;
    reg::RegCloseKey(key);
    return found;
}

// Waits for the running program's viewable "Qor Vantel" window and its first
// paint; 0 when none came (or the program ended first). The sanitizer build
// starts in about 15 s on a quiet machine and took over 100 s beside a full
// parallel build: the limit only catches a hang.
inline xcb_window_t WaitForProgramFrame(xcb_connection_t* c, xcb_window_t root, Child& program)
{
    const xcb_window_t frame = WaitForWindow(c, root, "Qor Vantel", std::chrono::seconds(300), &program);
    if (frame)
        std::this_thread::sleep_for(std::chrono::milliseconds(1500)); // the first paint
    return frame;
}

class ProgramSmoke : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const char* sub : {"run", "config", "data", "cache", "home"})
            std::filesystem::create_directories(m_dir.File(sub));
        chmod(m_dir.File("run").c_str(), 0700);
        m_site = std::make_unique<LocalSite>(m_dir.File("QorVantelMachine.ini"));
        // The test reads the program's registry stand-in from the same place.
        setenv("XDG_CONFIG_HOME", m_dir.File("config").c_str(), 1);
    }

    // The program's environment on display (ProgramHost.h's).
    std::vector<std::string> ProgramEnv(const std::string& display, const std::string& treeDump = {}) const
    {
        return ProgramEnvironment(m_dir, *m_site, display, treeDump);
    }

    static xcb_window_t WaitForFrame(xcb_connection_t* c, xcb_window_t root, Child& program)
    {
        return WaitForProgramFrame(c, root, program);
    }

    // The test's own X server with XTEST input; the program's window tree
    // goes to m_dump. Under ASSERT_NO_FATAL_FAILURE, as StartProgram.
    void StartServer()
    {
        m_xvfb = std::make_unique<Xvfb>();
        ASSERT_FALSE(m_xvfb->Display().empty()) << "Xvfb did not start";
        m_input = std::make_unique<XInput>(m_xvfb->Display());
        ASSERT_TRUE(m_input->Ok()) << "no XTEST on the test's server";
        m_dump = m_dir.File("window-tree.txt");
    }
    // The program (args: VX_PROGRAM and its arguments) on the test's X
    // server (started first if there is none), in folder when one is given,
    // with env (ProgramEnv's with the tree dump when empty); m_frame once
    // its frame shows. Called again, it starts the program again.
    void StartProgram(const std::vector<std::string>& args, std::vector<std::string> env = {},
                      const std::string& folder = {})
    {
        if (!m_xvfb) {
            ASSERT_NO_FATAL_FAILURE(StartServer());
        }
        if (env.empty())
            env = ProgramEnv(m_xvfb->Display(), m_dump);
        m_program = std::make_unique<Child>(args, env, folder);
        ASSERT_TRUE(m_program->Started());
        m_frame = WaitForFrame(m_input->Connection(), m_input->Root(), *m_program);
        ASSERT_NE(m_frame, 0u) << "no \"Qor Vantel\" window";
    }

    TempDir m_dir;
    std::unique_ptr<LocalSite> m_site;
    // Set by StartServer and StartProgram; the program ends before its server.
    std::unique_ptr<Xvfb> m_xvfb;
    std::unique_ptr<XInput> m_input;
    std::string m_dump;
    std::unique_ptr<Child> m_program;
    xcb_window_t m_frame = 0;
};

// The whole text of a file ("" when it cannot be read).
inline std::string ReadFile(const std::string& path)
{
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// Pixels of the box that differ between two pictures (the whole box when
// their sizes differ).
inline int Changed(const QImage& a, const QImage& b, const QRect& box)
{
    if (a.size() != b.size())
        return box.width() * box.height();
    int count = 0;
    for (int y = std::max(0, box.top()); y <= std::min(box.bottom(), a.height() - 1); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(box.right(), a.width() - 1); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                ++count;
    return count;
}

// Pixels of a strong red in the box (the test pictures' red).
inline int Reds(const QImage& picture, const QRect& box)
{
    int count = 0;
    for (int y = std::max(0, box.top()); y <= std::min(box.bottom(), picture.height() - 1); ++y)
        for (int x = std::max(0, box.left()); x <= std::min(box.right(), picture.width() - 1); ++x) {
            const QRgb p = picture.pixel(x, y);
            if (qRed(p) > 180 && qGreen(p) < 90 && qBlue(p) < 90)
                ++count;
        }
    return count;
}

inline void SaveShot(const QImage& shot, const std::string& what)
{
    shot.save(QString::fromStdString(std::string(VX_SHOT_DIR) + "/" + what + "-xvfb.png"), "PNG");
}

// The clip rows' bands down the column x of the lower half: runs of the
// rows' face colour at least 30 pixels high, top to bottom.
inline std::vector<std::pair<int, int>> RowBands(const QImage& shot, int x)
{
    std::vector<std::pair<int, int>> bands;
    int start = -1;
    for (int y = shot.height() / 2; y <= shot.height(); ++y) {
        const bool face = y < shot.height() && (shot.pixel(x, y) & 0xFFFFFF) == 0x1C1C1C;
        if (face && start < 0)
            start = y;
        if (!face && start >= 0) {
            if (y - start >= 30)
                bands.emplace_back(start, y);
            start = -1;
        }
    }
    return bands;
}

} // namespace smoke
