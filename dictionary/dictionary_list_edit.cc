/*
 * Presents several member dictionaries as one. Calls that carry a member number go to the
 * dictionary MemberAt finds; appends, stores and removals among them pass through WriteToMember,
 * EndWrite and NoteWrite, which keep the change count and the batch status. Questions without a
 * number go through the members in search order, and either Best picks one answer or the first yes
 * ends the search. An edit batch opens and closes on every member together, and the first failure
 * noted in it turns the outermost end into an undo.
 */
#include "dictionary/dictionary_list.h"

#include "dictionary/table_status.h"

// A number for which MemberAt finds no dictionary reads as no here, and as an empty list or text
// in the other look-ups.
bool CDictionaryList::HasEntryText(std::int32_t member, CDynString text) {
    CDictionary* dictionary = MemberAt(member);
    return dictionary != nullptr && dictionary->HasEntryText(member, text);
}

CEntryList CDictionaryList::GetEntryForms(std::int32_t member, CDynString word) {
    CDictionary* dictionary = MemberAt(member);
    return dictionary != nullptr ? dictionary->GetEntryForms(member, word) : CEntryList();
}

CEntryList CDictionaryList::GetEntryFormsForUpdate(std::int32_t member, CDynString word) {
    CDictionary* dictionary = MemberAt(member);
    return dictionary != nullptr ? dictionary->GetEntryFormsForUpdate(member, word) : CEntryList();
}

// The common path of the writes: finds the member, runs `write` on it and hands the status to
// EndWrite. An unknown member is only noted, so changes_ stays as it was, but an open batch still
// counts it as a failure.
template <typename Write>
std::int32_t CDictionaryList::WriteToMember(std::int32_t member, Write write) {
    CDictionary* dictionary = MemberAt(member);
    if (dictionary == nullptr) {
        // An answer of 0 would tell the editor that the entry was stored.
        return NoteWrite(TBL_BAD_WRITE_PARAMETERS);
    }
    return EndWrite(write(*dictionary));
}

std::int32_t CDictionaryList::AppendEntry(std::int32_t member, CDynString word, CEntryList* entries,
                                          CTaggedPairList& formsToAdd) {
    return WriteToMember(member, [&](CDictionary& dictionary) {
        return dictionary.AppendEntry(member, word, entries, formsToAdd);
    });
}

std::int32_t CDictionaryList::StoreEntry(std::int32_t member, CDynString word, CEntryList* entries,
                                         CTaggedPairList& formsToAdd,
                                         CTaggedPairList& formsToRemove) {
    return WriteToMember(member, [&](CDictionary& dictionary) {
        return dictionary.StoreEntry(member, word, entries, formsToAdd, formsToRemove);
    });
}

std::int32_t CDictionaryList::StoreEntryAndRelease(std::int32_t member, CDynString word,
                                                   CEntryList* entries, CTaggedPairList& formsToAdd,
                                                   CTaggedPairList& formsToRemove) {
    return WriteToMember(member, [&](CDictionary& dictionary) {
        return dictionary.StoreEntryAndRelease(member, word, entries, formsToAdd, formsToRemove);
    });
}

std::int32_t CDictionaryList::RemoveEntry(std::int32_t member, CDynString word,
                                          CTaggedPairList& formsToRemove) {
    return WriteToMember(member, [&](CDictionary& dictionary) {
        return dictionary.RemoveEntry(member, word, formsToRemove);
    });
}

// Does not go through WriteToMember: a release neither raises changes_ nor marks an open batch as
// failed, and an unknown member answers 0.
std::int32_t CDictionaryList::ReleaseEntry(std::int32_t member, CDynString word) {
    CDictionary* dictionary = MemberAt(member);
    return dictionary != nullptr ? dictionary->ReleaseEntry(member, word) : 0;
}

CDynString CDictionaryList::NextRoot(std::int32_t member, CDynString word) {
    CDictionary* dictionary = MemberAt(member);
    return dictionary != nullptr ? dictionary->NextRoot(member, word) : CDynString();
}

CDynString CDictionaryList::PreviousRoot(std::int32_t member, CDynString word) {
    CDictionary* dictionary = MemberAt(member);
    return dictionary != nullptr ? dictionary->PreviousRoot(member, word) : CDynString();
}

// Asks the members in search order and keeps the smallest or the largest answer that is not empty.
// With `smallest` and the answers "bat", "" and "ant", "bat" is taken, "" is skipped and "ant"
// replaces "bat". On a tie the earlier member's answer and flag stay.
template <typename Ask>
CDynString CDictionaryList::Best(bool smallest, std::uint8_t* flag, Ask ask) {
    CDynString best;
    std::uint8_t bestFlag = 0;
    std::array<std::int32_t, kMaxMembers> order;
    const std::uint32_t count = SearchOrder(order);
    for (std::uint32_t i = 0; i < count; ++i) {
        // Each answer gets a flag of its own, so that a member whose answer loses cannot overwrite
        // the winner's.
        std::uint8_t own = 0;
        const CDynString answer = ask(*members_[order[i]], &own);
        if (answer.GetLength() == 0) {
            continue;
        }
        const int order = answer.Compare(best, CDynString::kExact);
        // The first answer is taken however it compares; an empty `best` would otherwise stand in
        // the way of a smallest search.
        if (best.GetLength() == 0 || (smallest && order == CDynString::kSortsBefore) ||
            (!smallest && order == CDynString::kSortsAfter)) {
            best = answer;
            bestFlag = own;
        }
    }
    // Without an answer the caller's flag is left untouched.
    if (flag != nullptr && best.GetLength() != 0) {
        *flag = bestFlag;
    }
    return best;
}

CDynString CDictionaryList::NextRootOf(CDynString word) {
    return Best(true, nullptr,
                [&](CDictionary& member, std::uint8_t*) { return member.NextRootOf(word); });
}

CDynString CDictionaryList::PreviousRootOf(CDynString word) {
    return Best(false, nullptr,
                [&](CDictionary& member, std::uint8_t*) { return member.PreviousRootOf(word); });
}

bool CDictionaryList::IsKnownWord(CDynString word, std::uint8_t* isHeadword) {
    std::array<std::int32_t, kMaxMembers> order;
    const std::uint32_t count = SearchOrder(order);
    for (std::uint32_t i = 0; i < count; ++i) {
        // The first member to say yes ends the search, so the search order decides whose flag the
        // caller gets.
        if (members_[order[i]]->IsKnownWord(word, isHeadword)) {
            return true;
        }
    }
    return false;
}

// Prefers the word itself, then the headword before it, and looks forward only when no member has
// an earlier one.
CDynString CDictionaryList::NearestHeadword(CDynString word, std::uint8_t* isHeadword) {
    if (IsKnownWord(word, isHeadword)) {
        return word;
    }
    const CDynString previous = PreviousHeadword(word, isHeadword);
    if (previous.GetLength() != 0) {
        return previous;
    }
    return NextHeadword(word, isHeadword);
}

CDynString CDictionaryList::NextHeadword(CDynString word, std::uint8_t* isHeadword) {
    return Best(true, isHeadword, [&](CDictionary& member, std::uint8_t* flag) {
        return member.NextHeadword(word, flag);
    });
}

CDynString CDictionaryList::PreviousHeadword(CDynString word, std::uint8_t* isHeadword) {
    return Best(false, isHeadword, [&](CDictionary& member, std::uint8_t* flag) {
        return member.PreviousHeadword(word, flag);
    });
}

// The count rises whatever the status, and the batch notes what AfterWrite answers rather than the
// member's own status.
std::int32_t CDictionaryList::EndWrite(std::int32_t status) {
    ++changes_;
    return NoteWrite(AfterWrite(status));
}

// Keeps only the first failure of a batch: the statuses 0, 5 and 7 leave 5. Outside a batch
// nothing is recorded.
std::int32_t CDictionaryList::NoteWrite(std::int32_t status) {
    if (batch_depth_ > 0 && status != 0 && batch_status_ == 0) {
        batch_status_ = status;
    }
    return status;
}

void CDictionaryList::BeginLookUpSession() {
    for (std::int32_t i = 0; i < member_count_; ++i) {
        members_[i]->BeginLookUpSession();
    }
}

void CDictionaryList::EndLookUpSession() {
    // Ends in the reverse of the order of beginning: with three members 2, 1, 0.
    for (std::int32_t i = member_count_; i-- > 0;) {
        members_[i]->EndLookUpSession();
    }
}

std::int32_t CDictionaryList::BeginEditBatch() {
    // Only the outermost begin clears the status; a nested one must not forget an earlier failure.
    if (batch_depth_++ == 0) {
        batch_status_ = 0;
    }
    std::int32_t status = 0;
    for (std::int32_t i = 0; i < member_count_; ++i) {
        // Goes on after a failure, because EndEditBatch calls every member too; the first failure
        // is the one answered.
        const std::int32_t begun = members_[i]->BeginEditBatch();
        if (status == 0) {
            status = begun;
        }
    }
    // The depth is already raised here, so a failed begin is recorded and the outermost end will
    // not keep the batch.
    return NoteWrite(status);
}

std::int32_t CDictionaryList::EndEditBatch(bool keep) {
    // An end without a begin must not take the depth below zero.
    if (batch_depth_ == 0) {
        return 0;
    }
    const bool outermost = --batch_depth_ == 0;
    // Inner ends only count down in the members; the outermost decides.
    bool keepAll = outermost ? keep && batch_status_ == 0 : keep;
    std::int32_t status = batch_status_;
    for (std::int32_t i = 0; i < member_count_; ++i) {
        const std::int32_t ended = members_[i]->EndEditBatch(keepAll);
        // Once a member fails to end, those after it are told to undo.
        if (ended != 0 && outermost) {
            keepAll = false;
        }
        if (status == 0) {
            status = ended;
        }
    }
    if (outermost) {
        // An undone batch takes back what the list answered inside it.
        ++changes_;
        // Runs whether the batch was kept or undone.
        RebuildAbbreviations();
    }
    return status;
}
