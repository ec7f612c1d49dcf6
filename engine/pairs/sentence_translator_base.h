#pragma once

#include <cstdint>

class CEngineSession;
class CNodeRef;
class COptionSettings;
class CRuleBase;
class CRuleSessionRef;
class CSentenceRecordRef;
class CStringPairList;

// The host's progress function: called now and then during a long rule run
// with its argument; the result is ignored.
using TranslationProgressFn = std::int32_t (*)(void* argument);

// What the engine calls to translate one sentence in one direction. The
// language-pair record owns its two translators through this base and
// deletes them through it.
//
// The status word is 0 at construction; a translator leaves in it the
// outcome of its last call, and the engine takes it (reads and clears it)
// after each call.
class CSentenceTranslatorBase {
public:
    CSentenceTranslatorBase() = default;
    CSentenceTranslatorBase(const CSentenceTranslatorBase&) = delete;
    CSentenceTranslatorBase& operator=(const CSentenceTranslatorBase&) = delete;
    virtual ~CSentenceTranslatorBase() = default;

    // Translates the (token, format data) pairs of `input` into `output`,
    // replacing `record` by the sentence's new record. `session` and
    // `parseData` are the caller's and may be unused; `progress` may be
    // null. Nothing here.
    virtual void TranslateSentence(CEngineSession* session, const CStringPairList& input,
                                   CStringPairList& output, CSentenceRecordRef& record,
                                   const CNodeRef& parseData, const COptionSettings& options,
                                   TranslationProgressFn progress, void* progressArgument);
    // Sets up a single-step rule run of the sentence in `debugRun`, standing
    // before its first rule. Nothing here.
    virtual void BeginDebugTranslation(CEngineSession* session, const CStringPairList& input,
                                       CStringPairList& output, CSentenceRecordRef& record,
                                       const CNodeRef& parseData, CRuleSessionRef& debugRun,
                                       const COptionSettings& options);

    // While `keep` is on, the translator may keep the look-up sessions of
    // its dictionaries and rule base open from one sentence to the next,
    // for a host that translates many sentences in a row; turning it off
    // ends them. Nothing here.
    virtual void KeepLookUps(bool /*keep*/) {}

    // The rule base the translator runs, which the engine's rule-base
    // operations work on; null for none, as here.
    virtual CRuleBase* GetRuleBase() const { return nullptr; }

    std::int32_t GetStatus() const { return status_; }
    // The status; it becomes 0.
    std::int32_t TakeStatus();

protected:
    void SetStatus(std::int32_t status) { status_ = status; }

private:
    std::int32_t status_ = 0;
};
