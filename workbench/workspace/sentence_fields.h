#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "core/dyn_string.h"
#include "documents/char_attributes.h"
#include "documents/pane_format.h"
#include "documents/services/language_pair_ref.h"
#include "documents/text_range.h"
#include "engine/token_pairs.h"
#include "engine/translation_markup.h"
#include "model/sentence_record_ref.h"
#include "model/string_pair_list.h"

class CSentenceDocument;

// Which text of the current sentence PaneTextToEngineText converts.
enum class PaneTextMode : int {
    kSource = 0,      // the source core, with its codes
    kTranslation = 1, // the stored translation, without codes
};

// The current sentence of the project window on its way through the engine,
// and the conversions between its pane text and the engine's pair lists.
//
// Pane text is MDF markup: characters, inline codes and the escapes "\060",
// "\062", "\092". The engine takes a sentence as one pair per token (the
// token, the character codes in force at it) with the codes in force at the
// start as the list's label, and answers in the same form with a sentence
// record that tells which output words it left literal.
//
// SetCurrentSentence fills the fields from the document; every conversion of
// a sentence starts from it. PaneTextToEngineText in source mode writes the
// start codes, end codes and trailing text; EngineTextToPaneText writes the
// trailing text and answers the translation text, which the caller stores.
class SentenceFields {
public:
    // The character attributes in force at a position of the source pane.
    using AttributesAt = std::function<CharAttributes(const CTextPosition& position)>;

    // Over the pane format and the forward language-pair reference of the
    // window, both of which must outlive the fields, and the source pane's
    // attributes (without them, the fresh attributes hold everywhere).
    SentenceFields(const PaneFormat& format, const LanguagePairRef& forward,
                   AttributesAt sourceAttributes);

    // Seeks sentence `number` of `document` and takes its texts: source,
    // translation and detail text (the fourth text); the start and end codes
    // are emptied and the source is split into leading text, core and
    // trailing text. False, nothing changed, when the seek fails or there is
    // no current sentence.
    bool SetCurrentSentence(CSentenceDocument& document, std::int32_t number);

    // The engine's input for the current sentence.
    //
    // Source mode: the core's tokens (escapes decoded), each paired with the
    // character codes in force at it, the list labelled with those in force
    // at the core's start (from the source pane); the start and end codes
    // are set from the pane; a run of characters Windows-1252 lacks
    // ("eu0" codes) becomes a stand-in word whose second text carries the
    // run's codes after the format (MarkupTokenText); codes of other kinds
    // inside the core are moved to the front of the trailing text.
    // Translation mode: the translation text's tokens with empty second
    // texts and no label; its codes are dropped and no field changes, but
    // a run of characters Windows-1252 lacks becomes a stand-in word whose
    // second text is the run's codes.
    // In both, a word with its full stop that the forward reference does not
    // take for an abbreviation becomes the word and a "." pair.
    CStringPairList PaneTextToEngineText(PaneTextMode mode);

    // The translation text of the engine's `result` and `record`
    // (GetTranslatedSentence, GetSentenceRecord): ReduceResultCodes, then
    // each token escaped after the codes it changes, blanks between tokens
    // as the output's spacing rules put them, and each run of literal words
    // between "<cz1l1>" and "<cz1l0>". A stand-in becomes the codes of the
    // source's run it holds the place of, where it stands; runs whose
    // stand-ins the engine lost follow the last word.
    CDynString EngineTextToPaneText(CStringPairList& result, const CSentenceRecordRef& record);

    // Replaces each pair's second text by the codes by which its attributes
    // differ from those of the token before (the first token: from the
    // label's), and puts in front of the trailing text the codes that bring
    // the attributes back to the end codes.
    void ReduceResultCodes(CStringPairList& result);

    std::int32_t GetSentenceNumber() const { return sentence_number_; }
    const CDynString& GetLeadingText() const { return leading_text_; }
    const CDynString& GetStartCodes() const { return start_codes_; }
    const CDynString& GetSourceText() const { return source_text_; }
    const CDynString& GetTrailingText() const { return trailing_text_; }
    const CDynString& GetEndCodes() const { return end_codes_; }
    const CDynString& GetTranslationText() const { return translation_text_; }
    void SetTranslationText(const CDynString& text) { translation_text_ = text; }
    const CDynString& GetDetailText() const { return detail_text_; }
    void SetDetailText(const CDynString& text) { detail_text_ = text; }

private:
    CStringPairList SourceToEngineText();
    CStringPairList TranslationToEngineText() const;
    // The forward reference's IsAbbr.
    AbbreviationTest Abbreviations() const;
    // The source pane's attributes at `offset` of the current sentence.
    CharAttributes SourceAttributesAt(std::int32_t offset) const;
    // Fresh attributes with the codes of `text` applied.
    CharAttributes AttributesOf(const CDynString& text) const;

    const PaneFormat& format_;
    const LanguagePairRef& forward_;
    AttributesAt source_attributes_;

    std::int32_t sentence_number_ = 0;
    CDynString leading_text_;
    CDynString start_codes_;
    CDynString source_text_;
    CDynString trailing_text_;
    CDynString end_codes_;
    CDynString translation_text_;
    CDynString detail_text_;
    // The runs of characters Windows-1252 lacks that the source's stand-ins
    // hold the place of, in their order.
    std::vector<CTranslationMarkup::KeptRun> kept_runs_;
};

// Whether output word `index` of a translation was left literal: the flags
// of the word record that the record's second contraction map names for it
// (the first with that index B), the unknown word's or the user's literal
// choice; false when it names none.
bool IsLiteralResultWord(std::uint32_t index, const CSentenceRecordRef& record);
