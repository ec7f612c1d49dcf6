// The rule editor's access to the rule base of a session's language pair.
// Each method forwards to one operation of the rule base that the
// direction's translator runs: the texts narrowed, the rule base's status
// left as the session's last error, the answer passed back as it came.
// This file is the table of which method calls which operation.

#include "engine/narrowed_text.h"
#include "engine/translation_engine.h"
#include "rules/rule_base.h"

namespace {

// The last error of a session whose direction has no rule base.
constexpr std::int32_t kErrorNoRuleBase = 1;

// The answer of `operation` on the rule base of the session's direction,
// whose status becomes the session's last error; `failure` for a bad
// session (nothing recorded) or a direction without a rule base (last
// error 1).
template <typename Result, typename Operation>
Result OnRuleBase(CTranslationEngine& engine, std::int32_t session, Result failure,
                  Operation operation) {
    // The pointer is fetched once and used again after the operation has run, so an operation must
    // not end the session it works for.
    CEngineSession* state = engine.GetSession(session);
    if (state == nullptr) {
        return failure;
    }
    // A direction without a translator and a translator that gives no rule base both leave `rules`
    // null, so the one test below covers the two cases.
    const CSentenceTranslatorBase* translator = state->direction.translator;
    CRuleBase* rules = translator != nullptr ? translator->GetRuleBase() : nullptr;
    if (rules == nullptr) {
        state->last_error = kErrorNoRuleBase;
        return failure;
    }
    // The answer waits in a local because the status can be taken only once the operation has run.
    // Result is deduced from `failure` alone, so whatever the lambda returns is converted to that
    // type here.
    Result result = operation(*rules);
    // Written without a test, so it replaces what an earlier call left: a last error 11 from
    // TranslateSentence is gone after one operation that reports 0. A host that cares about an
    // error has to read it before its next rule base call.
    state->last_error = rules->TakeError();
    return result;
}

// A text argument as the rule base takes it. A wide string ends at its
// first null character, so the narrowed text does too.
CDynString Arg(const CWideString& text) {
    // The result is a temporary of the calling expression and lives until the rule base call
    // around it has returned, long enough for the operation to read it by reference.
    return Narrowed(text);
}

// Runs inside the lambda, so the answer is already converted when OnRuleBase takes the status.
CWideString Wide(const CDynString& text) {
    return DynToWideString(text);
}

std::int32_t Flag(bool value) {
    return value ? 1 : 0;
}

// Keeps the low 16 bits without a range check: 3 stays 3, 65537 becomes 1 and -1 becomes 65535.
// Rule set kinds and key phases both pass through here.
std::uint16_t Kind(std::int32_t kind) {
    return static_cast<std::uint16_t>(kind);
}

} // namespace

// The operation takes a second text for which this method has no parameter, so it gets a
// default-constructed one.
std::int32_t CTranslationEngine::AddRuleGroup(std::int32_t session, const CWideString& group) {
    return OnRuleBase(*this, session, -1,
                      [&](CRuleBase& r) { return r.AddRuleGroup(Arg(group), CDynString()); });
}

// The answer -1 covers both a bad session and a missing rule base; only the second leaves last
// error 1 as well.
std::int32_t CTranslationEngine::DeleteRuleGroup(std::int32_t session, const CWideString& group) {
    return OnRuleBase(*this, session, -1,
                      [&](CRuleBase& r) { return r.DeleteRuleGroup(Arg(group)); });
}

// Starts a walk for which the engine keeps no position: the host hands the name it got to
// NextRuleGroup to get the following one. An empty answer also stands for a bad session or a
// missing rule base.
CWideString CTranslationEngine::FirstRuleGroup(std::int32_t session) {
    return OnRuleBase(*this, session, CWideString(),
                      [&](CRuleBase& r) { return Wide(r.FirstRuleGroup()); });
}

CWideString CTranslationEngine::NextRuleGroup(std::int32_t session, const CWideString& group) {
    return OnRuleBase(*this, session, CWideString(),
                      [&](CRuleBase& r) { return Wide(r.NextRuleGroup(Arg(group))); });
}

// The failure answer 0 is the same as a plain "no". Without a rule base the last error is 1 and
// tells the two apart; a bad session leaves no error to read.
std::int32_t CTranslationEngine::RuleGroupExists(std::int32_t session, const CWideString& group) {
    return OnRuleBase(*this, session, 0,
                      [&](CRuleBase& r) { return Flag(r.RuleGroupExists(Arg(group))); });
}

std::int32_t CTranslationEngine::RuleSetExists(std::int32_t session, const CWideString& ruleSet) {
    return OnRuleBase(*this, session, 0,
                      [&](CRuleBase& r) { return Flag(r.RulesetExists(Arg(ruleSet))); });
}

CWideString CTranslationEngine::GetRuleSetText(std::int32_t session, const CWideString& ruleSet) {
    return OnRuleBase(*this, session, CWideString(),
                      [&](CRuleBase& r) { return Wide(r.GetRulesetSource(Arg(ruleSet))); });
}

std::int32_t CTranslationEngine::SetRuleSetText(std::int32_t session, const CWideString& ruleSet,
                                                const CWideString& text) {
    return OnRuleBase(*this, session, -1, [&](CRuleBase& r) {
        // A statement of its own fixes the order, name before text; C++ leaves the order open when
        // both are narrowed as arguments of one call. The methods below that take several texts do
        // the same.
        const CDynString name = Arg(ruleSet);
        return r.SetRulesetSource(name, Arg(text));
    });
}

CWideString CTranslationEngine::GetRuleSetGroup(std::int32_t session, const CWideString& ruleSet) {
    return OnRuleBase(*this, session, CWideString(),
                      [&](CRuleBase& r) { return Wide(r.GetRulesetGroup(Arg(ruleSet))); });
}

// No lock state is kept here, and neither SetRuleSetText nor DeleteRuleSet asks for one, so any
// effect of a lock has to come from the rule base.
std::int32_t CTranslationEngine::LockRuleSet(std::int32_t session, const CWideString& ruleSet) {
    return OnRuleBase(*this, session, -1,
                      [&](CRuleBase& r) { return r.LockRuleset(Arg(ruleSet)); });
}

std::int32_t CTranslationEngine::UnlockRuleSet(std::int32_t session, const CWideString& ruleSet) {
    return OnRuleBase(*this, session, -1,
                      [&](CRuleBase& r) { return r.UnlockRuleset(Arg(ruleSet)); });
}

// Takes the same values as StoreRuleSet but ends in SetRulesetSourceAndKind instead of
// WriteRuleset, so the two methods are not interchangeable.
std::int32_t CTranslationEngine::UpdateRuleSet(std::int32_t session, const CWideString& group,
                                               const CWideString& ruleSet, const CWideString& text,
                                               std::int32_t kind) {
    return OnRuleBase(*this, session, -1, [&](CRuleBase& r) {
        const CDynString groupName = Arg(group);
        const CDynString name = Arg(ruleSet);
        // Kind may be evaluated before or after the text is narrowed; it is plain arithmetic, so
        // that order does not matter.
        return r.SetRulesetSourceAndKind(groupName, name, Arg(text), Kind(kind));
    });
}

CWideString CTranslationEngine::FirstRuleSetOfGroup(std::int32_t session,
                                                    const CWideString& group) {
    return OnRuleBase(*this, session, CWideString(),
                      [&](CRuleBase& r) { return Wide(r.FirstRulesetInGroup(Arg(group))); });
}

// The host gives the group again along with the last rule set, since no walk is remembered between
// calls.
CWideString CTranslationEngine::NextRuleSetOfGroup(std::int32_t session, const CWideString& group,
                                                   const CWideString& ruleSet) {
    return OnRuleBase(*this, session, CWideString(), [&](CRuleBase& r) {
        const CDynString groupName = Arg(group);
        return Wide(r.NextRulesetInGroup(groupName, Arg(ruleSet)));
    });
}

// AddRuleSet ends here too, so a change to this forwarding changes both methods.
std::int32_t CTranslationEngine::StoreRuleSet(std::int32_t session, const CWideString& group,
                                              const CWideString& ruleSet, const CWideString& text,
                                              std::int32_t kind) {
    return OnRuleBase(*this, session, -1, [&](CRuleBase& r) {
        const CDynString groupName = Arg(group);
        const CDynString name = Arg(ruleSet);
        return static_cast<std::int32_t>(r.WriteRuleset(groupName, name, Arg(text), Kind(kind)));
    });
}

std::int32_t CTranslationEngine::DeleteRuleSet(std::int32_t session, const CWideString& ruleSet) {
    return OnRuleBase(*this, session, -1,
                      [&](CRuleBase& r) { return r.DeleteRuleset(Arg(ruleSet)); });
}

std::int32_t CTranslationEngine::AddRuleSet(std::int32_t session, const CWideString& group,
                                            const CWideString& ruleSet, const CWideString& text,
                                            std::int32_t kind) {
    // The last error is already set inside StoreRuleSet. Wrapping this call in OnRuleBase as well
    // would take the status twice, and the second value would overwrite the first. Nothing here
    // tests whether the rule set already exists.
    return StoreRuleSet(session, group, ruleSet, text, kind);
}

std::int32_t CTranslationEngine::CompileRuleSet(std::int32_t session, const CWideString& ruleSet,
                                                std::int32_t debug) {
    // Any flag other than 0 asks for the debugging information, also one
    // whose low byte is 0.
    return OnRuleBase(*this, session, -1, [&](CRuleBase& r) {
        // The comparison comes before the narrowing to a byte: 256 gives 1 here, where a direct
        // cast would give 0.
        return r.CompileAndStore(Arg(ruleSet), static_cast<std::uint8_t>(debug != 0 ? 1 : 0));
    });
}

std::int32_t CTranslationEngine::CompileRuleSetText(std::int32_t session,
                                                    const CWideString& ruleSet,
                                                    const CWideString& text, std::int32_t debug) {
    return OnRuleBase(*this, session, -1, [&](CRuleBase& r) {
        const CDynString name = Arg(ruleSet);
        // Unlike in CompileRuleSet, the flag is passed on without being reduced to 0 or 1.
        return r.CompileTextAndStore(name, Arg(text), debug);
    });
}

// Names no rule set, so the answer depends on what the rule base holds at the time of the call.
// Asking also replaces the last error, so the error of a compilation has to be read before this.
CWideString CTranslationEngine::GetCompileMessage(std::int32_t session) {
    return OnRuleBase(*this, session, CWideString(),
                      [&](CRuleBase& r) { return Wide(r.GetCompileMessage()); });
}

// Replaces the last error just as GetCompileMessage does; -1 is the answer without a session or
// rule base.
std::int32_t CTranslationEngine::GetCompileErrorLine(std::int32_t session) {
    return OnRuleBase(*this, session, -1, [&](CRuleBase& r) { return r.GetCompileLine(); });
}

std::int32_t CTranslationEngine::GetCompileState(std::int32_t session, const CWideString& ruleSet) {
    return OnRuleBase(*this, session, -1, [&](CRuleBase& r) {
        return static_cast<std::int32_t>(r.GetCompiledCode(Arg(ruleSet)));
    });
}

// Only 1 is a definite answer: 0 is also what a bad session or a missing rule base gives.
std::int32_t CTranslationEngine::AllRuleSetsCompiled(std::int32_t session) {
    return OnRuleBase(*this, session, 0, [&](CRuleBase& r) { return Flag(r.AllCompiled()); });
}

std::int32_t CTranslationEngine::GetRuleSetKind(std::int32_t session, const CWideString& ruleSet) {
    return OnRuleBase(*this, session, -1,
                      [&](CRuleBase& r) { return r.GetRulesetKind(Arg(ruleSet)); });
}

// The kind is cut to 16 bits on the way: 65538 is handed over as 2.
std::int32_t CTranslationEngine::SetRuleSetKind(std::int32_t session, const CWideString& ruleSet,
                                                std::int32_t kind) {
    return OnRuleBase(*this, session, -1,
                      [&](CRuleBase& r) { return r.SetRulesetKind(Arg(ruleSet), Kind(kind)); });
}

CWideString CTranslationEngine::FirstKey(std::int32_t session) {
    return OnRuleBase(*this, session, CWideString(),
                      [&](CRuleBase& r) { return Wide(r.FirstRuleKey()); });
}

CWideString CTranslationEngine::NextKey(std::int32_t session, const CWideString& key) {
    return OnRuleBase(*this, session, CWideString(),
                      [&](CRuleBase& r) { return Wide(r.NextRuleKey(Arg(key))); });
}

CWideString CTranslationEngine::FirstKeyOfGroup(std::int32_t session, const CWideString& group) {
    return OnRuleBase(*this, session, CWideString(),
                      [&](CRuleBase& r) { return Wide(r.FirstRuleKeyOfGroup(Arg(group))); });
}

// The walk is bound to the group by its argument alone, so the host must pass the same group at
// each step.
CWideString CTranslationEngine::NextKeyOfGroup(std::int32_t session, const CWideString& group,
                                               const CWideString& key) {
    return OnRuleBase(*this, session, CWideString(), [&](CRuleBase& r) {
        const CDynString groupName = Arg(group);
        return Wide(r.NextRuleKeyOfGroup(groupName, Arg(key)));
    });
}

CWideString CTranslationEngine::FirstKeyOfRuleSet(std::int32_t session,
                                                  const CWideString& ruleSet) {
    return OnRuleBase(*this, session, CWideString(),
                      [&](CRuleBase& r) { return Wide(r.FirstRuleKeyOfRuleset(Arg(ruleSet))); });
}

CWideString CTranslationEngine::NextKeyOfRuleSet(std::int32_t session, const CWideString& ruleSet,
                                                 const CWideString& key) {
    return OnRuleBase(*this, session, CWideString(), [&](CRuleBase& r) {
        const CDynString name = Arg(ruleSet);
        return Wide(r.NextRuleKeyOfRuleset(name, Arg(key)));
    });
}

// The reverse of FirstKeyOfRuleSet: this walk goes from one key to its rule sets, that one from a
// rule set to its keys.
CWideString CTranslationEngine::FirstRuleSetOfKey(std::int32_t session, const CWideString& key) {
    return OnRuleBase(*this, session, CWideString(),
                      [&](CRuleBase& r) { return Wide(r.FirstRulesetOfKey(Arg(key))); });
}

CWideString CTranslationEngine::NextRuleSetOfKey(std::int32_t session, const CWideString& key,
                                                 const CWideString& ruleSet) {
    return OnRuleBase(*this, session, CWideString(), [&](CRuleBase& r) {
        const CDynString keyName = Arg(key);
        return Wide(r.NextRulesetOfKey(keyName, Arg(ruleSet)));
    });
}

std::int32_t CTranslationEngine::GetKeyPhase(std::int32_t session, const CWideString& ruleSet,
                                             const CWideString& key) {
    // The failure answer is kNoAnswer here, not -1. Spelling out std::int32_t matters because
    // Result is deduced from this argument; the bare constant would give Result its own type.
    return OnRuleBase(*this, session, std::int32_t{CRuleBase::kNoAnswer}, [&](CRuleBase& r) {
        const CDynString name = Arg(ruleSet);
        return static_cast<std::int32_t>(r.GetKeyedRuleType(name, Arg(key)));
    });
}

std::int32_t CTranslationEngine::AddKeyEntry(std::int32_t session, const CWideString& ruleSet,
                                             const CWideString& key, std::int32_t phase) {
    return OnRuleBase(*this, session, -1, [&](CRuleBase& r) {
        const CDynString name = Arg(ruleSet);
        // The phase goes through the same 16-bit cut as a rule set kind, so -1 arrives as 65535.
        return r.AddKeyedRule(name, Arg(key), Kind(phase));
    });
}

std::int32_t CTranslationEngine::RemoveKeyEntry(std::int32_t session, const CWideString& ruleSet,
                                                const CWideString& key) {
    return OnRuleBase(*this, session, -1, [&](CRuleBase& r) {
        const CDynString name = Arg(ruleSet);
        return r.RemoveKeyedRule(name, Arg(key));
    });
}

// Takes no key, unlike RemoveKeyEntry, which names a single pair of rule set and key.
std::int32_t CTranslationEngine::RemoveRuleSetFromKeys(std::int32_t session,
                                                       const CWideString& ruleSet) {
    return OnRuleBase(*this, session, -1,
                      [&](CRuleBase& r) { return r.RemoveRulesetKeys(Arg(ruleSet)); });
}

// An empty answer can mean failure, so it has to be tested before it is used as a key in
// AddKeyEntry.
CWideString CTranslationEngine::NewKey(std::int32_t session) {
    return OnRuleBase(*this, session, CWideString(),
                      [&](CRuleBase& r) { return Wide(r.NewKey()); });
}
