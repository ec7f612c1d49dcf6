/*
 * Packs words of dictionary entries into bytes and reads them back, pinning the stored layout byte
 * by byte and the changes that reading makes. Most tests follow one path: a word goes through
 * PackWord to a byte string, and UnpackBytes turns that string, whole or altered, into a word
 * whose entries are compared. A CEntryRecord carries its key, word, buffer and status from one
 * call to the next, so several tests reuse a record to see what a failed or refused call leaves
 * behind. The last test lets a CIsamTable drive the record, filing and fetching words by key.
 */
#include "dictionary/entry_record.h"

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/heap_seam.h"
#include "core/language_table.h"
#include "dictionary/isam_table.h"
#include "dictionary/table_status.h"
#include "dictionary/tests/entry_record_io.h"
#include "model/simple_word.h"
#include "platform/tests/temp_directory.h"

namespace {

using std::string_literals::operator""s;

// Two readings of one headword with every field set; the features are those
// the attribute specifications name for a noun (Animate bit 0, Human bit 14),
// so that they come back as they went in.
CSimpleWordRef TwoEntryWord() {
    // Both roots give the key HOUSE, and the lower-case one stands first. That is the order a read
    // produces, so tests can compare entries index by index. Tag 255, a code above 0x7F, a
    // negative number and 0x7FFFFFFF sit at the edges of their fields, where a sign or width error
    // would show.
    return MakeTestWord(kLangEnglish, {{.root = "house",
                                        .partOfSpeech = 1,
                                        .tag = 7,
                                        .altText = "casa",
                                        .auxFlag = 2,
                                        .attrSpecs = "+Animate+Human+Gender=Fem",
                                        .features = 1u | 1u << 14,
                                        .formText = "houses",
                                        .noteText = "a building",
                                        .code1 = 'A',
                                        .code2 = 'z',
                                        .exText = "own text",
                                        .number2 = -123456},
                                       {.root = "House",
                                        .partOfSpeech = 3,
                                        .tag = 255,
                                        .altText = "albergar",
                                        .auxFlag = 1,
                                        .formText = "housed",
                                        .noteText = "to give shelter",
                                        .code1 = '*',
                                        .code2 = '\xE9',
                                        .exText = "x",
                                        .number2 = 0x7FFFFFFF}});
}

// A stored entry count of 0 does not read back as an empty word. The reader makes up one entry
// whose root and surface are the stored key, with part of speech kKeyEntryPartOfSpeech, tag 0 and
// a single blank as alternative text.
TEST(EntryRecordTest, WordWithoutEntriesPacksItsKeyAndReadsBackAsOneKeyEntry) {
    CEntryRecord record(kLangEnglish, kLangSpanish);
    // A word without entries has no root to derive a key from, so the key is set by hand.
    record.SetKey("DEL");
    const std::string bytes = PackWord(record, CSimpleWordRef(1, kLangEnglish, kLangSpanish));
    // The length byte and three letters take 4 bytes, and 37 zeros fill the key field up to offset
    // 40. The entry count 0 follows at offset 41, then two closing zeros, 44 bytes together. The s
    // suffix matters: a plain literal would end at its first zero.
    EXPECT_EQ(bytes, "\x03"
                     "DEL"s +
                         std::string(37, '\0') + "\0\0\0"s);
    EXPECT_STREQ(record.GetKey().GetStr(), "DEL");

    CEntryRecord reader(kLangEnglish, kLangSpanish);
    // OTHER differs from the packed key on purpose: the entry must still come back as DEL, which
    // shows that its root is taken from the stored bytes.
    const CSimpleWordRef word = UnpackBytes(reader, bytes, "OTHER");
    EXPECT_EQ(reader.GetStatus(), 0);
    ASSERT_EQ(word.GetEntryCount(), 1);
    const CDictEntryRef& entry = word.GetEntryAt(0);
    EXPECT_STREQ(entry.GetRoot().GetStr(), "DEL");
    EXPECT_STREQ(entry.GetSurface().GetStr(), "DEL");
    EXPECT_EQ(entry.GetPartOfSpeech(), CEntryRecord::kKeyEntryPartOfSpeech);
    EXPECT_EQ(entry.GetTag(), 0);
    EXPECT_STREQ(entry.GetAltText().GetStr(), " ");
    EXPECT_TRUE(entry.GetFeatures().IsEmpty());
    EXPECT_TRUE(entry.GetAttributes().IsEmpty());
    // The record has no field for the kind or the languages; the languages expected here are those
    // the reader was constructed with.
    EXPECT_EQ(static_cast<const CSimpleWord*>(word.GetBody())->GetKind(), 1);
    EXPECT_EQ(word.GetLanguage(), kLangEnglish);
    EXPECT_EQ(word.GetSecondLanguage(), kLangSpanish);
}

// Nearly every field gets a value or length of its own, so that two fields swapped in the layout
// would change the expected bytes.
TEST(EntryRecordTest, EntryBytesFollowTheLayout) {
    CEntryRecord record(kLangEnglish, kLangSpanish);
    const std::string bytes =
        PackWord(record, MakeTestWord(kLangEnglish, {{.root = "ab",
                                                      .partOfSpeech = 4,
                                                      .tag = 9,
                                                      .altText = "c",
                                                      .auxFlag = 5,
                                                      .attrSpecs = "+N",
                                                      .formText = "de",
                                                      .noteText = "f",
                                                      .code1 = 'P',
                                                      .code2 = 'Q',
                                                      .exText = "gh",
                                                      .number2 = 0x01020304}}));
    // Texts carry a one-byte length, except the attribute text, whose length takes two bytes, low
    // byte first. After it comes a two-byte number count, here 0. The number 0x01020304 is stored
    // as 04 03 02 01, and seven zeros close the entry. Literals are split after a hex escape
    // because the compiler would otherwise take a following a to f, as in "ab", into the escape.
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
                              "f"s +
                              "\0\x01P\x01Q"s +
                              "\x02"
                              "gh"
                              "\x04\x03\x02\x01"s +
                              std::string(7, '\0');
    // The key is the root in capitals, AB, padded with 38 zeros to the end of its 40-character
    // field. The entry count 1 stands at offset 41, so the first entry begins at 42.
    EXPECT_EQ(bytes, "\x02"
                     "AB"s +
                         std::string(38, '\0') + "\x01"s + entry + "\0\0"s);
    // 44 bytes plus 28 per entry plus the lengths of its six texts.
    EXPECT_EQ(bytes.size(), 44u + 28u + 2 + 1 + 2 + 2 + 1 + 2);
    EXPECT_EQ(record.Length(), bytes.size());
}

TEST(EntryRecordTest, TwoEntriesWithEveryFieldRoundTripExactly) {
    const CSimpleWordRef original = TwoEntryWord();
    CEntryRecord record(kLangEnglish, kLangSpanish);
    const std::string bytes = PackWord(record, original);
    ASSERT_FALSE(bytes.empty());
    EXPECT_STREQ(record.GetKey().GetStr(), "HOUSE");

    // A fresh record does the reading, so nothing the writer still holds can make the comparison
    // pass.
    CEntryRecord reader(kLangEnglish, kLangSpanish);
    const CSimpleWordRef word = UnpackBytes(reader, bytes, "HOUSE");
    EXPECT_EQ(reader.GetStatus(), 0);
    ASSERT_EQ(word.GetEntryCount(), 2);
    for (std::uint8_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ExpectSameEntry(word.GetEntryAt(i), original.GetEntryAt(i));
    }
    // And the word read packs to the same bytes.
    EXPECT_EQ(PackWord(reader, word), bytes);
}

// The key in memory and the key in the bytes differ in length: GetKey returns the whole root key,
// while the stored field ends after 40 characters. Code that compares the two must allow for this.
TEST(EntryRecordTest, KeyIsTheRootKeyAndAtMostFortyCharactersAreStored) {
    // The root has 3 + 45 = 48 characters. Its accented letters lose their accents in the key, so
    // it becomes ETE and 45 capital X, of which ETE and 37 X are stored.
    const std::string root = "\xE9t\xE9" + std::string(45, 'x');
    CEntryRecord record(kLangFrench, kLangEnglish);
    const std::string bytes =
        PackWord(record, MakeTestWord(kLangFrench, {{.root = root.c_str(), .partOfSpeech = 1}}));
    const std::string key = "ETE" + std::string(45, 'X');
    EXPECT_STREQ(record.GetKey().GetStr(), key.c_str());
    EXPECT_EQ(bytes[0], 40);
    EXPECT_EQ(bytes.substr(1, 40), key.substr(0, 40));
}

// What a record reads back is what it writes again: cleaning is a fixed
// point, also for a text that the comment cut empties.
TEST(EntryRecordTest, AlternativeTextsAreCleanedAndStarredEntriesDropped) {
    struct Case {
        const char* stored;
        const char* read; // null: the entry is dropped
    };
    // An opening bracket cuts the text there, so "abc[x" reads as "abc". A text left empty becomes
    // one blank, as "[note" does. A star drops the entry only when it comes first: "*[note" goes,
    // while " *" stays because a blank precedes the star.
    const Case cases[] = {
        {"", " "},        {"*", nullptr},   {"*  ", nullptr},     {"*[note", nullptr}, {" *", " *"},
        {"abc[x", "abc"}, {"ab c", "ab c"}, {"@house", "@house"}, {"[note", " "},      {"[", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        CEntryRecord record(kLangEnglish, kLangSpanish);
        // The first entry is never dropped, so losing the second shows as a count of 1. Both roots
        // are in lower case, which keeps the sorting on reading from changing their places.
        const std::string bytes =
            PackWord(record, MakeTestWord(kLangEnglish, {{.root = "kept", .altText = "k"},
                                                         {.root = "test", .altText = c.stored}}));
        const CSimpleWordRef word = UnpackBytes(record, bytes);
        ASSERT_EQ(word.GetEntryCount(), c.read == nullptr ? 1 : 2);
        EXPECT_STREQ(word.GetEntryAt(0).GetRoot().GetStr(), "kept");
        if (c.read != nullptr) {
            EXPECT_STREQ(word.GetEntryAt(1).GetAltText().GetStr(), c.read);
            // Packing the cleaned word and reading it again must change nothing; for "[note" the
            // blank from the first read has to come back as a blank, not as an empty text.
            const CSimpleWordRef again = UnpackBytes(record, PackWord(record, word));
            ASSERT_EQ(again.GetEntryCount(), 2);
            EXPECT_STREQ(again.GetEntryAt(1).GetAltText().GetStr(), c.read);
        }
    }
}

// Reading moves entries with lower-case roots to the front and otherwise keeps the stored order
// within each group, so the order of entries in a word just built may differ from the one read
// back.
TEST(EntryRecordTest, LowerCaseRootsComeFirst) {
    struct Case {
        std::int32_t language;
        std::vector<const char*> stored;
        std::vector<const char*> read;
    };
    // Accented letters count by their case, so "\xE9t\xE9" goes ahead of "\xC9t\xE9", and an empty
    // root stays behind with the capitals. German differs: Abc ranks with abc and only ABC moves
    // back, whereas in English both Abc and ABC follow abc.
    const std::vector<Case> cases = {
        {kLangFrench, {"Xa", "xa"}, {"xa", "Xa"}},
        {kLangFrench, {"xa", "Xa"}, {"xa", "Xa"}},
        {kLangFrench,
         {"\xC9t\xE9", "A", "\xE9t\xE9", "b", ""},
         {"\xE9t\xE9", "b", "\xC9t\xE9", "A", ""}},
        {kLangGerman, {"ABC", "Abc"}, {"Abc", "ABC"}},
        {kLangGerman, {"Abc", "abc", "ABC"}, {"Abc", "abc", "ABC"}},
        {kLangEnglish, {"ABC", "Abc", "abc"}, {"abc", "ABC", "Abc"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::Message() << c.language << " " << c.stored[0]);
        // The entries are added one at a time in stored order, since that order is the input under
        // test.
        CSimpleWordRef stored(1, c.language, kLangEnglish);
        for (const char* root : c.stored) {
            stored.AddEntry(MakeTestEntry({.root = root, .altText = "t"}));
        }
        CEntryRecord record(c.language, kLangEnglish);
        const CSimpleWordRef word = UnpackBytes(record, PackWord(record, stored));
        ASSERT_EQ(word.GetEntryCount(), c.read.size());
        for (std::uint8_t i = 0; i < c.read.size(); ++i) {
            EXPECT_STREQ(word.GetEntryAt(i).GetRoot().GetStr(), c.read[i]) << int{i};
        }
    }
}

// The packed entry sets no feature mask, so the mask read back must come from the specification
// text. Names that stand for no feature add no bit and are no error, and the text itself returns
// unchanged, unknown names included.
TEST(EntryRecordTest, FeaturesComeFromTheSpecificationsOfThePartOfSpeech) {
    struct Case {
        const char* specs;
        std::uint8_t partOfSpeech;
        std::uint32_t features;
    };
    // Animate is bit 0 and Human bit 14, so the first case gives 0x4001. In the second,
    // NoSuchFeature and Gender=Masc add nothing and only bit 0 remains.
    const Case cases[] = {
        {"+Animate+Human", 1, 1u | 1u << 14},
        {"+Animate+NoSuchFeature+Gender=Masc", 1, 1u},
        {"+NoSuchFeature", 1, 0},
        {"", 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.specs);
        CEntryRecord record(kLangEnglish, kLangSpanish);
        const CSimpleWordRef word = UnpackBytes(
            record, PackWord(record, MakeTestWord(kLangEnglish, {{.root = "w",
                                                                  .partOfSpeech = c.partOfSpeech,
                                                                  .altText = "t",
                                                                  .attrSpecs = c.specs}})));
        ASSERT_EQ(word.GetEntryCount(), 1);
        EXPECT_EQ(word.GetEntryAt(0).GetFeatures().GetMask(), c.features);
        EXPECT_STREQ(word.GetEntryAt(0).GetAttrSpecs().ToString().GetStr(), c.specs);
    }
}

// Reading a record whose stored lengths run past its end must fail with a
// status and read nothing beyond the buffer (the tests run under
// AddressSanitizer, and the buffer holds exactly the record and the two
// zero bytes a table adds).
TEST(EntryRecordTest, RecordsCutShortFailWithoutReadingPastTheirEnd) {
    CEntryRecord writer(kLangEnglish, kLangSpanish);
    const std::string bytes = PackWord(writer, TwoEntryWord());
    // The two zero bytes the table adds stand in for up to four missing
    // ones (the terminator and the entry's last closing bytes). Cut to 40
    // or 41 bytes, they are the entry count 0 of a record holding only its
    // key.
    for (std::size_t length = 0; length + 4 < bytes.size(); ++length) {
        SCOPED_TRACE(length);
        CEntryRecord record(kLangEnglish, kLangSpanish);
        const CSimpleWordRef word = UnpackBytes(record, bytes.substr(0, length), "HOUSE");
        if (length == 40 || length == 41) {
            EXPECT_EQ(record.GetStatus(), 0);
            ASSERT_EQ(word.GetEntryCount(), 1);
            EXPECT_EQ(word.GetEntryAt(0).GetPartOfSpeech(), CEntryRecord::kKeyEntryPartOfSpeech);
            continue;
        }
        // A failed read yields a word without entries, not the entries read up to the break, and
        // leaves the key as it was set.
        EXPECT_EQ(record.GetStatus(), TBL_CORRUPT_FILE);
        EXPECT_EQ(word.GetEntryCount(), 0);
        EXPECT_STREQ(record.GetKey().GetStr(), "HOUSE");
    }
    // Four bytes short is the least cut that must still succeed: the added zeros replace the
    // second entry's last two closing bytes, and the record's own two closing zeros are not needed
    // for reading.
    CEntryRecord record(kLangEnglish, kLangSpanish);
    EXPECT_EQ(UnpackBytes(record, bytes.substr(0, bytes.size() - 4)).GetEntryCount(), 2);
    EXPECT_EQ(record.GetStatus(), 0);
}

TEST(EntryRecordTest, DamagedLengthsAndCountsFail) {
    CEntryRecord writer(kLangEnglish, kLangSpanish);
    const std::string good = PackWord(writer, TwoEntryWord());
    // Offsets in the first entry: root "house" at 42, part of speech 48,
    // tag 49, alternative "casa" at 50, auxiliary flag 55, attribute
    // length at 56.
    const std::uint32_t attrLength = 56;
    // The attribute length takes 2 bytes and "+Animate+Human+Gender=Fem" has 25 characters, so the
    // number count stands at 56 + 2 + 25 = 83. A change to the first entry of TwoEntryWord moves
    // these offsets.
    const std::uint32_t numberCount = attrLength + 2 + 25;
    struct Case {
        const char* what;
        std::uint32_t offset;
        std::string bytes;
    };
    // Key length 41 is one more than the field holds, and entry count 3 is one more than the
    // entries present, so limits that are off by one show as well as wild values.
    const Case cases[] = {
        {"key length 41", 0, "\x29"},
        {"key length 255", 0, "\xFF"},
        {"entry count 3", 41, "\x03"},
        {"entry count 255", 41, "\xFF"},
        {"root length 255", 42, "\xFF"},
        {"attribute length 0xFFFF", attrLength, "\xFF\xFF"},
        {"number count 0xFFFF", numberCount, "\xFF\xFF"},
        {"number count 30", numberCount, "\x1E\x00"s},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string bytes = good;
        // As many bytes are replaced as are put in, so the record keeps its size and only the
        // damaged value can cause the failure.
        bytes.replace(c.offset, c.bytes.size(), c.bytes);
        CEntryRecord record(kLangEnglish, kLangSpanish);
        // The record holds a word with two entries before the read, so a count of 0 afterwards
        // shows that a failed read does not leave the earlier word in place.
        record.SetObject(TwoEntryWord());
        const CSimpleWordRef word = UnpackBytes(record, bytes);
        EXPECT_EQ(record.GetStatus(), TBL_CORRUPT_FILE);
        EXPECT_EQ(word.GetEntryCount(), 0);
    }
    // The intact record at those offsets, for the offsets above.
    EXPECT_EQ(good.substr(attrLength, 2), "\x19\x00"s);
    EXPECT_EQ(good.substr(numberCount, 2), "\0\0"s);
}

// The status belongs to the last operation. The single byte 0xFF claims a key of 255 characters
// and fails, yet the next pack succeeds and sets the status back to 0.
TEST(EntryRecordTest, AFailedReadDoesNotStopTheNextWrite) {
    CEntryRecord record(kLangEnglish, kLangSpanish);
    UnpackBytes(record, "\xFF");
    ASSERT_EQ(record.GetStatus(), TBL_CORRUPT_FILE);
    EXPECT_FALSE(PackWord(record, TwoEntryWord()).empty());
    EXPECT_EQ(record.GetStatus(), 0);
}

TEST(EntryRecordTest, FieldsTooLongForTheFormatAreRefused) {
    // The strings are named locals because the cases keep only pointers into them. text256.c_str()
    // + 1 gives a text of 255 characters, the most a one-byte length can state, and attrMax is
    // exactly kMaxAttrText long with its plus sign.
    const std::string text256(256, 'a');
    const std::string attr(CEntryRecord::kMaxAttrText + 1, 'a');
    const std::string attrMax = "+" + std::string(CEntryRecord::kMaxAttrText - 1, 'a');
    struct Case {
        const char* what;
        EntryFieldsForTest fields;
        bool refused;
    };
    // The accepted cases set an alternative text because an empty one would read back as a blank
    // and no longer match the entry packed.
    const Case cases[] = {
        {"root", {.root = text256.c_str()}, true},
        {"alternative text", {.root = "r", .altText = text256.c_str()}, true},
        {"form text", {.root = "r", .formText = text256.c_str()}, true},
        {"note text", {.root = "r", .noteText = text256.c_str()}, true},
        {"own text", {.root = "r", .exText = text256.c_str()}, true},
        {"attribute text", {.root = "r", .attrSpecs = attr.c_str()}, true},
        {"255 characters",
         {.root = text256.c_str() + 1, .altText = "t", .exText = text256.c_str() + 1},
         false},
        {"65535 attribute bytes",
         {.root = "r", .altText = "t", .attrSpecs = attrMax.c_str()},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CEntryRecord record(kLangEnglish, kLangSpanish);
        // A good record is packed first, so that a refusal has something to spoil: status, length
        // and bytes are then checked against it.
        const std::string before = PackWord(record, TwoEntryWord());
        const std::string bytes = PackWord(record, MakeTestWord(kLangEnglish, {c.fields}));
        if (!c.refused) {
            EXPECT_EQ(record.GetStatus(), 0);
            const CSimpleWordRef word = UnpackBytes(record, bytes);
            ASSERT_EQ(word.GetEntryCount(), 1);
            ExpectSameEntry(word.GetEntryAt(0), MakeTestEntry(c.fields));
            continue;
        }
        EXPECT_EQ(record.GetStatus(), TBL_BAD_WRITE_PARAMETERS);
        EXPECT_EQ(record.Length(), before.size());
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(record.Data()), record.Length()),
                  before);
    }
}

TEST(EntryRecordTest, ABufferThatCannotGrowLeavesNothingWritten) {
    CEntryRecord record(kLangEnglish, kLangSpanish);
    record.SetKey("DEL");
    record.SetObject(CSimpleWordRef(1, kLangEnglish, kLangSpanish));
    // The failure is armed only after the key and the word are set, so that it meets the
    // allocation made by Pack, and it is switched off again before the checks.
    FailNextHeapAllocations(1);
    record.Pack();
    FailNextHeapAllocations(0);
    EXPECT_EQ(record.GetStatus(), TBL_MEMORY);
    EXPECT_EQ(record.Length(), 0u);
    EXPECT_EQ(record.Data(), nullptr);
}

// SetObject and GetObject pass the same body along instead of copying the entries. Clear therefore
// has to let go of the word without emptying it, or the caller would lose entries too.
TEST(EntryRecordTest, ObjectsAreSharedInAndOutAndClearLeavesTheCallersWord) {
    CEntryRecord record(kLangEnglish, kLangSpanish);
    const CSimpleWordRef word = TwoEntryWord();
    record.SetObject(word);
    CSimpleWordRef out;
    record.GetObject(out);
    EXPECT_EQ(out.GetBody(), word.GetBody());

    record.Clear();
    EXPECT_EQ(word.GetEntryCount(), 2);
    record.SetKey("KEY");
    EXPECT_STREQ(record.GetKey().GetStr(), "KEY");
    record.GetObject(out);
    EXPECT_EQ(out.GetEntryCount(), 0);
}

// Through a keyed table: the record files each word under its root key and
// reads back exactly what was written, the key-only record included.
TEST(EntryRecordTest, WordsGoThroughAKeyedTable) {
    TempDirectory dir;
    const auto name = [&dir](const char* file) { return CDynString((dir / file).c_str()); };
    // One record serves both directions: the table takes its bytes on writing and fills it on
    // reading. It is declared before the table, which holds a pointer to it, and so outlives it.
    CEntryRecord record(kLangEnglish, kLangSpanish);
    CIsamTable table(-1, "", "", &record, EmptyTablePropertyList());
    ASSERT_TRUE(table.Create(name("ENSP.CDS"), name("ENSP.CDD"), name("ENSP.CDI"), 1));

    const CSimpleWordRef house = TwoEntryWord();
    // No key is set for this word; the lookup of HOUSE below finds it only if the record derived
    // the key from the root.
    record.SetObject(house);
    table.WriteRecord();
    ASSERT_EQ(table.GetStatus(), 0);
    record.SetObject(CSimpleWordRef(1, kLangEnglish, kLangSpanish));
    record.SetKey("DEL");
    table.WriteRecord();
    ASSERT_EQ(table.GetStatus(), 0);
    EXPECT_EQ(table.Count(), 2);

    // FindExact chooses the position and ReadRecord then loads the record, so the two calls belong
    // together in this order. The table and the record each have a status, and both are checked.
    table.FindExact("HOUSE");
    table.ReadRecord();
    ASSERT_EQ(table.GetStatus(), 0);
    EXPECT_EQ(record.GetStatus(), 0);
    CSimpleWordRef word;
    record.GetObject(word);
    ASSERT_EQ(word.GetEntryCount(), 2);
    for (std::uint8_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ExpectSameEntry(word.GetEntryAt(i), house.GetEntryAt(i));
    }

    // The same record is read into again, so the single entry expected here also shows that
    // nothing of the two entries of HOUSE remains.
    table.FindExact("DEL");
    table.ReadRecord();
    ASSERT_EQ(table.GetStatus(), 0);
    record.GetObject(word);
    ASSERT_EQ(word.GetEntryCount(), 1);
    EXPECT_STREQ(word.GetEntryAt(0).GetRoot().GetStr(), "DEL");
    EXPECT_STREQ(table.GetCurrentKey().GetStr(), "DEL");
}

} // namespace
