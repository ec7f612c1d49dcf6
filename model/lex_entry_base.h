#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "core/dyn_string.h"
#include "model/attr_operand.h"
#include "model/attr_value_map.h"
#include "model/attr_values.h"
#include "model/entry_defaults.h"
#include "model/feature_bits.h"
#include "model/int_list.h"
#include "model/string_array.h"
#include "model/tagged_text_list.h"
#include "rulelang/vocabulary/attr_spec_list.h"

class CEntryRef;
class CTransEntry;

// The reference-counted body of a dictionary entry, held through the entry
// handles (model/entry_ref.h). This class is the interface and its empty
// answers; each subclass answers the operations of the fields it holds:
//
//   CLexEntry      surface and root texts, tag, features, attribute
//                  specifications and values, part of speech, form text,
//                  member index, language
//   CDictEntry     mark, alternative, auxiliary and note texts, auxiliary
//                  flag, number list, tagged texts
//   CDictEntryEx   two code characters, two numbers and a text
//
// Operations ending in Ref answer a reference into the body, or to one of
// the shared empty values of BodyEntryDefaults() when the class has no such
// field; writing through the latter is not supported.
//
// Bodies come from the general heap (core/heap_seam.h) and are made only
// with new (std::nothrow), which answers null when the heap refuses.
class CLexEntryBase {
public:
    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;

    CLexEntryBase& operator=(const CLexEntryBase&) = delete;
    virtual ~CLexEntryBase() = default;

    // Carried along by Clone; a clone whose word is not 0 makes
    // CEntryRef::CopyBodyFrom answer false.
    std::int32_t GetStatus() const { return status_; }
    // The number of handles sharing the body.
    std::int32_t GetRefCount() const { return refs_; }

    // A new body of the same class with equal fields and reference count 1;
    // texts are shared, lists copied. Null when memory runs out (also when a
    // list could not be copied whole).
    virtual CLexEntryBase* Clone() const { return nullptr; }

    virtual CDynString& SurfaceRef() { return BodyEntryDefaults().text; }
    virtual CDynString& RootRef() { return BodyEntryDefaults().text; }
    virtual std::uint8_t& TagRef() { return BodyEntryDefaults().tag; }
    virtual CFeatureBits& FeaturesRef() { return BodyEntryDefaults().features; }
    virtual CAttrSpecList& AttrSpecsRef() { return BodyEntryDefaults().attr_specs; }
    virtual CAttrValueMap& AttrValueMapRef() { return BodyEntryDefaults().attr_value_map; }
    virtual CAttrValues& AttrValuesARef() { return BodyEntryDefaults().attr_values_a; }
    virtual CAttrValues& AttrValuesBRef() { return BodyEntryDefaults().attr_values_b; }
    virtual CAttrValues& AttributesRef() { return BodyEntryDefaults().attributes; }
    virtual std::uint8_t& PartOfSpeechRef() { return BodyEntryDefaults().part_of_speech; }

    // The rule operand tests and settings of translation-side entries;
    // false here.
    virtual bool TestOperand(const CAttrOperand& operand) const;
    // The body as a translation-side entry, whose TestOperand the rules ask;
    // null here.
    virtual const CTransEntry* AsTransEntry() const { return nullptr; }
    virtual bool ApplyOperand(const CAttrOperand& operand);
    // Fills a translation-side entry from `source` (which may be null and is
    // only read); does nothing here.
    virtual void CopyEntry(const CDynString& text, CLexEntryBase* source, bool flag,
                           std::int32_t language);

    // The empty text, for every class.
    CDynString GetEmptyText() const { return CDynString(); }
    // The text that shows the entry: its surface text; empty here.
    virtual CDynString GetDisplayText() const { return CDynString(); }
    // The language code, 999 to 1005; 999 here.
    virtual std::int32_t GetLanguage() const { return kNoLanguage; }
    // Makes a translation-side entry a literal of `text`; does nothing here.
    virtual void MakeLiteral(const CDynString& text, std::uint8_t partOfSpeech, bool flag,
                             std::int32_t language);
    // Adds the entry's root to `roots` for translation-side entries; does
    // nothing here.
    virtual void CollectRoots(CStringArray& roots) const;

    virtual std::uint8_t GetMark() const { return 0; }
    virtual CDynString GetAltText() const { return CDynString(); }
    // Dictionary entries take `text` as their alternative text; does nothing
    // here.
    virtual void SetAltText(const CDynString& text);
    virtual CDynString GetAuxText() const { return CDynString(); }
    virtual void SetAuxText(const CDynString& text);
    virtual std::uint8_t GetAuxFlag() const { return 0; }
    // A copy of the attribute specifications of a dictionary entry; empty
    // here and for CLexEntry.
    virtual CAttrSpecList GetEntrySpecs() const { return CAttrSpecList(); }
    virtual CIntList GetNumbers() const { return CIntList(); }
    virtual CDynString GetFormText() const { return CDynString(); }
    // The index of the dictionary-list member that supplied the entry; -1
    // for none.
    virtual std::int32_t GetMemberIndex() const { return -1; }
    virtual void SetMemberIndex(std::int32_t index);
    virtual CTaggedTextList& TaggedTextsRef() { return SharedEmptyTaggedTextList(); }
    virtual CDynString GetNoteText() const { return CDynString(); }
    virtual void SetMark(std::uint8_t mark);

    virtual char GetExCode1() const { return ' '; }
    virtual char GetExCode2() const { return ' '; }
    virtual std::int32_t GetExNumber1() const { return 0; }
    virtual CDynString GetExText() const { return CDynString(); }
    virtual std::int32_t GetExNumber2() const { return 0; }
    virtual void SetAuxFlag(std::uint8_t flag);
    virtual void SetExCode1(char code);
    virtual void SetExCode2(char code);
    virtual void SetExNumber1(std::int32_t number);
    virtual void SetExText(const CDynString& text);
    virtual void SetExNumber2(std::int32_t number);

    // A description of the attribute vector of translation-side entries;
    // empty here.
    virtual CDynString Describe() const { return CDynString(); }

    // The language code of an entry that has none.
    static constexpr std::int32_t kNoLanguage = 999;

protected:
    // Status word 0, reference count 1.
    CLexEntryBase() = default;
    // For Clone: the other's status word, reference count 1.
    CLexEntryBase(const CLexEntryBase& other) : status_(other.status_) {}

private:
    friend class CBinArchive;
    friend class CEntryRef;
    friend struct CountedBody;

    std::int32_t status_ = 0;
    std::int32_t refs_ = 1;
};
