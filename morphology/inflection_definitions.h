#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "rulelang/vocabulary/attr_value.h"

class CBufferedFile;
class CTransChoiceRef;

// The records are copied member by member: a copy shares the name's buffer.

// An INFLECTION entry: one inflection group of a part of speech.
struct CIdfRecordA {
    std::int32_t sourceLanguage = 0;
    std::uint8_t partOfSpeech = 0;
    // 0 for the first group of its part of speech, counting up.
    std::int32_t inflection = 0;
    // The number of FORM entries that followed it.
    std::int32_t formCount = 0;
    CDynString name;
};

// A FORM entry: one form of an inflection group.
struct CIdfRecordB {
    std::int32_t sourceLanguage = 0;
    std::uint8_t partOfSpeech = 0;
    std::int32_t inflection = 0;
    // 0 for the first form of its group, counting up.
    std::int32_t form = 0;
    CDynString name;
};

// An ATTR entry: one synthesized node attribute that makes a form.
struct CIdfRecordC {
    std::int32_t sourceLanguage = 0;
    std::uint8_t partOfSpeech = 0;
    std::int32_t inflection = 0;
    std::int32_t form = 0;
    // The number of the synthesized node attribute.
    std::int32_t attribute = 0;
    CAttrValue value;
};

// The entries of one kind in file order. A list that cannot grow stores
// 3000 in its status and is emptied; an index past the end reads an empty
// record.
template <typename Record> using CIdfList = CDynArray<Record>;

// The abbreviation of the section tags of interface language `language` (a
// Windows primary language identifier): "ENGL" (9), "FREN" (12), "GERM"
// (7), "ITAL" (16), "PORT" (22), "SPAN" (10); "ENGL" for any other.
CDynString IdfLanguageAbbrev(std::int32_t language);

// True when the first characters of `line`, upper-cased, are `keyword`
// (nothing need follow it); the keyword is then removed and the rest
// trimmed of blanks at both ends.
bool TakeIdfKeyword(CDynString& line, const char* keyword);

// The inflection definitions of one source language, read from its ".idf"
// file: the inflection groups of each part of speech and the forms of each
// group, named in the user's interface language, and the synthesized
// attributes that make each form.
//
// The file, read line by line (blanks trimmed; empty lines, "//" comments
// and "LANGUAGE" lines skipped), holds blocks of
//
//     POFS <part-of-speech name>     the first catalogue name (group 9)
//     INFLECTION <group name>
//     FORM <form name>
//     ATTR <attribute name>, <value> a node attribute of the rule language
//     END                            nothing after it is read
//
// A line with both square brackets is read only when it holds the section
// tag of the interface language ("[SPAN]"), which is then deleted wherever
// it stands; the line is not trimmed again. Each entry is recorded when the
// next keyword line of its level or a higher one comes, or at "END" or the
// end of the file.
//
// Status: 0 after a good read; 3001 when the file is found in neither the
// program nor the shared directory, or a line breaks the grammar (the
// reading stops there, keeping what was recorded); the file layer's error
// when the file reports one.
class CInflectionDefinitions {
public:
    static constexpr std::int32_t kStatusBadFile = 3001;
    // The number of synthesized attributes that ForEachAttribute clears.
    static constexpr std::int32_t kSynthAttrCount = 67;

    // Empty lists, then Load(`fileName`); the caller reads the status.
    CInflectionDefinitions(std::int32_t sourceLanguage, std::int32_t interfaceLanguage,
                           const CDynString& fileName);
    CInflectionDefinitions(const CInflectionDefinitions&) = delete;
    CInflectionDefinitions& operator=(const CInflectionDefinitions&) = delete;
    // Clears the ATTR, the FORM and the INFLECTION list, in this order.
    ~CInflectionDefinitions();

    std::int32_t GetStatus() const { return status_; }

    // Registers the rule language's words (RegisterRuleSymbols), then
    // appends the entries of the file `fileName` to the lists.
    void Load(const CDynString& fileName);

    // The number of inflection groups (INFLECTION entries) of the part of
    // speech.
    std::int32_t CountForms(std::uint8_t partOfSpeech) const;
    // The name of its group `n` (from 0, file order); empty when none.
    CDynString FormName(std::uint8_t partOfSpeech, std::int32_t n) const;
    // The number of forms (FORM entries) of group `inflection`.
    std::int32_t CountInflections(std::uint8_t partOfSpeech, std::int32_t inflection) const;
    // The name of form `n` of that group; empty when none.
    CDynString InflectionName(std::uint8_t partOfSpeech, std::int32_t inflection,
                              std::int32_t n) const;
    // Empties the synthesized attributes 0 to 66 of `choice`, then sets
    // those of the form's ATTR entries in file order (a later one for the
    // same attribute wins), on the choice itself.
    void ForEachAttribute(CTransChoiceRef& choice, std::uint8_t partOfSpeech,
                          std::int32_t inflection, std::int32_t form) const;

    const CIdfList<CIdfRecordA>& GetInflections() const { return inflections_; }
    const CIdfList<CIdfRecordB>& GetForms() const { return forms_; }
    const CIdfList<CIdfRecordC>& GetAttributes() const { return attributes_; }

private:
    class Reader;

    std::int32_t status_ = 0;
    std::int32_t source_language_;
    std::int32_t interface_language_;
    CIdfList<CIdfRecordA> inflections_;
    CIdfList<CIdfRecordB> forms_;
    CIdfList<CIdfRecordC> attributes_;
};
