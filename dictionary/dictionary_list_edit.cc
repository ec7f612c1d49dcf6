#include "dictionary/dictionary_list.h"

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

std::int32_t CDictionaryList::AppendEntry(std::int32_t member, CDynString word, CEntryList* entries,
                                          CTaggedPairList& formsToAdd) {
    CDictionary* dictionary = MemberAt(member);
    if (dictionary == nullptr) {
        return 0;
    }
    return AfterWrite(dictionary->AppendEntry(member, word, entries, formsToAdd));
}

std::int32_t CDictionaryList::StoreEntry(std::int32_t member, CDynString word, CEntryList* entries,
                                         CTaggedPairList& formsToAdd,
                                         CTaggedPairList& formsToRemove) {
    CDictionary* dictionary = MemberAt(member);
    if (dictionary == nullptr) {
        return 0;
    }
    return AfterWrite(dictionary->StoreEntry(member, word, entries, formsToAdd, formsToRemove));
}

std::int32_t CDictionaryList::StoreEntryAndRelease(std::int32_t member, CDynString word,
                                                   CEntryList* entries, CTaggedPairList& formsToAdd,
                                                   CTaggedPairList& formsToRemove) {
    CDictionary* dictionary = MemberAt(member);
    if (dictionary == nullptr) {
        return 0;
    }
    return AfterWrite(
        dictionary->StoreEntryAndRelease(member, word, entries, formsToAdd, formsToRemove));
}

std::int32_t CDictionaryList::RemoveEntry(std::int32_t member, CDynString word,
                                          CTaggedPairList& formsToRemove) {
    CDictionary* dictionary = MemberAt(member);
    if (dictionary == nullptr) {
        return 0;
    }
    return AfterWrite(dictionary->RemoveEntry(member, word, formsToRemove));
}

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

template <typename Ask>
CDynString CDictionaryList::Best(bool smallest, std::uint8_t* flag, Ask ask) {
    CDynString best;
    std::uint8_t bestFlag = 0;
    std::array<std::int32_t, kMaxMembers> order;
    const std::uint32_t count = SearchOrder(order);
    for (std::uint32_t i = 0; i < count; ++i) {
        std::uint8_t own = 0;
        const CDynString answer = ask(*members_[order[i]], &own);
        if (answer.GetLength() == 0) {
            continue;
        }
        const int order = answer.Compare(best, CDynString::kExact);
        if (best.GetLength() == 0 || (smallest && order == CDynString::kSortsBefore) ||
            (!smallest && order == CDynString::kSortsAfter)) {
            best = answer;
            bestFlag = own;
        }
    }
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
        if (members_[order[i]]->IsKnownWord(word, isHeadword)) {
            return true;
        }
    }
    return false;
}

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
