#pragma once

#include <new>
#include <string>

#include "core/dyn_string.h"
#include "core/language_table.h"
#include "dictionary/dictionary_list.h"
#include "dictionary/isam_dictionary.h"
#include "morphology/inflection/table_file_sources.h"
#include "morphology/word_analyzer_body.h"

// The English analyzer over one built English-Spanish dictionary, with the
// English tables of a directory, as the engine makes it for the direction.
class EnglishAnalyzer {
public:
    // `dictionary` is the path without extension, as the store takes it.
    EnglishAnalyzer(const std::string& tablesDirectory, const std::string& dictionary)
        : tables_(CDynString((tablesDirectory + "/English.VER").c_str()),
                  CDynString((tablesDirectory + "/English.MOD").c_str())),
          list_(kLangEnglish, kLangSpanish) {
        const CDynString path(dictionary.c_str());
        auto* opened = new (std::nothrow) CIsamDictionary(
            kLangEnglish, kLangSpanish, path, CIsamDictionary::kOpenExisting, CDynString());
        if (opened == nullptr || opened->GetStatus() != 0 || !list_.Add(opened, path, 0)) {
            delete opened;
            return;
        }
        analyzer_ = MakeWordAnalyzer(&tables_, kLangEnglish, kLangSpanish, &list_);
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
