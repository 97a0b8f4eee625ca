/*
 * Checks the memory stream and the file stream through the same calls: open, seek, tell, read and
 * close. A memory stream takes over the raw data it opens and deletes it on closing, on opening
 * other data or on destruction, but data it refuses stays with the caller. WatchedData counts its
 * deletions in a fixture member, which makes that ownership visible. Seeks clamp to the data, and
 * a closed stream answers position -1 and length 0.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <string>

#include "TempDir.h"
#include "VXStream.h"

namespace {

// Raw data that reports its deletion.
class WatchedData : public CVXRawData {
public:
    // Fills the buffer with 'a', 'b', 'c' and so on, so that a byte read back tells its offset.
    // The length is set by hand after the filling.
    WatchedData(int n, int* deletions) : CVXRawData(n), m_pDeletions(deletions)
    {
        for (int i = 0; i < n; ++i)
            m_pData[i] = static_cast<unsigned char>('a' + i);
        m_nLength = n;
    }
    ~WatchedData() override { ++*m_pDeletions; }

private:
    // Points outside the object because the count must still be readable once the object is gone.
    int* m_pDeletions;
};

class MemStreamTest : public ::testing::Test {
protected:
    int m_nDeletions = 0;
};

} // namespace

TEST_F(MemStreamTest, SeeksClampAndReadsStopAtTheEnd)
{
    CVXMemStream stream;
    ASSERT_EQ(stream.Open(new WatchedData(10, &m_nDeletions), EVX_FILE_MODE_READ), 1);
    EXPECT_EQ(stream.Length(), 10);
    // An offset from the end counts backwards: 10 - 3 = 7. From there only "hij" is left, so a
    // read of 8 gives 3.
    EXPECT_EQ(stream.Seek(3, EVX_SEEK_END), 1);
    EXPECT_EQ(stream.Tell(), 7);
    unsigned char buffer[8] = {};
    EXPECT_EQ(stream.Read(buffer, 8), 3);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 3), "hij");
    EXPECT_EQ(stream.IsEOF(), 1);
    EXPECT_EQ(stream.Seek(-4, EVX_SEEK_BEGIN), 1);
    EXPECT_EQ(stream.Tell(), 0);

    struct Step {
        int offset;
        EVX_SEEK_TYPE type;
        int position;
    };
    // The steps run in order, and those from the current position build on the step before. From 0
    // they give 4, then 104 cut to 10. From the end, -3 would be 13 and is cut to 10, while 12
    // would be -2 and becomes 0. INT32_MIN from the end would overflow an int if it were simply
    // subtracted from 10, yet must land on 10.
    const Step steps[] = {{4, EVX_SEEK_CURRENT, 4},  {100, EVX_SEEK_CURRENT, 10}, {-3, EVX_SEEK_END, 10},
                          {12, EVX_SEEK_END, 0},     {INT32_MAX, EVX_SEEK_CURRENT, 10},
                          {INT32_MIN, EVX_SEEK_END, 10}, {2, EVX_SEEK_BEGIN, 2}};
    for (const Step& s : steps) {
        EXPECT_EQ(stream.Seek(s.offset, s.type), 1);
        EXPECT_EQ(stream.Tell(), s.position) << s.offset << " " << s.type;
    }
    EXPECT_EQ(stream.Read(buffer, 2), 2);
    EXPECT_EQ(std::string(reinterpret_cast<char*>(buffer), 2), "cd");
    // A null buffer or a negative count reads nothing and leaves the position at 4.
    EXPECT_EQ(stream.Read(nullptr, 2), 0);
    EXPECT_EQ(stream.Read(buffer, -2), 0);
    EXPECT_EQ(stream.Tell(), 4);
}

TEST_F(MemStreamTest, CreateModeEmptiesAndReadModeRefusesEmptyData)
{
    CVXMemStream stream;
    auto* full = new WatchedData(6, &m_nDeletions);
    // Create mode empties the data it is given. The object itself stays alive in the stream, so it
    // can be looked at through the pointer until the next Open.
    ASSERT_EQ(stream.Open(full, EVX_FILE_MODE_WRITE | EVX_FILE_MODE_CREATE), 1);
    EXPECT_EQ(stream.Length(), 0);
    EXPECT_EQ(full->m_nLength, 0);
    EXPECT_EQ(full->m_pData[0], 0);

    auto* empty = new CVXRawData();
    EXPECT_EQ(stream.Open(empty, EVX_FILE_MODE_READ), 0);
    EXPECT_EQ(m_nDeletions, 1); // opening again closed the first stream
    EXPECT_EQ(stream.Tell(), -1);
    delete empty; // refused: still the caller's
    EXPECT_EQ(stream.Open(nullptr, EVX_FILE_MODE_READ), 0);
}

TEST_F(MemStreamTest, ClosingDeletesTheDataOnce)
{
    {
        // The inner scope makes the destructor run before the last count is checked.
        CVXMemStream stream;
        ASSERT_EQ(stream.Open(new WatchedData(3, &m_nDeletions), EVX_FILE_MODE_READ), 1);
        stream.Close();
        EXPECT_EQ(m_nDeletions, 1);
        stream.Close();
        EXPECT_EQ(m_nDeletions, 1);
        EXPECT_EQ(stream.Tell(), -1);
        EXPECT_EQ(stream.Length(), 0);
        // A closed stream refuses seeks and reads, and does not report the end of the data either.
        EXPECT_EQ(stream.Seek(0, EVX_SEEK_BEGIN), 0);
        unsigned char b;
        EXPECT_EQ(stream.Read(&b, 1), 0);
        EXPECT_EQ(stream.IsEOF(), 0);

        ASSERT_EQ(stream.Open(new WatchedData(3, &m_nDeletions), EVX_FILE_MODE_READ), 1);
    }
    EXPECT_EQ(m_nDeletions, 2); // the destructor closed the second
}

TEST_F(MemStreamTest, ReopeningOnTheHeldDataKeepsIt)
{
    CVXMemStream stream;
    auto* data = new WatchedData(4, &m_nDeletions);
    ASSERT_EQ(stream.Open(data, EVX_FILE_MODE_READ), 1);
    stream.Seek(2, EVX_SEEK_BEGIN);
    // Open closes what the stream holds, so the same pointer has to be spared or the stream would
    // go on with deleted data. The position still goes back to 0.
    ASSERT_EQ(stream.Open(data, EVX_FILE_MODE_READ), 1);
    EXPECT_EQ(m_nDeletions, 0);
    EXPECT_EQ(stream.Tell(), 0);
    unsigned char buffer[4];
    EXPECT_EQ(stream.Read(buffer, 4), 4);
    EXPECT_EQ(buffer[3], 'd');
}

TEST_F(MemStreamTest, ReadOnlyViewsOfBorrowedBytes)
{
    static const unsigned char bytes[] = {1, 2, 3};
    CVXMemStream stream;
    // The view is made with new because the stream deletes it on closing. The bytes are static and
    // only borrowed.
    ASSERT_EQ(stream.Open(new CVXRORawData(bytes, 3)), 1);
    unsigned char buffer[3];
    EXPECT_EQ(stream.Read(buffer, 3), 3);
    EXPECT_EQ(std::memcmp(buffer, bytes, 3), 0);

    // May live on the stack only because Open refuses an empty view and so does not take it over.
    CVXRORawData empty(nullptr, 0);
    EXPECT_EQ(stream.Open(&empty), 0);
    EXPECT_EQ(stream.Open(static_cast<CVXRORawData*>(nullptr)), 0);
}

TEST(FileStreamTest, BothOpenFormsMeasureTheLength)
{
    TempDir dir;
    const std::string path = dir.File("stream.bin");
    // The temporary stream closes at the end of this statement, so the bytes are in the file
    // before it is opened below.
    std::ofstream(path, std::ios::binary) << "0123456789";
    // Widens byte by byte, which is right only for an ASCII path.
    std::u16string wide(path.begin(), path.end());

    CVXFileStream stream;
    ASSERT_EQ(stream.Open(path.c_str(), EVX_FILE_MODE_READ), 1);
    EXPECT_EQ(stream.Length(), 10);
    EXPECT_EQ(stream.Tell(), 0);
    // Opens over the stream that is still open; the length must be measured again.
    ASSERT_EQ(stream.Open(wide.c_str(), EVX_FILE_MODE_READ), 1);
    EXPECT_EQ(stream.Length(), 10);

    // 10 - 4 = 6 leaves 4 bytes for a read of 8, which ends at the end of the file.
    EXPECT_EQ(stream.Seek(-4, EVX_SEEK_END), 1);
    unsigned char buffer[8];
    EXPECT_EQ(stream.Read(buffer, 8), 4);
    EXPECT_EQ(stream.IsEOF(), 1);

    stream.Close();
    EXPECT_EQ(stream.Length(), 0);
    EXPECT_EQ(stream.Tell(), -1);
    EXPECT_EQ(stream.Read(buffer, 1), 0);
    EXPECT_EQ(stream.Open(dir.File("missing").c_str(), EVX_FILE_MODE_READ), 0);
    EXPECT_EQ(stream.Length(), 0);
}
