/*
 * Stands in for the translation engine with answers that a test sets through public fields. The
 * model count and the model at an index both come from one list, and the inflection count and each
 * inflection from another, so a caller that counts first and then indexes stays in range. Words
 * and sessions are ignored, so one setting serves them all.
 */
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/value_records.h"
#include "core/wide_string.h"
#include "engine/interface/tests/engine_interface_stub.h"
#include "rulelang/vocabulary/attr_spec_list.h"

// An engine for the inflection and attribute dialogs: a German or other
// source, the models it offers for every word, the model the spelling
// suggests, the forms of each model, and the standard attributes of every
// part of speech named in English (interface language 9) or Spanish (10).
// It logs the inflections asked for, as "code:attributes".
class InflectionEngine : public CEngineInterfaceStub {
public:
    std::int32_t IsGermanNoun(std::int32_t, std::int32_t partOfSpeech) override {
        return german && partOfSpeech == 1 ? 1 : 0;
    }
    std::int32_t LookUpWithKind(std::int32_t, const CWideString&, std::int32_t,
                                std::int32_t) override {
        return static_cast<std::int32_t>(models.size());
    }
    CStringFlag GetLookUpMatch(std::int32_t, const CWideString&, std::int32_t, std::int32_t,
                               std::int32_t index) override {
        // An index past the end throws from at() instead of giving an empty model.
        return models.at(static_cast<std::size_t>(index));
    }
    std::int32_t ApplySpellingRule(std::int32_t, const CWideString&, std::int32_t,
                                   std::int32_t) override {
        return suggested;
    }
    std::int32_t InflectionCount(std::int32_t, const CWideString&, std::int32_t, std::uint8_t code,
                                 const CAttrSpecList* specs) override {
        // A null list logs just the code and a colon, as in "2:". The code is promoted to int, so
        // it prints as a number and not as a character.
        asked.push_back(std::to_string(code) + ":" +
                        std::string(specs != nullptr ? specs->ToString().View() : ""));
        // The subscript adds an empty list for an unknown code, so the count is then 0.
        return static_cast<std::int32_t>(forms[code].size());
    }
    CWideString GetInflection(std::int32_t, const CWideString&, std::int32_t, std::uint8_t code,
                              const CAttrSpecList*, std::int32_t index) override {
        return CWideString(forms[code].at(static_cast<std::size_t>(index)).c_str());
    }
    void SetInterfaceLang(std::int32_t, std::int32_t language) override {
        interfaceLang = language;
    }
    std::int32_t GetInterfaceLang(std::int32_t) override { return interfaceLang; }
    std::int32_t PofSAttributeCount(std::int32_t, std::int32_t) override {
        return static_cast<std::int32_t>(attributes.size());
    }
    CStringCodeFlag GetPofSAttribute(std::int32_t, std::int32_t, std::int32_t index) override {
        const auto& [english, spanish] = attributes.at(static_cast<std::size_t>(index));
        // Only 9 selects the English name; every other language value gives the Spanish one.
        return {CDynString((interfaceLang == 9 ? english : spanish).c_str()), index, 0};
    }

    bool german = true;
    std::vector<CStringFlag> models;
    // Returned as it is, whether or not it names one of the models.
    std::int32_t suggested = 0xFF;
    std::map<std::uint8_t, std::vector<std::string>> forms;
    std::vector<std::string> asked;
    std::int32_t interfaceLang = 10;
    // The escape is the single byte 0xFA; it ends before the m, which is no hex digit.
    std::vector<std::pair<std::string, std::string>> attributes = {
        {"Animate", "Animado"}, {"Countable", "Contable"}, {"Number", "N\xFAmero"}};
};
