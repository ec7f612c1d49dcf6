#include "workbench/workspace/sentence_fields.h"

#include <unordered_map>
#include <utility>
#include <vector>

#include "documents/mdf_code_list.h"
#include "documents/sentence_content.h"
#include "documents/sentence_document.h"
#include "engine/output_text.h"
#include "engine/token_pairs.h"
#include "engine/translation_markup.h"

SentenceFields::SentenceFields(const PaneFormat& format, const LanguagePairRef& forward,
                               AttributesAt sourceAttributes)
    : format_(format), forward_(forward), source_attributes_(std::move(sourceAttributes)) {}

bool SentenceFields::SetCurrentSentence(CSentenceDocument& document, std::int32_t number) {
    if (!document.Seek(number)) {
        return false;
    }
    const CProjectSentence* sentence = document.Current();
    if (sentence == nullptr) {
        return false;
    }
    sentence_number_ = number;
    source_text_ = sentence->source;
    translation_text_ = sentence->translation;
    detail_text_ = sentence->extra_text;
    start_codes_ = CDynString();
    end_codes_ = CDynString();
    SplitContent(source_text_, leading_text_, trailing_text_, CodesOnlyText::kTrail);
    return true;
}

CStringPairList SentenceFields::PaneTextToEngineText(PaneTextMode mode) {
    return mode == PaneTextMode::kSource ? SourceToEngineText() : TranslationToEngineText();
}

CStringPairList SentenceFields::SourceToEngineText() {
    const auto leading = static_cast<std::int32_t>(leading_text_.GetLength());
    const auto core = static_cast<std::int32_t>(source_text_.GetLength());
    CharAttributes running = SourceAttributesAt(leading);
    CharAttributes end = SourceAttributesAt(leading + core);
    start_codes_ = format_.CodesText(running);
    end_codes_ = format_.CodesText(end);

    CStringPairList pairs;
    pairs.SetLabel(format_.CodesText(running));
    kept_runs_.clear();
    CDynString moved;
    const CDynString last = AddTextPairs(
        pairs, MarkupTokenText(source_text_), true, Abbreviations(), [&](const CDynString& codes) {
            // Character formats change the running attributes; a run of
            // characters Windows-1252 lacks stays with its stand-in; every
            // other code leaves the engine's input and follows the
            // translation.
            CDynString rest = codes;
            const TokenMarks marks = TakeTokenMarks(rest);
            CMdfCodeList character;
            SplitCharacterCodes(rest, CharacterCodes::kStateOneOnly, character, moved);
            format_.ApplyCodes(running, character.GetText());
            const CDynString second = format_.CodesText(running) + MarksText(marks);
            if (marks.kept.GetLength() > 0)
                kept_runs_.push_back(CTranslationMarkup::KeptRun{marks.kept, second});
            return second;
        });
    // A code inside a word with its full stop ("end<code>.") comes after
    // the last token; it follows the translation too, so that it is not
    // lost. Its format needs no pair: the end codes hold it.
    CMdfCodeList ignored;
    SplitCharacterCodes(last, CharacterCodes::kStateOneOnly, ignored, moved);
    trailing_text_ = moved + trailing_text_;
    return pairs;
}

CStringPairList SentenceFields::TranslationToEngineText() const {
    CStringPairList pairs;
    // A run of characters Windows-1252 lacks is a stand-in word, as the
    // engine's output had it, which carries the run's codes; every other
    // code is dropped.
    AddTextPairs(pairs, MarkupTokenText(translation_text_), true, Abbreviations(),
                 [](const CDynString& codes) {
                     CDynString rest = codes;
                     return TakeTokenMarks(rest).kept;
                 });
    return pairs;
}

AbbreviationTest SentenceFields::Abbreviations() const {
    return [this](const CDynString& word) { return forward_.IsAbbr(word); };
}

CharAttributes SentenceFields::SourceAttributesAt(std::int32_t offset) const {
    return source_attributes_ ? source_attributes_(CTextPosition{sentence_number_, offset})
                              : CharAttributes();
}

CharAttributes SentenceFields::AttributesOf(const CDynString& text) const {
    CharAttributes attributes;
    if (text.GetLength() > 0) {
        format_.ApplyCodes(attributes, text);
    }
    return attributes;
}

void SentenceFields::ReduceResultCodes(CStringPairList& result) {
    CharAttributes running = AttributesOf(result.GetLabel());
    for (std::uint32_t i = 0; i < result.GetCount(); ++i) {
        const CDynString second = result.GetSecond(i);
        const CharAttributes token = second.GetLength() > 0 ? AttributesOf(second) : running;
        const CDynString changed = format_.ChangedCodesText(running, token);
        format_.ApplyCodes(running, changed);
        result.SetPair(i, result.GetFirst(i), changed);
    }
    const CharAttributes closing = AttributesOf(end_codes_);
    trailing_text_ = format_.ChangedCodesText(running, closing) + trailing_text_;
}

namespace {

// Which output words of a translation stand untranslated: those of a word
// the dictionaries lack, and those the user asked to keep literal. The
// record's second contraction map names each output word's entry, and the
// first word record with that entry as its index B tells.
class LiteralWords {
public:
    explicit LiteralWords(const CSentenceRecordRef& record) : map_(record.GetContractionMap2()) {
        for (std::uint32_t i = 0; i < record.GetWordRecordCount(); ++i) {
            const CWordRecordRef word = record.GetWordRecord(i);
            literal_.try_emplace(word.GetIndexB(), word.HasFlag4() || word.HasFlag1());
        }
    }

    bool IsLiteral(std::uint32_t position) const {
        const auto found = literal_.find(map_.FindEntry(static_cast<std::int32_t>(position), 0, 0));
        return found != literal_.end() && found->second;
    }

private:
    CContractionMap map_;
    std::unordered_map<std::int32_t, bool> literal_;
};

} // namespace

CDynString SentenceFields::EngineTextToPaneText(CStringPairList& result,
                                                const CSentenceRecordRef& record) {
    std::vector<TokenMarks> marks;
    for (std::uint32_t i = 0; i < result.GetCount(); ++i) {
        CDynString second = result.GetSecond(i);
        marks.push_back(TakeTokenMarks(second));
        result.SetPair(i, result.GetFirst(i), second);
    }
    ReduceResultCodes(result);
    const LiteralWords literal(record);
    CMarkupWordWriter writer;
    std::vector<bool> used(kept_runs_.size(), false);
    const CDynString standIn = CDynString::FromChar(kStandIn);
    for (std::uint32_t i = 0; i < result.GetCount(); ++i) {
        if (result.GetFirst(i) != standIn) {
            writer.AddWord(result.GetFirst(i), result.GetSecond(i), literal.IsLiteral(i),
                           marks[i].joins);
            continue;
        }
        // A stand-in becomes the characters of its run, in its place; one
        // the translation repeats stands for nothing more.
        const std::int32_t run = TakeKeptRun(kept_runs_, used, marks[i].kept);
        if (run >= 0)
            writer.AddKept(kept_runs_[static_cast<std::size_t>(run)].codes, result.GetSecond(i),
                           marks[i].joins);
    }
    // Runs whose stand-ins the translation lost follow its last word, so
    // that no character goes missing.
    for (std::size_t k = 0; k < kept_runs_.size(); ++k)
        if (!used[k])
            writer.AddKept(kept_runs_[k].codes, CDynString(), CWordJoins{});
    return writer.Finish();
}

bool IsLiteralResultWord(std::uint32_t index, const CSentenceRecordRef& record) {
    return LiteralWords(record).IsLiteral(index);
}
