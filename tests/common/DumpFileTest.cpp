#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "DumpFolder.h"
#include "FileText.h"
#include "LogFile.h"
#include "VXDumpFile.h"

TEST(DumpFileTest, NumbersEachDumpInItsFolder)
{
    DumpFolder dump;
    const auto folder = dump.Claim("h4-frames");
    CVXDumpFile file("h4-frames", nullptr);
    const ST_SIZE size{640, 360};
    const unsigned char bytes[] = {1, 2, 3, 4};
    file.Dump(bytes, &size, 4);
    file.Dump(bytes, &size, 2);
    EXPECT_EQ(ReadAll(folder / "DumpData_(640x360)0000.dat"), std::string("\1\2\3\4"));
    EXPECT_EQ(ReadAll(folder / "DumpData_(640x360)0001.dat"), std::string("\1\2"));
}

TEST(DumpFileTest, NothingWithoutFolderNameBytesOrSize)
{
    DumpFolder dump;
    const ST_SIZE size{2, 2};
    const unsigned char bytes[] = {1};
    // Without a folder a write would land in the dump folder itself; with an
    // empty name, in the folder under a name without its base.
    const auto stray = dump.Claim("x_(2x2)0000.dat");
    CVXDumpFile noFolder(nullptr, "x");
    noFolder.Dump(bytes, &size, 1);
    EXPECT_FALSE(std::filesystem::exists(stray));

    // The folder exists already: the refused calls leave it empty, and the
    // first dump made goes into it.
    const auto folder = dump.Claim("h4-none");
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(std::filesystem::is_directory(folder));
    CVXDumpFile noName("h4-none", "");
    noName.Dump(bytes, &size, 1);
    CVXDumpFile file("h4-none", "Frame");
    file.Dump(nullptr, &size, 1);
    file.Dump(bytes, nullptr, 1);
    EXPECT_TRUE(std::filesystem::is_empty(folder));
    // The refused calls did not count.
    file.Dump(bytes, &size, 1);
    EXPECT_EQ(ReadAll(folder / "Frame_(2x2)0000.dat"), std::string("\1"));
}

TEST(DumpFileTest, DumpThatCannotBeWrittenIsLeftOutUnreported)
{
    DumpFolder dump;
    const auto folder = dump.Claim("h4-unwritable");
    // A folder stands where the first dump's file would go.
    std::filesystem::create_directories(folder / "Frame_(2x2)0000.dat");
    LogFile log;
    CVXDumpFile file("h4-unwritable", "Frame");
    const ST_SIZE size{2, 2};
    const unsigned char bytes[] = {1};
    file.Dump(bytes, &size, 1);
    EXPECT_TRUE(std::filesystem::is_directory(folder / "Frame_(2x2)0000.dat"));
    // The failed dump still counted.
    file.Dump(bytes, &size, 1);
    EXPECT_EQ(ReadAll(folder / "Frame_(2x2)0001.dat"), std::string("\1"));
    EXPECT_TRUE(log.Quiet());
}
