/*
 * Checks the catalogue that finds a text by message number and group. The file begins with an
 * index of groups; each group has a table of offsets, and the offsets lead to zero-terminated
 * texts. Open reads the index only, and Lookup loads a group's table when it needs one and
 * remembers the texts it has read. Most tests make a file in the home area, through the writer or
 * byte by byte, then open it and compare answers. A slot without a text gives "***", while a
 * failed lookup returns false.
 */
#include "core/message_catalog.h"

#include <cstdint>
#include <string>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/message_catalog_writer.h"
#include "core/pack_file.h"
#include "core/pack_writer.h"
#include "platform/tests/temp_directory.h"

namespace {

std::string Text(const CDynString& s) {
    return std::string(s.GetStr(), s.GetLength());
}

// Builds catalogue files byte by byte, for layouts the writer never makes.
class CatalogBytes {
public:
    // Appends one index record of 10 bytes: a zero byte, the group, the low and high halves of the
    // base, the count and a zero word. A record with group 0 ends the index.
    void Index(std::uint8_t group, std::uint32_t base, std::uint16_t count) {
        bytes_ += '\0';
        bytes_ += static_cast<char>(group);
        UInt16(base & 0xFFFF);
        UInt16(base >> 16);
        UInt16(count);
        UInt16(0);
    }
    // Numbers are stored with the low byte first.
    void UInt16(std::uint32_t value) {
        bytes_ += static_cast<char>(value & 0xFF);
        bytes_ += static_cast<char>((value >> 8) & 0xFF);
    }
    void Raw(const std::string& text) { bytes_ += text; }
    std::uint32_t Size() const { return static_cast<std::uint32_t>(bytes_.size()); }
    const std::string& Bytes() const { return bytes_; }

private:
    std::string bytes_;
};

class MessageCatalogTest : public ::testing::Test {
protected:
    void SetUp() override {
        InitFileAreas(home_.Path().c_str());
        // Without this, a shared area set elsewhere could supply a catalogue where a test expects
        // none.
        SetFileArea7("");
    }

    // Writes a catalogue with two groups into `name` of the home area.
    void WriteTwoGroups(const char* name) {
        CMessageCatalogWriter writer;
        // A "group" line applies to the numbered lines after it, up to the next one.
        for (const char* line : {"group 9", "0 zero", "1 one", "3 three", "group 10", "0 cero",
                                 "3 tres", "4 cuatro"}) {
            ASSERT_EQ(writer.AddSourceLine(line), CATALOG_WRITE_OK) << line;
        }
        ASSERT_EQ(writer.Write(AREA_HOME, name), CATALOG_WRITE_OK);
    }

    std::string Look(CMessageCatalog& catalog, std::int32_t number, std::int32_t group) {
        CDynString text("unchanged");
        return catalog.Lookup(number, group, text) ? Text(text) : "<none>";
    }

    TempDirectory home_;
    TempDirectory shared_;
};

TEST_F(MessageCatalogTest, TextsOfTwoGroupsByNumber) {
    WriteTwoGroups("LVWIN.MNU");
    CMessageCatalog catalog;
    ASSERT_TRUE(catalog.Open(CMessageCatalog::kFileName));
    // The highest number in either group is 4, so both groups have the slots 0 to 4. This is why 4
    // in group 9 is a slot without text, while 5 is out of range.
    EXPECT_EQ(catalog.GetMessageCount(), 5u);

    struct Case {
        std::int32_t number;
        std::int32_t group;
        const char* text;
    };
    const Case cases[] = {
        {0, 9, "zero"},
        {1, 9, "one"},
        {3, 9, "three"},
        {0, 10, "cero"},
        {4, 10, "cuatro"},
        {3, 10, "tres"},
        // Slots without a text read as the engine's missing text.
        {2, 9, "***"},
        {4, 9, "***"},
        {1, 10, "***"},
        // Past the last number, an unknown group, or a group out of range.
        {5, 9, "<none>"},
        {-1, 9, "<none>"},
        {0, 11, "<none>"},
        {0, 0, "<none>"},
        {0, 9 + 256, "<none>"},
        {0, -247, "<none>"},
    };
    for (const Case& c : cases) {
        // The groups 9 + 256 and -247 both have 9 as their low byte. They must fail, so the group
        // may not be cut to a byte before it is checked.
        EXPECT_EQ(Look(catalog, c.number, c.group), c.text) << c.number << "/" << c.group;
    }
}

TEST_F(MessageCatalogTest, TextsAreReadOnceAndTablesOnEachGroupSwitch) {
    WriteTwoGroups("LVWIN.MNU");
    CMessageCatalog catalog;
    ASSERT_TRUE(catalog.Open("LVWIN.MNU"));
    EXPECT_EQ(catalog.GetTableLoads(), 0u);
    Look(catalog, 0, 9);
    Look(catalog, 1, 9);
    EXPECT_EQ(catalog.GetTableLoads(), 1u);
    Look(catalog, 0, 9);
    // Asking for number 0 twice adds nothing, so two texts are held after three lookups.
    EXPECT_EQ(catalog.GetLoadedCount(), 2u);
    // Only one group's table is kept at a time. Going to 10, back to 9 and to 10 again needs three
    // more loads, which makes four.
    Look(catalog, 3, 10);
    Look(catalog, 3, 9);
    Look(catalog, 4, 10);
    EXPECT_EQ(catalog.GetTableLoads(), 4u);
    // Answers from memory need no table.
    Look(catalog, 0, 9);
    Look(catalog, 3, 10);
    EXPECT_EQ(catalog.GetTableLoads(), 4u);
    EXPECT_EQ(catalog.GetLoadedCount(), 5u);
}

TEST_F(MessageCatalogTest, WithoutAFileEveryTextIsMissing) {
    CMessageCatalog catalog;
    EXPECT_FALSE(catalog.Open("LVWIN.MNU"));
    EXPECT_EQ(Look(catalog, 0, 9), "<none>");
    EXPECT_EQ(catalog.GetMessageCount(), 0u);
    // The engine's catalogue has not been opened in this test program.
    EXPECT_EQ(Text(GetMessageText(0, 9)), "***");
    EXPECT_EQ(Text(GetMessageText(170, 9)), "***");
}

TEST_F(MessageCatalogTest, TheSharedAreaServesWhenHomeHasNoCatalogue) {
    CMessageCatalogWriter writer;
    // AddText takes the group first and then the number, the reverse of Look and Lookup.
    writer.AddText(9, 0, "shared");
    ASSERT_EQ(writer.Write(AREA_AS_GIVEN, (shared_ / "LVWIN.MNU").c_str()), CATALOG_WRITE_OK);
    SetFileArea7(shared_.Path().c_str());
    CMessageCatalog catalog;
    ASSERT_TRUE(catalog.Open("LVWIN.MNU"));
    EXPECT_EQ(Look(catalog, 0, 9), "shared");
}

TEST_F(MessageCatalogTest, TheGlobalCatalogueAnswersGetMessageText) {
    WriteTwoGroups("LVWIN.MNU");
    ASSERT_TRUE(GlobalMessageCatalog().Open("LVWIN.MNU"));
    EXPECT_EQ(Text(GetMessageText(4, 10)), "cuatro");
    EXPECT_EQ(Text(GetMessageText(2, 9)), "***");
    EXPECT_EQ(Text(GetMessageText(5, 9)), "***");
    // Opening another file forgets the texts read from the first.
    ASSERT_FALSE(GlobalMessageCatalog().Open("OTHER.MNU"));
    // A failed Open still drops the old file, so the catalogue now answers as one that was never
    // opened.
    EXPECT_EQ(Text(GetMessageText(4, 10)), "***");
}

TEST_F(MessageCatalogTest, AnIndexThatBreaksOffOpensNothing) {
    CatalogBytes bytes;
    bytes.Index(9, 20, 2);
    // One whole record is followed by three bytes of another, with no end record. The good record
    // does not save the file: Open refuses all of it.
    home_.Write("LVWIN.MNU", bytes.Bytes() + "\x01\x02\x03");
    CMessageCatalog catalog;
    EXPECT_FALSE(catalog.Open("LVWIN.MNU"));
    EXPECT_EQ(Look(catalog, 0, 9), "<none>");
}

TEST_F(MessageCatalogTest, IndexRules) {
    // The count comes from the first record that has one; the last entry of
    // a group wins; a group whose base is 0 has no texts; the high half of
    // a base is not used.
    CatalogBytes bytes;
    // The second record supplies the count of 2, so the 5 in the third is ignored. For group 9 the
    // third record replaces the first, and the low half of its base 0x10032 is 50. The fourth ends
    // the index at byte 40.
    bytes.Index(9, 0, 0);
    bytes.Index(7, 0, 2);
    bytes.Index(9, 0x10000 + 50, 5);
    bytes.Index(0, 0, 0);
    ASSERT_EQ(bytes.Size(), 40u);
    // Fills the space from the end of the index at 40 to the table at 50.
    bytes.Raw(std::string(10, '\0'));
    bytes.UInt16(0); // group 9's table at 50
    // Offsets count from the end of the table. With two entries the table takes bytes 50 to 53, so
    // offset 0 is "A" at 54 and offset 2 is "B" at 56.
    bytes.UInt16(2);
    bytes.Raw("A");
    bytes.Raw(std::string(1, '\0'));
    bytes.Raw("B");
    bytes.Raw(std::string(1, '\0'));
    home_.Write("LVWIN.MNU", bytes.Bytes());

    CMessageCatalog catalog;
    ASSERT_TRUE(catalog.Open("LVWIN.MNU"));
    EXPECT_EQ(catalog.GetMessageCount(), 2u);
    EXPECT_EQ(Look(catalog, 0, 9), "A");
    EXPECT_EQ(Look(catalog, 1, 9), "B");
    EXPECT_EQ(Look(catalog, 0, 7), "<none>");
}

TEST_F(MessageCatalogTest, ALongTextAtTheVeryEndOfTheFileComesWhole) {
    // With its closing zero the text takes 255 bytes, from 22 to the end of the 277-byte file, so
    // nothing follows it.
    const std::string longest(254, 'x');
    CatalogBytes bytes;
    bytes.Index(9, 20, 1);
    bytes.Index(0, 0, 0);
    bytes.UInt16(0);
    bytes.Raw(longest);
    bytes.Raw(std::string(1, '\0'));
    home_.Write("LVWIN.MNU", bytes.Bytes());
    CMessageCatalog catalog;
    ASSERT_TRUE(catalog.Open("LVWIN.MNU"));
    EXPECT_EQ(Look(catalog, 0, 9), longest);
}

TEST_F(MessageCatalogTest, ATextPastTheEndFailsAndSpoilsLaterReads) {
    CatalogBytes bytes;
    bytes.Index(9, 20, 3);
    bytes.Index(0, 0, 0);
    bytes.UInt16(0);
    // The three entries end at 26, so this offset points to 526 in a file of 30 bytes.
    bytes.UInt16(500); // past the end of the file
    bytes.UInt16(2);
    // The length is given because the literal contains zero bytes, where the string would
    // otherwise end.
    bytes.Raw(std::string("a\0b\0", 4));
    home_.Write("LVWIN.MNU", bytes.Bytes());
    CMessageCatalog catalog;
    ASSERT_TRUE(catalog.Open("LVWIN.MNU"));
    EXPECT_EQ(Look(catalog, 0, 9), "a");
    EXPECT_EQ(Look(catalog, 1, 9), "<none>");
    // The offset of this text is good, but the failed read before it leaves the file unusable for
    // further reads. Number 0 still works afterwards, because its text is already in memory.
    EXPECT_EQ(Look(catalog, 2, 9), "<none>");
    EXPECT_EQ(Look(catalog, 0, 9), "a");
}

TEST_F(MessageCatalogTest, AGroupTableCutShortIsNotUsed) {
    CatalogBytes bytes;
    // A count of 200 calls for a table of 400 bytes, but only four bytes follow the index.
    bytes.Index(9, 20, 200);
    bytes.Index(0, 0, 0);
    bytes.UInt16(0);
    bytes.Raw(std::string("a\0", 2));
    home_.Write("LVWIN.MNU", bytes.Bytes());
    CMessageCatalog catalog;
    ASSERT_TRUE(catalog.Open("LVWIN.MNU"));
    EXPECT_EQ(Look(catalog, 0, 9), "<none>");
    // Asked twice on purpose: the table that failed to load must not be taken for a loaded one the
    // second time.
    EXPECT_EQ(Look(catalog, 0, 9), "<none>");
}

TEST_F(MessageCatalogTest, EveryTextOfACatalogueInAPackageIsFound) {
    // Texts that start less than 255 bytes before the end of the member, the
    // last one taking all of the member's last bytes.
    CMessageCatalogWriter writer;
    writer.AddText(9, 0, "first");
    writer.AddText(9, 1, std::string(100, 'm').c_str());
    writer.AddText(9, 2, std::string(254, 'z').c_str());
    // The catalogue is built outside the home area, so Open can only find it through the package.
    TempDirectory build;
    ASSERT_EQ(writer.Write(AREA_AS_GIVEN, (build / "LVWIN.MNU").c_str()), CATALOG_WRITE_OK);
    // Puts another member right behind the catalogue, so a read across the member's end would meet
    // foreign bytes, not the end of the file.
    build.Write("AFTER.DAT", "bytes of the next member");
    CPackWriter pack;
    pack.AddFile(AREA_AS_GIVEN, (build / "LVWIN.MNU").c_str());
    pack.AddFile(AREA_AS_GIVEN, (build / "AFTER.DAT").c_str());
    ASSERT_EQ(pack.Write(AREA_HOME, "DATA.LEX"), PACK_WRITE_OK);
    ASSERT_TRUE(AddPackFile("DATA.LEX"));

    CMessageCatalog catalog;
    ASSERT_TRUE(catalog.Open("LVWIN.MNU"));
    // The text at the very end is asked for first. If reading it failed, the two lookups after it
    // would be spoiled as well.
    EXPECT_EQ(Look(catalog, 2, 9), std::string(254, 'z'));
    EXPECT_EQ(Look(catalog, 1, 9), std::string(100, 'm'));
    EXPECT_EQ(Look(catalog, 0, 9), "first");
}

} // namespace
