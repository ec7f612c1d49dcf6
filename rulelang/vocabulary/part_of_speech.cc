/*
 * Translates part-of-speech codes to tags and names and back, using one constant table of 24
 * records. Look-ups by code reduce the code to a table position, while look-ups by text scan from
 * position 0 and answer the code stored in the record. Display names live in a separate array that
 * runs parallel to the table and that LocalizePartOfSpeechNames must fill before they can be read
 * or searched.
 */
#include "rulelang/vocabulary/part_of_speech.h"

#include <cstdint>

#include "core/char_tables.h"
#include "core/message_catalog.h"

namespace {

// Order matters: records 0 to 21 stand at the position equal to their code, which RecordIndex
// depends on. The last two break that rule, so "Phr." is read as code 11, but code 11 is written
// as "Slot".
constexpr std::array<CPartOfSpeechInfo, kPartOfSpeechRecordCount> kPartsOfSpeech = {{
    {kPosUnknown, {166, 167, 168}, "Unk.", "Unknown"},
    {kPosNoun, {169, 170, 171}, "Noun", "Noun"},
    {kPosPronoun, {172, 173, 174}, "Pron", "Pronoun"},
    {kPosVerb, {175, 176, 177}, "Verb", "Verb"},
    {kPosAdjective, {178, 179, 180}, "Adj.", "Adjective"},
    {kPosAdverb, {181, 182, 183}, "Adv.", "Adverb"},
    {kPosPreposition, {184, 185, 186}, "Prep", "Preposition"},
    {kPosConjunction, {187, 188, 189}, "Conj", "Conjunction"},
    {kPosDemonstrative, {190, 191, 192}, "Dem.", "Demonstrative"},
    {kPosArticle, {193, 194, 195}, "Art.", "Article"},
    {kPosRelative, {196, 197, 198}, "Rel.", "Relative"},
    {kPosPhrase, {199, 200, 201}, "Slot", "Phrase"},
    {kPosPossessiveAdjective, {202, 203, 204}, "PAdj", "PossessiveAdjective"},
    {kPosInterrogative, {205, 206, 207}, "Intr", "Interrogative"},
    {kPosPersonalPronoun, {217, 218, 219}, "PPro", "PPro"},
    {kPosPrefix, {223, 224, 225}, "Prfx", "Prefix"},
    {kPosSuffix, {226, 227, 228}, "Sufx", "Suffix"},
    {kPosNonGrammatical, {232, 233, 234}, "NGrm", "NonGrammatical"},
    {kPosIntensifier, {229, 230, 231}, "Itns", "Intensifier"},
    {kPosTitle, {214, 215, 216}, "Ttl.", "Title"},
    {kPosQuantifier, {211, 212, 213}, "Qnt.", "Quantifier"},
    {kPosNote, {208, 209, 210}, "Note", "Note"},
    {kPosPrefix, {220, 221, 222}, "Mis2", nullptr},
    {kPosPhrase, {238, 239, 240}, "Phr.", nullptr},
}};

// The display names, one per record, empty until localised.
std::array<CDynString, kPartOfSpeechRecordCount>& DisplayNames() {
    // Being local to the function, the array is constructed by the first call, even one made
    // during program start-up.
    static std::array<CDynString, kPartOfSpeechRecordCount> names;
    return names;
}

std::uint32_t RecordIndex(std::int32_t code) {
    // The conversion to unsigned comes before the mask, so negative codes are well defined: -1
    // becomes 255 and falls back to record 0, and 279 becomes 23.
    const std::uint32_t index = static_cast<std::uint32_t>(code) & 0xFF;
    return index < kPartOfSpeechRecordCount ? index : 0;
}

// True when `text` equals the upper-cased `tag` byte for byte.
bool EqualsUpperCased(const CDynString& text, const char* tag) {
    const std::uint32_t length = text.GetLength();
    const char* characters = text.GetStr();
    for (std::uint32_t i = 0; i < length; ++i) {
        // The end of the tag is tested first, so a text longer than the tag stops the loop before
        // anything past the terminator is read.
        if (tag[i] == '\0' ||
            static_cast<char>(UpperCaseOf(static_cast<unsigned char>(tag[i]))) != characters[i]) {
            return false;
        }
    }
    // Without this a mere beginning such as "NOU" would equal "NOUN".
    return tag[length] == '\0';
}

} // namespace

const std::array<CPartOfSpeechInfo, kPartOfSpeechRecordCount>& PartOfSpeechTable() {
    return kPartsOfSpeech;
}

CDynString PosTagName(std::int32_t code) {
    return kPartsOfSpeech[RecordIndex(code)].tag;
}

CDynString PosDisplayName(std::int32_t code) {
    return DisplayNames()[RecordIndex(code)];
}

std::uint8_t PosCodeFromTagName(CDynString& text) {
    // EqualsUpperCased folds only the tag, so the text has to be upper-cased first: " noun "
    // becomes "NOUN" and gives 1. The caller's string stays changed even when no tag matches.
    text.MakeUpper();
    text.TrimLeft(' ');
    text.TrimRight(' ');
    for (const CPartOfSpeechInfo& record : kPartsOfSpeech) {
        if (EqualsUpperCased(text, record.tag)) {
            return record.code;
        }
    }
    return kPosUnknown;
}

std::uint8_t PosCodeFromDisplayName(const CDynString& text) {
    const std::array<CDynString, kPartOfSpeechRecordCount>& names = DisplayNames();
    for (std::uint32_t i = 0; i < kPartOfSpeechRecordCount; ++i) {
        if (names[i] == text) {
            return kPartsOfSpeech[i].code;
        }
    }
    return kPosUnknown;
}

void LocalizePartOfSpeechNames(std::int32_t group) {
    std::array<CDynString, kPartOfSpeechRecordCount>& names = DisplayNames();
    for (std::uint32_t i = 0; i < kPartOfSpeechRecordCount; ++i) {
        const CPartOfSpeechInfo& record = kPartsOfSpeech[i];
        // The null name, not the position, selects the catalogue, so a further record with a null
        // name would follow the group too.
        names[i] = record.englishName != nullptr
                       ? CDynString(record.englishName)
                       : GetMessageText(record.catalogueNumbers[0], group);
    }
}

CStringPair PartOfSpeechNames(std::int32_t code, std::int32_t group) {
    const CPartOfSpeechInfo& record = kPartsOfSpeech[RecordIndex(code)];
    // Code 1 takes messages 170 and 171; its first number, 169, is not used for the pair.
    return CStringPair{GetMessageText(record.catalogueNumbers[1], group),
                       GetMessageText(record.catalogueNumbers[2], group)};
}
