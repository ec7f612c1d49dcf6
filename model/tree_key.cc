/*
 * Turns the person, number, gender and humanness of a key into English pronoun text by running it
 * against a fixed table. Each row that fits adds its subject or object form, in table order.
 */
#include "model/tree_key.h"

#include "rulelang/vocabulary/grammar_codes.h"

namespace {

struct PronounLabel {
    std::int32_t person;
    std::int32_t number;
    std::int32_t gender;
    std::int32_t human;
    const char* subject;
    const char* object;
};

constexpr PronounLabel kLabels[] = {
    {kValueFirstPerson, kValueNumSingular, 0, 0, "I", "me"},
    {kValueFirstPerson, kValueNumPlural, 0, 0, "we", "us"},
    {kValueSecondPerson, 0, 0, 0, "you", "you"},
    {kValueThirdPerson, kValueNumSingular, kValueGenMasculine, kValueHuman, "he", "him"},
    {kValueThirdPerson, kValueNumSingular, kValueGenFeminine, kValueHuman, "she", "her"},
    {kValueThirdPerson, kValueNumSingular, 0, kValueNonHuman, "it", "it"},
    {kValueThirdPerson, kValueNumPlural, 0, 0, "they", "them"},
};

// The test is one-sided: an open key component fits any row, but a row's 0 is met only by a key's
// 0. A first-person key with gender 1043 thus gets no label.
bool Fits(std::int32_t keyCode, std::int32_t rowCode) {
    return keyCode == 0 || keyCode == rowCode;
}

} // namespace

CDynString CTreeKey::ToText(std::int32_t caseCode) const {
    const bool object = caseCode == kValueCaseAccusative || caseCode == kValueCaseObjOfPrep;
    CDynString text;
    bool first = true;
    for (const PronounLabel& label : kLabels) {
        // Person is compared directly, so a key with person 0 matches no row. Third person
        // singular with the rest open gives "he/she/it", or "him/her/it" for caseCode 1035.
        if (label.person != person_ || !Fits(number_, label.number) ||
            !Fits(gender_, label.gender) || !Fits(human_, label.human)) {
            continue;
        }
        if (!first) {
            text.AppendChar('/');
        }
        text.Append(object ? label.object : label.subject);
        first = false;
    }
    return text;
}
