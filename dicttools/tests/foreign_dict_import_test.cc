#include <filesystem>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "core/language_table.h"
#include "dictionary/isam_dictionary.h"
#include "dicttools/foreign_dict_converter.h"
#include "dicttools/lif_import_request.h"
#include "dicttools/lif_importer.h"
#include "dicttools/tests/tool_run_fixture.h"
#include "model/simple_word_ref.h"

namespace {

// Four English headwords of a Parlomate English to Spanish dictionary
// (code page 850: "\xA0" is "á"): a noun with a comment, two translations
// and attributes, a verb with a phrase, an adjective without inflection
// and an adverb.
constexpr char kSource[] = "house\r\nNoun 1 (building) casa; hogar [ Human+\"+Gen=f\"]\\\r\n"
                           "give\r\nVerb 0 ~ up: rendirse\r\nVerb 0 dar\\\r\n"
                           "big\r\nAdj. ff grande\\\r\n"
                           "quickly\r\nAdv. 0 r\xA0pidamente\\\r\n";

class ForeignDictImportTest : public ToolRunFixture {};

TEST_F(ForeignDictImportTest, TheConvertedDictionaryImportsWithoutARejectedLine) {
    dir_.Write("base.ESA", kSource);
    ForeignDictConverter converter(CDynString(Path("base.ESA").c_str()),
                                   CDynString(Path("ESbase.LIF").c_str()),
                                   CDynString(Path("convert.txt").c_str()), true);
    ASSERT_TRUE(converter.Run());
    EXPECT_EQ(converter.LineCount(), 6u);
    EXPECT_FALSE(converter.HasOpenReport());

    LifImportRequest request;
    request.dictionaryPath = CDynString(Path("es.cds").c_str());
    request.lifPath = CDynString(Path("ESbase.LIF").c_str());
    request.reportPath = CDynString(Path("import.txt").c_str());
    request.description = "prueba";
    const std::unique_ptr<LifImporter> importer = PrepareLifImport(request, [] { return true; });
    ASSERT_NE(importer, nullptr);
    ASSERT_TRUE(importer->Run(false));
    // The import's report is made at its first rejected line.
    EXPECT_FALSE(std::filesystem::exists(Path("import.txt")));
    EXPECT_EQ(importer->GetImportedCount(), 4);
    EXPECT_TRUE(Messages().empty());

    CIsamDictionary dictionary(kLangEnglish, kLangSpanish, CDynString(Path("es").c_str()),
                               CIsamDictionary::kOpenExisting, CDynString());
    ASSERT_EQ(dictionary.GetStatus(), 0);
    for (const char* key : {"HOUSE", "GIVE", "BIG", "QUICKLY"}) {
        CSimpleWordRef word(1, kLangEnglish, kLangSpanish);
        EXPECT_TRUE(dictionary.FindEntry(CDynString(key), &word)) << key;
    }
}

} // namespace
