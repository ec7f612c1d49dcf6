// The translation of a plain text: its tokens, one call of the sentence
// translator, and the output pieces joined into text again.

#include <array>
#include <string_view>
#include <unordered_map>

#include "dictionary/dictionary_list.h"
#include "engine/narrowed_text.h"
#include "engine/translation_engine.h"
#include "model/contraction_map.h"
#include "model/word_record_ref.h"
#include "morphology/word_analyzer_body.h"
#include "surface/token_stream.h"
#include "surface/tokenizer.h"

namespace {

// The last error of a text whose translation failed.
constexpr std::int32_t kErrorTranslation = 11;

// Pieces before which no blank goes.
constexpr std::array<std::string_view, 26> kNoBlankBefore = {
    ",", ".", ";", "\x85", "?",    "!",    ")",    ">>",   "--",   "\x22-", "'-",    ":",   "]",
    "}", ")", "%", "\x94", "\x92", "\x96", "\x97", "\xBB", "\xA2", "%",     "\\062", "...", ".."};
// Pieces after which no blank goes.
constexpr std::array<std::string_view, 22> kNoBlankAfter = {
    "(",    "{",    "[",    "-\x22", "-'",   "<<",   "--",   "\x93",  "$", "\xA2", "\xBF",
    "\xA1", "\x91", "\x82", "\x84",  "\x96", "\x97", "\xAB", "\xA3$", "#", "\xA5", "\\060"};

template <std::size_t N>
bool IsAmong(const CDynString& text, const std::array<std::string_view, N>& list) {
    const std::string_view piece(text.GetStr(), text.GetLength());
    for (const std::string_view entry : list) {
        if (entry == piece) {
            return true;
        }
    }
    return false;
}

// Which output positions came from a word record with the unknown-word
// flag: the position's entry in the sentence record's second contraction
// map names the record (the first one whose index B is that entry). The
// records are indexed once, so that a sentence costs one pass over them,
// not one for each output piece.
class UnfoundWords {
public:
    explicit UnfoundWords(const CSentenceRecordRef& record) : map_(record.GetContractionMap2()) {
        for (std::uint32_t i = 0; i < record.GetWordRecordCount(); ++i) {
            const CWordRecordRef word = record.GetWordRecord(i);
            flags_.try_emplace(word.GetIndexB(), word.HasFlag4());
        }
    }

    bool IsUnfound(std::uint32_t position) const {
        const auto found = flags_.find(map_.FindEntry(static_cast<std::int32_t>(position), 0, 0));
        return found != flags_.end() && found->second;
    }

private:
    CContractionMap map_;
    std::unordered_map<std::int32_t, bool> flags_;
};

// A hyphen with a double quote or an apostrophe, in either order.
bool IsHyphenedQuote(const CDynString& text) {
    if (text.GetLength() != 2) {
        return false;
    }
    const char first = text.CharAt(0);
    const char second = text.CharAt(1);
    auto quote = [](char c) { return c == '"' || c == '\''; };
    return (first == '-' && quote(second)) || (quote(first) && second == '-');
}

} // namespace

CStringPairList CTranslationEngine::TokenizeText(std::int32_t session, const CDynString& text) {
    CStringPairList list;
    list.SetLabel(CDynString());
    const CDynString empty;
    CTokenStream tokens(&text, false);
    CDynString extra;
    CDynString token;
    int kind = kTokenEnd;
    while (tokens.NextToken(extra, token, kind)) {
        if (kind == kTokenWordPeriod && IsAbbr(session, DynToWideString(token)) != 1) {
            list.AddPair(token.Mid(0, token.GetLength() - 1), empty);
            list.AddPair(CDynString("."), empty);
        } else {
            list.AddPair(token, empty);
        }
    }
    return list;
}

CDynString CTranslationEngine::JoinOutputText(const CStringPairList& output,
                                              const CSentenceRecordRef& record,
                                              const CDynString& opening,
                                              const CDynString& closing) {
    const UnfoundWords unfound(record);
    CDynString result;
    bool blankDue = false;
    for (std::uint32_t i = 0; i < output.GetCount(); ++i) {
        CDynString text = output.GetFirst(i);
        if (blankDue && !IsAmong(text, kNoBlankBefore)) {
            result.AppendChar(' ');
        }
        if (unfound.IsUnfound(i)) {
            text = opening + text + closing;
        }
        if (IsHyphenedQuote(text)) {
            result.AppendChar(text.CharAt(0) == '-' ? text.CharAt(1) : text.CharAt(0));
        } else {
            result.Append(text);
        }
        blankDue = !IsAmong(text, kNoBlankAfter);
    }
    return result;
}

CWideString CTranslationEngine::Translate(std::int32_t session, const CWideString& text) {
    CEngineSession* state = GetSession(session);
    if (state == nullptr) {
        return CWideString();
    }
    CSentenceTranslatorBase* translator = state->direction.translator;
    // A direction without a translator (start-up failed, or none was
    // given) translates nothing, and says so.
    if (translator == nullptr) {
        state->last_error = kErrorTranslation;
        return CWideString();
    }
    const CStringPairList input = TokenizeText(session, Narrowed(text));
    ApplyDictionarySelection(state->direction, state->dictionary_selection);
    CStringPairList output;
    CSentenceRecordRef record;
    translator->TranslateSentence(state, input, output, record, CNodeRef(), state->option_settings,
                                  nullptr, nullptr);
    if (translator->TakeStatus() != 0) {
        state->last_error = kErrorTranslation;
    }
    const CDynString marker =
        state->option_settings.GetChoiceName(CDynString("Unfound Word Marker"));
    CDynString opening;
    CDynString closing;
    if (marker == CDynString("*")) {
        opening = "*";
    } else if (marker == CDynString("[]")) {
        opening = "[";
        closing = "]";
    }
    return DynToWideString(JoinOutputText(output, record, opening, closing));
}
