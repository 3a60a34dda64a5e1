// SPDX-License-Identifier: MIT
#include "BookMessages.h"

#include <gtest/gtest.h>

namespace {

using Limit = ReadStop::Limit;

// The opened flag alone picks the headline and the limit picks the reason. A stop inside a page
// names that page, so page 3 with Limit::Pictures gives "Page 3 has more than 200 pictures on a
// page.", while the page count and the cover fields concern the whole book and start with "It
// has".
TEST(BookMessagesTest, AStopPastALimitSaysWhereAndWhichLimit)
{
    struct Case {
        ReadStop stop;
        bool opened;
        char const* headline;
        char const* reason;
    };
    Case const cases[] = {
        { { 501, "501", Limit::Pages }, true, "Part of this book is missing.", "It has more than 500 pages." },
        { { 3, "DogIcon", Limit::Pictures }, false, "This book could not be opened.", "Page 3 has more than 200 pictures on a page." },
        { { 500, "Text", Limit::PageText }, true, "Part of this book is missing.", "Page 500 has a page text of more than 10000 characters." },
        { { 0, "title", Limit::CoverField }, false, "This book could not be opened.", "It has a cover field of more than 1000 characters." },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.reason);
        auto const m = BookMessages::stopped(c.stop, c.opened);
        ASSERT_TRUE(m);
        EXPECT_EQ(m->headline, c.headline);
        EXPECT_EQ(m->reason, c.reason);
        // On the message's one line: about 60 characters at its size.
        EXPECT_LE(m->reason.size(), 60);
    }
    // A stop at an item the book does not know stays silent.
    EXPECT_FALSE(BookMessages::stopped({ 1, "NoSuchIcon" }, true));
    // The stop names no limit, so the result is empty whichever way the book ended up.
    EXPECT_FALSE(BookMessages::stopped({ 1, "NoSuchIcon" }, false));
}

// A failed write passes on the text it was given as its reason; a book that is too big comes with
// no text and gets a fixed sentence instead.
TEST(BookMessagesTest, AFailedSaveSaysWhy)
{
    auto const write = BookMessages::saveFailed({ SaveFailure::Why::WriteFailed, "The disk is full." });
    EXPECT_EQ(write.headline, "Your book could not be saved.");
    EXPECT_EQ(write.reason, "The disk is full.");
    auto const big = BookMessages::saveFailed({ SaveFailure::Why::TooBig, {} });
    EXPECT_EQ(big.headline, "Your book could not be saved.");
    EXPECT_EQ(big.reason, "The book is too big to be opened again.");
}

}
