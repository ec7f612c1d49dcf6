// A shipped dictionary exported to LIF and imported into a new dictionary
// gives back every entry, after the normalisations the format documents
// (dicttools/README.md). Each dictionary is one test, so that the test
// command runs them side by side.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "core/language_table.h"
#include "dictionary/dictionary_cursor.h"
#include "dictionary/entry_record.h"
#include "dictionary/isam_dictionary.h"
#include "dicttools/lif_exporter.h"
#include "dicttools/lif_importer.h"
#include "dicttools/tests/tool_run_fixture.h"
#include "model/simple_word_ref.h"
#include "morphology/inflection/form_counts.h"
#include "rulelang/vocabulary/attr_spec_list.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

struct Shipped {
    const char* name;
    std::int32_t source;
    std::int32_t target;
};

std::string Text(const CDynString& text) {
    return std::string(text.GetStr(), text.GetLength());
}

// The fields of a sense that LIF carries, joined by "|"; `normalised`
// applies what the export and the import do to them: part of speech 0 is
// a noun, tag 255 of a sense that is no phrase is 0 where the part of
// speech has no forms, the phrase has the root in place of each "~" where
// it then fits in an entry, and a phrase that is then the root alone is
// none.
std::string Carried(const CDictEntryRef& sense, std::int32_t language, bool normalised) {
    const std::string root = Text(sense.GetRoot());
    std::uint32_t partOfSpeech = sense.GetPartOfSpeech();
    std::uint32_t tag = sense.GetTag();
    std::string phrase = Text(sense.GetNoteText());
    if (normalised) {
        std::string expanded;
        for (const char character : phrase) {
            expanded += character == '~' ? root : std::string(1, character);
        }
        if (expanded.size() <= CEntryRecord::kMaxCountedText) {
            phrase = expanded == root ? std::string() : expanded;
        }
        partOfSpeech = partOfSpeech == 0 ? kPosNoun : partOfSpeech;
        if (phrase.empty() && tag == 255 && FormGroupCountOf(language, partOfSpeech) == 0) {
            tag = 0;
        }
    }
    return root + "|" + std::to_string(partOfSpeech) + "|" + std::to_string(tag) + "|" +
           Text(sense.GetAltText()) + "|" + Text(sense.GetAttrSpecs().ToString()) + "|" +
           Text(sense.GetFormText()) + "|" + phrase + "|" + Text(sense.GetExText()) + "|" +
           std::to_string(sense.GetExNumber2());
}

// The headwords of `dictionary` in key order, each as its senses' Carried
// texts, walked with the dictionary's cursor.
class Headwords {
public:
    Headwords(CIsamDictionary& dictionary, const Shipped& shipped, bool normalised)
        : cursor_(dictionary.CreateCursor()), shipped_(shipped), normalised_(normalised) {}

    // The next headword's senses; empty after the last.
    std::vector<std::string> Next() {
        CSimpleWordRef word(1, shipped_.source, shipped_.target);
        const bool found = started_ ? cursor_->Next(&word) : cursor_->SeekNearest(&word, " ");
        started_ = true;
        std::vector<std::string> senses;
        for (std::uint8_t i = 0; found && i < word.GetEntryCount(); ++i) {
            senses.push_back(Carried(word.GetEntryAt(i), shipped_.source, normalised_));
        }
        return senses;
    }

private:
    std::unique_ptr<CDictionaryCursor> cursor_;
    Shipped shipped_;
    bool normalised_;
    bool started_ = false;
};

std::vector<std::string> Abbreviations(CIsamDictionary& dictionary) {
    CDynStringArray items;
    dictionary.GetAbbreviations().GetItems(items);
    std::vector<std::string> sorted;
    for (std::uint32_t i = 0; i < items.GetCount(); ++i) {
        sorted.push_back(Text(items.GetAt(i)));
    }
    std::sort(sorted.begin(), sorted.end());
    return sorted;
}

class LifRoundTripTest : public ToolRunFixture, public ::testing::WithParamInterface<Shipped> {
protected:
    std::unique_ptr<CIsamDictionary> Open(const std::string& path) const {
        return std::make_unique<CIsamDictionary>(GetParam().source, GetParam().target,
                                                 CDynString(path.c_str()),
                                                 CIsamDictionary::kOpenExisting, CDynString());
    }
};

TEST_P(LifRoundTripTest, EveryEntryComesBack) {
    const Shipped& shipped = GetParam();
    const std::string source = std::string(LV_RUN_DIR "/") + shipped.name;
    const std::string back = Path(std::string(shipped.name, 2) + "back");
    LifExporter exporter(CDynString((source + ".CDS").c_str()), CDynString(Path("all.lif").c_str()),
                         CDynString(Path("export.txt").c_str()), true, shipped.source,
                         shipped.target, CDynString());
    ASSERT_TRUE(exporter.Run());
    LifImporter importer(CDynString((back + ".CDS").c_str()), CDynString(Path("all.lif").c_str()),
                         CDynString(Path("import.txt").c_str()), true, shipped.source,
                         shipped.target, CDynString());
    ASSERT_TRUE(importer.Run(false));
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(ReadBytes("export.txt"), "") << "every headword written";
    EXPECT_EQ(ReadBytes("import.txt"), "") << "every line read";

    const auto original = Open(source);
    const auto imported = Open(back);
    ASSERT_EQ(original->GetStatus(), 0);
    ASSERT_EQ(imported->GetStatus(), 0);
    EXPECT_EQ(exporter.GetExportedCount(), original->Count());
    EXPECT_EQ(imported->Count(), original->Count());
    Headwords expected(*original, shipped, true);
    Headwords got(*imported, shipped, false);
    int headwords = 0;
    int differing = 0;
    for (std::vector<std::string> senses = expected.Next(); !senses.empty();
         senses = expected.Next()) {
        ++headwords;
        const std::vector<std::string> back = got.Next();
        if (back != senses && ++differing <= 10) {
            ADD_FAILURE() << ::testing::PrintToString(back) << " in place of "
                          << ::testing::PrintToString(senses);
        }
    }
    EXPECT_TRUE(got.Next().empty());
    EXPECT_EQ(headwords, original->Count());
    EXPECT_EQ(differing, 0);
    EXPECT_EQ(original->GetStatus(), 0);
    EXPECT_EQ(imported->GetStatus(), 0);
    EXPECT_EQ(Abbreviations(*imported), Abbreviations(*original));
}

INSTANTIATE_TEST_SUITE_P(Shipped, LifRoundTripTest,
                         ::testing::Values(Shipped{"ESGEN", kLangEnglish, kLangSpanish},
                                           Shipped{"SEGEN", kLangSpanish, kLangEnglish}),
                         [](const ::testing::TestParamInfo<Shipped>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
