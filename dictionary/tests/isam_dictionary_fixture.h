#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "core/dyn_string.h"
#include "core/language_table.h"
#include "dictionary/isam_dictionary.h"
#include "dictionary/tests/entry_record_io.h"
#include "model/simple_word_ref.h"
#include "platform/tests/temp_directory.h"

// Spanish-English dictionaries in a fresh directory, for the tests of the
// current-format dictionary.
class IsamDictionaryFixture : public ::testing::Test {
protected:
    // One headword with a single entry.
    struct Headword {
        const char* root;
        std::uint8_t partOfSpeech = 1;
        const char* altText = "alt";
    };

    // The path P of the dictionary `name` in the directory.
    CDynString Path(const char* name = "ESGEN") const {
        return (dir_.Path() + "\\" + name).c_str();
    }

    std::unique_ptr<CIsamDictionary> Make(std::int32_t mode, const char* name = "ESGEN",
                                          const char* description = "test dictionary") const {
        return std::make_unique<CIsamDictionary>(kLangSpanish, kLangEnglish, Path(name), mode,
                                                 description);
    }

    // A word of one entry per headword (all of one key, normally).
    static CSimpleWordRef WordOf(std::initializer_list<Headword> entries) {
        CSimpleWordRef word(CEntryRecord::kWordKind, kLangSpanish, kLangEnglish);
        for (const Headword& entry : entries) {
            word.AddEntry(MakeTestEntry({.root = entry.root,
                                         .partOfSpeech = entry.partOfSpeech,
                                         .altText = entry.altText}));
        }
        return word;
    }

    static void Add(CIsamDictionary& dictionary, const Headword& headword) {
        CSimpleWordRef word = WordOf({headword});
        EXPECT_TRUE(dictionary.AddEntry(&word)) << headword.root << " " << dictionary.GetStatus();
    }

    // Creates the dictionary `name` holding the headwords, and closes it.
    void Create(std::initializer_list<Headword> headwords, const char* name = "ESGEN") const {
        const std::unique_ptr<CIsamDictionary> dictionary = Make(CIsamDictionary::kCreate, name);
        ASSERT_EQ(dictionary->GetStatus(), 0);
        for (const Headword& headword : headwords) {
            Add(*dictionary, headword);
        }
    }

    // The first root and alternative text of `word`, "root/alt", or "none".
    static std::string Describe(const CWordRef& word) {
        if (word.GetEntryCount() == 0) {
            return "none";
        }
        return std::string(word.GetEntryRoot(0).GetStr()) + "/" + word.GetEntryAltText(0).GetStr();
    }

    TempDirectory dir_;
};
