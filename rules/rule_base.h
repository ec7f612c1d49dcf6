#pragma once

#include <cstdint>

#include "core/block_dyn.h"
#include "core/dyn_string.h"
#include "rules/rule_ref.h"

// The rules of one language pair: rule sources in named groups, their
// compiled images, and the keyed rules (rulesets reached through a key word
// instead of by name). A rule file and the layered rule base implement it.
//
// Status protocol: every operation from AddRuleGroup to NewKey first sets the
// status to 0 and leaves in it the table status of the step that failed (or
// 3000 when a list ran out of memory); TakeError reads and clears it. The
// accessors, GetCompileMessage, GetCompileLine, IsOpen, IsModifiable and
// AddMember leave it alone. No operation throws or shows a message.
//
// Names are keys: at most the first 40 characters count and trailing blanks
// are not kept (RuleBaseKey). Texts and images are returned by value; an
// empty one means none. Enumerations need no cursor: a First operation gives
// the first name, its Next partner the one after the name passed back; the
// empty text ends them.
class CRuleBase {
public:
    static constexpr std::uint32_t kKeyLength = 40;
    // GetCompiledCode: no image stored, an image, an image compiled with
    // the debug flag, no answer.
    static constexpr std::uint16_t kNotCompiled = 100;
    static constexpr std::uint16_t kCompiled = 101;
    static constexpr std::uint16_t kCompiledDebug = 102;
    static constexpr std::uint16_t kNoAnswer = 0xFFFF;

    CRuleBase(const CRuleBase&) = delete;
    CRuleBase& operator=(const CRuleBase&) = delete;
    // Destroys the concrete rule base completely.
    virtual ~CRuleBase() = default;

    // A number that grows with every change made through this object; the
    // interpreter reloads compiled rulesets when it has grown.
    virtual std::int32_t GetChangeCount() const = 0;
    virtual std::int32_t GetSourceLanguage() const { return source_language_; }
    virtual std::int32_t GetTargetLanguage() const { return target_language_; }
    virtual void SetError(std::int32_t status) { status_ = status; }
    virtual bool HasError() const { return status_ != 0; }
    // The status; it becomes 0.
    virtual std::int32_t TakeError();
    virtual std::int32_t GetError() const { return status_; }

    virtual std::int32_t AddRuleGroup(const CDynString& group, const CDynString& text) = 0;
    virtual std::int32_t DeleteRuleGroup(const CDynString& group) = 0;
    virtual CDynString FirstRuleGroup() = 0;
    virtual CDynString NextRuleGroup(const CDynString& group) = 0;
    virtual CDynString GetRuleGroupText(const CDynString& group) = 0;
    virtual bool RuleGroupExists(const CDynString& group) = 0;
    virtual bool RulesetExists(const CDynString& ruleset) = 0;
    virtual CDynString GetRulesetSource(const CDynString& ruleset) = 0;
    // 0 when written, else the status (3 for an unknown ruleset) or -1.
    virtual std::int32_t SetRulesetSource(const CDynString& ruleset, const CDynString& source) = 0;
    virtual CDynString GetRulesetGroup(const CDynString& ruleset) = 0;
    virtual std::int32_t UnlockRuleset(const CDynString& ruleset) = 0;
    virtual std::int32_t LockRuleset(const CDynString& ruleset) = 0;
    virtual CDynString FirstRulesetInGroup(const CDynString& group) = 0;
    virtual CDynString NextRulesetInGroup(const CDynString& group, const CDynString& ruleset) = 0;
    virtual std::uint8_t WriteRuleset(const CDynString& group, const CDynString& ruleset,
                                      const CDynString& source, std::uint16_t kind) = 0;
    virtual std::uint8_t WriteAndLockRuleset(const CDynString& group, const CDynString& ruleset,
                                             const CDynString& source, std::uint16_t kind) = 0;
    virtual std::int32_t DeleteRuleset(const CDynString& ruleset) = 0;
    // 0 stored, -1 a compile error (GetCompileMessage, GetCompileLine), else
    // the status.
    virtual std::int32_t CompileAndStore(const CDynString& ruleset, std::uint8_t debug) = 0;
    virtual std::int32_t CompileTextAndStore(const CDynString& ruleset, const CDynString& source,
                                             std::int32_t debug) = 0;
    // CompileTextAndStore with the ruleset's kind and group given, for the
    // image of a ruleset whose source another rule base holds. A rule base
    // that stores no images: -1, nothing changes.
    virtual std::int32_t CompileTextAndStoreAs(const CDynString& ruleset, const CDynString& source,
                                               std::int32_t debug, std::uint16_t kind,
                                               const CDynString& group);
    virtual CDynString GetCompileMessage() const = 0;
    // The line of the last compile error in the ruleset's source, counted
    // from 1; 0 after a clean compilation.
    virtual std::int32_t GetCompileLine() const = 0;
    // kNotCompiled, kCompiled, kCompiledDebug or kNoAnswer.
    virtual std::uint16_t GetCompiledCode(const CDynString& ruleset) = 0;
    virtual std::int32_t DeleteCompiledImage(const CDynString& ruleset) = 0;
    virtual bool AllCompiled() = 0;
    // The stored image; empty when there is none.
    virtual CBlockDyn GetCompiledImage(const CDynString& ruleset) = 0;
    // The ruleset's kind, or -1.
    virtual std::int32_t GetRulesetKind(const CDynString& ruleset) = 0;
    virtual std::int32_t SetRulesetKind(const CDynString& ruleset, std::uint16_t kind) = 0;
    virtual std::int32_t SetRulesetSourceAndKind(const CDynString& group, const CDynString& ruleset,
                                                 const CDynString& source, std::uint16_t kind) = 0;
    virtual CDynString FirstRuleKey() = 0;
    virtual CDynString NextRuleKey(const CDynString& key) = 0;
    virtual CDynString FirstRuleKeyOfGroup(const CDynString& group) = 0;
    virtual CDynString NextRuleKeyOfGroup(const CDynString& group, const CDynString& key) = 0;
    virtual CDynString FirstRuleKeyOfRuleset(const CDynString& ruleset) = 0;
    virtual CDynString NextRuleKeyOfRuleset(const CDynString& ruleset, const CDynString& key) = 0;
    virtual CDynString FirstRulesetOfKey(const CDynString& key) = 0;
    virtual CDynString NextRulesetOfKey(const CDynString& key, const CDynString& ruleset) = 0;
    virtual CRuleRefList GetKeyedRules(const CDynString& key) = 0;
    // The type, or kNoAnswer.
    virtual std::uint16_t GetKeyedRuleType(const CDynString& ruleset, const CDynString& key) = 0;
    virtual std::int32_t AddKeyedRule(const CDynString& ruleset, const CDynString& key,
                                      std::uint16_t type) = 0;
    virtual std::int32_t RemoveKeyedRule(const CDynString& ruleset, const CDynString& key) = 0;
    virtual std::int32_t RemoveRulesetKeys(const CDynString& ruleset) = 0;
    // A rule key that no rule uses yet.
    virtual CDynString NewKey() = 0;
    virtual bool IsOpen() const = 0;
    virtual bool IsModifiable() const = 0;
    // Only a layered rule base takes members: -1, nothing changes.
    virtual std::int32_t AddMember(CRuleBase* member);
    // A look-up session (the engine holds one per sentence): inside it the
    // reads of the rule base read one committed state of its files, in one
    // read transaction per file rather than one per read. A write inside it
    // commits as usual, and the session reads on from after that commit.
    // Sessions nest: each Begin is ended by one End. A rule base without
    // files holds nothing.
    virtual void BeginLookUpSession() {}
    virtual void EndLookUpSession() {}

    // A number given to each rule base when it is made, never given again
    // in the process: unlike its address, which a later rule base may get,
    // it tells the compiled programs loaded through this rule base from
    // those of an earlier one of the same pair.
    std::uint64_t GetIdentity() const { return identity_; }

protected:
    // Status 0, with the two languages (engine codes 999 to 1005).
    CRuleBase(std::int32_t sourceLanguage, std::int32_t targetLanguage);

private:
    std::int32_t source_language_;
    std::int32_t target_language_;
    std::int32_t status_ = 0;
    std::uint64_t identity_;
};

// The key form of a name: its first 40 characters without trailing blanks.
CDynString RuleBaseKey(const CDynString& name);
