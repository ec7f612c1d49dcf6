#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/access_path.h"
#include "rulelang/program/rule_path.h"
#include "rulelang/program/rule_tuple.h"
#include "rulelang/program/rule_tuple_set.h"
#include "rulelang/program/rule_tuple_set_list.h"
#include "rulelang/vocabulary/attr_value.h"

// The one value type of the rule language's front end: what the symbol table
// keeps with a word, what the scanner hands over with a token, and what each
// grammar action computes from its parts. It holds nothing, a code, a text,
// an access path, a tuple, a tuple set or a tuple-set list (the pieces of
// the intermediate form); the combiners join tests and actions into
// conditions and action lists.
//
// Only the member that the kind names is meaningful. A conversion changes
// the kind and the member it needs and leaves the others as they were (a
// code survives MergeAccessPath; a set stays behind a list made from it).
// Copies share the text and the intermediate-form bodies, which are copied
// on write. The value reports nothing itself: handles record 3000 when the
// heap refuses, sequences report their own limits.
class CRuleSemValue {
public:
    enum Kind : std::int32_t {
        kKindNone = 0,
        kKindCode = 1,
        kKindText = 2,
        kKindAccessPath = 4,
        kKindTuple = 5,
        kKindTupleSet = 6,
        kKindTupleSetList = 7,
    };

    // Kind 0.
    CRuleSemValue() = default;
    // Kind 1: a code or a number.
    explicit CRuleSemValue(std::int32_t code);
    // Kind 2.
    explicit CRuleSemValue(const CDynString& text);
    // Kind 4: a copy of the path.
    explicit CRuleSemValue(const CAccessPath& path);
    // Kind 5, sharing the tuple.
    explicit CRuleSemValue(const CRuleTupleRef& tuple);
    // Kind 7, sharing the list.
    explicit CRuleSemValue(const CRuleTupleSetListRef& list);

    // 0 after every constructor; copies carry it.
    std::int32_t GetStatus() const { return status_; }
    std::int32_t Kind() const { return kind_; }

    // Kind 1: the code in signed decimal; kind 2: the text; otherwise empty.
    CDynString ToText() const;
    // Kinds 0, 1 and 4: the code; kind 2: the text read as a decimal number
    // ("12abc" gives 12, the empty text 0); otherwise 0.
    std::int32_t AsInt() const;
    // Kind 4: the access path; otherwise the empty path.
    CAccessPath AsAccessPath() const;
    // Kind 1: a number value of the code; kind 2: a text value; otherwise
    // the empty value.
    CAttrValue ToAttrValue() const;
    // Kind 5: the tuple; otherwise an empty handle.
    CRuleTupleRef AsTuple() const;
    // Kind 5: a new set holding the tuple; kind 6: the set; otherwise an
    // empty handle.
    CRuleTupleSetRef AsTupleSet() const;
    // Kind 5: a new list of one new set holding the tuple; kind 6: a new
    // list whose one alternative is the set; kind 7: the list; otherwise an
    // empty handle.
    CRuleTupleSetListRef AsTupleSetList() const;

    // Joins a tuple: kinds 0 and 5 become a set (of the tuple, or of this
    // value's tuple and the tuple), kind 6 appends it, kind 7 appends it to
    // every alternative (a list without alternatives gets the one
    // alternative of the tuple); kinds 1, 2 and 4 stay as they are and keep
    // nothing.
    void AppendTuple(CRuleTupleRef tuple);
    // Joins the tuples of a set: kind 5 becomes a new set of its tuple and
    // them, kind 6 appends them, kind 7 is ANDed with the one alternative
    // `set`; kinds 0, 1, 2 and 4 become a new set of them.
    void AppendTupleSet(CRuleTupleSetRef set);
    // ANDs with a condition: kinds 5 and 6 become the list of their one
    // alternative ANDed with `list`, kind 7 is ANDed with it; kinds 0, 1, 2
    // and 4 become `list` itself (shared).
    void AndTupleSetList(CRuleTupleSetListRef list);
    // Juxtaposition: by the other value's kind, AppendTuple (5),
    // AppendTupleSet (6) or AndTupleSetList (7); nothing for other kinds.
    void Append(const CRuleSemValue& other);
    // Disjunction: the value becomes kind 7 (from its own AsTupleSetList
    // when it was not), then the alternatives of the other's AsTupleSetList
    // are appended.
    void Or(const CRuleSemValue& other);
    // Builds an access path piece by piece: the value becomes kind 4 (with
    // an empty path when it was not; the code stays); when `other` is kind
    // 4, its node path's steps are appended and each of its selectors that
    // is not 0 (access mode, side, pair and translation selectors, part of
    // speech) replaces this value's.
    void MergeAccessPath(const CRuleSemValue& other);
    // Sets the optional flag of the tuples at `path` (kind 5 first becomes a
    // set of its tuple); nothing for kinds 0 to 4.
    void MarkOptional(const CRulePath& path, std::uint8_t flag);

private:
    // The value becomes kind 6 holding `set`.
    void BecomeSet(const CRuleTupleSetRef& set);
    // The value becomes kind 7 holding `list`.
    void BecomeList(const CRuleTupleSetListRef& list);

    std::int32_t status_ = 0;
    CDynString text_;
    std::int32_t code_ = 0;
    CAccessPath access_path_;
    std::int32_t kind_ = kKindNone;
    CRuleTupleRef tuple_;
    CRuleTupleSetRef tuple_set_;
    CRuleTupleSetListRef tuple_set_list_;
};

// Walks every tuple of every alternative of a value, alternatives in order
// and tuples in order inside each; empty alternatives are skipped.
class CRuleTupleCursor {
public:
    // Over the value's AsTupleSetList, before its first tuple.
    explicit CRuleTupleCursor(const CRuleSemValue& value);

    // The next tuple in `tuple`; false, with `tuple` empty, when there is
    // none.
    bool Next(CRuleTupleRef& tuple);
    // Back before the first tuple.
    void Reset();

private:
    static constexpr std::int32_t kBeforeFirst = 0xFFFF;

    CRuleTupleSetListRef alternatives_;
    std::int32_t alternative_ = 0;
    std::int32_t position_ = kBeforeFirst;
};
