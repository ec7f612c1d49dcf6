/*
 * Checks what a list document holds from construction on: its first sentences, its working
 * document with font and style tables, the file behind that document, and its language pair owner.
 * The constructor already makes the working file, so the scratch area must be ready before a
 * document is declared, and one test breaks that area on purpose. The pane format keeps a pointer
 * to the working document, which the tests compare whenever that document is made, replaced or
 * absent.
 */
#include <stdlib.h>

#include <filesystem>
#include <string>

#include <gtest/gtest.h>

#include "core/file_area.h"
#include "core/temp_file_name.h"
#include "core/wide_string.h"
#include "documents/mdf_writer.h"
#include "documents/sentence_owner.h"
#include "documents/tests/mdf_test_support.h"
#include "documents/vm_list_doc.h"
#include "documents/vm_list_mdf.h"
#include "engine/interface/tests/engine_interface_stub.h"

namespace {

class VmListMdfTest : public ScratchAreaTest {};

TEST_F(VmListMdfTest, ANewDocumentHoldsTheSectionCodesAndOneParagraph) {
    CVmListMDF document;
    EXPECT_EQ(document.ClearError(), 0);
    EXPECT_FALSE(document.IsModified());
    EXPECT_EQ(Text(document.GetFormat()), "M2");
    EXPECT_TRUE(document.GetOwner().IsEmpty());
    ASSERT_EQ(document.GetCount(), 2);
    CDynString text;
    // The section codes form a sentence of their own at index 0, and the empty paragraph follows
    // at index 1.
    ASSERT_TRUE(document.GetSentenceText(kTextSource, 0, text));
    EXPECT_EQ(Text(text), "<sv0n0001><si0v+00032400v+00023400v+00003600v+00003600>");
    ASSERT_TRUE(document.GetSentenceText(kTextSource, 1, text));
    EXPECT_EQ(Text(text), "<pa1n1024>");
    EXPECT_EQ(document.Current()->kind, kSentenceToTranslate);
}

TEST_F(VmListMdfTest, TheWorkingDocumentHoldsTheCodesFontAndStyle) {
    CVmListMDF document;
    CMdfWorkDocument* work = document.GetWorkDocument();
    ASSERT_NE(work, nullptr);
    EXPECT_EQ(document.GetPaneFormat().document, work);

    ASSERT_EQ(work->GetFontTable().GetCount(), 1u);
    const CMdfFontEntry font = work->GetFontTable().GetAt(0);
    EXPECT_EQ(Text(font.GetName()), "Arial");
    EXPECT_EQ(font.GetSize(), 20);

    CMdfStyleTable& styles = work->GetStyleTable();
    // Find turns a style number into an index into the table, which GetAt takes; GetDefinition
    // takes the style number itself.
    ASSERT_EQ(styles.Find(CMdfStyleTable::kFirstNumber), 0);
    EXPECT_EQ(Text(styles.GetAt(0).GetName()), "Normal");
    const CMdfCodeList normal = styles.GetDefinition(CMdfStyleTable::kFirstNumber);
    // With 18 codes, the items 0 and 17 checked below are the first and the last.
    EXPECT_EQ(normal.GetCount(), 18u);
    EXPECT_EQ(Text(normal.GetItem(0).GetText()), "<cg1n4096>") << "the added font";
    EXPECT_EQ(Text(normal.GetItem(17).GetText()), "<pS0n0256>");

    StringWriter writer;
    // The document-level codes are checked in the written output, where they appear as text beside
    // the font table.
    ASSERT_TRUE(work->Write(&writer));
    EXPECT_NE(writer.text.find("<db0v+00030600v+00039600>"), std::string::npos) << writer.text;
    EXPECT_NE(writer.text.find("<dc0l0>"), std::string::npos) << writer.text;
    EXPECT_NE(writer.text.find("\"Arial\""), std::string::npos) << writer.text;
}

TEST_F(VmListMdfTest, DocumentsKeepPrivateWorkingFilesOfTheirOwn) {
    // The names are kept outside the block so that they can still be looked up after both
    // documents are destroyed.
    std::string first_name;
    std::string second_name;
    {
        // Both documents are alive at once, so a shared name would make one overwrite or delete
        // the other's file.
        CVmListMDF first;
        CVmListMDF second;
        first_name = Text(first.GetWorkFileName());
        second_name = Text(second.GetWorkFileName());
        EXPECT_NE(first_name, second_name);
        const std::filesystem::path scratch = Text(TempFileDirectory());
        for (const std::string& name : {first_name, second_name}) {
            EXPECT_TRUE(std::filesystem::exists(name)) << name;
            EXPECT_EQ(std::filesystem::path(name).parent_path(), scratch) << name;
            EXPECT_EQ(std::filesystem::path(name).filename().string().find("mdffile"),
                      std::string::npos);
        }
        const auto permissions = std::filesystem::status(scratch).permissions();
        // The mask keeps the group and other bits; none may remain, so the scratch directory is
        // open to its owner alone.
        EXPECT_EQ(permissions &
                      (std::filesystem::perms::group_all | std::filesystem::perms::others_all),
                  std::filesystem::perms::none);
    }
    EXPECT_FALSE(std::filesystem::exists(first_name));
    EXPECT_FALSE(std::filesystem::exists(second_name));
}

TEST_F(VmListMdfTest, ANewWorkingDocumentReplacesTheOldFile) {
    CVmListMDF document;
    const std::string old_name = Text(document.GetWorkFileName());
    ASSERT_TRUE(document.MakeWorkDocument());
    EXPECT_FALSE(std::filesystem::exists(old_name));
    EXPECT_TRUE(std::filesystem::exists(Text(document.GetWorkFileName())));
    // The pane format has to follow the replacement, or it would go on pointing at the former
    // working document.
    EXPECT_EQ(document.GetPaneFormat().document, document.GetWorkDocument());
}

TEST_F(VmListMdfTest, WithoutAScratchDirectoryTheDocumentReportsError1) {
    ::setenv("TEMP", (temp_ / "missing").c_str(), 1);
    // The areas are set up again after TEMP has changed and before the document exists, because
    // its constructor needs the scratch directory.
    InitFileAreas(home_.Path().c_str());
    CVmListMDF document;
    EXPECT_EQ(document.GetWorkDocument(), nullptr);
    EXPECT_EQ(document.GetPaneFormat().document, nullptr);
    // Without a working document even the two initial sentences are absent.
    EXPECT_EQ(document.GetCount(), 0);
    EXPECT_EQ(document.ClearError(), kDocumentNoFile);
}

// Knows the abbreviation "etc." in session 4 and duplicates sessions as 5.
class AbbreviationEngine : public CEngineInterfaceStub {
public:
    std::int32_t Duplicate(std::int32_t) override { return 5; }
    // Session 5, the one Duplicate hands out, is the only one that gets a 1. A question asked
    // under the 4 passed to SetOwner gets 0, so the test can tell the two sessions apart.
    std::int32_t IsAbbr(std::int32_t session, const CWideString& text) override {
        return session == 5 && WideToDynString(text) == CDynString("etc.") ? 1 : 0;
    }
};

TEST_F(VmListMdfTest, TheOwnersSessionJudgesAbbreviations) {
    // Declared before the document and so destroyed after it, since the document's owner is made
    // from a pointer to this engine.
    AbbreviationEngine engine;
    CVmListMDF document;
    // Built before SetOwner and not rebuilt afterwards: its answer for "etc." changes from false
    // to true because it looks at the document's current owner, not at a copy taken here.
    CPairSentenceOwner owner(document.GetOwner());
    EXPECT_FALSE(owner.IsAbbreviation("etc.")) << "no owner yet";
    document.SetOwner(LanguagePairRef(&engine, 4));
    EXPECT_EQ(document.GetOwner().GetSession(), 5) << "the document holds a session of its own";
    EXPECT_TRUE(owner.IsAbbreviation("etc."));
    EXPECT_FALSE(owner.IsAbbreviation("house."));
}

TEST_F(VmListMdfTest, TheOlderTextFormStartsEmpty) {
    CVmListDoc document;
    // A new CVmListMDF starts with two sentences; this form starts with none, and that is not an
    // error.
    EXPECT_EQ(document.GetCount(), 0);
    EXPECT_FALSE(document.HasError());
}

} // namespace
