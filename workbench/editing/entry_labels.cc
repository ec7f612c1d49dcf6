/*
 * Turns codes into display texts: gender and status codes pick a resource id from a small table,
 * while names of parts of speech and dictionaries are asked of the pair's engine within the pair's
 * session.
 */
#include "workbench/editing/entry_labels.h"

#include <array>

#include "documents/services/language_pair_ref.h"
#include "engine/interface/mt_api.h"
#include "workbench/shell/sv_strings.h"

namespace {

constexpr std::array<std::uint16_t, 4> kGenderTexts = {1295, 1296, 1294, 1297};
constexpr std::array<std::uint16_t, 3> kStatusTexts = {4303, 4302, 4301};

// Codes count from 1, so gender code 3 reads texts[2], which is 1294. Zero, negative codes and
// codes above N give an empty text and never index the table.
template <std::size_t N>
CDynString Label(const std::array<std::uint16_t, N>& texts, std::int32_t code) {
    return code >= 1 && code <= static_cast<std::int32_t>(N) ? ResourceText(texts[code - 1])
                                                             : CDynString();
}

} // namespace

CDynString GenderLabel(std::int32_t gender) {
    return Label(kGenderTexts, gender);
}

CDynString StatusLabel(std::int32_t status) {
    return Label(kStatusTexts, status);
}

CDynString GetPofSNameText(const LanguagePairRef& pair, std::int32_t partOfSpeech) {
    return pair.GetEngine()->GetPofSName(pair.GetSession(), partOfSpeech).first;
}

CDynString GetDictionaryNameText(const LanguagePairRef& pair, std::int32_t dictionary) {
    return pair.GetEngine()->GetDictionaryInfo(pair.GetSession(), dictionary).name;
}
