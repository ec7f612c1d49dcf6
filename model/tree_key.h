#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// The antecedent a noun phrase stands for: person (1047 first, 1048 second,
// 1049 third), number (1015 singular, 1016 plural), gender (1043 masculine,
// 1042 feminine, 1044 the third gender) and humanness (1070 human, 1071 not
// human), as the grammar codes the attributes "AntecedentPerson" to
// "AntecedentHuman". 0 leaves a component open.
class CTreeKey {
public:
    CTreeKey() = default;
    CTreeKey(std::int32_t person, std::int32_t number, std::int32_t gender, std::int32_t human)
        : person_(person), number_(number), gender_(gender), human_(human) {}

    std::int32_t GetPerson() const { return person_; }
    std::int32_t GetNumber() const { return number_; }
    std::int32_t GetGender() const { return gender_; }
    std::int32_t GetHuman() const { return human_; }

    // The English pronoun labels of the key, joined by "/": "I", "we",
    // "you", "he", "she", "it", "they", each whose person is the key's and
    // whose other components the key leaves open or equals. The object
    // forms ("me", "us", "him", ...) when `caseCode` is 1035 (accusative) or
    // 1041 (object of a preposition). Empty when none fits.
    CDynString ToText(std::int32_t caseCode) const;

private:
    std::int32_t person_ = 0;
    std::int32_t number_ = 0;
    std::int32_t gender_ = 0;
    std::int32_t human_ = 0;
};
