#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "core/lang_string.h"
#include "core/language_table.h"
#include "model/attr_values.h"
#include "morphology/inflection/language_inflectors.h"

// The German inflector: the base inflector with the German steps at fixed
// points of its operations. The German tables mark some of their texts:
//  - an ending token beginning with 'G' puts "ge" in front of a past
//    participle, unless NeedsGePrefix says the verb takes none (the verb
//    features "SupressGE" and "ForceGE", 256 and 512, decide first);
//  - an ending token beginning with '"' puts an umlaut on the word
//    (ApplyUmlaut, over the last "GerNounPl" characters of a noun);
//  - an ending beginning with 'A' is an adjective ending that analysis
//    strips ("AG..." also takes out the "ge" of a participle).
// The markers are the ending texts' capitals: in a key (upper case) an
// ending beginning with the letter a or g would look the same.
// Verbs of the feature "Separable" (64) are inflected without their
// particle (the entry's "Separable" specification, else the particle the
// word begins with); the particle comes back in front of the non-finite
// forms, the declined participles and the forms of a final 'G' token, and
// is otherwise returned as the prefix for the caller to place. A root
// beginning with "zu " makes the infinitive with "zu" after the particle.
//
// Words in analysis are keys (umlauts spelt out, upper case): an ending
// must carry the flag 0x10 to be stripped from them.
class CGermanInflector : public CLanguageInflector<kLangGerman> {
public:
    CGermanInflector(CTableFile* tableFile, CDictionary* dictionary, std::int32_t language);

    // A replacement beginning with 'G' also puts "ge" (or "GE" before a
    // capital) in front of the result, unless a pattern ending in '$'
    // found no place.
    CLangString ApplyChange(const CLangString& word, const CDynString& pattern,
                            const CDynString& replacement) override;
    void GenerateForm(CDynString& text, const CEntryRef& entry, std::uint8_t group,
                      std::uint8_t form, bool& ok, CDynString& prefix) override;
    // An ending whose searched text is '"' is at the word's last umlaut.
    std::uint16_t FindEnding(const CMorphTableEntry& ending, const CDynString& word,
                             bool firstPart) override;
    // A first part '"' takes the umlaut off the character where it is; the
    // 'G' of a participle ending is not searched for.
    bool ReplaceEndingParts(CDynString& word, const CDynString& rule,
                            const CMorphTableEntry& ending) override;
    // An ending without the flag 0x10 does not apply to a word that begins
    // with a capital (or no letter), unless its key begins with '*'; keys
    // beginning with '"' apply to words with an umlaut, and endings marked
    // 'G' or 'A' as the rest of the key says.
    bool EndingApplies(std::uint32_t number, const CDynString& word,
                       const CMorphTableEntry& ending) override;
    // Verbs also get in their attribute cell 1 which of the three forms of
    // group 1 equal the root (bit 0 form 1, bit 1 form 2, bit 2 form 3).
    bool SetClassAttributes(CWordRef& word, std::int32_t index) override;
    // Not found: a word in "ENS" whose stem without the "s" is a verb gets
    // that verb's readings with "+GermanInfinitiveWithS", and `found` is
    // set. Found: participle readings of groups 7 and 8 become adjectives
    // ("+GermAdjFromPastPart", "+GermAdjFromPresPart") with the attributes
    // and the form item of their declension ending (e, er, en, em, es), or
    // the undeclined form's item {0, 1, 5, participle} without one. True.
    bool AddDerivedReadings(CLangString& word, CWordRef& analysed, bool& found) override;
    // Verbs have 3 forms in group 1.
    std::uint8_t FormCount(std::uint8_t partOfSpeech, std::uint8_t group) override;
    // Forms compare exactly, and with their particle in front too.
    bool SpecialForm(const CDynString& word, const CWordRef& analysed, std::uint8_t index,
                     std::uint8_t group, std::uint8_t& mask) override;
    // Adjective endings ('A') first strip a declension ending; participle
    // endings ('G', or 'A' then 'G') first take "GE" out of the word and
    // search on from there, or, in a word without "GE", stand for the
    // participle of a verb that takes none.
    bool AnalyzeByEndings(const CLangString& word, CWordRef& result, bool& found) override;
    // The base count, plus one for each of "BEE", "EUE", "AUE" and "EA"
    // that the word holds.
    std::uint8_t CountVowelEnds(const CDynString& word) override;

    // Puts an umlaut on the first of "AauUoO" in the word's last `count`
    // characters (the whole word for 0); a count beyond the word's length
    // leaves it unchanged.
    static void ApplyUmlaut(CLangString& word, std::uint32_t count);
    // The position of the word's last umlaut ("äëïöüÄÖÜ"), or 0xFFFF.
    static std::uint16_t FindLastUmlaut(const CDynString& word);
    // The character without its umlaut; any other character unchanged.
    static char RemoveUmlaut(char c);
    // Whether the past participle of the verb `whole` (its working word
    // `working`, without particle) takes "ge": not for verbs in "-ieren"
    // nor those beginning with "ver", "be", "ge", "ze" or "e", unless they
    // have at most two vowel ends.
    bool NeedsGePrefix(const CDynString& whole, const CDynString& working);
    // The separable particle that begins the word, or the empty text.
    static CDynString SeparableParticleOf(const CDynString& word);

private:
    // The attributes of the adjectives of the five declension endings.
    CAttrValues ending_e_;
    CAttrValues ending_er_;
    CAttrValues ending_em_;
    CAttrValues ending_en_;
    CAttrValues ending_es_;
};
