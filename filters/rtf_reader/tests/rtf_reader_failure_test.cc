#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "documents/mdf_font_table.h"
#include "documents/mdf_status.h"
#include "filters/rtf_reader/rtf_reader.h"
#include "filters/rtf_reader/tests/rtf_conversion.h"

namespace {

namespace fs = std::filesystem;

const std::string kHeader = "<dx0s\"MDF file\"><da0s\"RT\">";

using RtfReaderFailureTest = RtfConversionTest;

TEST_F(RtfReaderFailureTest, AnotherVersionAnswersInvalidFormatAndStillWritesTheDocument) {
    EXPECT_EQ(Convert("{\\rtf2 x}"), MDF_INVALIDFILEFORMAT);
    EXPECT_EQ(mdf_, kHeader);
    EXPECT_EQ(Convert("{\\rtf1 before\\rtf0 after}"), MDF_INVALIDFILEFORMAT);
    EXPECT_EQ(mdf_, kHeader + "before");
}

TEST_F(RtfReaderFailureTest, DeepNestingStopsAtTheLimitAndFinishesTheDocument) {
    for (const std::string& prefix :
         {std::string("{\\rtf1 x"), std::string("{\\rtf1 x{\\*\\deep ")}) {
        const std::string nested = prefix + std::string(100000, '{') + "y";
        EXPECT_EQ(Convert(nested), MDF_INVALIDFILEFORMAT) << prefix;
        EXPECT_EQ(MissingInOrder({kHeader, "x"}), "") << prefix;
        EXPECT_EQ(mdf_.find('y'), std::string::npos) << prefix;
    }
    const std::string deepest = "{\\rtf1 " + std::string(RtfReader::kMostDepth - 1, '{') + "x" +
                                std::string(RtfReader::kMostDepth, '}');
    EXPECT_EQ(Convert(deepest), MDF_OK) << "the limit itself is read";
    EXPECT_EQ(MissingInOrder({"x"}), "");
}

// A control word longer than RTF allows and binary data past the file's
// end stop the reader where they stand, as too deep a nesting does.
TEST_F(RtfReaderFailureTest, AnOverlongWordOrCutBinaryDataStopsAndFinishesTheDocument) {
    for (const std::string& rest :
         {"\\" + std::string(200000, 'a') + " y", std::string("{\\pict\\bin2000000000 y}")}) {
        EXPECT_EQ(Convert("{\\rtf1 x" + rest + "}"), MDF_INVALIDFILEFORMAT) << rest.substr(0, 20);
        EXPECT_EQ(MissingInOrder({kHeader, "x"}), "") << rest.substr(0, 20);
        EXPECT_EQ(mdf_.find('y'), std::string::npos) << rest.substr(0, 20);
    }
}

// A document holds the fonts it can number (4096 to 9999): a font table
// with more is refused with MDF_MEMORYALLOCERROR, and one with as many as
// fit is read whole, its last font found by the body's font word.
TEST_F(RtfReaderFailureTest, AFontTableBeyondTheFontsADocumentHoldsIsRefused) {
    const auto document = [](std::int32_t fonts) {
        std::string text = "{\\rtf1{\\fonttbl";
        for (std::int32_t f = 0; f < fonts; ++f) {
            text += "{\\f" + std::to_string(f) + " F" + std::to_string(f) + ";}";
        }
        return text + "}\\f" + std::to_string(fonts - 1) + " Body}";
    };
    constexpr std::int32_t kMostFonts = kMdfLargestNumber - CMdfFontTable::kFirstAddedIndex + 1;
    EXPECT_EQ(Convert(document(kMostFonts)), MDF_OK);
    EXPECT_EQ(MissingInOrder({"<cg1n9999>", "Body"}), "");
    EXPECT_EQ(Convert(document(kMostFonts + 1)), MDF_MEMORYALLOCERROR);
    EXPECT_EQ(mdf_.find("Body"), std::string::npos);
}

TEST_F(RtfReaderFailureTest, AMissingSourceWritesNoTarget) {
    temp_.Write("out.mdf", "the file that was there");
    const std::string missing = temp_ / "missing.rtf";
    EXPECT_EQ(RunRtfReader(missing.c_str(), Target().c_str()), MDF_INPUTFILEOPENERROR);
    EXPECT_EQ(ReadWholeFile(Target()), "the file that was there");
    EXPECT_EQ(RunRtfReader(temp_.Path().c_str(), Target().c_str()), MDF_INPUTFILEOPENERROR)
        << "a folder";
    EXPECT_EQ(ReadWholeFile(Target()), "the file that was there");
    EXPECT_EQ(RunRtfReader(nullptr, Target().c_str()), MDF_INPUTFILEOPENERROR);
}

TEST_F(RtfReaderFailureTest, ATargetInAMissingFolderLeavesNoFile) {
    temp_.Write("in.rtf", "{\\rtf1 x}");
    const std::string target = temp_ / "missing/out.mdf";
    EXPECT_EQ(RunRtfReader(Source().c_str(), target.c_str()), MDF_ERRORCREATINGOUTPUTFILE);
    EXPECT_FALSE(fs::exists(temp_ / "missing"));
}

TEST_F(RtfReaderFailureTest, TheEndOfTheInputOrOfTheOutermostGroupFinishesTheDocument) {
    EXPECT_EQ(Convert("{\\rtf1 hello"), MDF_OK);
    EXPECT_EQ(mdf_, kHeader + "hello");
    EXPECT_EQ(Convert("hello} world"), MDF_OK) << "nothing after the group's end is read";
    EXPECT_EQ(mdf_, "<dx0s\"MDF file\"><da0s\"\">hello");
    EXPECT_EQ(Convert("{\\rtf1 a{\\pict 0123"), MDF_OK) << "a stored group cut off";
    EXPECT_EQ(MissingInOrder({"{\\092pict 0123>", "a", "<ec0s\"\"l1v+00000000l0>"}), "");
    EXPECT_EQ(Convert(""), MDF_OK);
    EXPECT_EQ(mdf_, "<dx0s\"MDF file\"><da0s\"\">");
}

// A footnote that is no group of its own is skipped to the end of the
// group it stands in, here the document's; a group stored while its text is
// read later is taken from that group.
TEST_F(RtfReaderFailureTest, AFootnoteOutsideAGroupOfItsOwnEndsWithTheEnclosingGroup) {
    EXPECT_EQ(Convert("{\\rtf1 x\\footnote a\\pict 01}{\\pict 02}{b}"), MDF_OK);
    EXPECT_EQ(MissingInOrder({"<eq0l1n0000n0000b00000037{\\092rtf1 x\\092footnote a\\092pict 01}>",
                              "x", "<cl0n0001>",
                              "<sv0n0008n0001n0000n0000n0000n0000>a<ec0s\"\"l1v+00000000l0>"}),
              "");
    EXPECT_EQ(mdf_.find("02"), std::string::npos) << "nothing after the document's group is read";
}

TEST_F(RtfReaderFailureTest, AnExistingTargetIsReplacedWhole) {
    temp_.Write("out.mdf", "the file that was there");
    EXPECT_EQ(Convert("{\\rtf1 new}"), MDF_OK);
    EXPECT_EQ(mdf_, kHeader + "new");
    EXPECT_FALSE(fs::exists(Target() + ".part"));
}

} // namespace
