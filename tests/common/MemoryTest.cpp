/*
 * Checks the two root classes and the library's own memory functions. Blocks from VXI_Malloc and
 * VXI_Realloc are aligned to 32 bytes and go back through VXI_Free, while areas from a CVXMemBlock
 * belong to the chain and are freed together.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "VXBase.h"
#include "VXMemory.h"

namespace {

bool Aligned(const void* p, uintptr_t n) { return reinterpret_cast<uintptr_t>(p) % n == 0; }

// Reports its destruction through a counter outside the object, which must outlive it. The
// protected destructor leaves Release as the way to end it.
class CountedRef : public CVXRBase {
public:
    explicit CountedRef(int* deaths) : m_deaths(deaths) {}

protected:
    ~CountedRef() override { ++*m_deaths; }

private:
    int* m_deaths;
};

} // namespace

TEST(RefCountedRoot, CountsAndDeletesOnLastRelease)
{
    int deaths = 0;
    auto* object = new CountedRef(&deaths);
    EXPECT_EQ(object->GetRef(), 1);
    // AddRef answers the count before the increase, so 1 here while GetRef then says 2.
    EXPECT_EQ(object->AddRef(), 1);
    EXPECT_EQ(object->GetRef(), 2);
    object->Release();
    EXPECT_EQ(deaths, 0);
    object->Release();
    EXPECT_EQ(deaths, 1);
}

TEST(PlainRoot, ReleaseOfNullDoesNothing)
{
    CVXBase::Release(nullptr);
    CVXBase::Release(new CVXBase);
}

TEST(MemoryFunctions, BlocksAreAlignedAndReallocKeepsContent)
{
    void* p = VXI_Malloc(1);
    ASSERT_NE(p, nullptr);
    EXPECT_TRUE(Aligned(p, 32));
    VXI_Free(p);

    auto* q = static_cast<char*>(VXI_Malloc(10));
    std::memcpy(q, "0123456789", 10);
    // The block may move, so the old pointer is replaced by the result.
    q = static_cast<char*>(VXI_Realloc(q, 1000));
    ASSERT_NE(q, nullptr);
    EXPECT_TRUE(Aligned(q, 32));
    EXPECT_EQ(std::memcmp(q, "0123456789", 10), 0);
    std::memset(q + 10, 'x', 990); // the whole new size is usable

    // Shrinking keeps the prefix.
    q = static_cast<char*>(VXI_Realloc(q, 4));
    EXPECT_EQ(std::memcmp(q, "0123", 4), 0);

    // Size 0 answers null and ends the block; q must not be freed again.
    EXPECT_EQ(VXI_Realloc(q, 0), nullptr);
    VXI_Free(nullptr);

    void* fresh = VXI_Realloc(nullptr, 64);
    EXPECT_TRUE(Aligned(fresh, 32));
    VXI_Free(fresh);
}

TEST(MemoryFunctions, ImpossibleSizeAnswersNull)
{
    EXPECT_EQ(VXI_Malloc(SIZE_MAX), nullptr);
    void* p = VXI_Malloc(8);
    // The result is not stored in p, since a failed resize leaves the old block with the caller.
    EXPECT_EQ(VXI_Realloc(p, SIZE_MAX - 8), nullptr);
    VXI_Free(p); // still valid after the failed resize
}

TEST(MemBlock, CreatesAlignedAreasAndRefusesEmptyOnes)
{
    CVXMemBlock chain;
    EXPECT_EQ(chain.CreateBlock(0, 24), nullptr);
    EXPECT_EQ(chain.CreateBlock(10, 0), nullptr);
    EXPECT_EQ(chain.CreateBlock(-1, 24), nullptr);
    // Count times size would exceed 64 bits here.
    EXPECT_EQ(chain.CreateBlock(INT64_MAX, 2), nullptr);

    auto* a = static_cast<char*>(chain.CreateBlock(10, 24));
    auto* b = static_cast<char*>(chain.CreateBlock(3, 8));
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    EXPECT_TRUE(Aligned(a, 16));
    // Fills each area to its end: 10 * 24 = 240 and 3 * 8 = 24 bytes.
    std::memset(a, 1, 240);
    std::memset(b, 2, 24);
    chain.FreeAllBlock();
    chain.FreeAllBlock(); // an empty chain frees nothing
    EXPECT_NE(chain.CreateBlock(1, 1), nullptr); // freed by the destructor
}
