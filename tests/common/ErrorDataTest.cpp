/*
 * Fills a CVXErrorData list through Add and AddF and reads the entries back by index. The fourth
 * argument decides whether an error is recorded: 1 drops it and 0 stores it. Messages are copied
 * into the list, whereas the source pointer is kept as given.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "VXErrorData.h"

TEST(ErrorList, SkippedErrorsAreNotRecorded)
{
    CVXErrorData errors;
    errors.AddF("", 1, 1, 1, "unexpected %s", "token");
    errors.Add("", 1, 1, 1, "message");
    errors.Add("", 1, 1, 1, "message", 7);
    EXPECT_EQ(errors.IsHasError(), 0);
    EXPECT_EQ(errors.GetCount(), 0);
}

TEST(ErrorList, EntryWithoutMessageStillCounts)
{
    struct Case {
        const char* message;
        int length;
    } cases[] = {{nullptr, 0}, {nullptr, 5}, {"text", 0}, {"text", -1}, {"", 0}};
    // A null text, a zero or negative length and an empty text all end as a null message, but the
    // entry itself is still recorded.
    for (const Case& c : cases) {
        CVXErrorData errors;
        errors.Add("", 2, 4, 0, c.message, c.length);
        ASSERT_EQ(errors.IsHasError(), 1);
        EXPECT_EQ(errors.GetAt(0)->pMessage, nullptr);
    }
    CVXErrorData errors;
    errors.Add("", 2, 4, 0, nullptr);
    EXPECT_EQ(errors.IsHasError(), 1);
}

TEST(ErrorList, FormattedEntryKeepsItsPlace)
{
    const char* source = "";
    CVXErrorData errors;
    errors.AddF(source, 3, 7, 0, "%s", "redefinition");
    ASSERT_EQ(errors.GetCount(), 1);
    const SVX_ERR_DATA* entry = errors.GetAt(0);
    ASSERT_NE(entry, nullptr);
    EXPECT_STREQ(entry->pMessage, "redefinition");
    // Compares addresses, not text: the entry refers to the caller's source.
    EXPECT_EQ(entry->pSource, source);
    EXPECT_EQ(entry->nLine, 3);
    EXPECT_EQ(entry->nColumn, 7);

    // A format whose result is empty is stored as a null message too.
    errors.AddF(source, 4, 1, 0, "%s", "");
    EXPECT_EQ(errors.GetAt(1)->pMessage, nullptr);
    EXPECT_EQ(errors.GetAt(2), nullptr);
    EXPECT_EQ(errors.GetAt(-1), nullptr);
}

TEST(ErrorList, MessagesAreOwnedCopies)
{
    char message[] = "missing ';'";
    CVXErrorData errors;
    // The length 7 cuts the text after "missing"; the overload without a length takes all of it.
    errors.Add("", 1, 2, 0, message, 7);
    errors.Add("", 5, 6, 0, message);
    // Overwriting the buffer would show through in both entries if the list had kept the pointer.
    std::strcpy(message, "changed");
    EXPECT_STREQ(errors.GetAt(0)->pMessage, "missing");
    EXPECT_STREQ(errors.GetAt(1)->pMessage, "missing ';'");

    // Many entries and a long formatted one: all freed with the list.
    const std::string longWord(10000, 'x');
    for (int i = 0; i < 200; ++i)
        errors.AddF("", i, i, 0, "error %d in %s", i, longWord.c_str());
    // The two entries above plus 200 make 202, so index 201 holds i = 199, with its long word not
    // cut off.
    EXPECT_EQ(errors.GetCount(), 202);
    EXPECT_EQ(std::strlen(errors.GetAt(201)->pMessage), std::strlen("error 199 in ") + 10000u);
}
