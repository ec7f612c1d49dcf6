#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "model/tagged_text_list.h"
#include "rulelang/vocabulary/attr_spec_list.h"

class CDictionary;
class CInflector;
class CTableFile;

// A shared reference to the inflector of one language: copies share the
// inflector, which counts its holders and is destroyed with the last.
//
// A reference made without an inflector (empty, or after MakeInflector
// found no memory) answers 0, false or an empty list from every operation
// that would reach one.
class CInflectorRef {
public:
    // Making the inflector failed for want of memory.
    static constexpr std::int32_t kStatusOutOfMemory = 3000;

    // No inflector, status 0.
    CInflectorRef() = default;
    // A new inflector of `language` (MakeInflector, morphology/inflection/
    // make_inflector.h) held with count 1. The status is the inflector's
    // status, which is then cleared in the inflector (kStatusNoTables when
    // its tables could not be loaded), or kStatusOutOfMemory without an
    // inflector.
    CInflectorRef(CTableFile* tableFile, CDictionary* dictionary, std::int32_t language);
    // Holds `inflector`, made with new (std::nothrow) and held by nothing
    // yet (null gives an empty reference), with status 0: the way to hand a
    // generator an inflector of another class, such as a test's.
    explicit CInflectorRef(CInflector* inflector);
    // Shares the other's inflector (count + 1) and takes its status.
    CInflectorRef(const CInflectorRef& other);
    CInflectorRef& operator=(const CInflectorRef& other);
    // Takes one from the count; the last holder destroys the inflector.
    ~CInflectorRef();

    std::int32_t GetStatus() const { return status_; }
    // The inflector, or null.
    CInflector* Get() const { return inflector_; }

    // Item `item` of the label list of header row `row`
    // (CInflector::ListItem); the empty text without an inflector.
    CDynString ListItem(std::uint32_t row, std::uint32_t item) const;
    // The inflector's CountVowelEnds; 0 without one.
    std::uint8_t CountVowelEnds(const CDynString& word) const;

    // Appends to `forms` every form of the root `root` of part of speech
    // `partOfSpeech` and tag `tag` that exists, with its particle in front,
    // group by group and form by form within the visible groups and forms
    // of the part of speech. The forms are generated from a temporary entry
    // with the specifications `specs` and the features that they name
    // (FeatureMaskOfSpecs, rulelang/vocabulary/word_features.h). True.
    bool InflectAll(const CDynString& root, std::uint8_t partOfSpeech, std::uint8_t tag,
                    const CAttrSpecList& specs, CDynStringArray& forms) const;
    // The same walk; every form that differs from the root (compared
    // without its particle) is appended to `items` as {0, group, form,
    // particle + form}, the items from which a dictionary's form index is
    // built. True.
    bool FormItems(const CDynString& root, std::uint8_t partOfSpeech, std::uint8_t tag,
                   const CAttrSpecList& specs, CTaggedTextList& items) const;

    // The number of form groups of a part of speech, and of forms in group
    // `group` of it (the inflector's FormGroupCount and FormCount); 0
    // without an inflector.
    std::uint8_t FormGroupCount(std::uint8_t partOfSpeech) const;
    std::uint8_t FormCount(std::uint8_t partOfSpeech, std::uint8_t group) const;
    // Generates form `form` of group `group` of the root `root` of part of
    // speech `partOfSpeech` and tag `tag`, from a temporary entry that
    // carries the specifications `specs` and the features they name. True
    // when the inflector made the form: `text` then holds it and `leading`
    // the text that goes in front of it (a separated particle; empty when
    // nothing does). False without an inflector and when the form does not
    // exist (CInflector::GenerateForm).
    bool GenerateForm(const CDynString& root, std::uint8_t partOfSpeech, std::uint8_t tag,
                      const CAttrSpecList& specs, std::uint8_t group, std::uint8_t form,
                      CDynString& text, CDynString& leading) const;

private:
    // Hands `visit(group, form, prefix, text)` every form of the root that
    // exists.
    template <typename Visit>
    void ForEachGeneratedForm(const CDynString& root, std::uint8_t partOfSpeech, std::uint8_t tag,
                              const CAttrSpecList& specs, Visit visit) const;

    std::int32_t status_ = 0;
    CInflector* inflector_ = nullptr;
};
