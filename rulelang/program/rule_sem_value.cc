/*
 * Holds one value of several kinds, with kind_ telling which member counts, and combines such
 * values while rules are put together. Tuple content widens as it grows: a single tuple becomes a
 * set, and a set becomes a list of alternative sets once it meets a list or an Or. The As methods
 * give a wider view without changing the value, while the Append, And and Or methods change it in
 * place. The cursor uses the widest view, so one loop walks tuples, sets and lists alike.
 */
#include "rulelang/program/rule_sem_value.h"

namespace {

// A new set holding `tuple`, then the tuples of `rest`.
CRuleTupleSetRef SetOf(const CRuleTupleRef& tuple,
                       const CRuleTupleSetRef& rest = CRuleTupleSetRef()) {
    CRuleTupleSetRef set;
    set.Append(tuple);
    set.AppendAll(rest);
    return set;
}

// A new set holding the tuples of `set`.
CRuleTupleSetRef CopyOf(const CRuleTupleSetRef& set) {
    CRuleTupleSetRef copy;
    copy.AppendAll(set);
    return copy;
}

// A new list whose one alternative is `set` (shared).
CRuleTupleSetListRef OneAlternative(const CRuleTupleSetRef& set) {
    CRuleTupleSetListRef list;
    list.Append(set);
    return list;
}

} // namespace

CRuleSemValue::CRuleSemValue(std::int32_t code) : code_(code), kind_(kKindCode) {}

CRuleSemValue::CRuleSemValue(const CDynString& text) : text_(text), kind_(kKindText) {}

CRuleSemValue::CRuleSemValue(const CAccessPath& path)
    : access_path_(path), kind_(kKindAccessPath) {}

CRuleSemValue::CRuleSemValue(const CRuleTupleRef& tuple) : kind_(kKindTuple), tuple_(tuple) {}

CRuleSemValue::CRuleSemValue(const CRuleTupleSetListRef& list)
    : kind_(kKindTupleSetList), tuple_set_list_(list) {}

CDynString CRuleSemValue::ToText() const {
    switch (kind_) {
    case kKindCode:
        return CDynString::FromLong(code_, 0, 0, ' ');
    case kKindText:
        return text_;
    default:
        return CDynString();
    }
}

// MergeAccessPath changes the kind but leaves code_ alone, so a value made from code 5 still
// answers 5 after turning into an access path. Text is converted, and tuple kinds give 0.
std::int32_t CRuleSemValue::AsInt() const {
    switch (kind_) {
    case kKindNone:
    case kKindCode:
    case kKindAccessPath:
        return code_;
    case kKindText:
        return text_.ToInt();
    default:
        return 0;
    }
}

CAccessPath CRuleSemValue::AsAccessPath() const {
    return kind_ == kKindAccessPath ? access_path_ : CAccessPath();
}

CAttrValue CRuleSemValue::ToAttrValue() const {
    switch (kind_) {
    case kKindCode:
        return CAttrValue(code_);
    case kKindText:
        return CAttrValue(text_);
    default:
        return CAttrValue();
    }
}

CRuleTupleRef CRuleSemValue::AsTuple() const {
    return kind_ == kKindTuple ? tuple_ : CRuleTupleRef();
}

// Widens a tuple but does not narrow a list: a list gives an empty set, not its alternatives
// joined together. The tuple case builds a new set at each call, so appending to that result does
// not alter this value.
CRuleTupleSetRef CRuleSemValue::AsTupleSet() const {
    switch (kind_) {
    case kKindTuple:
        return SetOf(tuple_);
    case kKindTupleSet:
        return tuple_set_;
    default:
        return CRuleTupleSetRef();
    }
}

CRuleTupleSetListRef CRuleSemValue::AsTupleSetList() const {
    switch (kind_) {
    case kKindTuple:
    case kKindTupleSet:
        // AsTupleSet already widens a lone tuple, so both kinds end as a list with one
        // alternative.
        return OneAlternative(AsTupleSet());
    case kKindTupleSetList:
        return tuple_set_list_;
    default:
        return CRuleTupleSetListRef();
    }
}

// Members of the former kind keep their old contents; from here on kind_ keeps them from being
// read as tuples.
void CRuleSemValue::BecomeSet(const CRuleTupleSetRef& set) {
    tuple_set_ = set;
    kind_ = kKindTupleSet;
}

void CRuleSemValue::BecomeList(const CRuleTupleSetListRef& list) {
    tuple_set_list_ = list;
    kind_ = kKindTupleSetList;
}

// Appending a and then b to an empty value gives the set {a}, then {a, b}. A list stays a list and
// takes the tuple through AndTuple.
void CRuleSemValue::AppendTuple(CRuleTupleRef tuple) {
    switch (kind_) {
    case kKindNone:
        BecomeSet(SetOf(tuple));
        break;
    case kKindTuple:
        // The inner set holds just the new tuple, and the held one is put before it, so the order
        // of appending is kept.
        BecomeSet(SetOf(tuple_, SetOf(tuple)));
        break;
    case kKindTupleSet:
        tuple_set_.Append(tuple);
        break;
    case kKindTupleSetList:
        tuple_set_list_.AndTuple(tuple);
        break;
    default:
        // A code, a text or an access path takes no tuple.
        break;
    }
}

void CRuleSemValue::AppendTupleSet(CRuleTupleSetRef set) {
    switch (kind_) {
    case kKindTuple:
        BecomeSet(SetOf(tuple_, set));
        break;
    case kKindTupleSet:
        tuple_set_.AppendAll(set);
        break;
    case kKindTupleSetList:
        // Wrapped as a single alternative, because AndWith combines a list with a list.
        tuple_set_list_.AndWith(OneAlternative(set));
        break;
    default:
        // An empty value takes the tuples, and so does a code, text or access path, which is
        // thereby replaced, whereas AppendTuple ignores those kinds. The copy gives this value its
        // own set, so later appends do not reach the caller's.
        BecomeSet(CopyOf(set));
        break;
    }
}

void CRuleSemValue::AndTupleSetList(CRuleTupleSetListRef list) {
    switch (kind_) {
    case kKindTuple:
    case kKindTupleSet: {
        CRuleTupleSetListRef own = AsTupleSetList();
        own.AndWith(list);
        BecomeList(own);
        break;
    }
    case kKindTupleSetList:
        tuple_set_list_.AndWith(list);
        break;
    // There are no tuples to combine with, so the list is taken over as it is, replacing a code,
    // text or access path.
    default:
        BecomeList(list);
        break;
    }
}

// The kind of `other` picks the operation, and the called method then looks at this value's kind.
// A value without tuples adds nothing and leaves this one unchanged.
void CRuleSemValue::Append(const CRuleSemValue& other) {
    // The members are passed by value, so `other` may be this value.
    switch (other.kind_) {
    case kKindTuple:
        AppendTuple(other.tuple_);
        break;
    case kKindTupleSet:
        AppendTupleSet(other.tuple_set_);
        break;
    case kKindTupleSetList:
        AndTupleSetList(other.tuple_set_list_);
        break;
    default:
        break;
    }
}

void CRuleSemValue::Or(const CRuleSemValue& other) {
    // Taken before this value is widened, since `other` may be this same value.
    const CRuleTupleSetListRef alternatives = other.AsTupleSetList();
    if (kind_ != kKindTupleSetList) {
        // A value without tuples starts from an empty list, so a code or text is given up here.
        BecomeList(AsTupleSetList());
    }
    tuple_set_list_.OrWith(alternatives);
}

void CRuleSemValue::MergeAccessPath(const CRuleSemValue& other) {
    // Kind and path are read first because `other` may be this value, and the reset below would
    // then wipe what is to be merged.
    const bool merging = other.kind_ == kKindAccessPath;
    const CAccessPath piece = other.access_path_;
    // The value ends up as an access path even when `other` is not one; it is then an empty path,
    // or the one already held.
    if (kind_ != kKindAccessPath) {
        access_path_ = CAccessPath();
        kind_ = kKindAccessPath;
    }
    if (!merging) {
        return;
    }
    access_path_.NodePath().Append(piece.GetNodePath());
    // Node paths are joined, but the remaining fields are overwritten, with 0 meaning that the
    // piece does not set the field. Mode 2 followed by a piece with mode 0 stays 2; followed by
    // mode 3 it becomes 3.
    if (piece.GetAccessMode() != 0) {
        access_path_.SetAccessMode(piece.GetAccessMode());
    }
    if (piece.GetSide() != 0) {
        access_path_.SetSide(piece.GetSide());
    }
    if (piece.GetPairSelector() != 0) {
        access_path_.SetPairSelector(piece.GetPairSelector());
    }
    if (piece.GetTransSelector() != 0) {
        access_path_.SetTransSelector(piece.GetTransSelector());
    }
    if (piece.GetPartOfSpeech() != 0) {
        access_path_.SetPartOfSpeech(piece.GetPartOfSpeech());
    }
}

void CRuleSemValue::MarkOptional(const CRulePath& path, std::uint8_t flag) {
    switch (kind_) {
    case kKindTuple:
        // The mark is set through a tuple set, so a lone tuple is widened first and the value
        // stays a set afterwards.
        BecomeSet(SetOf(tuple_));
        tuple_set_.SetOptionalAt(path, flag);
        break;
    case kKindTupleSet:
        tuple_set_.SetOptionalAt(path, flag);
        break;
    case kKindTupleSetList:
        tuple_set_list_.SetOptionalAt(path, flag);
        break;
    default:
        break;
    }
}

CRuleTupleCursor::CRuleTupleCursor(const CRuleSemValue& value)
    : alternatives_(value.AsTupleSetList()) {}

// Walks the alternatives as one sequence without telling where one ends: {a, b}, {}, {c} gives a,
// b, c and then false. The tuple is emptied first, so a false answer leaves no earlier tuple in
// it.
bool CRuleTupleCursor::Next(CRuleTupleRef& tuple) {
    tuple = CRuleTupleRef();
    const std::int32_t count = static_cast<std::int32_t>(alternatives_.Count());
    if (alternative_ >= count) {
        return false;
    }
    position_ = position_ == kBeforeFirst ? 0 : position_ + 1;
    // A loop rather than a single test, so that several empty alternatives in a row are skipped.
    // At the end alternative_ stays at the count, and further calls answer false until Reset.
    while (position_ >= static_cast<std::int32_t>(alternatives_.GetAt(alternative_).Count())) {
        if (++alternative_ >= count) {
            return false;
        }
        position_ = 0;
    }
    tuple = alternatives_.GetAt(alternative_).GetAt(position_);
    return true;
}

void CRuleTupleCursor::Reset() {
    alternative_ = 0;
    position_ = kBeforeFirst;
}
