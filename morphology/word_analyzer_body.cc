/*
 * Wires one language's generator, inflector and spelling rules together and answers the word
 * services by handing each request to the member that can serve it. Requests that carry a kind
 * turn it into a gender bit first, then go to the coded string table or the spelling rules.
 * Inflection reaches the inflector through the generator, while abbreviations come from the
 * dictionary list. The constructor links the inflector and the spelling rules in both directions,
 * and the destructor must undo the inflector's side.
 */
#include "morphology/word_analyzer_body.h"

#include <new>

#include "core/heap_seam.h"
#include "dictionary/dictionary_list.h"
#include "generation/base/make_generator.h"
#include "model/feature_bits.h"
#include "model/string_set.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/word_analyzer_results.h"

namespace {

// The gender feature bit that a kind of the word services selects: 1
// masculine, 2 feminine, 3 neuter, 4 both genders; none for any other kind.
CFeatureBits KindFeatures(std::uint8_t kind) {
    switch (kind) {
    case 1:
        return CFeatureBits::CFeatureBitsOf(0x800);
    case 2:
        return CFeatureBits::CFeatureBitsOf(0x1000);
    case 3:
        return CFeatureBits::CFeatureBitsOf(0x2000);
    case 4:
        return CFeatureBits::CFeatureBitsOf(0x1000000);
    default:
        return CFeatureBits();
    }
}

} // namespace

CWordAnalyzerBody::CWordAnalyzerBody(CTableFile* tableFile, std::int32_t language,
                                     std::int32_t otherLanguage, CDictionaryList* dictionaries)
    : CWordAnalyzerBase(language, otherLanguage),
      generator_(MakeGenerator(dictionaries, tableFile, language)), dictionaries_(dictionaries),
      table_file_(tableFile), cache_(dictionaries) {
    // The generator's code moves here only while this body's own status is still 0, so an earlier
    // failure is kept; the generator is then reset so that the same failure is not held twice.
    if (generator_.GetStatus() != 0 && GetStatus() == 0) {
        SetStatus(generator_.GetStatus());
        generator_.SetStatus(0);
    }
    // The inflector gets a plain pointer to a member of this body, so the link must not outlive
    // the body; see the destructor.
    spelling_rules_.SetInflector(generator_.GetInflectorRef());
    if (CInflector* inflector = generator_.GetInflectorRef().Get()) {
        inflector->SetSpellingRuleSet(&spelling_rules_);
    }
    prototype_ = CAnalyzedWordRef(language, otherLanguage);
    // An earlier failure keeps its code here too: running out of memory is recorded only when
    // nothing else went wrong before.
    if (prototype_.IsEmpty() && GetStatus() == 0) {
        SetStatus(kStatusOutOfMemory);
    }
}

CWordAnalyzerBody::~CWordAnalyzerBody() {
    CInflector* inflector = spelling_rules_.GetInflector().Get();
    // Only a link to this body's own rules is cut; if the inflector has since been given another
    // rule set, that one stays. This runs before the members are destroyed, so both ends still
    // exist.
    if (inflector != nullptr && inflector->GetSpellingRuleSet() == &spelling_rules_) {
        inflector->SetSpellingRuleSet(nullptr);
    }
}

std::int32_t CWordAnalyzerBody::LookUpWithKind(const CDynString& word, std::uint8_t partOfSpeech,
                                               std::uint8_t kind, CWordAnalyzerResults& results) {
    const CCodedStringTable table = generator_.GetCodedStringTable();
    const std::int32_t count = table.FindMatches(word, partOfSpeech, KindFeatures(kind), results);
    // FindMatches supplies the codes; each item is then rewritten in place with the same code, cut
    // to eight bits, and the text that the table gives for it under this part of speech.
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(count); ++i) {
        const auto code = static_cast<std::uint8_t>(results.At(i).code);
        results.SetAt(i, CStringCode(table.Find(partOfSpeech, code), code));
    }
    return count;
}

std::uint8_t CWordAnalyzerBody::ApplySpellingRule(const CDynString& word, std::uint8_t partOfSpeech,
                                                  std::uint8_t kind) {
    return spelling_rules_.FindRule(word, partOfSpeech, KindFeatures(kind));
}

bool CWordAnalyzerBody::Inflect(const CDynString& word, std::uint8_t partOfSpeech, std::uint8_t tag,
                                const CAttrSpecList& specs, CDynStringArray& forms) {
    return generator_.GetInflectorRef().InflectAll(word, partOfSpeech, tag, specs, forms);
}

CDynStringArray CWordAnalyzerBody::AbbreviationList() {
    if (dictionaries_ == nullptr) {
        return CWordAnalyzerBase::AbbreviationList();
    }
    CDynStringArray items;
    dictionaries_->GetAbbreviations().GetItems(items);
    return items;
}

void CWordAnalyzerBody::GenerateNominal(const CNodeRef& node, const CNodeRef& base,
                                        const CWordAnalyzer& analyzer,
                                        const CWordAnalyzer* context) {
    generator_.InflectWord(node, base, &analyzer, context);
}

void CWordAnalyzerBody::GenerateVerbal(const CNodeRef& node, const CNodeRef& base,
                                       const CWordAnalyzer& analyzer,
                                       const CWordAnalyzer* context) {
    generator_.InflectVerb(node, base, &analyzer, context);
}

bool CWordAnalyzerBody::StripReflexive(CDynString& text) {
    return generator_.StripReflexive(text);
}

CWordAnalyzer MakeWordAnalyzer(CTableFile* tableFile, std::int32_t language,
                               std::int32_t otherLanguage, CDictionaryList* dictionaries) {
    // With nothrow, a failed allocation gives a null pointer instead of an exception, and the
    // handle is built from that.
    return CWordAnalyzer(new (std::nothrow)
                             CWordAnalyzerBody(tableFile, language, otherLanguage, dictionaries));
}
