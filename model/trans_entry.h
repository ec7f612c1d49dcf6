#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/attr_operand.h"
#include "model/attr_value_map.h"
#include "model/attr_values.h"
#include "model/lex_entry.h"
#include "model/string_array.h"

// One side of a translation candidate: a CLexEntry that the rules test and
// change, with three more attribute stores:
//   - the attribute value map, the synthesized attributes (attribute 0 holds
//     the text the entry was made from);
//   - the first extra vector (A), worked with the language's own attribute
//     table;
//   - the second extra vector (B), worked with the table shared by all
//     languages.
// The rule operands of the translation choices end here, in TestOperand and
// ApplyOperand.
class CTransEntry final : public CLexEntry {
public:
    // The CLexEntry default (texts and lists empty, tag and part of speech
    // 0, member index -1, language 999), an empty map and both extra vectors
    // 25 zero cells.
    CTransEntry() = default;

    // Every field of both classes, the status word too; texts, map and
    // vectors shared until changed. Null when memory runs out.
    CLexEntryBase* Clone() const override;

    CAttrValueMap& AttrValueMapRef() override { return attr_value_map_; }
    CAttrValues& AttrValuesARef() override { return attr_values_a_; }
    CAttrValues& AttrValuesBRef() override { return attr_values_b_; }

    // The test of a rule operand {kind, part-of-speech byte p, value}. A p of
    // 0 stands for the entry's own part of speech P. By kind:
    //   144  p equals P (so always true with p 0);
    //   145  p is P, and the features hold the bit numbered by the value,
    //        or else the specifications hold the name of that feature;
    //   146  p is P and the specifications hold the value's text as a name;
    //   147  p is P and the value's text equals the root byte for byte;
    //   148  the value as a key matches vector A through the language's
    //        table when the operand's byte is 1, else vector B through the
    //        shared table;
    //   150  the map's value for attribute number P equals the value;
    //   151  p is P and the attribute vector matches the value as a key of
    //        P's table.
    // Any other kind is false.
    bool TestOperand(const CAttrOperand& operand) const override;
    // This entry.
    const CTransEntry* AsTransEntry() const override { return this; }
    // Acts for kind 148, and for kind 151 when the operand's byte equals P;
    // otherwise false. With k the value as a number and L the language:
    //   1. k narrows the attribute vector (CAttrValues::Apply with P); the
    //      answer of this step, true when no bit is left, is the result;
    //   2. k narrows vector A through L's own table; for P 1, 4, 8, 9 or 20
    //      so does each of the keys 1, 2, 0, 4, 5, 6, 38, 39, 43, in this
    //      order, that the attribute vector does not match;
    //   3. k narrows vector B through the shared table; for P 1, 3, 4, 8, 9
    //      or 20 so does each of the keys 14, 15, 16, 14, 17, 18, 19 that the
    //      attribute vector does not match.
    bool ApplyOperand(const CAttrOperand& operand) override;

    // Fills the entry from `source` (only read; null reads as an empty
    // entry) for `language`.
    //  - `flag` set: surface, root, tag, part of speech, attribute vector,
    //    specifications, features, form text and member index from the
    //    source, an English verb's attributes worked out for "be"; vector A
    //    the attribute vector rewritten by CAttrValues::DeriveCellsA and
    //    vector B by DeriveCellsB for the language, part of speech and
    //    features;
    //  - `flag` clear: root and surface the source's alternative text, part
    //    of speech the source's.
    // The language becomes `language`, and attribute 0 of the map `text`,
    // lowered when the source's surface begins with a character that
    // upper-casing leaves alone and the new root with one that it changes.
    void CopyEntry(const CDynString& text, CLexEntryBase* source, bool flag,
                   std::int32_t language) override;
    // Makes the entry the literal `text`: surface and root `text`, tag 0xFF,
    // part of speech as given, the noun feature 0x100000 added for a noun
    // when `flag` is set, a specification "Literal" added, attribute 0 of
    // the map `text`, language as given; then the language's literal
    // defaults ORed into the attribute vector and both extra vectors
    // (FillLanguageDefaults).
    void MakeLiteral(const CDynString& text, std::uint8_t partOfSpeech, bool flag,
                     std::int32_t language) override;
    // Adds the root text (CStringArray::Add).
    void CollectRoots(CStringArray& roots) const override;
    // The names of the forms that the attribute vector matches for the
    // entry's part of speech and language (CAttrValues::Describe).
    CDynString Describe() const override;

    // The feature bit that marks a noun literal.
    static constexpr std::uint32_t kLiteralNounFeature = 0x100000;

private:
    friend class CBinArchive;

    CTransEntry(const CTransEntry& other) = default;

    CAttrValueMap attr_value_map_;
    CAttrValues attr_values_a_;
    CAttrValues attr_values_b_;
};
