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
    temp_.Write("out.rtf", "old");
    // A document code in the body: the document is malformed there.
    EXPECT_EQ(Convert(kMdfStart + kBody + "<dx0s\"MDF file\">more"), MDF_BADMDFFORMAT);
    EXPECT_EQ(rtf_, "old");
    EXPECT_EQ(LeftOverFiles(), 0u);
    // A byte block whose piece is damaged.
    EXPECT_EQ(Convert(kMdfStart + "<eq0l0n0003n0000b00000001x>" + kBody), MDF_DATAINTEGRITY);
    EXPECT_EQ(rtf_, "old");
    EXPECT_EQ(LeftOverFiles(), 0u);
}

TEST_F(RtfWriterTest, ASuccessfulExportReplacesTheTargetAndLeavesNoScratchFile) {
    temp_.Write("out.rtf", "old");
    EXPECT_EQ(Convert(kMdfStart + kBody + "<sv0n0008n0001n0000n0000n0000n0000>note"), MDF_OK);
    EXPECT_EQ(rtf_, "{\\rtf1\\pard text\r\n\\par }");
    EXPECT_EQ(LeftOverFiles(), 0u);
}

} // namespace
