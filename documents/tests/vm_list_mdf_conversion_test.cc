/*
 * Runs whole imports and exports of a list document through the selector conversion and compares
 * the files and sentences that result. A test writes its input into the scratch directory, imports
 * it and exports it to a second path. Several tests also list the directory afterwards, which
 * shows a temporary file left behind as well as a wrong target. The failure tests read two
 * separate error stores, the selector's code and the document's own error, and check that an
 * existing target survives.
 */
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>

#include "documents/selector_conversion.h"
#include "documents/tests/conversion_test_support.h"
#include "documents/tests/mdf_test_support.h"
#include "documents/vm_list_mdf.h"

namespace {

class VmListMdfConversionTest : public SelectorTest {
protected:
    static bool Import(CVmListMDF& document, const std::string& path) {
        return document.ImportFile(CDynString(path.c_str()));
    }
    static bool Export(CVmListMDF& document, int kind, const std::string& path,
                       const char* format) {
        return document.ExportFile(kind, CDynString(path.c_str()), CDynString(format));
    }
};

TEST_F(VmListMdfConversionTest, APlainTextFileBecomesOneSentenceAParagraph) {
    files_.Write("in.txt", "One\nTwo\nThree\n");
    CVmListMDF document;
    ASSERT_TRUE(Import(document, files_ / "in.txt"));
    // A line end closes a paragraph, and the paragraph code in front becomes part of the stored
    // sentence, so the three lines give three sentences and no empty fourth one.
    EXPECT_EQ(SentenceSources(document),
              (std::vector<std::string>{"<pa1n1024>One", "<pa1n1024>Two", "<pa1n1024>Three"}));
    EXPECT_EQ(Text(document.GetFormat()), "AS");
    EXPECT_TRUE(document.IsModified());
    EXPECT_FALSE(document.HasConversionError());
    EXPECT_FALSE(std::filesystem::exists(document.GetWorkFileName().GetStr()))
        << "the working file goes once it is read";

    // Moving off the first sentence makes the index check below meaningful: 0 can then come only
    // from the import. A count of 3 and not 6 shows that nothing was appended.
    ASSERT_TRUE(document.Seek(2));
    ASSERT_TRUE(Import(document, files_ / "in.txt"));
    EXPECT_EQ(document.GetIndex(), 0);
    EXPECT_EQ(document.GetCount(), 3) << "an import replaces the sentences";
}

TEST_F(VmListMdfConversionTest, AnExportWritesTheRequestedFormat) {
    files_.Write("in.txt", "One\nTwo\nThree\n");
    CVmListMDF document;
    ASSERT_TRUE(Import(document, files_ / "in.txt"));
    ASSERT_TRUE(Export(document, kTextSource, files_ / "out.rtf", "RT"));
    const std::string mdf = FileContents(files_ / "out.rtf");
    // With a start position of 0, rfind can match at the beginning and nowhere else, so this is a
    // prefix test.
    EXPECT_EQ(mdf.rfind("<dx0s\"MDF file\"><da0s\"RT\">", 0), 0u) << mdf;
    EXPECT_EQ(Text(document.GetWorkDocument()->GetName()), "AS") << "the name returns";

    ASSERT_TRUE(Export(document, kTextSource, files_ / "out.txt", ""));
    EXPECT_EQ(FileContents(files_ / "out.txt"), "One\nTwo\nThree\n");
    EXPECT_EQ(DirectoryEntries(files_.Path()),
              (std::vector<std::string>{"in.txt", "out.rtf", "out.txt"}))
        << "no file is left beside the targets";
    EXPECT_FALSE(std::filesystem::exists(document.GetWorkFileName().GetStr()));
}

TEST_F(VmListMdfConversionTest, TheTranslationIsExportedWithoutItsLiteralMarks) {
    files_.Write("in.txt", "One\nTwo\n");
    CVmListMDF document;
    ASSERT_TRUE(Import(document, files_ / "in.txt"));
    // Only the first sentence gets a translation. The second has none, so its source text "Two"
    // has to appear in the output, and the cz1 codes around "Uno" must not.
    ASSERT_TRUE(
        document.SetSentenceText(kTextTranslation, 0, CDynString("<pa1n1024><cz1l1>Uno<cz1l0>")));
    // The export walks all sentences; starting from 1 shows that it puts the position back and
    // does not leave it at an end.
    ASSERT_TRUE(document.Seek(1));
    ASSERT_TRUE(Export(document, kTextTranslation, files_ / "out.txt", "AS"));
    EXPECT_EQ(FileContents(files_ / "out.txt"), "Uno\nTwo\n") << "the source stands in for none";
    EXPECT_EQ(document.GetIndex(), 1) << "the current sentence stays";
}

TEST_F(VmListMdfConversionTest, MarkupCharactersGoOutEscapedAndComeBackUnchanged) {
    files_.Write("in.txt", "a <b> \\c\n");
    CVmListMDF document;
    ASSERT_TRUE(Import(document, files_ / "in.txt"));
    const std::vector<std::string> sources = SentenceSources(document);
    // A markup character is stored as a backslash and its three-digit decimal code: '<' is 60, '>'
    // is 62 and the backslash is 92. Without this the "<b>" of the text would read as a code.
    EXPECT_EQ(sources, (std::vector<std::string>{"<pa1n1024>a \\060b\\062 \\092c"}));
    ASSERT_TRUE(Export(document, kTextSource, files_ / "out.mdf", "MD"));
    EXPECT_NE(FileContents(files_ / "out.mdf").find("a \\060b\\062 \\092c"), std::string::npos);
    ASSERT_TRUE(Export(document, kTextSource, files_ / "out.txt", "AS"));
    EXPECT_EQ(FileContents(files_ / "out.txt"), "a <b> \\c\n");
    // A second document imports the exported text, so equal sentences prove the round trip and owe
    // nothing to state left in the first.
    CVmListMDF again;
    ASSERT_TRUE(Import(again, files_ / "out.txt"));
    EXPECT_EQ(SentenceSources(again), sources);
}

TEST_F(VmListMdfConversionTest, LongPathsAreConvertedUnderExactlyTheirNames) {
    const std::string directory = LongDirectory(files_);
    const std::string source = LongName(directory, "1.txt");
    const std::string target = LongName(directory, "2.txt");
    // The stream is a temporary that closes at the end of this statement, so the bytes are in the
    // file before the import opens it.
    std::ofstream(source) << "Long\n";
    CVmListMDF document;
    ASSERT_TRUE(Import(document, source));
    EXPECT_EQ(SentenceSources(document), (std::vector<std::string>{"<pa1n1024>Long"}));
    ASSERT_TRUE(Export(document, kTextSource, target, ""));
    EXPECT_EQ(FileContents(target), "Long\n");
    // Two entries are the source and the target; a shortened name or a leftover working file would
    // make a third.
    EXPECT_EQ(DirectoryEntries(directory).size(), 2u);
}

TEST_F(VmListMdfConversionTest, AFailedImportStoresTheSelectorsCode) {
    const TempDirectory empty;
    // The program directory has to change before the import, which looks for the selector there
    // and finds nothing to load.
    UseProgramDirectory(empty.Path());
    files_.Write("in.txt", "One\n");
    CVmListMDF document;
    EXPECT_FALSE(Import(document, files_ / "in.txt"));
    EXPECT_TRUE(document.HasConversionError());
    // Taking the conversion error also clears it, so the second take gives 0. The document's own
    // error is kept apart and is still set for ClearError below.
    EXPECT_EQ(document.TakeConversionError(), kSelectorNotLoaded);
    EXPECT_FALSE(document.HasConversionError());
    EXPECT_EQ(document.TakeConversionError(), 0);
    EXPECT_EQ(document.ClearError(), kDocumentFilterFailed);
}

TEST_F(VmListMdfConversionTest, AFailedExportLeavesTheOldTargetAsItWas) {
    files_.Write("in.txt", "One\n");
    files_.Write("out.txt", "the old target");
    CVmListMDF document;
    ASSERT_TRUE(Import(document, files_ / "in.txt"));
    // The test selector writes half a file and fails for the format "XX".
    EXPECT_FALSE(Export(document, kTextSource, files_ / "out.txt", "XX"));
    // The selector's code comes through unchanged, while the document's own error tells no more
    // than that the filter failed.
    EXPECT_EQ(document.TakeConversionError(), 562);
    EXPECT_EQ(document.ClearError(), kDocumentFilterFailed);
    EXPECT_EQ(FileContents(files_ / "out.txt"), "the old target");
    // The half-written output must be gone as well, not just kept out of the target.
    EXPECT_EQ(DirectoryEntries(files_.Path()), (std::vector<std::string>{"in.txt", "out.txt"}));

    // The parent directory does not exist, so the export fails on the target before the selector
    // runs. That is why there is a write error but no conversion error.
    EXPECT_FALSE(Export(document, kTextSource, files_ / "missing/out.txt", "AS"));
    EXPECT_EQ(document.ClearError(), kDocumentWriteFailed);
    EXPECT_FALSE(document.HasConversionError()) << "nothing was converted";
}

// Only a regular file is replaced: what else stands in the target's place
// stays as it is, and nothing is left beside it.
TEST_F(VmListMdfConversionTest, ATargetThatIsNoRegularFileStaysAsItIs) {
    namespace fs = std::filesystem;
    files_.Write("in.txt", "One\n");
    files_.Write("linked.txt", "the linked file");
    fs::create_symlink(files_ / "linked.txt", files_ / "link.txt");
    // Opening a FIFO for writing normally waits for a reader, so an export that opened this target
    // would hang instead of failing.
    ASSERT_EQ(::mkfifo((files_ / "fifo").c_str(), 0600), 0);
    fs::create_directory(files_ / "folder");
    std::vector<std::string> targets = {files_ / "link.txt", files_ / "fifo", files_ / "folder"};
    // A device of the test's own (the null device's numbers): the
    // superuser alone makes one.
    if (::mknod((files_ / "device").c_str(), S_IFCHR | 0600, makedev(1, 3)) == 0) {
        // When mknod is refused, the device case is left out and the other targets are still
        // checked.
        targets.push_back(files_ / "device");
    }
    CVmListMDF document;
    ASSERT_TRUE(Import(document, files_ / "in.txt"));
    // The listing is taken once all targets exist, so any difference after the loop comes from the
    // exports.
    const std::vector<std::string> entries = DirectoryEntries(files_.Path());
    for (const std::string& target : targets) {
        // symlink_status does not follow links. With plain status, a link replaced by a regular
        // file would look unchanged, since both report a regular file.
        const fs::file_status before = fs::symlink_status(target);
        EXPECT_FALSE(Export(document, kTextSource, target, "AS")) << target;
        EXPECT_EQ(document.ClearError(), kDocumentWriteFailed) << target;
        EXPECT_EQ(fs::symlink_status(target).type(), before.type()) << target;
    }
    EXPECT_EQ(FileContents(files_ / "linked.txt"), "the linked file");
    EXPECT_EQ(DirectoryEntries(files_.Path()), entries);
}

TEST_F(VmListMdfConversionTest, TheNewTargetKeepsTheOldOnesPermissions) {
    namespace fs = std::filesystem;
    files_.Write("in.txt", "One\n");
    CVmListMDF document;
    ASSERT_TRUE(Import(document, files_ / "in.txt"));
    // The modes are 0600 and 0741. The second has execute bits that a newly created text file does
    // not normally get, so a match shows that the old mode was carried over.
    for (const fs::perms permissions :
         {fs::perms::owner_read | fs::perms::owner_write,
          fs::perms::owner_all | fs::perms::group_read | fs::perms::others_exec}) {
        files_.Write("out.txt", "the old target");
        fs::permissions(files_ / "out.txt", permissions);
        ASSERT_TRUE(Export(document, kTextSource, files_ / "out.txt", "AS"));
        EXPECT_EQ(FileContents(files_ / "out.txt"), "One\n");
        EXPECT_EQ(fs::status(files_ / "out.txt").permissions(), permissions);
    }
}

TEST_F(VmListMdfConversionTest, ADocumentInErrorExportsNothing) {
    files_.Write("out.txt", "the old target");
    CVmListMDF document;
    document.SetError(kDocumentNoSentence);
    EXPECT_FALSE(Export(document, kTextSource, files_ / "out.txt", "AS"));
    // The refused export leaves its own error in place of the kDocumentNoSentence set above.
    EXPECT_EQ(document.ClearError(), kDocumentWriteFailed);
    EXPECT_EQ(FileContents(files_ / "out.txt"), "the old target");
}

} // namespace
