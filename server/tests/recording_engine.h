/*
 * Stands in for the translation engine in tests: it logs calls as text lines and answers with
 * fixed values or from public fields a test can set. The mutex guards the list of lines only, so
 * calls may be logged on a serving thread while a test reads them. The fields and the session
 * counter have no lock; set them before another thread starts calling. Several methods, such as
 * Version, IsAbbr and Error, answer without logging, so a missing line does not prove that they
 * were not called.
 */
#pragma once

#include <cstdint>
#include <mutex>
#include <string>
#include <vector>

#include "core/ansi_string.h"
#include "core/wide_string.h"
#include "engine/interface/mt_api.h"

// An engine that records each call as a line ("SetDirection 1 3") and
// answers from its fields. Sessions are numbered from 1; `newSessionResult`
// and `duplicateResult` override the numbers handed out when not 0.
// Options: "Unfound Word Marker" (0), "Style" (1), "Quotes" (2), each with
// the values "One" and "Two".
class RecordingEngine : public MTDocApi {
public:
    // Returns a copy made under the lock, so a test can walk through it while further calls
    // arrive.
    std::vector<std::string> Calls() const {
        std::lock_guard lock(mutex_);
        return calls_;
    }
    std::size_t CountCalls(const std::string& prefix) const {
        std::lock_guard lock(mutex_);
        std::size_t count = 0;
        for (const std::string& call : calls_) {
            // Searching backwards from position 0 can match only at the start, which makes this a
            // prefix test. "Name" does not count "LangName 9 9", but "SetOptionValue" also counts
            // "SetOptionValueName" lines; add the following space to separate them.
            count += call.rfind(prefix, 0) == 0 ? 1 : 0;
        }
        return count;
    }
    // Forgets the lines only: session numbers go on from where they were and a pending error
    // stays.
    void ClearCalls() {
        std::lock_guard lock(mutex_);
        calls_.clear();
    }

    std::int32_t newSessionResult = 0;
    std::int32_t duplicateResult = 0;
    std::int32_t interfaceLang = 9;
    // One pending error shared by all sessions.
    std::int32_t lastError = 0;

    void Close() override { Record("Close"); }
    std::int32_t NewSession() override {
        Record("NewSession");
        // An override is returned on every call until it is reset and does not advance the
        // counter. NewSession and Duplicate share that counter, so one call of each gives 1 and
        // then 2.
        return newSessionResult != 0 ? newSessionResult : ++sessions_;
    }
    std::int32_t Duplicate(std::int32_t session) override {
        Record("Duplicate " + std::to_string(session));
        return duplicateResult != 0 ? duplicateResult : ++sessions_;
    }
    void CloseSession(std::int32_t session) override {
        Record("CloseSession " + std::to_string(session));
    }
    CWideString Name(std::int32_t lang) override {
        Record("Name " + std::to_string(lang));
        return CWideString("Tessaline");
    }
    CWideString Copyright(std::int32_t lang) override {
        Record("Copyright " + std::to_string(lang));
        return CWideString("(c)");
    }
    CWideString Version() override { return CWideString("2.0.0, VC5.0, 0, 0"); }
    std::int32_t APILevel() override { return 2; }
    std::int32_t DirectionCount() override { return 4; }
    std::int32_t SourceLang(std::int32_t direction) override {
        Record("SourceLang " + std::to_string(direction));
        return 9;
    }
    std::int32_t TargetLang(std::int32_t direction) override {
        Record("TargetLang " + std::to_string(direction));
        return 10;
    }
    std::int32_t Direction(std::int32_t source, std::int32_t target) override {
        Record("Direction " + std::to_string(source) + " " + std::to_string(target));
        // Only 9 to 10 has a direction, number 1; other pairs give -1. SourceLang and TargetLang
        // answer 9 and 10 whatever direction is asked for.
        return source == 9 && target == 10 ? 1 : -1;
    }
    CWideString LangName(std::int32_t lang, std::int32_t interfaceLangId) override {
        Record("LangName " + std::to_string(lang) + " " + std::to_string(interfaceLangId));
        // The answer depends on the interface language alone, so a test can see whether 12 was
        // passed on.
        return CWideString(interfaceLangId == 12 ? "espagnol" : "Spanish");
    }
    std::int32_t GuessLang(const CWideString&) override {
        Record("GuessLang");
        return 12;
    }
    void SetInterfaceLang(std::int32_t session, std::int32_t lang) override {
        // Only logs: GetInterfaceLang keeps answering from the field.
        Record("SetInterfaceLang " + std::to_string(session) + " " + std::to_string(lang));
    }
    std::int32_t GetInterfaceLang(std::int32_t) override { return interfaceLang; }
    void SetDirection(std::int32_t session, std::int32_t direction) override {
        Record("SetDirection " + std::to_string(session) + " " + std::to_string(direction));
        // The limit matches DirectionCount. Directions 0 to 3 pass, while -1 or 4 leaves error 12
        // for the next call of Error. The direction itself is not kept.
        if (direction < 0 || direction >= 4) {
            lastError = 12;
        }
    }
    std::int32_t SessionSourceLang(std::int32_t) override { return 9; }
    std::int32_t SessionTargetLang(std::int32_t) override { return 10; }
    std::int32_t OptionCount(std::int32_t) override { return 3; }
    CWideString OptionName(std::int32_t, std::int32_t option) override {
        static const char* const names[] = {"Unfound Word Marker", "Style", "Quotes"};
        // The bound keeps the index inside the array and has to change together with OptionCount.
        return CWideString(option >= 0 && option < 3 ? names[option] : "");
    }
    std::int32_t OptionValueCount(std::int32_t, std::int32_t option) override {
        Record("OptionValueCount " + std::to_string(option));
        return 2;
    }
    CWideString OptionValueName(std::int32_t, std::int32_t option, std::int32_t value) override {
        Record("OptionValueName " + std::to_string(option) + " " + std::to_string(value));
        return CWideString(value == 0 ? "One" : value == 1 ? "Two" : "");
    }
    CWideString GetOptionValueName(std::int32_t, std::int32_t option) override {
        Record("GetOptionValueName " + std::to_string(option));
        return CWideString("current");
    }
    std::int32_t GetOptionValue(std::int32_t, std::int32_t option) override {
        Record("GetOptionValue " + std::to_string(option));
        return 1;
    }
    void SetOptionValueName(std::int32_t, std::int32_t option, const CWideString& value) override {
        Record("SetOptionValueName " + std::to_string(option) + " " +
               std::string(CAnsiString(value).GetData()));
    }
    void SetOptionValue(std::int32_t, std::int32_t option, std::int32_t value) override {
        Record("SetOptionValue " + std::to_string(option) + " " + std::to_string(value));
    }
    CWideString Translate(std::int32_t session, const CWideString& text) override {
        Record("Translate " + std::to_string(session));
        return CWideString("<") + text + CWideString(">");
    }
    std::int32_t IsAbbr(std::int32_t, const CWideString& text) override {
        return text == CWideString("etc.") ? 1 : 0;
    }
    std::int32_t Error(std::int32_t) override {
        // Reading clears the error: after a bad direction the first call gives 12 and the second
        // 0.
        const std::int32_t error = lastError;
        lastError = 0;
        return error;
    }
    std::int32_t TransDocStart(std::int32_t session, const CWideString&,
                               const CWideString&) override {
        Record("TransDocStart " + std::to_string(session));
        return 0;
    }
    std::int32_t TransDocContinue(std::int32_t) override { return 100; }
    std::int32_t TransDocAbort(std::int32_t) override { return 7501; }

private:
    // Locks the mutex itself, and a std::mutex cannot be locked twice by one thread, so it must
    // not be called with the lock held.
    void Record(std::string call) {
        std::lock_guard lock(mutex_);
        calls_.push_back(std::move(call));
    }

    // Mutable so that the const readers Calls and CountCalls can lock it.
    mutable std::mutex mutex_;
    std::vector<std::string> calls_;
    std::int32_t sessions_ = 0;
};
