/*
 * Checks how the MDF reader cuts a stream into items, each a kind and its text. ReadAll drives
 * Next until the end kind and collects the pairs, which the tables of cases compare with the
 * expected ones. Malformed input also finishes with the end kind, so the status is what tells it
 * from a normal end. The remaining tests step back, rewind and read without a stream.
 */
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "core/tests/reported_messages.h"
#include "documents/mdf_reader.h"
#include "documents/mdf_status.h"
#include "documents/tests/mdf_string_stream.h"

namespace {

using Items = std::vector<std::pair<int, std::string>>;

// Every item of `text` up to the end, the end's kind last.
Items ReadAll(const std::string& text, std::int32_t* status = nullptr) {
    CStringReadStream stream(StreamText(text));
    CMdfReader reader(&stream);
    Items items;
    for (int kind = reader.Next();; kind = reader.Next()) {
        const CDynString item = reader.GetText();
        items.emplace_back(kind, std::string(item.GetStr(), item.GetLength()));
        if (kind == kMdfItemEnd) {
            break;
        }
    }
    // Asked only after the last item, since malformed input may turn up after good items.
    if (status != nullptr) {
        *status = reader.GetStatus();
    }
    return items;
}

// One whole style definition, from its de0 code to its df0 code, which the reader gives as a
// single item of kind 7.
const char kStyle[] = "<de0n1024n1024n0000s\"Normal\"l1><ca1l0><pv0n0001><df0>";

TEST(MdfReaderTest, ItemsAreRunsOfTextCodeRunsAndStyleDefinitions) {
    // The numbers are item kinds. Neighbouring codes of one kind can join, as ca1 and cb1 do in
    // one item of kind 6, but a pa1 starts a new item: two pa1 codes give two items, while pb1 and
    // pk1 share one. Text keeps its escapes and line ends undecoded.
    const struct {
        std::string text;
        Items items;
    } cases[] = {
        {"<ca1l1><cb1l1>", {{6, "<ca1l1><cb1l1>"}, {-1, ""}}},
        {"text<cg1n0003>more", {{0, "text"}, {6, "<cg1n0003>"}, {0, "more"}, {-1, ""}}},
        {"<pa1n1024><pa1n1025>", {{3, "<pa1n1024>"}, {3, "<pa1n1025>"}, {-1, ""}}},
        {"<pb1n0002><pk1v+00000000v+00000000v+00000000><pa1n1024>",
         {{3, "<pb1n0002><pk1v+00000000v+00000000v+00000000>"}, {3, "<pa1n1024>"}, {-1, ""}}},
        {"<dx0s\"MDF file\"><da0s\"RT\">",
         {{1, "<dx0s\"MDF file\">"}, {1, "<da0s\"RT\">"}, {-1, ""}}},
        {"<ep0s\"x\"l1v+00000001l0><ec0s\"y\"l0v+00000000l0>",
         {{4, "<ep0s\"x\"l1v+00000001l0>"}, {4, "<ec0s\"y\"l0v+00000000l0>"}, {-1, ""}}},
        {"<sv0n0001><sZ0><ca1l1>", {{2, "<sv0n0001><sZ0>"}, {6, "<ca1l1>"}, {-1, ""}}},
        {std::string(kStyle) + "text", {{7, kStyle}, {0, "text"}, {-1, ""}}},
        {std::string("<ca1l1>") + kStyle, {{6, "<ca1l1>"}, {7, kStyle}, {-1, ""}}},
        {"<ca1l1><pa1n1024>", {{6, "<ca1l1>"}, {3, "<pa1n1024>"}, {-1, ""}}},
        {"<xq1><xr1>a", {{5, "<xq1><xr1>"}, {0, "a"}, {-1, ""}}},
        {"a\\060b\r\n", {{0, "a\\060b\r\n"}, {-1, ""}}},
        {"", {{-1, ""}}},
    };
    for (const auto& c : cases) {
        std::int32_t status = -1;
        EXPECT_EQ(ReadAll(c.text, &status), c.items) << c.text;
        EXPECT_EQ(status, 0) << c.text;
    }
}

TEST(MdfReaderTest, MalformedInputEndsReadingWithTheStatus) {
    ReportedMessages reports;
    // The end item holds what was read before the bad place: for the wrong digit in ca2 that is
    // the code up to its letters, and the good text before it is still delivered. Text inside a
    // style definition is the one case here that also reports a message.
    const struct {
        std::string text;
        Items items;
        bool message;
    } cases[] = {
        {"ok<ca2l1>", {{0, "ok"}, {-1, "<ca"}}, false},
        {"<ca1l1", {{-1, "<ca1l1"}}, false},
        {"<c", {{-1, "<c"}}, false},
        {"<ca1l1><", {{-1, "<ca1l1>"}}, false},
        {"<de0n1024n1024n0000s\"A\"l1><ca1l0>text<df0>",
         {{-1, "<de0n1024n1024n0000s\"A\"l1><ca1l0>"}},
         true},
        {"<de0n1024n1024n0000s\"A\"l1><ca1l0>",
         {{-1, "<de0n1024n1024n0000s\"A\"l1><ca1l0>"}},
         false},
        {"<de0n1024n1024n0000s\"A\"l1><df2>", {{-1, "<de0n1024n1024n0000s\"A\"l1>"}}, false},
    };
    for (const auto& c : cases) {
        ReportedMessages::Texts().clear();
        std::int32_t status = 0;
        EXPECT_EQ(ReadAll(c.text, &status), c.items) << c.text;
        EXPECT_EQ(status, MDF_BADMDFFORMAT) << c.text;
        EXPECT_EQ(ReportedMessages::Texts().size(), c.message ? 1u : 0u) << c.text;
    }
}

TEST(MdfReaderTest, BackStepsOverTheWholeLastItem) {
    CStringReadStream stream(StreamText("<ca1l1><cb1l1>text<pa1n1024>"));
    CMdfReader reader(&stream);
    ASSERT_EQ(reader.Next(), kMdfItemCharacter);
    ASSERT_EQ(reader.Next(), kMdfItemText);
    // Whatever the count, the step is one item, and a second Back in a row goes no further;
    // otherwise Next would give the character run.
    reader.Back(2);
    reader.Back(1);
    EXPECT_EQ(reader.Next(), kMdfItemText);
    EXPECT_EQ(std::string(reader.GetText().GetStr()), "text");
    EXPECT_EQ(reader.Next(), kMdfItemParagraph);
    reader.Back(1);
    EXPECT_EQ(reader.Next(), kMdfItemParagraph);
    reader.Rewind();
    EXPECT_EQ(reader.Next(), kMdfItemCharacter);
    EXPECT_EQ(std::string(reader.GetText().GetStr()), "<ca1l1><cb1l1>");
}

TEST(MdfReaderTest, AReaderWithoutAStreamHasTheMemoryStatus) {
    CMdfReader reader(nullptr);
    // A null stream shows in the status from construction on, and Next answers the end at once.
    EXPECT_EQ(reader.GetStatus(), MDF_MEMORYALLOCERROR);
    EXPECT_EQ(reader.Next(), kMdfItemEnd);
}

} // namespace
