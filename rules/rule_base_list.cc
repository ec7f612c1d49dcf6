/*
 * Makes several rule bases answer as one. Enumerations merge the members' sorted names through
 * Smallest, and texts come from the first member with a non-empty one through FirstAnswer.
 * Operations on an existing ruleset or group go through Routed to the first member that holds it,
 * while new groups, new keys and images compiled from given text go to the last member. The order
 * in which members are added therefore decides both who answers first and who receives additions.
 * Errors stay in the members, and Answered removes the not-found ones once some member has
 * answered.
 */
#include "rules/rule_base_list.h"

#include "dictionary/table_status.h"
#include "rules/rule_table_key.h"

namespace {

// What the two write operations return when no member holds the group.
constexpr std::uint8_t kNoGroupWrite = 0xFF;

} // namespace

CRuleBaseList::CRuleBaseList(std::int32_t sourceLanguage, std::int32_t targetLanguage)
    : CRuleBase(sourceLanguage, targetLanguage) {}

// The list owns its members from AddMember on, so a member must not be deleted elsewhere.
CRuleBaseList::~CRuleBaseList() {
    for (std::uint32_t i = 0; i < members_.GetCount(); ++i) {
        delete members_.GetAt(i);
    }
    members_.Clear();
}

std::int32_t CRuleBaseList::AddMember(CRuleBase* member) {
    if (members_.AddKept(member)) {
        return 0;
    }
    const std::int32_t status = members_.GetStatus();
    // The failure goes out as the return value; clearing it here keeps it from being taken for the
    // result of a later call.
    members_.SetStatus(0);
    return status;
}

// The first holder in the order of adding wins, so a ruleset that two members hold is read and
// changed in the earlier one. Null when no member holds it.
CRuleBase* CRuleBaseList::ByRuleset(const CDynString& ruleset) {
    for (std::uint32_t i = 0; i < members_.GetCount(); ++i) {
        if (members_.GetAt(i)->RulesetExists(ruleset)) {
            return members_.GetAt(i);
        }
    }
    return nullptr;
}

CRuleBase* CRuleBaseList::ByGroup(const CDynString& group) {
    for (std::uint32_t i = 0; i < members_.GetCount(); ++i) {
        if (members_.GetAt(i)->RuleGroupExists(group)) {
            return members_.GetAt(i);
        }
    }
    return nullptr;
}

// The member that takes additions; null while the list is empty, which callers must allow for.
CRuleBase* CRuleBaseList::LastMember() const {
    return members_.GetCount() != 0 ? members_.GetAt(members_.GetCount() - 1) : nullptr;
}

// A member that lacks a name may be left with TBL_RECNOTFOUND although another member supplied it.
// Without this step GetError would report a failure for a successful read. Any other status is
// kept, since it tells of a real error.
void CRuleBaseList::Answered() {
    for (std::uint32_t i = 0; i < members_.GetCount(); ++i) {
        if (members_.GetAt(i)->GetError() == TBL_RECNOTFOUND) {
            members_.GetAt(i)->TakeError();
        }
    }
}

// One step of a merge. With members holding A, C and B, C, the first call gives A; after A the
// answers are C and B, so B comes next; after B both say C, which is given once; after C both are
// empty and the enumeration ends. This needs members that enumerate in the order of
// CompareRuleKeys, or names would be skipped.
template <typename Ask> CDynString CRuleBaseList::Smallest(Ask ask) {
    CDynString smallest;
    for (std::uint32_t i = 0; i < members_.GetCount(); ++i) {
        const CDynString answer = ask(*members_.GetAt(i));
        // An equal answer does not replace the one kept: a name both hold
        // comes once.
        if (answer.GetLength() != 0 &&
            (smallest.GetLength() == 0 || CompareRuleKeys(answer, smallest) < 0)) {
            smallest = answer;
        }
    }
    // When every answer is empty the members' statuses stay as they are, so the caller can still
    // see why nothing came.
    if (smallest.GetLength() != 0) {
        Answered();
    }
    return smallest;
}

// Members after the first non-empty answer are not asked. An empty text counts as no answer, so
// the search goes on past a member that has the name but no text.
template <typename Ask> CDynString CRuleBaseList::FirstAnswer(Ask ask) {
    for (std::uint32_t i = 0; i < members_.GetCount(); ++i) {
        const CDynString answer = ask(*members_.GetAt(i));
        if (answer.GetLength() != 0) {
            Answered();
            return answer;
        }
    }
    return CDynString();
}

// `none` is returned when there is no member to ask, and its type alone fixes Result: the member's
// answer is converted to it. Pass a value of the operation's own return type, such as kNoAnswer
// for the 16-bit codes.
template <typename Result, typename Call>
Result CRuleBaseList::Routed(CRuleBase* member, Result none, Call call) {
    return member != nullptr ? call(*member) : none;
}

template <typename Delete> std::int32_t CRuleBaseList::DeleteInEvery(Delete erase) {
    bool deleted = false;
    for (std::uint32_t i = 0; i < members_.GetCount(); ++i) {
        // The call stands left of the || so that it runs for every member; with `deleted` first,
        // the loop would stop deleting after the first success.
        deleted = erase(*members_.GetAt(i)) == 0 || deleted;
    }
    if (deleted) {
        Answered();
    }
    // The result is 0 whatever the members answered. When none of them deleted anything, their
    // statuses are left for GetError to show.
    return 0;
}

// Copied after each compilation because the member that compiles differs from call to call.
void CRuleBaseList::TakeCompileResult(const CRuleBase& member) {
    compile_message_ = member.GetCompileMessage();
    compile_line_ = member.GetCompileLine();
}

// The sum grows when any one member's count grows, which is what CRuleActivation relies on to drop
// outdated programs from its table. Counts of 3 and 5 give 8, and a change in either gives 9.
std::int32_t CRuleBaseList::GetChangeCount() const {
    std::int32_t sum = 0;
    for (std::uint32_t i = 0; i < members_.GetCount(); ++i) {
        sum += members_.GetAt(i)->GetChangeCount();
    }
    return sum;
}

// Goes through GetError, so it reflects the members' statuses and not the one stored in the base
// class.
bool CRuleBaseList::HasError() const {
    return GetError() != 0;
}

std::int32_t CRuleBaseList::TakeError() {
    std::int32_t first = 0;
    for (std::uint32_t i = 0; i < members_.GetCount(); ++i) {
        // Every member is read even after an error was found, so that no status remains behind;
        // the first non-zero one in member order is returned.
        const std::int32_t status = members_.GetAt(i)->TakeError();
        if (first == 0) {
            first = status;
        }
    }
    return first;
}

std::int32_t CRuleBaseList::GetError() const {
    for (std::uint32_t i = 0; i < members_.GetCount(); ++i) {
        if (members_.GetAt(i)->GetError() != 0) {
            return members_.GetAt(i)->GetError();
        }
    }
    return 0;
}

// Goes to the last member without asking whether an earlier one already has the group; -1 when the
// list is empty.
std::int32_t CRuleBaseList::AddRuleGroup(const CDynString& group, const CDynString& text) {
    return Routed(LastMember(), -1,
                  [&](CRuleBase& member) { return member.AddRuleGroup(group, text); });
}

// Erased in every member, since a copy left in one of them would still be found by ByGroup and the
// enumerations.
std::int32_t CRuleBaseList::DeleteRuleGroup(const CDynString& group) {
    return DeleteInEvery([&](CRuleBase& member) { return member.DeleteRuleGroup(group); });
}

CDynString CRuleBaseList::FirstRuleGroup() {
    return Smallest([](CRuleBase& member) { return member.FirstRuleGroup(); });
}

CDynString CRuleBaseList::NextRuleGroup(const CDynString& group) {
    return Smallest([&](CRuleBase& member) { return member.NextRuleGroup(group); });
}

CDynString CRuleBaseList::GetRuleGroupText(const CDynString& group) {
    return FirstAnswer([&](CRuleBase& member) { return member.GetRuleGroupText(group); });
}

bool CRuleBaseList::RuleGroupExists(const CDynString& group) {
    return ByGroup(group) != nullptr;
}

bool CRuleBaseList::RulesetExists(const CDynString& ruleset) {
    return ByRuleset(ruleset) != nullptr;
}

CDynString CRuleBaseList::GetRulesetSource(const CDynString& ruleset) {
    return FirstAnswer([&](CRuleBase& member) { return member.GetRulesetSource(ruleset); });
}

std::int32_t CRuleBaseList::SetRulesetSource(const CDynString& ruleset, const CDynString& source) {
    return Routed(ByRuleset(ruleset), -1,
                  [&](CRuleBase& member) { return member.SetRulesetSource(ruleset, source); });
}

CDynString CRuleBaseList::GetRulesetGroup(const CDynString& ruleset) {
    return FirstAnswer([&](CRuleBase& member) { return member.GetRulesetGroup(ruleset); });
}

std::int32_t CRuleBaseList::UnlockRuleset(const CDynString& ruleset) {
    return Routed(ByRuleset(ruleset), -1,
                  [&](CRuleBase& member) { return member.UnlockRuleset(ruleset); });
}

std::int32_t CRuleBaseList::LockRuleset(const CDynString& ruleset) {
    return Routed(ByRuleset(ruleset), -1,
                  [&](CRuleBase& member) { return member.LockRuleset(ruleset); });
}

CDynString CRuleBaseList::FirstRulesetInGroup(const CDynString& group) {
    return Smallest([&](CRuleBase& member) { return member.FirstRulesetInGroup(group); });
}

CDynString CRuleBaseList::NextRulesetInGroup(const CDynString& group, const CDynString& ruleset) {
    return Smallest([&](CRuleBase& member) { return member.NextRulesetInGroup(group, ruleset); });
}

// Routed by the group, not the ruleset, so a ruleset that does not exist yet can be written. The
// group itself must already be in some member.
std::uint8_t CRuleBaseList::WriteRuleset(const CDynString& group, const CDynString& ruleset,
                                         const CDynString& source, std::uint16_t kind) {
    return Routed(ByGroup(group), kNoGroupWrite, [&](CRuleBase& member) {
        return member.WriteRuleset(group, ruleset, source, kind);
    });
}

std::uint8_t CRuleBaseList::WriteAndLockRuleset(const CDynString& group, const CDynString& ruleset,
                                                const CDynString& source, std::uint16_t kind) {
    return Routed(ByGroup(group), kNoGroupWrite, [&](CRuleBase& member) {
        return member.WriteAndLockRuleset(group, ruleset, source, kind);
    });
}

// Only the first holder is touched, unlike DeleteRuleGroup: a ruleset of the same name in a later
// member stays and is the one found from then on.
std::int32_t CRuleBaseList::DeleteRuleset(const CDynString& ruleset) {
    return Routed(ByRuleset(ruleset), -1,
                  [&](CRuleBase& member) { return member.DeleteRuleset(ruleset); });
}

// Written out instead of using Routed because the message and line must be taken from the same
// member that compiled. For an unknown ruleset nothing is compiled, and the earlier message and
// line stay.
std::int32_t CRuleBaseList::CompileAndStore(const CDynString& ruleset, std::uint8_t debug) {
    CRuleBase* member = ByRuleset(ruleset);
    if (member == nullptr) {
        return -1;
    }
    const std::int32_t result = member->CompileAndStore(ruleset, debug);
    TakeCompileResult(*member);
    return result;
}

std::int32_t CRuleBaseList::CompileTextAndStore(const CDynString& ruleset, const CDynString& source,
                                                std::int32_t debug) {
    CRuleBase* last = LastMember();
    if (last == nullptr) {
        return -1;
    }
    // The image goes to the last member, compiled as the ruleset's own
    // source record says, in whichever member holds it.
    CRuleBase* holder = ByRuleset(ruleset);
    // No member has a source record to take kind and group from, so the last member compiles the
    // text by its own rules.
    if (holder == nullptr) {
        const std::int32_t result = last->CompileTextAndStore(ruleset, source, debug);
        TakeCompileResult(*last);
        return result;
    }
    const std::int32_t kind = holder->GetRulesetKind(ruleset);
    const CDynString group = holder->GetRulesetGroup(ruleset);
    // A status in the holder ends the call before anything is compiled or stored. It is read, not
    // taken, so GetError still shows it afterwards.
    if (holder->HasError()) {
        return holder->GetError();
    }
    return CompileTextAndStoreAs(ruleset, source, debug, static_cast<std::uint16_t>(kind), group);
}

std::int32_t CRuleBaseList::CompileTextAndStoreAs(const CDynString& ruleset,
                                                  const CDynString& source, std::int32_t debug,
                                                  std::uint16_t kind, const CDynString& group) {
    CRuleBase* last = LastMember();
    if (last == nullptr) {
        return -1;
    }
    // The last member may be a rule base that stores no images; its -1 is then passed on.
    const std::int32_t result = last->CompileTextAndStoreAs(ruleset, source, debug, kind, group);
    TakeCompileResult(*last);
    return result;
}

std::uint16_t CRuleBaseList::GetCompiledCode(const CDynString& ruleset) {
    return Routed(ByRuleset(ruleset), kNoAnswer,
                  [&](CRuleBase& member) { return member.GetCompiledCode(ruleset); });
}

// An image can lie in another member than the source, because CompileTextAndStore puts it in the
// last one; hence every member is asked to delete it.
std::int32_t CRuleBaseList::DeleteCompiledImage(const CDynString& ruleset) {
    return DeleteInEvery([&](CRuleBase& member) { return member.DeleteCompiledImage(ruleset); });
}

// True for an empty list, and the members after the first one that is not fully compiled are not
// asked.
bool CRuleBaseList::AllCompiled() {
    for (std::uint32_t i = 0; i < members_.GetCount(); ++i) {
        if (!members_.GetAt(i)->AllCompiled()) {
            return false;
        }
    }
    return true;
}

CBlockDyn CRuleBaseList::GetCompiledImage(const CDynString& ruleset) {
    return Routed(ByRuleset(ruleset), CBlockDyn(),
                  [&](CRuleBase& member) { return member.GetCompiledImage(ruleset); });
}

std::int32_t CRuleBaseList::GetRulesetKind(const CDynString& ruleset) {
    return Routed(ByRuleset(ruleset), -1,
                  [&](CRuleBase& member) { return member.GetRulesetKind(ruleset); });
}

std::int32_t CRuleBaseList::SetRulesetKind(const CDynString& ruleset, std::uint16_t kind) {
    return Routed(ByRuleset(ruleset), -1,
                  [&](CRuleBase& member) { return member.SetRulesetKind(ruleset, kind); });
}

// Routed by the ruleset although a group is given: a ruleset that no member holds yields -1 even
// when its group exists. WriteRuleset is the way to create one.
std::int32_t CRuleBaseList::SetRulesetSourceAndKind(const CDynString& group,
                                                    const CDynString& ruleset,
                                                    const CDynString& source, std::uint16_t kind) {
    return Routed(ByRuleset(ruleset), -1, [&](CRuleBase& member) {
        return member.SetRulesetSourceAndKind(group, ruleset, source, kind);
    });
}

CDynString CRuleBaseList::FirstRuleKey() {
    return Smallest([](CRuleBase& member) { return member.FirstRuleKey(); });
}

CDynString CRuleBaseList::NextRuleKey(const CDynString& key) {
    return Smallest([&](CRuleBase& member) { return member.NextRuleKey(key); });
}

CDynString CRuleBaseList::FirstRuleKeyOfGroup(const CDynString& group) {
    return Smallest([&](CRuleBase& member) { return member.FirstRuleKeyOfGroup(group); });
}

CDynString CRuleBaseList::NextRuleKeyOfGroup(const CDynString& group, const CDynString& key) {
    return Smallest([&](CRuleBase& member) { return member.NextRuleKeyOfGroup(group, key); });
}

CDynString CRuleBaseList::FirstRuleKeyOfRuleset(const CDynString& ruleset) {
    return Smallest([&](CRuleBase& member) { return member.FirstRuleKeyOfRuleset(ruleset); });
}

CDynString CRuleBaseList::NextRuleKeyOfRuleset(const CDynString& ruleset, const CDynString& key) {
    return Smallest([&](CRuleBase& member) { return member.NextRuleKeyOfRuleset(ruleset, key); });
}

CDynString CRuleBaseList::FirstRulesetOfKey(const CDynString& key) {
    return Smallest([&](CRuleBase& member) { return member.FirstRulesetOfKey(key); });
}

CDynString CRuleBaseList::NextRulesetOfKey(const CDynString& key, const CDynString& ruleset) {
    return Smallest([&](CRuleBase& member) { return member.NextRulesetOfKey(key, ruleset); });
}

// A key collects the rules of all members, where a ruleset name is answered by one alone. They are
// joined in member order, so the rules of earlier members come first.
CRuleRefList CRuleBaseList::GetKeyedRules(const CDynString& key) {
    CRuleRefList joined;
    for (std::uint32_t i = 0; i < members_.GetCount(); ++i) {
        joined = CRuleRefList::Concat(joined, members_.GetAt(i)->GetKeyedRules(key));
    }
    if (joined.GetCount() != 0) {
        Answered();
    }
    return joined;
}

std::uint16_t CRuleBaseList::GetKeyedRuleType(const CDynString& ruleset, const CDynString& key) {
    return Routed(ByRuleset(ruleset), kNoAnswer,
                  [&](CRuleBase& member) { return member.GetKeyedRuleType(ruleset, key); });
}

// The key is stored in the member that holds the ruleset, whether or not other members already use
// the same key.
std::int32_t CRuleBaseList::AddKeyedRule(const CDynString& ruleset, const CDynString& key,
                                         std::uint16_t type) {
    return Routed(ByRuleset(ruleset), -1,
                  [&](CRuleBase& member) { return member.AddKeyedRule(ruleset, key, type); });
}

std::int32_t CRuleBaseList::RemoveKeyedRule(const CDynString& ruleset, const CDynString& key) {
    return Routed(ByRuleset(ruleset), -1,
                  [&](CRuleBase& member) { return member.RemoveKeyedRule(ruleset, key); });
}

std::int32_t CRuleBaseList::RemoveRulesetKeys(const CDynString& ruleset) {
    return Routed(ByRuleset(ruleset), -1,
                  [&](CRuleBase& member) { return member.RemoveRulesetKeys(ruleset); });
}

CDynString CRuleBaseList::NewKey() {
    return Routed(LastMember(), CDynString(), [](CRuleBase& member) { return member.NewKey(); });
}

// The set of members must not change before the matching EndLookUpSession, or a member added in
// between would get an End without its Begin.
void CRuleBaseList::BeginLookUpSession() {
    for (std::uint32_t i = 0; i < members_.GetCount(); ++i) {
        members_.GetAt(i)->BeginLookUpSession();
    }
}

void CRuleBaseList::EndLookUpSession() {
    // Ends the sessions in reverse order of their beginning. The test compares before it
    // decrements, so two members are visited as 1, then 0, and an empty list is not entered
    // despite the unsigned index.
    for (std::uint32_t i = members_.GetCount(); i-- > 0;) {
        members_.GetAt(i)->EndLookUpSession();
    }
}
