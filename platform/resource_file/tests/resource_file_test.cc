/*
 * Checks the resource file format by round trips, by damaging encoded files and by hand-made
 * records. Encoded supplies valid files from the sample bundle, and tests then cut them or
 * overwrite bytes at fixed offsets. Sealed wraps raw records in a header with the right length and
 * checksum, so that the decoder gets as far as the record under test. Refusals are matched by a
 * part of their error text, so rewording a message in the code breaks these tests. The last test
 * covers the resource kinds and keys on which the format rests.
 */
#include "platform/resource_file/resource_file.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/resource_file/tests/sample_bundle.h"

namespace {

using svl::ResId;
using svl::ResType;

using svl::testing::SampleBundle;

const std::string& kPng = svl::testing::kSamplePng;

// Uses EXPECT because ASSERT needs a function that returns void; after a failed encode the test
// goes on with an empty string.
std::string Encoded(const svl::ResourceBundle& bundle) {
    std::string bytes;
    std::string error;
    EXPECT_TRUE(svl::EncodeResourceFile(bundle, bytes, error)) << error;
    return bytes;
}

// Overwrites four bytes in place, low byte first as the format has them; the string must already
// reach to offset + 4.
void PutU32(std::string& bytes, std::size_t offset, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<char>(value >> (8 * i));
}

// The CRC-32 of zlib, bit by bit, to seal hand-made records.
std::uint32_t Checksum(const std::string& bytes) {
    // Computed without the table of the code under test, so a mistake in that table would show up
    // as a mismatch.
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        crc ^= static_cast<std::uint8_t>(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) != 0 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

// A file of format `version` of `count` hand-made records, with a header
// that matches them.
std::string Sealed(const std::string& records, std::uint32_t count, std::uint16_t version = 1) {
    // An empty bundle encodes to the bare 24-byte header, which supplies the magic and the zero
    // flags. The version is then set at byte 8, the count at 12, the length at 16 and the checksum
    // at 20.
    std::string bytes = Encoded({});
    // Sets the low byte alone; the high byte at 9 is already 0.
    bytes[8] = static_cast<char>(version);
    PutU32(bytes, 12, count);
    PutU32(bytes, 16, static_cast<std::uint32_t>(records.size()));
    PutU32(bytes, 20, Checksum(records));
    return bytes + records;
}

TEST(ResourceFileTest, ABundleComesBackAsItWasWritten) {
    const svl::ResourceBundle bundle = SampleBundle();
    const std::string bytes = Encoded(bundle);
    // The length is given because the literal holds a NUL, at which the string would otherwise
    // end.
    EXPECT_EQ(bytes.substr(0, 10), std::string("LVWINRES\2\0", 10));
    svl::ResourceBundle read;
    std::string error;
    ASSERT_TRUE(svl::DecodeResourceFile(bytes, read, error)) << error;
    EXPECT_EQ(read, bundle);
    // The same bundle makes the same bytes, so a rebuild changes nothing.
    EXPECT_EQ(Encoded(read), bytes);

    // read still holds the sample bundle here, so an empty result shows that decoding replaces the
    // contents and does not add to them.
    ASSERT_TRUE(svl::DecodeResourceFile(Encoded({}), read, error)) << error;
    EXPECT_EQ(read, svl::ResourceBundle());
}

TEST(ResourceFileTest, EveryShorterFileIsRefusedAndTheBundleKept) {
    const std::string bytes = Encoded(SampleBundle());
    for (std::size_t length = 0; length < bytes.size(); ++length) {
        svl::ResourceBundle read = SampleBundle();
        // Makes the target differ from what the file holds, so that even a partial write by the
        // decoder would be seen.
        read.texts.erase("en");
        const svl::ResourceBundle before = read;
        std::string error;
        EXPECT_FALSE(
            svl::DecodeResourceFile(std::string_view(bytes).substr(0, length), read, error))
            << length;
        // Lengths up to 23 fail at the header size and longer ones at the records' length; both
        // messages contain these words.
        EXPECT_NE(error.find("cut short"), std::string::npos) << length << ": " << error;
        EXPECT_EQ(read, before) << length;
    }
}

TEST(ResourceFileTest, EveryChangedByteOfTheRecordsIsNoticed) {
    const std::string bytes = Encoded(SampleBundle());
    // Starts behind the header, which the checksum does not cover.
    for (std::size_t offset = 24; offset < bytes.size(); ++offset) {
        std::string damaged = bytes;
        // Flips a single bit, a change that a CRC-32 detects in every case.
        damaged[offset] = static_cast<char>(damaged[offset] ^ 0x10);
        svl::ResourceBundle read;
        std::string error;
        EXPECT_FALSE(svl::DecodeResourceFile(damaged, read, error)) << offset;
        EXPECT_NE(error.find("checksum"), std::string::npos) << offset << ": " << error;
    }
}

TEST(ResourceFileTest, ABadHeaderIsRefusedWithItsReason) {
    struct Case {
        std::size_t offset;
        std::string bytes;
        const char* reason;
    };
    // The offsets are those of the magic (0), version (8), flags (10), count (12) and length (16).
    // The escapes are octal: \20 is 16 and \16 is 14, one more and one less than the sample's 15
    // records. The bytes 0, 0, 1, 0 read low byte first give 65536.
    const Case kCases[] = {
        {0, "LVWINMNU", "not a resource file"},
        {0, "MZ", "not a resource file"},
        {8, std::string("\3\0", 2), "format version 3 is newer than this program reads (2)"},
        {8, std::string("\0\0", 2), "format version 0"},
        {10, std::string("\1\0", 2), "unknown flags 1"},
        {12, std::string("\20\0\0\0", 4), "record 16 at byte"},
        {12, std::string("\16\0\0\0", 4), "bytes after the last of the header's 14 records"},
        {16, std::string("\0\0\1\0", 4), "cut short: the header gives 65536 bytes"},
    };
    const std::string bytes = Encoded(SampleBundle());
    for (const Case& change : kCases) {
        std::string damaged = bytes;
        // Replaces as many bytes as it puts in, so the file keeps its size and the changed field
        // is the sole difference.
        damaged.replace(change.offset, change.bytes.size(), change.bytes);
        svl::ResourceBundle read;
        std::string error;
        EXPECT_FALSE(svl::DecodeResourceFile(damaged, read, error)) << change.reason;
        EXPECT_NE(error.find(change.reason), std::string::npos) << error;
    }
    std::string longer = bytes + "x";
    svl::ResourceBundle read;
    std::string error;
    EXPECT_FALSE(svl::DecodeResourceFile(longer, read, error));
    EXPECT_NE(error.find("1 bytes after the records' end"), std::string::npos) << error;
}

TEST(ResourceFileTest, ARecordThisVersionDoesNotKnowOrWouldNotWriteIsRefused) {
    struct Case {
        std::string records;
        std::uint32_t count;
        const char* reason;
    };
    // A version 1 text record: kind 1, resource kind 2 (WorkWindow), number 0x0101 = 257, "es",
    // length 2, "ab". It takes 11 bytes, so a second one behind it starts at byte 24 + 11 = 35.
    const std::string title("\1\2\0\1\1es\2\0ab", 11);
    // Each entry gives the records, the count put in the header and the expected reason. \x63 is
    // kind 99; the text of length 5 has three bytes left; the four FF bytes follow x and y and
    // make the width -1. The picture for WorkWindow 257 is a valid one of 16 bytes, so its refusal
    // comes from the key.
    const Case kCases[] = {
        {std::string("\4\2\0\1\1", 5), 1, "record 1 at byte 24: unknown record kind 4"},
        {std::string("\1\x63\0\1\1es\1\0a", 10), 1, "unknown resource kind 99"},
        {std::string("\1\2\0\1\1ES\1\0a", 10), 1, "\"ES\" is not two letters"},
        {std::string("\1\1\0\1\1es\3\0a\0b", 12), 1, "holds a NUL byte"},
        {std::string("\1\1\0\1\1es\5\0abc", 12), 1, "cut short"},
        {title + title, 2, "record 2 at byte 35: a second es text of WorkWindow 257"},
        {std::string("\2\1\0\1\1", 5) + std::string(16, '\0'), 1, "String 257 is no window"},
        {std::string("\2\2\0\1\1", 5) + std::string(8, '\0') + std::string("\xFF\xFF\xFF\xFF", 4) +
             std::string(4, '\0'),
         1, "negative size"},
        {std::string("\3\5\0\1\1\3\0\0\0PNG", 12), 1, "the picture of Bitmap 257 is no PNG"},
        {std::string("\3\2\0\1\1\x10\0\0\0", 9) + kPng, 1, "WorkWindow 257 is no bitmap"},
        {std::string("\3\5\0\1\1\xFF\xFF\0\0", 9) + kPng, 1, "cut short"},
        {title, 2, "record 2 at byte 35: cut short"},
        {title + title, 1, "bytes after the last of the header's 1 records"},
    };
    for (const Case& test : kCases) {
        svl::ResourceBundle read;
        std::string error;
        EXPECT_FALSE(svl::DecodeResourceFile(Sealed(test.records, test.count), read, error))
            << test.reason;
        EXPECT_NE(error.find(test.reason), std::string::npos) << error;
    }
    // The title record alone is accepted, which shows that the refusals of its doubled and
    // miscounted forms come from the change.
    svl::ResourceBundle read;
    std::string error;
    ASSERT_TRUE(svl::DecodeResourceFile(Sealed(title, 1), read, error)) << error;
    EXPECT_EQ((read.texts["es"][{ResType::kWorkWindow, 257}]), "ab");
}

// The button's key reads as kind 9 (PushButton), number 1, parent kind 3 (ModalDialog) and parent
// number 0x0122 = 290.
TEST(ResourceFileTest, VersionTwoKeysCarryTheControlsWindow) {
    // A version 2 key: kind, number, the parent's kind and number.
    const std::string button("\1\x09\0\1\0\3\0\x22\1es\2\0OK", 15);
    svl::ResourceBundle read;
    std::string error;
    ASSERT_TRUE(svl::DecodeResourceFile(Sealed(button, 1, 2), read, error)) << error;
    EXPECT_EQ((read.texts["es"][ResId{ResType::kPushButton, 1}.In({ResType::kModalDialog, 290})]),
              "OK");
    struct Case {
        std::string records;
        const char* reason;
    };
    // In turn: a WorkWindow with a parent, a parent of kind 10, which is a control, a parent of
    // unknown kind 99, parent number 290 with parent kind 0, and a key that ends before its parent
    // number.
    const Case kCases[] = {
        {std::string("\1\2\0\1\0\3\0\x22\1es\1\0a", 14), "only a control belongs to a window"},
        {std::string("\1\x09\0\1\0\x0A\0\x22\1es\1\0a", 14),
         "belongs to a window that is no control"},
        {std::string("\1\x09\0\1\0\x63\0\x22\1es\1\0a", 14),
         "unknown resource kind 99 of a parent"},
        {std::string("\1\x09\0\1\0\0\0\x22\1es\1\0a", 14), "a parent number without a parent kind"},
        {std::string("\1\x09\0\1\0\3\0", 7), "cut short"},
    };
    for (const Case& test : kCases) {
        EXPECT_FALSE(svl::DecodeResourceFile(Sealed(test.records, 1, 2), read, error))
            << test.reason;
        EXPECT_NE(error.find(test.reason), std::string::npos) << error;
    }
}

TEST(ResourceFileTest, TheWriterRefusesWhatTheFormatCannotHold) {
    struct Case {
        svl::ResourceBundle bundle;
        const char* reason;
    };
    // The vector starts with null reasons, so a further case needs both a larger size here and a
    // reason of its own; searching for a null one is undefined.
    std::vector<Case> cases(8);
    cases[0] = {{}, "\"spa\" is not two letters"};
    cases[0].bundle.texts["spa"][{ResType::kString, 1}] = "x";
    cases[1].reason = "longer than 65535 bytes";
    // One byte over the limit of 65535.
    cases[1].bundle.texts["es"][{ResType::kString, 1}] = std::string(65536, 'x');
    cases[2].reason = "holds a NUL byte";
    cases[2].bundle.texts["es"][{ResType::kString, 1}] = std::string("a\0b", 3);
    cases[3].reason = "Bitmap 2 is no window";
    // A rectangle of zeros is valid in itself, so the refusal has to come from the key.
    cases[3].bundle.windows[{ResType::kBitmap, 2}] = {};
    cases[4].reason = "the picture of Icon 3 is no PNG";
    cases[4].bundle.images[{ResType::kIcon, 3}] = "GIF89a";
    cases[5].reason = "negative size";
    cases[5].bundle.windows[{ResType::kWorkWindow, 4}] = {0, 0, -1, 10};
    cases[6].reason = "only a control belongs to a window";
    cases[6].bundle.texts["es"][ResId{ResType::kString, 5}.In({ResType::kModalDialog, 290})] = "x";
    cases[7].reason = "a window that is no control";
    cases[7].bundle.windows[ResId{ResType::kEdit, 6}.In({ResType::kPushButton, 1})] = {};
    for (const Case& test : cases) {
        // Filled beforehand to show that a refused bundle leaves the output as it was.
        std::string bytes = "old";
        std::string error;
        EXPECT_FALSE(svl::EncodeResourceFile(test.bundle, bytes, error)) << test.reason;
        EXPECT_NE(error.find(test.reason), std::string::npos) << error;
        EXPECT_EQ(bytes, "old");
    }
}

TEST(ResTypeTest, NamesAndNumbersOfTheKinds) {
    svl::ResType type{};
    ASSERT_TRUE(svl::ResTypeFromName("ModalDialog", type));
    EXPECT_EQ(type, ResType::kModalDialog);
    EXPECT_EQ(svl::ResTypeName(ResType::kIcon), "Icon");
    // Names are matched with their case.
    EXPECT_FALSE(svl::ResTypeFromName("modaldialog", type));
    EXPECT_FALSE(svl::ResTypeFromNumber(0, type));
    // The kinds end at 25, so 26 is the first number past them; 0 is none either.
    EXPECT_FALSE(svl::ResTypeFromNumber(26, type));
    ASSERT_TRUE(svl::ResTypeFromNumber(24, type));
    EXPECT_EQ(svl::ResTypeName(type), "SpinButton");
    ASSERT_TRUE(svl::ResTypeFromNumber(25, type));
    EXPECT_TRUE(svl::IsControlType(type));
    // A control counts as a window too, which is why it may have a rectangle.
    EXPECT_TRUE(svl::IsWindowType(ResType::kPushButton));
    EXPECT_FALSE(svl::IsWindowType(ResType::kString));
    EXPECT_FALSE(svl::IsWindowType(ResType::kBitmap));
    EXPECT_TRUE(svl::IsControlType(ResType::kOKButton));
    EXPECT_FALSE(svl::IsControlType(ResType::kModalDialog));
    const ResId button = ResId{ResType::kPushButton, 1}.In({ResType::kModalDialog, 290});
    EXPECT_EQ(svl::ResIdName(button), "ModalDialog 290 PushButton 1");
    EXPECT_EQ(button.Parent(), (ResId{ResType::kModalDialog, 290}));
    // The parent takes part in the comparison, so button 1 of two dialogs makes two separate map
    // keys.
    EXPECT_NE(button, (ResId{ResType::kPushButton, 1}.In({ResType::kModalDialog, 291})));
}

} // namespace
