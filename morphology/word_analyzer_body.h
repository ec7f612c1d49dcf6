#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "generation/base/target_generator_ref.h"
#include "model/analyzed_word_ref.h"
#include "model/word_analyzer.h"
#include "morphology/inflection/spelling_rules.h"
#include "morphology/lookup_cache.h"

class CDictionaryList;
class CTableFile;

// Lexical analysis of one language of a language pair: everything it needs
// bound together, shared by the CWordAnalyzer handles of the engine, the
// rule sessions and the generators. The analyzer holds the target generator
// of its own language, through which it reaches the language's inflector
// and coded string table; the inflector analyses through the analyzer's
// spelling rules, which point back at the same inflector. The dictionary
// list and the table-file object are not owned and must outlive the body.
//
// The status (CWordAnalyzerBase) holds the failure of a member that could
// not be made (the generator's, 3000 when memory ran out) until the first
// operation that clears it; the body is usable then, and what needs the
// missing member produces nothing.
class CWordAnalyzerBody : public CWordAnalyzerBase {
public:
    // Makes the generator of `language` over `tableFile` and `dictionaries`
    // (MakeGenerator) and takes its status, gives the spelling rules the
    // generator's inflector and the inflector the spelling rules, and makes
    // the prototype word for (language, otherLanguage). `dictionaries` may
    // be null.
    CWordAnalyzerBody(CTableFile* tableFile, std::int32_t language, std::int32_t otherLanguage,
                      CDictionaryList* dictionaries);
    // Takes the spelling rules out of the inflector, which may outlive the
    // body.
    ~CWordAnalyzerBody() override;

    // ---- The word services. ----

    // The coded string table's classes for the word, part of speech and the
    // gender bit of `kind`, each item's text replaced by the table's text
    // for its code.
    std::int32_t LookUpWithKind(const CDynString& word, std::uint8_t partOfSpeech,
                                std::uint8_t kind, CWordAnalyzerResults& results) override;
    // The spelling rules' FindRule with the gender bit of `kind`.
    std::uint8_t ApplySpellingRule(const CDynString& word, std::uint8_t partOfSpeech,
                                   std::uint8_t kind) override;
    // The inflector's InflectAll; true, also without an inflector.
    bool Inflect(const CDynString& word, std::uint8_t partOfSpeech, std::uint8_t tag,
                 const CAttrSpecList& specs, CDynStringArray& forms) override;
    // The abbreviations of the dictionary list's merged set; those of
    // GlobalStringSet() without a list.
    CDynStringArray AbbreviationList() override;
    // The generator's InflectWord (InflectVerb) with the nodes, the
    // analyzer and the context; nothing without a generator.
    void GenerateNominal(const CNodeRef& node, const CNodeRef& base, const CWordAnalyzer& analyzer,
                         const CWordAnalyzer* context) override;
    void GenerateVerbal(const CNodeRef& node, const CNodeRef& base, const CWordAnalyzer& analyzer,
                        const CWordAnalyzer* context) override;

    // ---- The members. ----

    // The word that receives the readings of the last look-up.
    const CAnalyzedWordRef& GetPrototypeWord() const { return prototype_; }
    const CTargetGeneratorRef& GetGenerator() const { return generator_; }
    const CSpellingRules& GetSpellingRules() const { return spelling_rules_; }
    CDictionaryList* GetDictionaryList() const { return dictionaries_; }
    CTableFile* GetTableFile() const { return table_file_; }
    CLookupCache& GetLookupCache() { return cache_; }
    // The part of speech that enclitic stripping hints at; 0 for none.
    std::uint8_t GetPartOfSpeechHint() const { return part_of_speech_hint_; }
    void SetPartOfSpeechHint(std::uint8_t hint) { part_of_speech_hint_ = hint; }
    // The working position of compound splitting.
    std::uint32_t GetFirstPartLimit() const { return first_part_limit_; }
    void SetFirstPartLimit(std::uint32_t limit) { first_part_limit_ = limit; }

private:
    // Destroyed in the reverse order: the cache, the spelling rules, the
    // generator (and with its last reference the inflector), the prototype.
    CAnalyzedWordRef prototype_;
    CTargetGeneratorRef generator_;
    CSpellingRules spelling_rules_;
    CDictionaryList* dictionaries_;
    std::uint8_t part_of_speech_hint_ = 0;
    CTableFile* table_file_;
    CLookupCache cache_;
    std::uint32_t first_part_limit_ = 0;
};

// The analyzer of `language` for the direction to `otherLanguage`, over the
// engine's table-file object and the direction's dictionary list; an empty
// handle (status 0) when the body cannot be made.
CWordAnalyzer MakeWordAnalyzer(CTableFile* tableFile, std::int32_t language,
                               std::int32_t otherLanguage, CDictionaryList* dictionaries);
