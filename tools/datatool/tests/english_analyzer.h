#pragma once

#include <cstdint>
#include <new>
#include <string>

#include "core/dyn_string.h"
#include "core/language_table.h"
#include "dictionary/dictionary_list.h"
#include "dictionary/isam_dictionary.h"
#include "morphology/inflection/table_file_sources.h"
#include "morphology/word_analyzer_body.h"

// The analyzer of a direction's source language over one built general
// dictionary of the direction, with the source language's tables of a
// directory ("<stem>.VER", "<stem>.MOD"), as the engine makes it.
class DirectionAnalyzer {
public:
    // `dictionary` is the path without extension, as the store takes it.
    DirectionAnalyzer(const std::string& tablesDirectory, const std::string& stem,
                      const std::string& dictionary, std::int32_t source, std::int32_t target)
        : tables_(CDynString((tablesDirectory + "/" + stem + ".VER").c_str()),
                  CDynString((tablesDirectory + "/" + stem + ".MOD").c_str())),
          list_(source, target) {
        const CDynString path(dictionary.c_str());
        auto* opened = new (std::nothrow)
            CIsamDictionary(source, target, path, CIsamDictionary::kOpenExisting, CDynString());
        if (opened == nullptr || opened->GetStatus() != 0 || !list_.Add(opened, path, 0)) {
            delete opened;
            return;
        }
        analyzer_ = MakeWordAnalyzer(&tables_, source, target, &list_);
    }

    // False when the dictionary could not be opened or the analyzer made.
    bool IsReady() const {
        return analyzer_.GetBody() != nullptr && analyzer_.GetBody()->GetStatus() == 0;
    }
    const CWordAnalyzer& Get() const { return analyzer_; }

private:
    CNamedTableFile tables_;
    CDictionaryList list_;
    CWordAnalyzer analyzer_;
};

// The English analyzer over one built English-Spanish dictionary.
class EnglishAnalyzer : public DirectionAnalyzer {
public:
    EnglishAnalyzer(const std::string& tablesDirectory, const std::string& dictionary)
        : DirectionAnalyzer(tablesDirectory, "English", dictionary, kLangEnglish, kLangSpanish) {}
};
