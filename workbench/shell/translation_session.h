#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/wide_string.h"
#include "documents/services/language_pair_ref.h"
#include "workbench/shell/language_pair_directory.h"

class CEngineInterface;

// The workbench's road into the engines: it lists the language pairs of
// the directory of installed engines, opens translators (engine
// interfaces) on demand, at most kMaxTranslators, and hands out
// language-pair references on sessions of them.
//
// Pairs are addressed by an overall index: the pairs of engine 0 first,
// then those of engine 1, and so on. Until CountLanguagePairs (or
// IsAnyServerReady, FindLanguagePair) has counted the engines, every
// method that takes an overall index answers its empty value.
//
// Translators stay open until CloseAll (or destruction); every reference
// handed out must be destroyed before that.
class TranslationSession {
public:
    static constexpr std::int32_t kMaxTranslators = 10;

    // Over the directory of this process's engine (MakeEngineDirectory).
    TranslationSession();
    // Over `directory`; null leaves the session without one.
    explicit TranslationSession(std::unique_ptr<LanguagePairDirectory> directory);
    TranslationSession(const TranslationSession&) = delete;
    TranslationSession& operator=(const TranslationSession&) = delete;
    ~TranslationSession();

    bool HasDirectory() const { return directory_ != nullptr; }
    // The interface language (Windows primary language identifier); it is
    // handed to the directory and to every session opened from now on.
    void SetInterfaceLang(std::int32_t langId);
    std::int32_t GetInterfaceLang() const { return interface_lang_; }
    // -1 until the engines are first counted.
    std::int32_t GetEngineCount() const { return engine_count_; }
    std::int32_t GetOpenTranslatorCount() const { return translator_count_; }

    // Counts the engines and sums their pairs; 0 without a directory or an
    // engine.
    std::int32_t CountLanguagePairs();
    // Clears the directory's language filters, keeps the engines of level 2
    // or more, and counts their pairs: every installed pair.
    std::int32_t CountAllLanguagePairs();
    // Resets the directory's filters, recounts the engines and is true at
    // the first engine of level 1.
    bool IsAnyServerReady();
    // From now on only the pairs of that source language (0: every pair)
    // are listed: resets the directory's filters, sets its source filter
    // and answers CountLanguagePairs.
    std::int32_t FilterBySource(std::int32_t langId);
    // The pair's name in the interface language; with details followed by
    // " - ", the engine's name, " Ver " and its version.
    CWideString GetPairName(std::int32_t index, bool withDetails);
    // The pair's source (or target) language identifier; -1 out of range.
    std::int16_t GetPairLanguage(bool source, std::int32_t index);
    std::int16_t GetPairSource(std::int32_t index) { return GetPairLanguage(true, index); }
    std::int16_t GetPairTarget(std::int32_t index) { return GetPairLanguage(false, index); }
    CWideString GetPairEngineName(std::int32_t index);
    CWideString GetPairEngineVersion(std::int32_t index);
    std::int32_t GetPairEngineLevel(std::int32_t index);
    // Opens a translator for the engine of the pair and lists it; null out
    // of range, when the directory has none, or when kMaxTranslators are
    // open already.
    CEngineInterface* OpenPair(std::int32_t index);

    // A reference on a new session of the pair, through an open translator
    // of the same engine name and version or a new one. With
    // kMaxTranslators open and none of them fitting, message 15326 in an
    // error box and an empty reference; an empty reference too when the
    // engine has no direction for the pair.
    LanguagePairRef GetLanguagePair(std::int32_t index);
    // A reference for a stored project's pair: an open translator of that
    // engine name, else the first engine of that name among those of level
    // 2 offering the pair, else the directory's first engine (see the
    // source for the recounts); the version is not matched. The directory
    // stays filtered by the pair's languages afterwards. Message 15326 as
    // GetLanguagePair.
    LanguagePairRef FindLanguagePair(std::int16_t source, std::int16_t target,
                                     const CWideString& engineName,
                                     const CWideString& engineVersion);

    // Closes every open translator and releases the directory.
    void CloseAll();

private:
    struct PairPlace {
        std::int32_t engine;
        std::int32_t pair;
    };
    // The engine and the pair within it of an overall index; false out of
    // range or before the first count.
    bool Locate(std::int32_t index, PairPlace& place);
    // Lists an opened translator; null stays unlisted.
    CEngineInterface* Keep(CEngineInterface* translator);
    // The open translator with that name (and version, when asked).
    CEngineInterface* FindOpen(const CWideString& name, const CWideString* version);
    // Filters the directory by the two languages (and level 2 when asked)
    // and recounts the engines.
    void Recount(std::int16_t source, std::int16_t target, bool levelTwo);
    // The shown error of too many open translators.
    static LanguagePairRef RefuseAnotherTranslator();
    // A new session of `translator` turned to source -> target, in the
    // interface language; empty, the session closed, when the engine has
    // no such direction.
    LanguagePairRef Bind(CEngineInterface* translator, std::int32_t source, std::int32_t target);

    std::unique_ptr<LanguagePairDirectory> directory_;
    std::array<CEngineInterface*, kMaxTranslators> translators_{};
    std::int16_t translator_count_ = 0;
    std::int32_t interface_lang_ = 9;
    std::int32_t engine_count_ = -1;
    std::int32_t pair_total_ = -1;
};
