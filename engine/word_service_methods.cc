// The editors' questions about the words of a session's language pair: the
// grammar vocabulary, look-ups and spelling rules by kind, inflected forms,
// base forms and abbreviations. The three costly questions are answered
// from the engine's caches while they are among the newest asked.

#include "core/language_table.h"
#include "engine/narrowed_text.h"
#include "engine/translation_engine.h"
#include "morphology/inflection/word_analyzer_results.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "rulelang/vocabulary/word_features.h"

namespace {

// The parts of speech offered to hosts: codes 1 to 21.
constexpr std::int32_t kPartOfSpeechCount = 21;
// The last error of a session whose direction has no source analyzer, and
// of one whose analyzer has no body.
constexpr std::int32_t kErrorNoAnalyzer = 1;
constexpr std::int32_t kErrorNoAnalyzerBody = -1;
// The flag byte of a look-up match that is not there.
constexpr std::uint8_t kNoMatchFlag = 255;
// The language code of a missing analyzer.
constexpr std::int32_t kNoLanguage = 999;

// The callers check this before narrowing the code to std::uint8_t, which holds 1 to 21 without
// loss.
bool IsOfferedPartOfSpeech(std::int32_t partOfSpeech) {
    return partOfSpeech >= 1 && partOfSpeech <= kPartOfSpeechCount;
}

// Lets a query key be built even when the direction lacks an analyzer.
std::int32_t LanguageOf(const CWordAnalyzer* analyzer) {
    return analyzer != nullptr ? analyzer->GetLanguage() : kNoLanguage;
}

// The answer to `key` from `cache`, or, on a miss, the one `fill` writes,
// which the cache then keeps. Without a body when memory ran out.
template <typename Results, typename Fill>
CQueryResultRef<CWordQueryKey, Results> Cached(CQueryCache<CWordQueryKey, Results>& cache,
                                               const CWordQueryKey& key, Fill fill) {
    // The body is tested before the cache is asked. On a miss, `fill` writes straight into the
    // answer that is then added, so whatever shapes the result has to be reflected in `key`;
    // otherwise a later hit could return the answer to a different question.
    CQueryResultRef<CWordQueryKey, Results> answer(key);
    if (!answer.HasBody() || cache.Find(key, answer)) {
        return answer;
    }
    fill(answer.GetResults());
    cache.Add(answer);
    return answer;
}

// The answer of `ask` on the session's source analyzer, asked of the
// dictionaries the session selected; the analyzer's status becomes the
// last error. `failure` for a bad session (nothing recorded), a direction
// without a source analyzer (last error 1) or an analyzer without a body
// (last error -1).
template <typename Result, typename Ask>
Result AskSourceAnalyzer(CTranslationEngine& engine, std::int32_t session, Result failure,
                         Ask ask) {
    // The three early exits differ in what they leave behind: a bad session has nowhere to record
    // an error, whereas the other two set the session's last error before returning `failure`.
    CEngineSession* state = engine.GetSession(session);
    if (state == nullptr) {
        return failure;
    }
    const CWordAnalyzer* source = state->direction.source_analyzer;
    if (source == nullptr) {
        state->last_error = kErrorNoAnalyzer;
        return failure;
    }
    CWordAnalyzerBase* body = source->GetBody();
    if (body == nullptr) {
        state->last_error = kErrorNoAnalyzerBody;
        return failure;
    }
    // Has to come before the question, since the answer should draw on this session's dictionaries
    // and not on a selection applied earlier.
    ApplyDictionarySelection(state->direction, state->dictionary_selection);
    Result result = ask(*source);
    // Read only after `ask` has finished, then reset to 0 so that this question's status is not
    // taken for that of the next one.
    state->last_error = body->GetStatus();
    body->SetStatus(0);
    return result;
}

} // namespace

std::int32_t CTranslationEngine::GetLanguageFlag(std::int32_t langId) {
    // The leading `::` picks the free function; without it the method would call itself without
    // end.
    return ::GetLanguageFlag(langId);
}

// The session is ignored, so the count is the same for a bad session as for a good one.
std::int32_t CTranslationEngine::PofSCount(std::int32_t) {
    return kPartOfSpeechCount;
}

// The names come in the session's interface language. A bad session or a code outside 1 to 21
// gives an empty pair.
CStringPair CTranslationEngine::GetPofSName(std::int32_t session, std::int32_t partOfSpeech) {
    const CEngineSession* state = GetSession(session);
    if (state == nullptr || !IsOfferedPartOfSpeech(partOfSpeech)) {
        return CStringPair();
    }
    return PartOfSpeechNames(partOfSpeech, state->interface_lang_id);
}

CTranslationEngine::AttributeAnswer CTranslationEngine::AttributesOf(std::int32_t session,
                                                                     std::int32_t partOfSpeech) {
    const CEngineSession* state = GetSession(session);
    if (state == nullptr || !IsOfferedPartOfSpeech(partOfSpeech)) {
        return AttributeAnswer();
    }
    // Holds all that CollectFeatureSpecs is given, so sessions with the same languages and
    // interface language can share one cached answer.
    CWordQueryKey key;
    key.part_of_speech = partOfSpeech;
    key.source_language = LanguageOf(state->direction.source_analyzer);
    key.target_language = LanguageOf(state->direction.target_analyzer);
    key.interface_lang_id = state->interface_lang_id;
    // Capturing `key` by reference works because Cached runs the function before it returns and
    // does not keep it.
    return Cached(attribute_cache_, key, [&key](CStringCodeFlagArray& attributes) {
        CollectFeatureSpecs(key.part_of_speech, key.source_language, key.target_language,
                            key.interface_lang_id, attributes);
    });
}

std::int32_t CTranslationEngine::PofSAttributeCount(std::int32_t session,
                                                    std::int32_t partOfSpeech) {
    // Counting and fetching both go through AttributesOf, so a host that asks for the count and
    // then for each index normally has the list collected once.
    const AttributeAnswer answer = AttributesOf(session, partOfSpeech);
    return answer.HasBody() ? static_cast<std::int32_t>(answer.GetResults().GetCount()) : 0;
}

CStringCodeFlag CTranslationEngine::GetPofSAttribute(std::int32_t session,
                                                     std::int32_t partOfSpeech,
                                                     std::int32_t index) {
    // Asks the whole question again instead of relying on an earlier count call, so the methods
    // can be called in any order. Indexes start at 0.
    const AttributeAnswer answer = AttributesOf(session, partOfSpeech);
    return answer.HasBody() ? answer.GetResults().GetAt(static_cast<std::uint32_t>(index))
                            : CStringCodeFlag();
}

std::int32_t CTranslationEngine::IsGermanNoun(std::int32_t session, std::int32_t partOfSpeech) {
    const CEngineSession* state = GetSession(session);
    if (state == nullptr) {
        return 0;
    }
    // A missing analyzer compares as kNoLanguage, so no separate null test is needed here.
    return LanguageOf(state->direction.source_analyzer) == kLangGerman && partOfSpeech == 1 ? 1 : 0;
}

CTranslationEngine::LookUpAnswer CTranslationEngine::LookUpOf(std::int32_t session,
                                                              const CWideString& word,
                                                              std::int32_t partOfSpeech,
                                                              std::int32_t kind) {
    const CEngineSession* state = GetSession(session);
    if (state == nullptr || !IsOfferedPartOfSpeech(partOfSpeech)) {
        return LookUpAnswer();
    }
    const CWordAnalyzer* source = state->direction.source_analyzer;
    CWordQueryKey key;
    // The word is narrowed once, and the look-up reads it back from the key, so the text that is
    // cached and the text that is asked are the same.
    key.word = Narrowed(word);
    key.part_of_speech = partOfSpeech;
    key.kind = kind;
    key.source_language = LanguageOf(source);
    key.interface_lang_id = state->interface_lang_id;
    return Cached(look_up_cache_, key, [&key, source](CStringFlagArray& matches) {
        // Leaves the list empty. Cached still keeps that empty answer, under the language code
        // 999.
        if (source == nullptr) {
            return;
        }
        CWordAnalyzerResults results;
        source->LookUpWithKind(key.word, static_cast<std::uint8_t>(key.part_of_speech),
                               static_cast<std::uint8_t>(key.kind), results);
        // The analyzer's results are local to this call, so each match is carried over into the
        // cached list, its code cut down to a flag byte.
        for (std::uint32_t i = 0; i < results.GetCount(); ++i) {
            const CStringCode match = results.At(i);
            matches.Add(CStringFlag(match.text, static_cast<std::uint8_t>(match.code)));
        }
    });
}

std::int32_t CTranslationEngine::LookUpWithKind(std::int32_t session, const CWideString& word,
                                                std::int32_t partOfSpeech, std::int32_t kind) {
    const LookUpAnswer answer = LookUpOf(session, word, partOfSpeech, kind);
    // The answer 0 covers a bad session, an unoffered part of speech and a word without matches
    // alike.
    return answer.HasBody() ? static_cast<std::int32_t>(answer.GetResults().GetCount()) : 0;
}

CStringFlag CTranslationEngine::GetLookUpMatch(std::int32_t session, const CWideString& word,
                                               std::int32_t partOfSpeech, std::int32_t kind,
                                               std::int32_t index) {
    const LookUpAnswer answer = LookUpOf(session, word, partOfSpeech, kind);
    // The flag 255 is given here only when there is no answer at all; with one, GetAt decides what
    // an index yields.
    return answer.HasBody() ? answer.GetResults().GetAt(static_cast<std::uint32_t>(index))
                            : CStringFlag(CDynString(), kNoMatchFlag);
}

std::int32_t CTranslationEngine::ApplySpellingRule(std::int32_t session, const CWideString& word,
                                                   std::int32_t partOfSpeech, std::int32_t kind) {
    const CEngineSession* state = GetSession(session);
    // Folds a bad session and a missing analyzer into one null test; both answer 0. This question
    // bypasses the caches and leaves the session's last error as it was.
    const CWordAnalyzer* source = state != nullptr ? state->direction.source_analyzer : nullptr;
    if (source == nullptr || !IsOfferedPartOfSpeech(partOfSpeech)) {
        return 0;
    }
    // The code of the rule (0xFF when none applies), which the inflection
    // dialog compares with the flags of the look-up's matches.
    return source->ApplySpellingRule(Narrowed(word), static_cast<std::uint8_t>(partOfSpeech),
                                     static_cast<std::uint8_t>(kind));
}

CTranslationEngine::InflectionAnswer CTranslationEngine::InflectionOf(std::int32_t session,
                                                                      const CWideString& word,
                                                                      std::int32_t partOfSpeech,
                                                                      std::uint8_t inflection,
                                                                      const CAttrSpecList* specs) {
    const CEngineSession* state = GetSession(session);
    if (state == nullptr || !IsOfferedPartOfSpeech(partOfSpeech)) {
        return InflectionAnswer();
    }
    const CWordAnalyzer* source = state->direction.source_analyzer;
    // The interface language is left out, unlike in LookUpOf, so sessions that differ only in it
    // share the same forms.
    CWordQueryKey key;
    key.word = Narrowed(word);
    key.part_of_speech = partOfSpeech;
    // The inflection number travels in the key's kind field and is cast back to a byte for
    // Inflect.
    key.kind = inflection;
    key.source_language = LanguageOf(source);
    // With a null `specs` the key's own default list is what Inflect receives.
    if (specs != nullptr) {
        key.specs = *specs;
    }
    return Cached(inflection_cache_, key, [&key, source](CDynStringArray& forms) {
        if (source != nullptr) {
            source->Inflect(key.word, static_cast<std::uint8_t>(key.part_of_speech),
                            static_cast<std::uint8_t>(key.kind), key.specs, forms);
        }
    });
}

std::int32_t CTranslationEngine::InflectionCount(std::int32_t session, const CWideString& word,
                                                 std::int32_t partOfSpeech, std::uint8_t inflection,
                                                 const CAttrSpecList* specs) {
    // Takes the same arguments as GetInflection and must be given the same ones for the count to
    // fit the indexes, because the specs are part of the key.
    const InflectionAnswer answer = InflectionOf(session, word, partOfSpeech, inflection, specs);
    return answer.HasBody() ? static_cast<std::int32_t>(answer.GetResults().GetCount()) : 0;
}

CWideString CTranslationEngine::GetInflection(std::int32_t session, const CWideString& word,
                                              std::int32_t partOfSpeech, std::uint8_t inflection,
                                              const CAttrSpecList* specs, std::int32_t index) {
    const InflectionAnswer answer = InflectionOf(session, word, partOfSpeech, inflection, specs);
    // The forms are cached as narrow strings and widened on each fetch.
    return answer.HasBody()
               ? DynToWideString(answer.GetResults().GetAt(static_cast<std::uint32_t>(index)))
               : CWideString();
}

std::int32_t CTranslationEngine::IsBaseForm(std::int32_t session, const CWideString& word) {
    // The literal 0 also fixes the result type as an integer, which is why the function returns 1
    // or 0 and not a bool. A failure looks like "no"; the last error tells them apart, except for
    // a bad session.
    return AskSourceAnalyzer(*this, session, 0, [&](const CWordAnalyzer& source) {
        return source.IsBaseForm(Narrowed(word)) ? 1 : 0;
    });
}

CWideString CTranslationEngine::BaseForm(std::int32_t session, const CWideString& word) {
    // The base form is widened inside the question, so the status is read after the whole answer
    // has been made. An empty string is the failure answer.
    return AskSourceAnalyzer(*this, session, CWideString(), [&](const CWordAnalyzer& source) {
        return DynToWideString(source.BaseForm(Narrowed(word)));
    });
}

CWideString CTranslationEngine::DeriveBaseForm1(std::int32_t session, const CWideString& word) {
    // Follows the same path as BaseForm and differs only in the analyzer method asked, so the
    // error rules are the same.
    return AskSourceAnalyzer(*this, session, CWideString(), [&](const CWordAnalyzer& source) {
        return DynToWideString(source.DeriveBaseForm1(Narrowed(word)));
    });
}

CWideString CTranslationEngine::DeriveBaseForm2(std::int32_t session, const CWideString& word) {
    return AskSourceAnalyzer(*this, session, CWideString(), [&](const CWordAnalyzer& source) {
        return DynToWideString(source.DeriveBaseForm2(Narrowed(word)));
    });
}

CDynStringArray CTranslationEngine::GetAbbreviations(std::int32_t session) {
    // Fetches the whole list in one question, so the dictionaries are selected and the status
    // recorded once.
    return AskSourceAnalyzer(*this, session, CDynStringArray(),
                             [](const CWordAnalyzer& source) { return source.AbbreviationList(); });
}

CWideString CTranslationEngine::GetFirstAbbreviation(std::int32_t session) {
    // Starts a walk that GetNextAbbreviation continues. No position is stored in the session here.
    return AskSourceAnalyzer(*this, session, CWideString(), [](const CWordAnalyzer& source) {
        return DynToWideString(source.FirstAbbreviation());
    });
}

CWideString CTranslationEngine::GetNextAbbreviation(std::int32_t session,
                                                    const CWideString& abbreviation) {
    // The abbreviation passed in marks the place in the walk, so a host hands back the one it
    // received last. Each step is a full question that applies the dictionary selection and sets
    // the last error again.
    return AskSourceAnalyzer(*this, session, CWideString(), [&](const CWordAnalyzer& source) {
        return DynToWideString(source.NextAbbreviation(Narrowed(abbreviation)));
    });
}
