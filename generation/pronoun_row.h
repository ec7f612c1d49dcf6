#pragma once

#include <cstdint>

#include "core/dyn_string.h"

// One row of a language's table of personal pronouns: who the row is for
// (the form of address, the gender and the person-number) and the texts of
// the pronoun in its cases.
class CPronounRow {
public:
    CPronounRow(std::uint8_t secondPersonCode, std::uint8_t address, std::uint8_t gender,
                std::uint8_t personNumber, const char* key, const char* nominative,
                const char* accusative, const char* dative, const char* reflexive,
                const char* afterPreposition)
        : second_person_code(secondPersonCode), address(address), gender(gender),
          person_number(personNumber), key(key), nominative(nominative), accusative(accusative),
          dative(dative), reflexive(reflexive), after_preposition(afterPreposition) {}

    // 0 for a row that is no form of address, else the form's number.
    std::uint8_t second_person_code;
    // 1 polite, 2 familiar, 3 either.
    std::uint8_t address;
    // 0 any, 1 masculine, 2 feminine.
    std::uint8_t gender;
    // 1 to 6: first, second, third person singular, then plural.
    std::uint8_t person_number;
    // The English word the row answers to.
    CDynString key;
    CDynString nominative;
    CDynString accusative;
    CDynString dative;
    CDynString reflexive;
    CDynString after_preposition;
};
