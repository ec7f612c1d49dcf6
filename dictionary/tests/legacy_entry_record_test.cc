#include "dictionary/legacy_entry_record.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "dictionary/legacy_dictionary_file.h"
#include "dictionary/table_status.h"
#include "dictionary/tests/entry_record_io.h"
#include "dictionary/tests/legacy_file_writer.h"
#include "platform/tests/temp_directory.h"

namespace {

using std::string_literals::operator""s;

TEST(LegacyEntryRecordTest, EntryBytesFollowTheOldLayout) {
    CLegacyEntryRecord record(kLangEnglish, kLangSpanish);
    const std::string bytes = PackWord(record, MakeTestWord(kLangEnglish, {{.root = "ab",
                                                                            .partOfSpeech = 4,
                                                                            .tag = 9,
                                                                            .altText = "c",
                                                                            .auxFlag = 5,
                                                                            .attrSpecs = "+N",
                                                                            .formText = "de",
                                                                            .noteText = "f",
                                                                            .code1 = 'P',
                                                                            .exText = "not stored",
                                                                            .number2 = 7}}));
    const std::string entry = "\x02"
                              "ab"
                              "\x04\x09"
                              "\x01"
                              "c"
                              "\x05"
                              "\x02\x00"
                              "+N"s +
                              "\0\0"s +
                              "\x02"
                              "de"
                              "\x01"
                              "f"s;
    EXPECT_EQ(bytes, "\x17\x00\x01"s + entry + "\0"s);
    EXPECT_EQ(bytes.size(), 23u);
    EXPECT_EQ(record.Length(), 23u);
}

TEST(LegacyEntryRecordTest, EntriesRoundTripWithoutTheCurrentFormatsExtras) {
    const CSimpleWordRef original =
        MakeTestWord(kLangFrench, {{.root = "Xa", .partOfSpeech = 1, .altText = "*  "},
                                   {.root = "xa",
                                    .partOfSpeech = 1,
                                    .tag = 3,
                                    .altText = "abc[x",
                                    .auxFlag = 9,
                                    .attrSpecs = "+Animate+Gender=Masc",
                                    .features = 1,
                                    .formText = "xas",
                                    .noteText = "note",
                                    .code1 = 'Q',
                                    .exText = "own",
                                    .number2 = 5}});
    CLegacyEntryRecord record(kLangFrench, kLangEnglish);
    const CSimpleWordRef word = UnpackBytes(record, PackWord(record, original));
    EXPECT_EQ(record.GetStatus(), 0);
    // Nothing is dropped for a starred alternative text, and lower case
    // comes first.
    ASSERT_EQ(word.GetEntryCount(), 2);
    const CDictEntryRef& lower = word.GetEntryAt(0);
    ExpectSameEntry(lower, MakeTestEntry({.root = "xa",
                                          .partOfSpeech = 1,
                                          .tag = 3,
                                          .altText = "abc",
                                          .attrSpecs = "+Animate+Gender=Masc",
                                          .features = 1,
                                          .formText = "xas",
                                          .noteText = "note"}));
    EXPECT_STREQ(word.GetEntryAt(1).GetRoot().GetStr(), "Xa");
    EXPECT_STREQ(word.GetEntryAt(1).GetAltText().GetStr(), "*  ");
}

TEST(LegacyEntryRecordTest, RecordWithoutEntriesGivesAPlaceholderEntry) {
    CLegacyEntryRecord record(kLangEnglish, kLangSpanish);
    const CSimpleWordRef word = UnpackBytes(record, "\x04\x00\x00\x00"s, "KEY");
    EXPECT_EQ(record.GetStatus(), 0);
    ASSERT_EQ(word.GetEntryCount(), 1);
    EXPECT_STREQ(word.GetEntryAt(0).GetRoot().GetStr(), "???");
    EXPECT_EQ(word.GetEntryAt(0).GetPartOfSpeech(), CEntryRecord::kKeyEntryPartOfSpeech);
    EXPECT_EQ(word.GetEntryAt(0).GetTag(), 0);
    EXPECT_STREQ(word.GetEntryAt(0).GetAltText().GetStr(), " ");
}

TEST(LegacyEntryRecordTest, TheStoredTotalBoundsTheRecord) {
    CLegacyEntryRecord writer(kLangEnglish, kLangSpanish);
    const std::string good = PackWord(
        writer, MakeTestWord(kLangEnglish, {{.root = "one", .altText = "a", .noteText = "n"},
                                            {.root = "two", .altText = "b", .formText = "f"}}));
    struct Case {
        const char* what;
        std::string bytes;
    };
    const std::uint8_t total = static_cast<std::uint8_t>(good.size());
    const Case cases[] = {
        {"total beyond the buffer", "\xFF\x00"s + good.substr(2)},
        {"total short of the last entry",
         std::string(1, static_cast<char>(total - 3)) + "\0"s + good.substr(2)},
        {"total of one byte", "\x01\x00"s + good.substr(2)},
        {"entry count beyond the entries", good.substr(0, 2) + "\x03" + good.substr(3)},
        {"root length beyond the total", good.substr(0, 3) + "\xF0" + good.substr(4)},
        {"two bytes", "\x05\x00"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CLegacyEntryRecord record(kLangEnglish, kLangSpanish);
        const CSimpleWordRef word = UnpackBytes(record, c.bytes);
        EXPECT_EQ(record.GetStatus(), TBL_CORRUPT_FILE);
        EXPECT_EQ(word.GetEntryCount(), 0);
    }
    CLegacyEntryRecord record(kLangEnglish, kLangSpanish);
    EXPECT_EQ(UnpackBytes(record, good).GetEntryCount(), 2);
    EXPECT_EQ(record.GetStatus(), 0);
}

TEST(LegacyEntryRecordTest, RecordsOverSixteenBitsAreRefused) {
    const std::string specs = "+" + std::string(40000, 'a');
    CLegacyEntryRecord record(kLangEnglish, kLangSpanish);
    record.SetObject(MakeTestWord(kLangEnglish, {{.root = "a", .attrSpecs = specs.c_str()},
                                                 {.root = "b", .attrSpecs = specs.c_str()}}));
    record.Pack();
    EXPECT_EQ(record.GetStatus(), TBL_BAD_WRITE_PARAMETERS);
    EXPECT_EQ(record.Length(), 0u);

    // One of them fits, and the current format holds both.
    record.SetObject(MakeTestWord(kLangEnglish, {{.root = "a", .attrSpecs = specs.c_str()}}));
    record.Pack();
    EXPECT_EQ(record.GetStatus(), 0);
    CEntryRecord current(kLangEnglish, kLangSpanish);
    current.SetObject(MakeTestWord(kLangEnglish, {{.root = "a", .attrSpecs = specs.c_str()},
                                                  {.root = "b", .attrSpecs = specs.c_str()}}));
    current.Pack();
    EXPECT_EQ(current.GetStatus(), 0);
}

// The records as the old-format file reader hands them over: decoded into
// a buffer of its own size, the record's total telling where it ends.
TEST(LegacyEntryRecordTest, RecordsReadThroughTheOldFormatFile) {
    CLegacyEntryRecord packer(kLangGerman, kLangEnglish);
    const std::string haus =
        PackWord(packer, MakeTestWord(kLangGerman,
                                      {{.root = "HAUS", .altText = "house"},
                                       {.root = "Haus", .partOfSpeech = 1, .altText = "home"}}));
    const std::string stras = PackWord(packer, MakeTestWord(kLangGerman, {{.root = "Stra\xDF"
                                                                                   "e",
                                                                           .altText = "street"}}));
    LegacyFileWriter writer(4, true);
    // The writer ends each record with a zero byte of its own.
    writer.Add("HAUS", haus.substr(0, haus.size() - 1));
    writer.Add("STRASSE", stras.substr(0, stras.size() - 1));
    TempDirectory dir;
    dir.Write("DEEN.IDD", writer.Build().bytes);

    CLegacyEntryRecord record(kLangGerman, kLangEnglish);
    CLegacyDictionaryFile file((dir / "DEEN.IDD").c_str(), &record, true);
    ASSERT_EQ(file.GetStatus(), 0);
    ASSERT_TRUE(file.ReadRecord("HAUS"));
    CSimpleWordRef word;
    record.GetObject(word);
    EXPECT_EQ(record.GetStatus(), 0);
    ASSERT_EQ(word.GetEntryCount(), 2);
    EXPECT_STREQ(word.GetEntryAt(0).GetRoot().GetStr(), "Haus");
    EXPECT_STREQ(word.GetEntryAt(1).GetRoot().GetStr(), "HAUS");

    ASSERT_TRUE(file.ReadRecord("STRASSE"));
    record.GetObject(word);
    ASSERT_EQ(word.GetEntryCount(), 1);
    EXPECT_STREQ(word.GetEntryAt(0).GetAltText().GetStr(), "street");
    EXPECT_STREQ(record.GetKey().GetStr(), "STRASSE");
}

} // namespace
