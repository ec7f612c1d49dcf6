/*
 * Checks what an export answers and what it leaves on disk, through RunRtfWriter on real files.
 * Convert puts the target's text into rtf_, so a target that was there before a failed run can be
 * compared with its old text, and LeftOverFiles counts whatever else remains in the temporary
 * directory.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "documents/mdf_status.h"
#include "filters/rtf_writer/tests/rtf_writer_conversion.h"

namespace {

constexpr char kBody[] = "<sv0n0001n0000n0000n0000n0000n0000><pa1n1024>text";

TEST_F(RtfWriterTest, AMissingSourceAnswers513AndWritesNothing) {
    EXPECT_EQ(RunRtfWriter((temp_ / "none.mdf").c_str(), Target().c_str()), MDF_INPUTFILEOPENERROR);
    EXPECT_FALSE(std::filesystem::exists(Target()));
    EXPECT_EQ(RunRtfWriter(nullptr, Target().c_str()), MDF_INPUTFILEOPENERROR);
    EXPECT_EQ(LeftOverFiles(), 0u);
}

TEST_F(RtfWriterTest, ATargetInAMissingFolderAnswers568AndLeavesNoFile) {
    temp_.Write("in.mdf", kMdfStart + kBody);
    const std::string target = temp_ / "missing/out.rtf";
    EXPECT_EQ(RunRtfWriter(Source().c_str(), target.c_str()), MDF_ERRORCREATINGOUTPUTFILE);
    EXPECT_FALSE(std::filesystem::exists(target));
    EXPECT_EQ(LeftOverFiles(), 0u);
}

TEST_F(RtfWriterTest, AFailedExportKeepsTheOldTarget) {
    // One case has its bad code after good body text, the other before the body; after both, the
    // target must still read "old".
    const struct {
        const char* name;
        std::string mdf;
        std::int32_t status;
    } cases[] = {
        {"a document code in the body", kMdfStart + kBody + "<dx0s\"MDF file\">more",
         MDF_BADMDFFORMAT},
        {"a damaged byte block", kMdfStart + "<eq0l0n0003n0000b00000001x>" + kBody,
         MDF_DATAINTEGRITY},
    };
    for (const auto& row : cases) {
        temp_.Write("out.rtf", "old");
        EXPECT_EQ(Convert(row.mdf), row.status) << row.name;
        EXPECT_EQ(rtf_, "old") << row.name;
        EXPECT_EQ(LeftOverFiles(), 0u) << row.name;
    }
}

TEST_F(RtfWriterTest, ASuccessfulExportReplacesTheTargetAndLeavesNoScratchFile) {
    temp_.Write("out.rtf", "old");
    // No mark in the text names the note, so its text is missing from the expected RTF.
    EXPECT_EQ(Convert(kMdfStart + kBody + "<sv0n0008n0001n0000n0000n0000n0000>note"), MDF_OK);
    EXPECT_EQ(rtf_, "{\\rtf1\\pard text\r\n\\par }");
    EXPECT_EQ(LeftOverFiles(), 0u);
}

} // namespace
