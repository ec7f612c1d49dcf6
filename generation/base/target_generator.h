#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "core/dyn_string.h"
#include "core/lang_string.h"
#include "model/node_ref.h"
#include "model/word_ref.h"
#include "morphology/inflection/coded_string_table.h"
#include "morphology/inflection/inflector_ref.h"

class CDictionaryList;
class CTableFile;
class CWordAnalyzer;

// The base of the target generators: the generator of one language, made
// for a word analyzer body and held through CTargetGeneratorRef. It holds
// the language's inflector (shared and counted) and its coded string
// table; the language generators derive from it and replace the virtual
// operations, whose base answers are those of a language without rules of
// its own.
//
// Generators come from the general heap (core/heap_seam.h), and only with
// new (std::nothrow), which answers null when the heap refuses.
class CTargetGenerator {
public:
    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;

    // Reference count 1. Makes the inflector of `language` over
    // `tableFile`, analysing through `dictionaries`, and takes its status;
    // when that is 0, makes the coded string table and takes its status.
    // `tableFile` and `dictionaries` are not owned and must outlive the
    // generator.
    CTargetGenerator(CDictionaryList* dictionaries, CTableFile* tableFile, std::int32_t language);
    CTargetGenerator(const CTargetGenerator&) = delete;
    CTargetGenerator& operator=(const CTargetGenerator&) = delete;
    // Releases the coded string table, then the inflector.
    virtual ~CTargetGenerator() = default;

    // 0, or the first failure of the generator's parts (the inflector's
    // status, 3 when its tables cannot be read; 3000 when memory ran out).
    std::int32_t GetStatus() const { return status_; }
    void SetStatus(std::int32_t status) { status_ = status; }
    // The number of CTargetGeneratorRef holding the generator.
    std::int32_t GetRefCount() const { return refs_; }
    std::int32_t GetLanguage() const { return language_; }
    CTableFile* GetTableFile() const { return table_file_; }
    const CInflectorRef& GetInflectorRef() const { return inflector_; }
    // Gives the generator another inflector to inflect through (a test's
    // recording inflector, for one); the status stays as it is.
    void SetInflector(const CInflectorRef& inflector) { inflector_ = inflector; }
    const CCodedStringTable& GetCodedStringTable() const { return coded_strings_; }

    // The inflector's form analysis of `form` (a key) into `word`; false
    // without an inflector.
    bool AnalyzeForm(const CLangString& form, CWordRef& word);

    // The generation of the word node `node` (a nominal group, a verbal
    // group): its target text and the attributes that tell it is done.
    // `base` is the node the calling ruleset was started on, `analyzer` the
    // target analyzer that analyses words of a translation again,
    // `context` the analyzer passed on to disambiguation. Nothing here.
    virtual void InflectWord(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                             const CWordAnalyzer* context);
    virtual void InflectVerb(CNodeRef node, CNodeRef base, const CWordAnalyzer* analyzer,
                             const CWordAnalyzer* context);
    // True, having taken it off, when `text` carried the language's
    // reflexive marker. False here.
    virtual bool StripReflexive(CDynString& text);
    // Whether the word's entry carries one of the verb values the language
    // groups. False here.
    virtual bool TestFeatureGroup(const CWordRef& word);
    // Combines the attribute values of the language's table for
    // (partOfSpeech, valueIndex) with the word's. False here.
    virtual bool CheckAttribute(CWordRef& word, std::uint8_t partOfSpeech, std::uint8_t valueIndex);
    // The display text of an attribute value, of an inflection; empty here.
    virtual CDynString AttributeLabel(std::uint8_t partOfSpeech, std::uint8_t valueIndex);
    virtual CDynString InflectionLabel(std::uint8_t first, std::uint8_t second, std::uint8_t third);
    // True for the English generator only. False here.
    virtual bool IsEnglishGenerator() const;
    // True when the word's entry carries value `valueIndex` of the part of
    // speech. False here.
    virtual bool HasFeaturePair(const CWordRef& word, std::uint8_t partOfSpeech,
                                std::uint8_t valueIndex);

private:
    friend struct CountedBody;

    std::int32_t status_ = 0;
    std::int32_t refs_ = 1;
    CInflectorRef inflector_;
    CTableFile* table_file_;
    std::int32_t language_;
    CCodedStringTable coded_strings_;
};
