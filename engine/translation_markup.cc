#include "engine/translation_markup.h"

#include "documents/mdf_code.h"
#include "documents/mdf_text.h"
#include "documents/sentence_content.h"
#include "engine/output_text.h"
#include "engine/token_pairs.h"

namespace {

// The style of a paragraph whose code gives none.
constexpr std::uint16_t kDefaultStyle = 1024;

bool StartsWith(const CDynString& text, const char* prefix) {
    for (std::uint32_t k = 0; prefix[k] != '\0'; ++k) {
        if (k >= text.GetLength() || text.CharAt(k) != prefix[k]) {
            return false;
        }
    }
    return true;
}

// The length of the first code of `text`, which begins with '<'.
std::uint32_t FirstCodeLength(const CDynString& text) {
    std::uint32_t close = 0;
    while (close < text.GetLength() && text.CharAt(close) != '>') {
        ++close;
    }
    return close < text.GetLength() ? close + 1 : close;
}

// The style that a paragraph code names.
std::uint16_t StyleOf(const CDynString& code_text) {
    CMdfCode code;
    if (!code.Parse(code_text) || !code.Is('p', 'a') || code.GetArgCount() == 0) {
        return kDefaultStyle;
    }
    return static_cast<std::uint16_t>(code.GetArg(0).GetNumber());
}

CMdfCodeList ParsedCodes(const CDynString& text) {
    CMdfCodeList codes;
    codes.Parse(text);
    return codes;
}

// The character codes of `text` as a format: a link's end, "cH1" without
// an anchor followed by its two "cH0" marks, leaves the link off. The marks
// say nothing of the format, and taken over as one they would hide the end
// behind the last mark, so a link ending inside a sentence ran on to the
// sentence's end.
void TakeCharacterCodes(const CDynString& text, CMdfCodeList& format, CDynString& others) {
    CMdfCodeList character;
    SplitCharacterCodes(text, character, others);
    bool link_code = false;
    for (std::uint32_t k = 0; k < character.GetCount(); ++k) {
        const CMdfCode code = character.GetItem(k);
        link_code = link_code || (code.Is('c', 'H') && code.GetFlag() == 1);
    }
    for (std::uint32_t k = character.GetCount(); link_code && k-- > 0;) {
        const CMdfCode code = character.GetItem(k);
        if (code.Is('c', 'H') && code.GetFlag() != 1) {
            character.RemoveAt(k);
        }
    }
    format.Override(character);
}

// The codes by which `codes` differ from `running`, which takes them over.
CMdfCodeList FormatChange(const CMdfCodeList& codes, CMdfCodeList& running) {
    CMdfCodeList change = codes;
    change.Subtract(running);
    running.Override(change);
    return change;
}

} // namespace

CStringPairList CTranslationMarkup::PrepareSentence(MTApi& engine, std::int32_t session,
                                                    CMdfCodeList& format, const CDynString& text,
                                                    CMdfStyleTable& styles) {
    lead_codes_ = CMdfCodeList();
    trail_codes_ = CMdfCodeList();
    CDynString content = text;
    SplitContent(content, lead_text_, trail_text_, CodesOnlyText::kLead);

    CMdfCodeList sentenceFormat = format;
    CDynString leadCodes = lead_text_;
    if (StartsWith(lead_text_, "<pa")) {
        const std::uint32_t first = FirstCodeLength(lead_text_);
        sentenceFormat = styles.GetDefinition(StyleOf(MdfSlice(lead_text_, 0, first)));
        leadCodes = MdfSlice(lead_text_, first, lead_text_.GetLength() - first);
    }
    CDynString otherCodes;
    TakeCharacterCodes(leadCodes, sentenceFormat, otherCodes);
    lead_codes_ = sentenceFormat;

    CStringPairList words;
    words.SetLabel(sentenceFormat.GetText());
    CDynString gathered;
    const CDynString last = AddTextPairs(words, content, true, EngineAbbreviations(engine, session),
                                         [&](const CDynString& codes) {
                                             TakeCharacterCodes(codes, sentenceFormat, gathered);
                                             return sentenceFormat.GetText();
                                         });
    TakeCharacterCodes(last, sentenceFormat, gathered);

    // The translation is brought back to the format in which the content
    // ends; the trail then follows with its own codes as they stand, once
    // and in their order (a footnote's code, a link's end).
    trail_codes_ = sentenceFormat;
    CMdfCodeList trailCharacterCodes;
    CDynString trailOtherCodes;
    SplitCharacterCodes(trail_text_, trailCharacterCodes, trailOtherCodes);
    sentenceFormat.Override(trailCharacterCodes);
    format = sentenceFormat;
    trail_text_ = gathered + trail_text_;
    return words;
}

CDynString CTranslationMarkup::BuildTranslationMarkup(const CStringPairList& words,
                                                      const CSentenceRecordRef& record,
                                                      const CDynString& prefix,
                                                      const CDynString& suffix) const {
    CMdfCodeList running = lead_codes_;
    running.Override(ParsedCodes(words.GetLabel()));
    const CUnfoundWords unfound(record);
    CMarkupWordWriter writer(CUnfoundWordMarker{prefix, suffix});
    for (std::uint32_t i = 0; i < words.GetCount(); ++i) {
        const CMdfCodeList codes = ParsedCodes(words.GetSecond(i));
        const CMdfCodeList change =
            codes.GetCount() == 0 ? CMdfCodeList() : FormatChange(codes, running);
        writer.AddWord(words.GetFirst(i), change.GetText(), unfound.IsUnfound(i));
    }
    const CMdfCodeList trailChange = FormatChange(trail_codes_, running);
    return lead_text_ + writer.Finish() + trailChange.GetText() + trail_text_;
}
