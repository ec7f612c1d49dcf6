/*
 * Keeps a document's styles as numbered entries and works out a style's full codes by walking the
 * chain of based-on numbers. Define does the appending for the other adding methods, which first
 * take the next number or read one from a "de0" code. Resolve caches the merged codes in the
 * style's slot, and adding or rebasing a style drops those caches because a chain may now lead
 * elsewhere. A failure leaves a status that Clear does not reset, and a table with a status hands
 * out no more numbers.
 */
#include "documents/mdf_style_table.h"

#include <vector>

#include "documents/mdf_status.h"
#include "documents/mdf_value.h"

namespace {

// The table grows to the needed count plus this many styles.
constexpr std::uint32_t kGrowth = 5;

// A style number from an argument; false when it does not fit in four
// digits.
bool StyleNumber(const CMdfValue& value, std::uint16_t& number) {
    // The range is checked while the number is still 32 bits wide; after the cast 70000 would pass
    // as 4464.
    const std::int32_t read = value.GetNumber();
    if (read < 0 || read > kMdfLargestNumber) {
        return false;
    }
    number = static_cast<std::uint16_t>(read);
    return true;
}

} // namespace

std::uint16_t CMdfStyleEntry::GetNumber() const {
    return IsEmpty() ? 0 : body_.Get()->number;
}

std::uint16_t CMdfStyleEntry::GetBasedOn() const {
    return IsEmpty() ? 0 : body_.Get()->based_on;
}

std::uint16_t CMdfStyleEntry::GetOrigin() const {
    return IsEmpty() ? 0 : body_.Get()->origin;
}

std::uint8_t CMdfStyleEntry::GetFlag() const {
    return IsEmpty() ? 0 : body_.Get()->flag;
}

CDynString CMdfStyleEntry::GetName() const {
    return IsEmpty() ? CDynString() : body_.Get()->name;
}

CMdfCodeList CMdfStyleEntry::GetDefinition() const {
    return IsEmpty() ? CMdfCodeList() : body_.Get()->definition;
}

bool CMdfStyleEntry::Set(std::uint16_t number, std::uint16_t based_on, std::uint16_t origin,
                         const CDynString& name, const CMdfCodeList& definition,
                         std::uint8_t flag) {
    // The new body is made before any field is written, so other handles on the old body keep
    // their values.
    if (!body_.Create()) {
        status_ = MDF_MEMORYALLOCERROR;
        return false;
    }
    CMdfStyleBody& body = *body_.Get();
    body.number = number;
    body.based_on = based_on;
    body.origin = origin;
    body.name = name;
    body.definition = definition;
    body.flag = flag;
    return true;
}

CDynString CMdfStyleEntry::GetText() const {
    if (IsEmpty()) {
        return CDynString();
    }
    const CMdfStyleBody& body = *body_.Get();
    // Style 1024, based on itself, with origin 1, the name Body and flag 1, gets the arguments
    // n1024, n1024, n0001, s"Body" and l1. DefineFromCodes reads them back by these positions.
    const CMdfCode begin("de0", CMdfValue(kMdfValueNumber, body.number),
                         CMdfValue(kMdfValueNumber, body.based_on),
                         CMdfValue(kMdfValueNumber, body.origin), CMdfValue(body.name),
                         CMdfValue(kMdfValueFlag, body.flag));
    return begin.GetText() + body.definition.GetText() + CMdfCode("df0").GetText();
}

// Drops the styles as well as setting the status, so after a refused growth Find no longer knows a
// number given earlier.
void CMdfStyleTable::Refuse() {
    entries_.Free();
    status_ = MDF_MEMORYALLOCERROR;
}

bool CMdfStyleTable::Define(const CDynString& name, std::uint16_t origin, std::uint16_t number,
                            std::uint16_t based_on, const CMdfCodeList& definition,
                            std::uint8_t flag) {
    const std::uint32_t count = entries_.GetCount();
    // Room is made for the new style and kGrowth more: with 10 styles and a capacity of 10,
    // Reserve is asked for 16, which also serves the next five additions. The count limit is
    // tested first, so the heap is not asked to go beyond it.
    if (count + 1 > entries_.GetCapacity() &&
        (count + 1 > kMdfMostItems || !entries_.Reserve(count + 1 + kGrowth))) {
        Refuse();
        return false;
    }
    // The entry is complete before the table gets longer, so a refused body leaves the styles as
    // they were.
    CMdfStyleEntry entry;
    if (!entry.Set(number, based_on, origin, name, definition, flag)) {
        status_ = MDF_MEMORYALLOCERROR;
        return false;
    }
    entries_.Resize(count + 1);
    entries_[count].entry = entry;
    // Numbers given later never repeat one given here.
    if (number >= next_number_) {
        // A style read with the number 2000 moves the next number to 2001; one with a number below
        // the next changes nothing.
        next_number_ = static_cast<std::uint16_t>(number + 1);
    }
    // A new style may be the one an earlier resolution missed.
    ForgetResolved();
    return true;
}

void CMdfStyleTable::ForgetResolved() {
    // Spares the walk over all slots while styles are added one after another with no lookup
    // between them.
    if (!any_resolved_) {
        return;
    }
    for (std::uint32_t k = 0; k < entries_.GetCount(); ++k) {
        entries_[k].resolved = false;
        entries_[k].definition.Clear();
    }
    any_resolved_ = false;
}

// 0 can stand for a refusal because the given numbers start at kFirstNumber. After 9999 the
// counter holds 10000, and the next call sets the status instead of giving it out.
std::uint16_t CMdfStyleTable::TakeNextNumber() {
    if (status_ != 0) {
        return 0;
    }
    if (next_number_ > kMdfLargestNumber) {
        status_ = MDF_MEMORYALLOCERROR;
        return 0;
    }
    return next_number_++;
}

std::uint16_t CMdfStyleTable::Add(const CDynString& name, std::uint16_t origin,
                                  const CMdfCodeList& definition) {
    const std::uint16_t number = TakeNextNumber();
    if (number == 0 || !Define(name, origin, number, number, definition, 1)) {
        return 0;
    }
    return number;
}

// If a style of origin 2 based on origin 5 comes first, it becomes 1024, based on 1024, with
// pending_base 5. When origin 5 is then added as 1025, the last loop bases 1024 on 1025.
std::uint16_t CMdfStyleTable::AddWithBase(const CDynString& name, std::uint16_t origin,
                                          std::uint16_t base_origin,
                                          const CMdfCodeList& definition) {
    if (status_ != 0) {
        return 0;
    }
    std::int32_t base = -1;
    // The first match ends the search. A style that names its own origin skips it, or it could end
    // up based on an earlier style of the same origin.
    for (std::uint32_t k = 0; k < entries_.GetCount() && base < 0 && origin != base_origin; ++k) {
        if (entries_[k].entry.GetOrigin() == base_origin) {
            base = entries_[k].entry.GetNumber();
        }
    }
    const std::uint16_t number = TakeNextNumber();
    if (number == 0 ||
        !Define(name, origin, number, base < 0 ? number : static_cast<std::uint16_t>(base),
                definition, 1)) {
        return 0;
    }
    const std::uint32_t added = entries_.GetCount() - 1;
    if (base < 0 && origin != base_origin) {
        entries_[added].pending_base = base_origin;
    }
    // Styles that waited for a base of this origin, a root style included.
    for (std::uint32_t k = 0; k < added; ++k) {
        Slot& slot = entries_[k];
        // A slot that waits for nothing holds -1, which no unsigned origin can equal.
        if (slot.pending_base != origin) {
            continue;
        }
        const CMdfStyleEntry& old = slot.entry;
        // The changed style is built as a separate entry and then swapped in, so a refusal leaves
        // the slot as it was, still waiting.
        CMdfStyleEntry rebased;
        if (!rebased.Set(old.GetNumber(), number, old.GetOrigin(), old.GetName(),
                         old.GetDefinition(), old.GetFlag())) {
            status_ = MDF_MEMORYALLOCERROR;
            return 0;
        }
        slot.entry = rebased;
        slot.pending_base = -1;
    }
    ForgetResolved();
    return number;
}

// For an unknown number Find gives -1, which the cast turns into the largest position; GetAt finds
// it out of range and answers an empty entry. GetName and GetBaseStyle rely on the same step.
CMdfCodeList CMdfStyleTable::GetOwnDefinition(std::uint16_t number) const {
    return GetAt(static_cast<std::uint32_t>(Find(number))).GetDefinition();
}

std::uint16_t CMdfStyleTable::FindOrAddDerived(const CDynString& name, std::uint16_t origin,
                                               const CMdfCodeList& definition) {
    if (status_ != 0) {
        return 0;
    }
    std::int32_t flagged = -1;
    for (std::uint32_t k = 0; k < entries_.GetCount(); ++k) {
        const CMdfStyleEntry& entry = entries_[k].entry;
        if (entry.GetOrigin() != origin) {
            continue;
        }
        // Compared with its bases merged in, so a variant stored as a few differing codes is still
        // recognized and used again.
        if (Resolve(k, false).Equals(definition)) {
            return entries_[k].entry.GetNumber();
        }
        if (entries_[k].entry.GetFlag() != 0) {
            flagged = static_cast<std::int32_t>(k);
        }
    }
    const std::uint16_t number = TakeNextNumber();
    if (number == 0) {
        return 0;
    }
    // Variants are defined with flag 0, so a later variant is not based on an earlier one made
    // here.
    bool defined = false;
    if (flagged < 0) {
        defined = Define(name, origin, number, number, definition, 0);
    } else {
        const CMdfStyleEntry base = entries_[static_cast<std::uint32_t>(flagged)].entry;
        // Codes the base already has are left out because Resolve brings them back: over a base
        // with A and B, a definition of A, B and C is stored as C alone.
        CMdfCodeList rest = definition;
        rest.Subtract(base.GetDefinition());
        defined = Define(name, origin, number, base.GetNumber(), rest, 0);
    }
    return defined ? number : 0;
}

bool CMdfStyleTable::DefineFromCodes(const CMdfCodeList& codes) {
    const CMdfCode begin = codes.GetItem(0);
    if (!begin.Is('d', 'e')) {
        return false;
    }
    std::uint16_t number = 0;
    std::uint16_t based_on = 0;
    std::uint16_t origin = 0;
    if (!StyleNumber(begin.GetArg(0), number) || !StyleNumber(begin.GetArg(1), based_on) ||
        !StyleNumber(begin.GetArg(2), origin)) {
        status_ = MDF_MEMORYALLOCERROR;
        return false;
    }
    // The definition is what stands between the two marks. "df0" has to go as well, since
    // CMdfStyleEntry::GetText writes its own.
    CMdfCodeList definition = codes;
    definition.RemoveAt(0);
    CMdfCodeList end;
    end.AppendCode(CMdfCode("df0"));
    definition.Subtract(end);
    Define(MdfStringText(begin.GetArg(3).GetText()), origin, number, based_on, definition,
           begin.GetArg(4).GetNumber() != 0 ? 1 : 0);
    return status_ == 0;
}

// Starts with the style's own codes and follows the based-on numbers towards a root. With 1026
// based on 1025 and 1025 on the root 1024, codes are gathered in that order, so 1026 wins over
// 1025 and 1025 over 1024.
CMdfCodeList CMdfStyleTable::Resolve(std::uint32_t position, bool override_order) {
    Slot& slot = entries_[position];
    if (slot.resolved) {
        return slot.definition;
    }
    // One mark per position, because based-on numbers can form a ring: with 1024 on 1025 and 1025
    // on 1024, the walk stops once both have been merged.
    std::vector<bool> visited(entries_.GetCount(), false);
    visited[position] = true;
    CMdfCodeList gathered = slot.entry.GetDefinition();
    CMdfStyleEntry current = slot.entry;
    // A root names itself, which ends the walk. A base not in the table ends it too, with what was
    // gathered so far as the result.
    while (current.GetBasedOn() != current.GetNumber()) {
        const std::int32_t base = Find(current.GetBasedOn());
        if (base < 0 || visited[static_cast<std::uint32_t>(base)]) {
            break;
        }
        visited[static_cast<std::uint32_t>(base)] = true;
        current = entries_[static_cast<std::uint32_t>(base)].entry;
        if (override_order) {
            // The base's codes are the starting list and the nearer ones are laid over it, which
            // puts the base first without letting it win.
            CMdfCodeList merged = current.GetDefinition();
            merged.Override(gathered);
            gathered = merged;
        } else {
            gathered.AddMissing(current.GetDefinition());
        }
    }
    slot.definition = gathered;
    slot.resolved = true;
    any_resolved_ = true;
    return gathered;
}

CMdfCodeList CMdfStyleTable::GetDefinition(std::uint16_t number, bool override_order) {
    const std::int32_t position = Find(number);
    if (position < 0) {
        return CMdfCodeList();
    }
    return Resolve(static_cast<std::uint32_t>(position), override_order);
}

std::uint16_t CMdfStyleTable::GetOrigin(std::uint16_t number) const {
    const std::int32_t position = Find(number);
    return position < 0 ? 0 : entries_[static_cast<std::uint32_t>(position)].entry.GetOrigin();
}

CDynString CMdfStyleTable::GetName(std::uint16_t number) const {
    return GetAt(static_cast<std::uint32_t>(Find(number))).GetName();
}

std::uint16_t CMdfStyleTable::GetBaseStyle(std::uint16_t number) const {
    return GetAt(static_cast<std::uint32_t>(Find(number))).GetBasedOn();
}

// Define does not look for a number already in use, so among duplicates the earliest style
// answers.
std::int32_t CMdfStyleTable::Find(std::uint16_t number) const {
    for (std::uint32_t k = 0; k < entries_.GetCount(); ++k) {
        if (entries_[k].entry.GetNumber() == number) {
            return static_cast<std::int32_t>(k);
        }
    }
    return -1;
}

CMdfStyleEntry CMdfStyleTable::GetAt(std::uint32_t position) const {
    return position < entries_.GetCount() ? entries_[position].entry : CMdfStyleEntry();
}

void CMdfStyleTable::Clear() {
    entries_.Free();
    next_number_ = kFirstNumber;
}
