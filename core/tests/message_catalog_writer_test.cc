/*
 * Drives CMessageCatalogWriter from single source lines, whole source files and direct AddText
 * calls, then opens what Write produced with CMessageCatalog and compares the texts. The fixture
 * points AREA_HOME at a temporary directory, so T.MNU names the same file for the writer, the
 * reader and the file-system checks. Errors surface at two stages: bad lines, numbers and groups
 * when they are added, a catalogue that is empty, too large or cannot be stored only from Write.
 * The later tests work at the limits of the format.
 */
#include "core/message_catalog_writer.h"

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/message_catalog.h"
#include "platform/tests/temp_directory.h"

namespace {

// Copies by the stored length rather than up to a NUL byte, so a comparison sees the whole string.
std::string Text(const CDynString& s) {
    return std::string(s.GetStr(), s.GetLength());
}

// Reads in binary mode so that no byte is translated and two catalogues can be compared exactly. A
// file that cannot be opened gives an empty string, not an error.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class MessageCatalogWriterTest : public ::testing::Test {
protected:
    // dir_ is a member and so is constructed before SetUp runs; its path is ready when the file
    // areas are set from it.
    void SetUp() override { InitFileAreas(dir_.Path().c_str()); }

    std::string Look(CMessageCatalog& catalog, std::int32_t number, std::int32_t group) {
        CDynString text;
        return catalog.Lookup(number, group, text) ? Text(text) : "<none>";
    }

    TempDirectory dir_;
};

TEST_F(MessageCatalogWriterTest, SourceLines) {
    struct Case {
        const char* line;
        CatalogWriteStatus status;
    };
    // Each line goes to a writer that has seen "group 9" and "5 five".
    const std::string too_long = "9 " + std::string(255, 'x');
    // Several cases sit on either side of a limit: number 65534 is accepted and 65535 refused,
    // group 255 is accepted, 0 and 256 are not. "count 10" is well formed and fails only because
    // of the two lines the writer has already seen. The table holds bare pointers, so too_long
    // must stay alive until the loop ends.
    const Case cases[] = {
        {"", CATALOG_WRITE_OK},
        {"   \t ", CATALOG_WRITE_OK},
        {"# a comment", CATALOG_WRITE_OK},
        {"  # 12 not a message", CATALOG_WRITE_OK},
        {"6 six", CATALOG_WRITE_OK},
        {"\t7\ttab and blanks  ", CATALOG_WRITE_OK},
        {"8", CATALOG_WRITE_OK},
        {"65534 last", CATALOG_WRITE_OK},
        {"group 255", CATALOG_WRITE_OK},
        {"group  12  ", CATALOG_WRITE_OK},
        {"5 again", CATALOG_WRITE_DUPLICATE},
        {"65535 too high", CATALOG_WRITE_BAD_NUMBER},
        {"99999999999 too high", CATALOG_WRITE_BAD_NUMBER},
        {"group 0", CATALOG_WRITE_BAD_GROUP},
        {"group 256", CATALOG_WRITE_BAD_GROUP},
        {"group 9 English", CATALOG_WRITE_BAD_GROUP},
        {"group", CATALOG_WRITE_SYNTAX},
        {"Group 9", CATALOG_WRITE_SYNTAX},
        {"-1 minus", CATALOG_WRITE_SYNTAX},
        {"+1 plus", CATALOG_WRITE_SYNTAX},
        {"12x no blank", CATALOG_WRITE_SYNTAX},
        {"text without a number", CATALOG_WRITE_SYNTAX},
        {"count 10", CATALOG_WRITE_BAD_COUNT},
        {too_long.c_str(), CATALOG_WRITE_TEXT_TOO_LONG},
    };
    for (const Case& c : cases) {
        // A fresh writer for each case keeps an accepted line, such as "group 12" or "6 six", from
        // changing the group or the used numbers that the next case meets.
        CMessageCatalogWriter writer;
        ASSERT_EQ(writer.AddSourceLine("group 9"), CATALOG_WRITE_OK);
        ASSERT_EQ(writer.AddSourceLine("5 five"), CATALOG_WRITE_OK);
        EXPECT_EQ(writer.AddSourceLine(c.line), c.status) << "\"" << c.line << "\"";
    }
}

TEST_F(MessageCatalogWriterTest, TextsKeepTheirBlanksAndMessagesNeedAGroup) {
    CMessageCatalogWriter writer;
    // A refused line does not spoil the writer: the same object goes on to take a group and
    // messages and to write a catalogue.
    EXPECT_EQ(writer.AddSourceLine("1 before any group"), CATALOG_WRITE_BAD_GROUP);
    ASSERT_EQ(writer.AddSourceLine("  group 3"), CATALOG_WRITE_OK);
    // One blank after the number is the separator and the rest belongs to the text. With two
    // blanks after the 0, the text read back starts with one.
    ASSERT_EQ(writer.AddSourceLine("0  two leading, one trailing "), CATALOG_WRITE_OK);
    ASSERT_EQ(writer.AddSourceLine("1"), CATALOG_WRITE_OK);
    ASSERT_EQ(writer.AddSourceLine("2 a # is text here"), CATALOG_WRITE_OK);
    ASSERT_EQ(writer.Write(AREA_HOME, "T.MNU"), CATALOG_WRITE_OK);
    CMessageCatalog catalog;
    ASSERT_TRUE(catalog.Open("T.MNU"));
    EXPECT_EQ(Look(catalog, 0, 3), " two leading, one trailing ");
    EXPECT_EQ(Look(catalog, 1, 3), "");
    EXPECT_EQ(Look(catalog, 2, 3), "a # is text here");
}

TEST_F(MessageCatalogWriterTest, TheCountLineFixesTheNumberOfSlots) {
    CMessageCatalogWriter writer;
    // A count of 10 gives slots 0 to 9, so 9 is accepted and 10 is refused as its line is added,
    // before any Write. The reader then reports 10 messages although only two of the slots were
    // given a text.
    ASSERT_EQ(writer.AddSourceLine("count 10"), CATALOG_WRITE_OK);
    EXPECT_EQ(writer.AddSourceLine("count 11"), CATALOG_WRITE_BAD_COUNT);
    ASSERT_EQ(writer.AddSourceLine("group 9"), CATALOG_WRITE_OK);
    ASSERT_EQ(writer.AddSourceLine("3 three"), CATALOG_WRITE_OK);
    EXPECT_EQ(writer.AddSourceLine("10 past the count"), CATALOG_WRITE_BAD_NUMBER);
    ASSERT_EQ(writer.AddSourceLine("9 nine"), CATALOG_WRITE_OK);
    ASSERT_EQ(writer.Write(AREA_HOME, "T.MNU"), CATALOG_WRITE_OK);
    CMessageCatalog catalog;
    ASSERT_TRUE(catalog.Open("T.MNU"));
    EXPECT_EQ(catalog.GetMessageCount(), 10u);
    EXPECT_EQ(Look(catalog, 9, 9), "nine");
    EXPECT_EQ(Look(catalog, 10, 9), "<none>");

    // Refused counts do not use up the one count a writer takes: after 0 and 65536 have failed,
    // 65535 is still accepted. It matches the highest message number, 65534.
    CMessageCatalogWriter bad;
    EXPECT_EQ(bad.SetMessageCount(0), CATALOG_WRITE_BAD_COUNT);
    EXPECT_EQ(bad.AddSourceLine("count 65536"), CATALOG_WRITE_BAD_COUNT);
    EXPECT_EQ(bad.AddSourceLine("count 65535"), CATALOG_WRITE_OK);
}

TEST_F(MessageCatalogWriterTest, SourceFilesAreUtf8AndErrorsNameTheLine) {
    // The source starts with a byte order mark, mixes CR LF with LF and has no line end after its
    // last message; none of this may reach the texts. Group 10 comes before group 9, so groups
    // need not be in rising order.
    dir_.Write("good.txt", "\xEF\xBB\xBF# Catalogue source\r\n"
                           "group 10\r\n"
                           "0 Preposici\xC3\xB3n\r\n"
                           "1 \xE2\x82\xAC and \xC5\x93\n"
                           "\n"
                           "group 9\n"
                           "0 no line end");
    CMessageCatalogWriter writer;
    ASSERT_EQ(writer.ReadSource(AREA_HOME, "good.txt"), CATALOG_WRITE_OK);
    ASSERT_EQ(writer.Write(AREA_HOME, "T.MNU"), CATALOG_WRITE_OK);
    CMessageCatalog catalog;
    ASSERT_TRUE(catalog.Open("T.MNU"));
    // Texts are stored in Windows-1252, one byte a character: C3 B3 becomes F3, E2 82 AC becomes
    // 80 and C5 93 becomes 9C.
    EXPECT_EQ(Look(catalog, 0, 10), "Preposici\xF3n");
    EXPECT_EQ(Look(catalog, 1, 10), "\x80 and \x9C");
    EXPECT_EQ(Look(catalog, 0, 9), "no line end");

    struct Case {
        const char* source;
        CatalogWriteStatus status;
        std::int32_t line;
    };
    const Case cases[] = {
        {"group 9\n0 caf\xE9\n", CATALOG_WRITE_BAD_TEXT, 2},              // not UTF-8
        {"group 9\n\n0 arrow \xE2\x86\x92\n", CATALOG_WRITE_BAD_TEXT, 3}, // no Windows-1252 form
        {"group 9\n0 a\n0 b\n", CATALOG_WRITE_DUPLICATE, 3},
        {"group 9\r\nbad\r\n", CATALOG_WRITE_SYNTAX, 2},
    };
    for (const Case& c : cases) {
        dir_.Write("bad.txt", c.source);
        CMessageCatalogWriter failing;
        EXPECT_EQ(failing.ReadSource(AREA_HOME, "bad.txt"), c.status) << c.source;
        EXPECT_EQ(failing.GetProblemLine(), c.line) << c.source;
    }
    // A source that cannot be read has no line to blame, so the problem line stays 0.
    CMessageCatalogWriter missing;
    EXPECT_EQ(missing.ReadSource(AREA_HOME, "missing.txt"), CATALOG_WRITE_SOURCE_ERROR);
    EXPECT_EQ(missing.GetProblemLine(), 0);
}

TEST_F(MessageCatalogWriterTest, NothingToWriteOrNowhereToWriteIt) {
    CMessageCatalogWriter empty;
    EXPECT_EQ(empty.Write(AREA_HOME, "T.MNU"), CATALOG_WRITE_NO_TEXTS);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "T.MNU"));

    CMessageCatalogWriter writer;
    // One text gets this writer past the check for an empty catalogue, so that Write fails on the
    // path, whose directory "missing" was never made.
    writer.AddText(9, 0, "x");
    EXPECT_EQ(writer.Write(AREA_AS_GIVEN, (dir_ / "missing/T.MNU").c_str()),
              CATALOG_WRITE_OUTPUT_ERROR);
    EXPECT_EQ(writer.AddText(0, 0, "x"), CATALOG_WRITE_BAD_GROUP);
    EXPECT_EQ(writer.AddText(9, -1, "x"), CATALOG_WRITE_BAD_NUMBER);
}

// A write that fails part-way (a file-size limit, in a child process,
// stands for a full disk) keeps the catalogue that was there and leaves no
// side file.
TEST_F(MessageCatalogWriterTest, AWriteThatFailsKeepsTheCatalogueThatWasThere) {
    CMessageCatalogWriter small;
    small.AddText(9, 0, "the catalogue in use");
    ASSERT_EQ(small.Write(AREA_HOME, "T.MNU"), CATALOG_WRITE_OK);
    const std::string before = ReadAll(dir_ / "T.MNU");
    CMessageCatalogWriter large;
    // The 400 texts have 101 to 103 characters each, 41090 together, and all differ, so storing
    // equal texts once cannot shrink them below the 4096 bytes the child is allowed.
    for (std::int32_t number = 0; number < 400; ++number) {
        large.AddText(9, number, (std::to_string(number) + std::string(100, 'x')).c_str());
    }
    // The child gets its own copy of the large writer but works in the same directory. A limit set
    // in the child does not bind the parent, which can go on writing files in later tests.
    const pid_t child = ::fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        // By default SIGXFSZ ends a process that writes past its limit. When it is ignored, the
        // write call fails with an error instead, and Write can report it.
        std::signal(SIGXFSZ, SIG_IGN);
        // The current limits are read first to keep the hard limit. If it stayed zero, the soft
        // limit of 4096 would lie above it and setrlimit would fail.
        rlimit limit{};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = 4096;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0) {
            std::_Exit(2);
        }
        // _Exit skips destructors and exit handlers, so the child neither destroys the fixture the
        // parent still uses nor reports test results of its own. Its verdict travels in the exit
        // code.
        std::_Exit(large.Write(AREA_HOME, "T.MNU") == CATALOG_WRITE_OUTPUT_ERROR ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write did not fail; 2: no file-size limit";
    EXPECT_EQ(ReadAll(dir_ / "T.MNU"), before);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "T.MNU.part"));
}

TEST_F(MessageCatalogWriterTest, IdenticalTextsOfAGroupAreStoredOnce) {
    CMessageCatalogWriter writer;
    for (std::int32_t number = 0; number < 100; ++number) {
        writer.AddText(9, number, "the same text");
    }
    ASSERT_EQ(writer.Write(AREA_HOME, "T.MNU"), CATALOG_WRITE_OK);
    // The 100 slots account for 200 bytes, two each. The text has 13 characters, so 14 bytes have
    // room for it once; 100 separate copies would need at least 1300.
    EXPECT_EQ(std::filesystem::file_size(dir_ / "T.MNU"), 20u + 200u + 14u);
}

// Six groups of 470 texts of up to 45 characters: more than the first 64 KB
// can hold, as a catalogue in six languages may need.
TEST_F(MessageCatalogWriterTest, ALargeCatalogueRoundTrips) {
    auto text = [](std::int32_t group, std::int32_t number) {
        // Every text names its group and number, so a lookup that lands on a wrong slot shows up.
        // Group 7, number 5 gives "7/5 " and 10 + 35 % 30 = 15 times the letter 'h'.
        return std::to_string(group) + "/" + std::to_string(number) + " " +
               std::string(static_cast<std::size_t>(10 + (number * 7) % 30), 'a' + group % 26);
    };
    const std::int32_t groups[] = {7, 9, 10, 12, 16, 22};
    CMessageCatalogWriter writer;
    for (const std::int32_t group : groups) {
        for (std::int32_t number = 0; number < 470; ++number) {
            ASSERT_EQ(writer.AddText(group, number, text(group, number).c_str()), CATALOG_WRITE_OK);
        }
    }
    ASSERT_EQ(writer.Write(AREA_HOME, "LVWIN.MNU"), CATALOG_WRITE_OK);
    // The size is well past 65536 bytes, so the lookups below also have to reach texts beyond the
    // first 64 KB.
    EXPECT_GT(std::filesystem::file_size(dir_ / "LVWIN.MNU"), 90000u);

    CMessageCatalog catalog;
    ASSERT_TRUE(catalog.Open("LVWIN.MNU"));
    for (const std::int32_t group : groups) {
        // Steps of 13 end at 468, so the last message, 469, is checked after the loop.
        for (std::int32_t number = 0; number < 470; number += 13) {
            ASSERT_EQ(Look(catalog, number, group), text(group, number)) << group << "/" << number;
        }
        ASSERT_EQ(Look(catalog, 469, group), text(group, 469));
    }
}

TEST_F(MessageCatalogWriterTest, TextsBeyondTheFormatsReachAreRefused) {
    CMessageCatalogWriter writer;
    for (std::int32_t group = 1; group <= 4; ++group) {
        for (std::int32_t number = 0; number < 300; ++number) {
            // The number in front makes the texts of a group differ, so none can be shared. They
            // have 201 to 203 characters, 60790 for each group and 243160 for all four.
            writer.AddText(group, number, (std::to_string(number) + std::string(200, 'x')).c_str());
        }
    }
    EXPECT_EQ(writer.Write(AREA_HOME, "T.MNU"), CATALOG_WRITE_TOO_LARGE);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "T.MNU"));
}

// A small source whose tables alone cannot fit: 255 groups of 65535 slots
// are refused before any of their 16 million offsets is laid out.
TEST_F(MessageCatalogWriterTest, TablesBeyondTheFormatsReachAreRefusedAtOnce) {
    CMessageCatalogWriter writer;
    ASSERT_EQ(writer.AddSourceLine("count 65535"), CATALOG_WRITE_OK);
    for (std::int32_t group = 1; group <= 255; ++group) {
        // Each group has a single one-character text in its highest slot. The texts are therefore
        // tiny and the refusal is due to the tables, 255 x 65535 = 16711425 slots.
        ASSERT_EQ(writer.AddText(group, 65534, "x"), CATALOG_WRITE_OK);
    }
    EXPECT_EQ(writer.Write(AREA_HOME, "T.MNU"), CATALOG_WRITE_TOO_LARGE);
    EXPECT_FALSE(std::filesystem::exists(dir_ / "T.MNU"));

    // The index of two groups and the first table leave 32752 slots for the
    // second table to start within 64 KB.
    for (const std::int32_t count : {32752, 32753}) {
        // At two bytes a slot, the first table takes 65504 bytes with 32752 slots and 65506 with
        // 32753, which pushes the start of the second table out of reach.
        CMessageCatalogWriter two;
        ASSERT_EQ(two.SetMessageCount(count), CATALOG_WRITE_OK);
        ASSERT_EQ(two.AddText(1, 0, "a"), CATALOG_WRITE_OK);
        ASSERT_EQ(two.AddText(2, 0, "b"), CATALOG_WRITE_OK);
        EXPECT_EQ(two.Write(AREA_HOME, "T.MNU"),
                  count == 32752 ? CATALOG_WRITE_OK : CATALOG_WRITE_TOO_LARGE)
            << count;
    }
    // T.MNU is still the file of the first round, since the refused second write left it in place.
    // The order of the two counts matters for this.
    CMessageCatalog catalog;
    ASSERT_TRUE(catalog.Open("T.MNU"));
    EXPECT_EQ(Look(catalog, 0, 2), "b");
}

} // namespace
