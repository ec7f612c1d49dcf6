#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/shared_body.h"
#include "rulelang/vocabulary/attr_spec_list.h"

class CBinArchive;

// The editable form of one dictionary entry, as the dictionary editor and
// the engine's dictionary methods exchange entries with the dictionaries:
//
//     first text    root text
//     part of speech, tag
//     features      attribute specifications
//     second text   alternative text
//     third text    form text
//     fourth text   note text
//     code          first code character
//     fifth text    the entry's own text
//     number        second number
//
// The entry editor keeps a sense's inflection class in the tag, its
// inclusion character in the code and its time stamp (seconds since 1970)
// in the number.
//
// A copy-on-write handle: copies share one body, and every setter gives the
// record a body of its own first (MakeUnique), so a change never shows
// through another copy. A record without a body (a new one) answers empty
// texts and features, part of speech and tag 0, code '*' and number 0; its
// first setter gives it a body holding those defaults.
//
// When the heap refuses a body or its copy, the status becomes 3000
// (kStatusOutOfMemory) and the record is left without a body: setters then
// store nothing and getters answer the defaults. The record never clears
// its status.
class CEntryForms {
public:
    static constexpr char kDefaultCode = '*';

    // No body, status 0.
    CEntryForms() = default;
    // Shares the other's body and takes its status.
    CEntryForms(const CEntryForms& other) = default;
    CEntryForms& operator=(const CEntryForms& other) = default;

    std::int32_t GetStatus() const { return status_; }
    bool HasBody() const { return body_.Get() != nullptr; }

    // Without a body: a new one with the defaults. With a body other records
    // share: a copy of it (texts shared, features copied) in its place. With
    // a body of its own: nothing. On failure, status 3000 and no body.
    void MakeUnique();
    // MakeUnique, then every field back to the defaults.
    void Reset();

    void SetForm1(const CDynString& text);
    void SetForm2(const CDynString& text);
    void SetForm3(const CDynString& text);
    void SetForm4(const CDynString& text);
    void SetForm5(const CDynString& text);
    // The body's features become a copy of `features`.
    void SetFeatures(const CAttrSpecList& features);
    void SetPartOfSpeech(std::uint8_t partOfSpeech);
    void SetTag(std::uint8_t tag);
    void SetCode(char code);
    void SetNumber(std::int32_t number);

    CDynString GetForm1() const;
    CDynString GetForm2() const;
    CDynString GetForm3() const;
    CDynString GetForm4() const;
    CDynString GetForm5() const;
    CAttrSpecList GetFeatures() const;
    std::uint8_t GetPartOfSpeech() const;
    std::uint8_t GetTag() const;
    char GetCode() const;
    std::int32_t GetNumber() const;

    // The archive form (model/bin_archive.h): 1 byte, 1 when a body
    // follows; the status; with a body, its fields in the order above (the
    // features as an attribute-specification list, the part of speech, tag
    // and code in 1 byte each, the number in 4). Reading replaces the
    // record; a read that fails leaves it without a body.
    void Load(CBinArchive& archive);
    void Save(CBinArchive& archive) const;

private:
    struct Body {
        CDynString form1;
        std::uint8_t partOfSpeech = 0;
        std::uint8_t tag = 0;
        CAttrSpecList features;
        CDynString form2;
        CDynString form3;
        CDynString form4;
        char code = kDefaultCode;
        CDynString form5;
        std::int32_t number = 0;
        std::uint32_t refs = 1;
    };

    // The body after MakeUnique; null when there is none.
    Body* Writable();

    std::int32_t status_ = 0;
    SharedBody<Body> body_;
};

// The records of an entry list. Out of range it answers the process-wide
// empty record (no body).
using CEntryDataArray = CDynArray<CEntryForms>;
