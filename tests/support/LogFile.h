// The process log written to a private file while a test looks at it, closed
// again at the end. Text() answers what reached the log; a test that wants
// "nothing" ends with Quiet(), which also proves the file was this log's.
#pragma once

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "TempDir.h"
#include "VXLog.h"

class LogFile {
public:
    explicit LogFile(EVX_LOG_TYPE level = EVX_LOG_TRACE) { CVXLog::Open(m_path.c_str(), level); }
    LogFile(const LogFile&) = delete;
    LogFile& operator=(const LogFile&) = delete;
    ~LogFile() { CVXLog::Close(); }

    std::string Text() const
    {
        std::ifstream in(m_path, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }

    // Nothing was logged since the log was opened: a last error line is the
    // whole file (had another log been open, the line would be missing).
    ::testing::AssertionResult Quiet() const
    {
        VXI_LogOut(EVX_LOG_ERROR, "LogFile: end");
        const std::string text = Text();
        if (text == "[ERROR] LogFile: end\n")
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "the log holds:\n" << text;
    }

private:
    TempDir m_dir;
    std::string m_path = m_dir.File("test.log");
};
