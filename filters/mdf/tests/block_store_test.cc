/*
 * Checks that blocks cut into "eq" pieces come back byte for byte and that damaged pieces are
 * refused for good. The tests build codes with BlockPieceCode or parse them from text, hand them
 * to Store in order, and read a block back with CopyTo through a file in the scratch directory.
 */
#include "filters/mdf/block_store.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/file_area.h"
#include "documents/mdf_status.h"
#include "documents/mdf_value.h"
#include "documents/tests/mdf_test_support.h"
#include "filters/mdf/tests/file_copy.h"

namespace {

// Pieces of kLargestPiece bytes and a last shorter one, as the filters
// write a block.
std::vector<CMdfCode> Pieces(std::uint16_t number, const std::string& bytes) {
    // An empty string gives no codes at all, so an empty piece has to be built by hand.
    std::vector<CMdfCode> codes;
    for (std::size_t offset = 0; offset < bytes.size(); offset += CMdfBlockStore::kLargestPiece) {
        // The type is named because the two arguments differ in width and std::min could not
        // deduce one.
        const std::size_t count =
            std::min<std::size_t>(CMdfBlockStore::kLargestPiece, bytes.size() - offset);
        codes.push_back(BlockPieceCode(offset == 0, number, bytes.data() + offset,
                                       static_cast<std::uint32_t>(count)));
    }
    return codes;
}

// The bytes count up from 0 and wrap after 255, so NUL and the characters that codes must escape
// are among them.
std::string Every(std::size_t size) {
    std::string bytes;
    for (std::size_t i = 0; i < size; ++i) {
        bytes += static_cast<char>(i % 256);
    }
    return bytes;
}

class MdfBlockStoreTest : public ScratchAreaTest {
protected:
    // What CopyTo writes, through a file of the scratch directory; false
    // when it answered false.
    bool Copy(CMdfBlockStore& blocks, std::uint16_t number, std::string& bytes) {
        return CopyThroughFile(
            ResolvedFileName(AREA_TEMP, CDynString("copy.bin")),
            [&](CStream& out) { return blocks.CopyTo(number, out); }, bytes);
    }

    CMdfChunkStore store_;
    std::int32_t section_ = -1;
};

TEST_F(MdfBlockStoreTest, ABlockIsWrittenInPiecesAndCopiedBackWhole) {
    const std::string picture = Every(10000);
    const std::vector<CMdfCode> codes = Pieces(2, picture);
    // 10000 bytes are two full pieces of 4096 and a rest of 1808.
    ASSERT_EQ(codes.size(), 3u);
    const std::uint32_t sizes[] = {4096, 4096, 1808};
    for (std::size_t k = 0; k < codes.size(); ++k) {
        EXPECT_EQ(codes[k].GetArg(0).GetNumber(), k == 0 ? 1 : 0);
        std::unique_ptr<unsigned char[]> bytes;
        EXPECT_EQ(codes[k].GetArg(3).GetBytes(bytes), sizes[k]);
    }
    const CMdfCode small = BlockPieceCode(true, 1, "a<\r", 3);
    // The length 9 counts the escaped text, not the three bytes: one character for "a" and four
    // each for "<" and the carriage return, which stand as their decimal values 60 and 13.
    EXPECT_EQ(Text(small.GetText()), "<eq0l1n0001n0000b00000009a\\060\\013>");

    section_ = store_.NewSection();
    const std::int32_t other = store_.NewSection();
    CMdfBlockStore blocks(&store_, section_);
    for (const CMdfCode& code : codes) {
        ASSERT_TRUE(blocks.Store(code));
        // Chunks of another section between the pieces do not disturb them.
        ASSERT_TRUE(store_.Append(other, 1, "x"));
    }
    ASSERT_TRUE(blocks.Store(small));
    // Block 1 was started after block 2, and the count still follows the highest number: 2 + 1 =
    // 3. Block 0 lies below the count but was never started, so copying it fails just as block 3
    // does.
    EXPECT_EQ(blocks.GetCount(), 3);
    std::string copied;
    EXPECT_TRUE(Copy(blocks, 2, copied));
    EXPECT_EQ(copied, picture);
    EXPECT_TRUE(Copy(blocks, 1, copied));
    EXPECT_EQ(copied, "a<\r");
    EXPECT_FALSE(Copy(blocks, 0, copied)) << "never started";
    EXPECT_FALSE(Copy(blocks, 3, copied));
    EXPECT_EQ(blocks.GetStatus(), MDF_OK);
    // A code other than "eq" is turned away without touching the status, so the store stays
    // usable.
    EXPECT_FALSE(blocks.Store(Code("<pa1n1024>"))) << "not a block code";
    EXPECT_EQ(blocks.GetStatus(), MDF_OK);
}

TEST_F(MdfBlockStoreTest, DamagedBlockCodesAreRefusedAsDataIntegrity) {
    const std::string big = Every(4097);
    const struct {
        const char* what;
        std::vector<CMdfCode> codes;
    } cases[] = {
        {"a piece of 4097 bytes", {BlockPieceCode(true, 0, big.data(), 4097)}},
        {"an empty piece", {BlockPieceCode(true, 0, "", 0)}},
        {"block number 70000", {Code("<eq0l1v+00070000n0000b00000001a>")}},
        {"a negative block number", {Code("<eq0l1v-00000001n0000b00000001a>")}},
        {"a piece of a block never started", {Code("<eq0l0n0004n0000b00000001a>")}},
        {"a piece amid another block's",
         {Code("<eq0l1n0001n0000b00000001a>"), Code("<eq0l1n0002n0000b00000001b>"),
          Code("<eq0l0n0001n0000b00000001c>")}},
    };
    for (const auto& c : cases) {
        // Each case needs a fresh store, because the status set by one damaged code stays.
        CMdfChunkStore store;
        CMdfBlockStore blocks(&store, store.NewSection());
        bool stored = true;
        for (const CMdfCode& code : c.codes) {
            // Only the answer to the last code counts. In the case with two blocks the first two
            // pieces are good, and the third fails because block 2 has been started since block 1.
            stored = blocks.Store(code);
        }
        EXPECT_FALSE(stored) << c.what;
        EXPECT_EQ(blocks.GetStatus(), MDF_DATAINTEGRITY) << c.what;
        std::string copied;
        EXPECT_FALSE(Copy(blocks, 0, copied)) << c.what;
        EXPECT_EQ(copied, "") << c.what;
        // This piece is sound in itself; it is refused only because of the status set before.
        EXPECT_FALSE(blocks.Store(Code("<eq0l1n0005n0000b00000001a>"))) << "the status stays";
    }
}

TEST_F(MdfBlockStoreTest, WithoutAStoreNothingIsKept) {
    CMdfBlockStore blocks(nullptr, 0);
    EXPECT_FALSE(blocks.Store(Code("<eq0l1n0001n0000b00000001a>")));
    EXPECT_EQ(blocks.GetCount(), 0);
}

} // namespace
