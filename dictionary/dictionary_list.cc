/*
 * Answers look-ups over several member dictionaries as though they were one. SearchOrder decides
 * which members take part and in what order; the look-ups ask those in turn, and entries found are
 * tagged with the member's index before `word` goes back to the caller. In the entry and form
 * look-ups a member's failure is moved into the list's own status by TakeErrorOf and ends the
 * search. Members, names and roles lie in parallel arrays under one index, and a change count lets
 * callers notice that earlier answers may be out of date.
 */
#include "dictionary/dictionary_list.h"

#include "dictionary/dictionary_list_cursor.h"
#include "dictionary/entry_key.h"
#include "dictionary/table_status.h"

CDictionaryList::CDictionaryList(std::int32_t sourceLanguage, std::int32_t targetLanguage)
    : CDictionary(sourceLanguage, targetLanguage) {}

CDictionaryList::~CDictionaryList() = default;

bool CDictionaryList::Add(CDictionary* dictionary, CDynString name, std::int32_t role) {
    // The role is tested before the other checks, so a null pointer, a full list or a dictionary
    // in error does not stop this branch.
    if (role == kWritableRole) {
        writable_ = dictionary;
        ++changes_;
        // The list's own flag goes off with a writable dictionary; the list
        // itself never reads it.
        SetEnabled(false);
        return true;
    }
    // The checks come before the list takes ownership, so a refused dictionary still belongs to
    // the caller. The null test must stay ahead of HasError.
    if (member_count_ >= kMaxMembers || dictionary == nullptr || dictionary->HasError()) {
        return false;
    }
    members_[member_count_].reset(dictionary);
    names_[member_count_] = name.GetFileName();
    roles_[member_count_] = role;
    ++member_count_;
    ++changes_;
    AddAbbreviationsOf(*dictionary);
    return true;
}

std::uint32_t CDictionaryList::GetChangeCount() {
    static_assert(kMaxMembers <= 64, "one bit per member");
    std::uint64_t enabled = 0;
    for (std::int32_t i = 0; i < member_count_; ++i) {
        if (members_[i]->IsEnabled()) {
            // The one must be 64 bits wide, since a shift by 32 or more would not fit an int.
            // Members 0 and 2 enabled give 5; with member 2 switched off the mask is 1, and the
            // count moves at the next read.
            enabled |= std::uint64_t{1} << i;
        }
    }
    if (enabled != enabled_seen_) {
        enabled_seen_ = enabled;
        ++changes_;
    }
    return changes_;
}

std::uint32_t CDictionaryList::SearchOrder(std::array<std::int32_t, kMaxMembers>& order) const {
    std::uint32_t count = 0;
    // Without a selection the enabled flags decide; with one they are not looked at. Only the
    // first `count` slots of `order` are filled, so callers must not read beyond the number
    // returned.
    if (selection_.GetCount() == 0) {
        for (std::int32_t i = 0; i < member_count_; ++i) {
            if (members_[i]->IsEnabled()) {
                order[count++] = i;
            }
        }
        return count;
    }
    // The order holds the first kMaxMembers places that name a member,
    // whether they take part or not.
    std::uint32_t places = 0;
    // The limit on places keeps `order` within its bounds even when a selection repeats members.
    // Pairs (2,1), (0,0), (1,1) use three places and give the order 2, 1.
    for (std::uint32_t i = 0; i < selection_.GetCount() && places < kMaxMembers; ++i) {
        const CIntPair& pair = selection_.GetAt(i);
        if (MemberAt(pair.first) == nullptr) {
            continue;
        }
        ++places;
        // Only the low eight bits of the second number count: 1 takes part, 256 does not.
        if (static_cast<std::uint8_t>(pair.second) != 0) {
            order[count++] = pair.first;
        }
    }
    return count;
}

CDictionary* CDictionaryList::MemberAt(std::int32_t index) const {
    if (index < 0 || index >= member_count_) {
        return nullptr;
    }
    return members_[index].get();
}

void CDictionaryList::Tag(const CWordRef& word, std::int32_t index) {
    for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
        // Handles share the entry body, and the index is set on it in place.
        CDictEntryRef entry = word.GetEntryAt(i);
        entry.SetMemberIndex(index);
    }
}

void CDictionaryList::RebuildAbbreviations() {
    // Sets are only added below, so without the clearing the abbreviations of members that no
    // longer take part would remain.
    abbreviations_.Clear();
    std::array<std::int32_t, kMaxMembers> order;
    const std::uint32_t count = SearchOrder(order);
    for (std::uint32_t i = 0; i < count; ++i) {
        AddAbbreviationsOf(*members_[order[i]]);
    }
}

// The constant false lets a look-up record the failure and leave in one statement.
bool CDictionaryList::TakeErrorOf(CDictionary& member) {
    CDictionary::SetStatus(member.TakeStatus());
    return false;
}

bool CDictionaryList::HasError() const {
    if (CDictionary::HasError()) {
        return true;
    }
    // Members that take no part in searches are asked too; the writable dictionary is not.
    for (std::int32_t i = 0; i < member_count_; ++i) {
        if (members_[i]->HasError()) {
            return true;
        }
    }
    return false;
}

std::int32_t CDictionaryList::TakeStatus() {
    std::int32_t status = CDictionary::TakeStatus();
    // The loop goes on after the first failure because every member's status has to be taken; one
    // left behind would keep HasError true. Own status 0 and member statuses 0, 3, 5 answer 3.
    for (std::int32_t i = 0; i < member_count_; ++i) {
        const std::int32_t member = members_[i]->TakeStatus();
        if (status == 0) {
            status = member;
        }
    }
    return status;
}

std::int32_t CDictionaryList::GetStatus() const {
    if (CDictionary::HasError()) {
        return CDictionary::GetStatus();
    }
    for (std::int32_t i = 0; i < member_count_; ++i) {
        if (members_[i]->GetStatus() != 0) {
            return members_[i]->GetStatus();
        }
    }
    return 0;
}

bool CDictionaryList::IsModifiable() {
    for (std::int32_t i = 0; i < member_count_; ++i) {
        // The enabled flag decides here, whatever the selection says.
        if (members_[i]->IsEnabled()) {
            return true;
        }
    }
    return false;
}

bool CDictionaryList::CanWrite() {
    return writable_ != nullptr && writable_->IsModifiable();
}

bool CDictionaryList::FindEntry(CDynString key, CWordRef* word) {
    // Clears what an earlier call left, so that the status afterwards belongs to this look-up.
    CDictionary::SetStatus(0);
    if (word == nullptr) {
        CDictionary::SetStatus(TBL_RECNOTFOUND);
        return false;
    }
    word->ClearEntries();
    word->SetExtText(key);
    // A key that leaves the word empty ends the look-up with the word's own status, before any
    // member is asked.
    if (word->IsEmpty()) {
        CDictionary::SetStatus(word->GetStatus());
        return false;
    }
    // Members answer into a separate word, which keeps the entries already merged into `word`
    // apart from the next member's look-up.
    CSimpleWordRef found = NewWord();
    bool any = false;
    std::array<std::int32_t, kMaxMembers> order;
    const std::uint32_t count = SearchOrder(order);
    for (std::uint32_t i = 0; i < count; ++i) {
        CDictionary& member = *members_[order[i]];
        if (member.FindEntry(key, &found)) {
            // Tagging has to precede the merge: afterwards the entries of different members lie
            // together in `word`.
            Tag(found, order[i]);
            if (!word->MergeEntriesFrom(found)) {
                return false;
            }
            any = true;
        } else if (member.HasError()) {
            return TakeErrorOf(member);
        }
    }
    return any;
}

bool CDictionaryList::ReadNearest(CDynString key, CWordRef* word) {
    CDictionary::SetStatus(0);
    if (word == nullptr) {
        CDictionary::SetStatus(TBL_RECNOTFOUND);
        return false;
    }
    // Entries of an earlier look-up must not pass for this one's.
    word->ClearEntries();
    // Works in two passes: the first measures how much of the key each member's nearest headword
    // shares, the second reads the best members again and merges them. The second read is needed
    // because `nearest` holds only the latest member's answer.
    CSimpleWordRef nearest = NewWord();
    std::array<std::int32_t, kMaxMembers> order;
    const std::uint32_t count = SearchOrder(order);
    // Per place: the shared length, or -1 when the member found no headword.
    std::array<std::int32_t, kMaxMembers> shared;
    std::array<CDynString, kMaxMembers> headwords;
    // Starting at -1 keeps "no member found a headword" apart from 0, "found, but nothing shared".
    std::int32_t longest = -1;
    for (std::uint32_t i = 0; i < count; ++i) {
        // The array starts without values, so the mark must be set before a member can be skipped.
        shared[i] = -1;
        CDictionary& member = *members_[order[i]];
        if (!member.ReadNearest(key, &nearest)) {
            if (member.HasError()) {
                return TakeErrorOf(member);
            }
            continue;
        }
        headwords[i] = nearest.GetRootKey();
        const auto length = static_cast<std::int32_t>(SharedPrefixLength(key, headwords[i]));
        shared[i] = length;
        if (length > longest) {
            longest = length;
        }
    }
    if (longest < 0) {
        return false;
    }
    // With no character in common, the first headword found is the
    // reference, and only the members that found the same headword join it.
    CDynString reference;
    // Runs only when nothing is shared. Headwords "p", "r", "p" for the key "q" make "p" the
    // reference, so the first and third members are merged.
    for (std::uint32_t i = 0; i < count && longest == 0; ++i) {
        if (shared[i] == 0) {
            reference = headwords[i];
            break;
        }
    }
    // For the key "cart", the headwords "care", "cat" and "carp" share 3, 2 and 3 characters, so
    // the first and third members are merged.
    for (std::uint32_t i = 0; i < count; ++i) {
        if (shared[i] != longest || (longest == 0 && !(headwords[i] == reference))) {
            continue;
        }
        CDictionary& member = *members_[order[i]];
        if (!member.ReadNearest(key, &nearest)) {
            if (member.HasError()) {
                return TakeErrorOf(member);
            }
            continue;
        }
        Tag(nearest, order[i]);
        if (!word->MergeEntriesFrom(nearest)) {
            return false;
        }
    }
    // A member may find nothing on the second read, so the answer rests on the entries really
    // gathered.
    return word->GetEntryCount() != 0;
}

bool CDictionaryList::FindLongestPrefix(CDynString text, std::uint8_t* length, CWordRef* word) {
    CDictionary::SetStatus(0);
    if (length != nullptr) {
        *length = 0;
    }
    if (word == nullptr) {
        CDictionary::SetStatus(TBL_RECNOTFOUND);
        return false;
    }
    word->ClearEntries();
    CSimpleWordRef found = NewWord();
    std::array<std::int32_t, kMaxMembers> order;
    const std::uint32_t count = SearchOrder(order);
    // Zeroed, because a member that finds nothing leaves its place untouched and must not match
    // the longest length.
    std::array<std::uint8_t, kMaxMembers> lengths{};
    std::uint8_t longest = 0;
    for (std::uint32_t i = 0; i < count; ++i) {
        CDictionary& member = *members_[order[i]];
        std::uint8_t own = 0;
        if (!member.FindLongestPrefix(text, &own, &found)) {
            if (member.HasError()) {
                return TakeErrorOf(member);
            }
            continue;
        }
        lengths[i] = own;
        if (own > longest) {
            longest = own;
        }
    }
    if (longest == 0) {
        return false;
    }
    // Ties go to the earliest member and nothing is merged: lengths 2, 4, 4 let the second member
    // alone fill `word`.
    for (std::uint32_t i = 0; i < count; ++i) {
        if (lengths[i] != longest) {
            continue;
        }
        CDictionary& member = *members_[order[i]];
        std::uint8_t own = 0;
        if (!member.FindLongestPrefix(text, &own, word)) {
            if (member.HasError()) {
                TakeErrorOf(member);
            }
            return false;
        }
        Tag(*word, order[i]);
        break;
    }
    // The length is written only once the entries are in hand, so each failure above leaves the
    // caller's 0.
    if (length != nullptr) {
        *length = longest;
    }
    return true;
}

// Stops at the first member that says yes, and leaves the list's own status as it was.
bool CDictionaryList::Contains(CDynString key) {
    std::array<std::int32_t, kMaxMembers> order;
    const std::uint32_t count = SearchOrder(order);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (members_[order[i]]->Contains(key)) {
            return true;
        }
    }
    return false;
}

bool CDictionaryList::StepHeadword(std::int32_t direction, std::uint8_t partOfSpeech,
                                   CWordRef* word) {
    if (member_count_ == 0) {
        return false;
    }
    // Member 0 is used even when it is disabled or left out of the selection; the count test above
    // guarantees that it exists.
    CDictionary& first = *members_[0];
    if (first.StepHeadword(direction, partOfSpeech, word)) {
        return true;
    }
    if (word != nullptr) {
        word->ClearEntries();
    }
    // Runs for a plain end of the dictionary as well; a member status of 0 then replaces the
    // list's own status.
    TakeErrorOf(first);
    return false;
}

bool CDictionaryList::GetForms(CDynString key, CTaggedTextList& forms) {
    CDictionary::SetStatus(0);
    bool any = false;
    std::array<std::int32_t, kMaxMembers> order;
    const std::uint32_t count = SearchOrder(order);
    for (std::uint32_t i = 0; i < count; ++i) {
        CDictionary& member = *members_[order[i]];
        // `forms` is not cleared first, and forms gathered before a failing member stay in it.
        if (member.GetForms(key, forms)) {
            any = true;
        } else if (member.HasError()) {
            return TakeErrorOf(member);
        }
    }
    return any;
}

// With no member taking part the answer is true, as none lacks an index.
bool CDictionaryList::HasFormIndex() {
    std::array<std::int32_t, kMaxMembers> order;
    const std::uint32_t count = SearchOrder(order);
    for (std::uint32_t i = 0; i < count; ++i) {
        if (!members_[order[i]]->HasFormIndex()) {
            return false;
        }
    }
    return true;
}

bool CDictionaryList::SetSelection(const CDynPairArray& selection) {
    // Comparing the counts first keeps GetAt within the current selection in the loop below.
    bool same = selection.GetCount() == selection_.GetCount();
    for (std::uint32_t i = 0; i < selection.GetCount() && same; ++i) {
        same = selection.GetAt(i) == selection_.GetAt(i);
    }
    if (same) {
        return true;
    }
    // Every pair is checked before anything is assigned, so a refused selection changes nothing.
    // An empty one passes and hands the choice back to the enabled flags.
    for (std::uint32_t i = 0; i < selection.GetCount(); ++i) {
        if (MemberAt(selection.GetAt(i).first) == nullptr) {
            return false;
        }
    }
    selection_ = selection;
    ++changes_;
    // Must follow the assignment, because the rebuild reads the new selection through SearchOrder.
    RebuildAbbreviations();
    return true;
}

CDictionary* CDictionaryList::FirstMember() {
    for (std::int32_t i = 0; i < member_count_; ++i) {
        if (roles_[i] == 0) {
            return members_[i].get();
        }
    }
    return nullptr;
}

CDictionary* CDictionaryList::WritableMember() {
    return writable_;
}

void CDictionaryList::ForwardToWritable() {
    if (writable_ != nullptr) {
        writable_->Reserved1();
    }
}

bool CDictionaryList::AddEntry(CWordRef*) {
    return false;
}

std::unique_ptr<CDictionaryCursor> CDictionaryList::CreateCursor() {
    return std::make_unique<CDictionaryListCursor>();
}

// The reference is to the list's own set, whose contents change with a later Add or rebuild.
const CStringSet& CDictionaryList::GetAbbreviations() {
    return abbreviations_;
}

std::int32_t CDictionaryList::MemberCount() {
    return member_count_;
}

std::int32_t CDictionaryList::MemberIndex(CDynString name) {
    if (name.GetLength() < 3) {
        return -1;
    }
    for (std::int32_t i = 0; i < member_count_; ++i) {
        // The stored names went through GetFileName in Add, while `name` is compared as it stands.
        // Of equal names the earliest member wins.
        if (names_[i] == name) {
            return i;
        }
    }
    return -1;
}

CDynString CDictionaryList::MemberName(std::int32_t index) {
    return MemberAt(index) != nullptr ? names_[index] : CDynString();
}

bool CDictionaryList::FillInfo(CDictDescriptorArray& descriptors) {
    // Covers every member, whether it takes part in searches or not, and ignores what each one
    // answers.
    for (std::int32_t i = 0; i < member_count_; ++i) {
        members_[i]->FillInfo(descriptors);
    }
    return true;
}
