/*
 * Answers the translation interface without a real server and records what the web core asks of
 * it. A run goes from TransDocStart, which writes the whole output, through TransDocContinue,
 * which hands out the scripted answers one by one. Direction searches SourceLang and TargetLang,
 * so these two define the language table. The Log belongs to the test and stays readable after the
 * fake is gone.
 */
#pragma once

#include <deque>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/dyn_string.h"
#include "core/wide_string.h"
#include "engine/interface/mt_api.h"

// A translation server in the process, for the web core's tests: three
// directions (English to Spanish, English to French, Spanish to English),
// sessions that are counted while open, and document runs that write their
// output at the start and answer TransDocContinue from a script (100 once
// the script is used up). Every call is logged by its member's name.
class FakeTranslator final : public MTDocApi {
public:
    struct Log {
        std::vector<std::string> calls;
        // Holds the numbers handed out by NewSession and not closed yet, so an empty set means
        // that no session was left open.
        std::set<std::int32_t> open_sessions;
        // Counts exact matches only: an entry with an argument, such as "SetDirection 0", is not
        // counted under "SetDirection".
        std::size_t CountOf(const std::string& member) const {
            std::size_t count = 0;
            for (const std::string& call : calls)
                count += call == member ? 1 : 0;
            return count;
        }
    };

    // The log outlives the fake, which the web core owns and ends at
    // PVClose.
    explicit FakeTranslator(Log& log, std::deque<std::int32_t> progress = {},
                            std::int32_t start_answer = 0)
        : log_(log), progress_(std::move(progress)), start_answer_(start_answer) {}

    // Ends all sessions at once, so the set is empty after a disconnect even without a
    // CloseSession for each.
    void Close() override {
        log_.calls.push_back("Close");
        log_.open_sessions.clear();
    }
    // Numbers run 0, 1, 2 and are not reused within one fake; a new fake starts at 0 again, even
    // when it shares the Log.
    std::int32_t NewSession() override {
        log_.calls.push_back("NewSession");
        log_.open_sessions.insert(next_session_);
        return next_session_++;
    }
    std::int32_t Duplicate(std::int32_t) override { return -1; }
    void CloseSession(std::int32_t session) override {
        log_.calls.push_back("CloseSession");
        log_.open_sessions.erase(session);
    }
    CWideString Name(std::int32_t) override { return {}; }
    CWideString Copyright(std::int32_t) override { return {}; }
    CWideString Version() override { return {}; }
    std::int32_t APILevel() override { return 1; }
    std::int32_t DirectionCount() override { return 3; }
    // Directions 0 and 1 start from English and 2 from Spanish, so 9 to 12 is direction 1, and
    // French is never a source.
    std::int32_t SourceLang(std::int32_t direction) override {
        return direction < 2 ? kEnglish : kSpanish;
    }
    std::int32_t TargetLang(std::int32_t direction) override {
        return direction == 0 ? kSpanish : direction == 1 ? kFrench : kEnglish;
    }
    std::int32_t Direction(std::int32_t source, std::int32_t target) override {
        for (std::int32_t direction = 0; direction < 3; ++direction) {
            if (SourceLang(direction) == source && TargetLang(direction) == target)
                return direction;
        }
        return -1;
    }
    // By name the order is Español, Francés, Inglés, which fixes the list positions that the tests
    // select.
    CWideString LangName(std::int32_t language, std::int32_t) override {
        switch (language) {
        case kEnglish:
            return CWideString("Inglés");
        case kSpanish:
            return CWideString("Español");
        case kFrench:
            return CWideString("Francés");
        default:
            return {};
        }
    }
    std::int32_t GuessLang(const CWideString&) override { return -1; }
    void SetInterfaceLang(std::int32_t, std::int32_t) override {
        log_.calls.push_back("SetInterfaceLang");
    }
    std::int32_t GetInterfaceLang(std::int32_t) override { return 10; }
    void SetDirection(std::int32_t, std::int32_t direction) override {
        log_.calls.push_back("SetDirection " + std::to_string(direction));
    }
    std::int32_t SessionSourceLang(std::int32_t) override { return -1; }
    std::int32_t SessionTargetLang(std::int32_t) override { return -1; }
    std::int32_t OptionCount(std::int32_t) override { return 0; }
    CWideString OptionName(std::int32_t, std::int32_t) override { return {}; }
    std::int32_t OptionValueCount(std::int32_t, std::int32_t) override { return 0; }
    CWideString OptionValueName(std::int32_t, std::int32_t, std::int32_t) override { return {}; }
    CWideString GetOptionValueName(std::int32_t, std::int32_t) override { return {}; }
    std::int32_t GetOptionValue(std::int32_t, std::int32_t) override { return -1; }
    void SetOptionValueName(std::int32_t, std::int32_t, const CWideString&) override {}
    void SetOptionValue(std::int32_t, std::int32_t, std::int32_t) override {}
    CWideString Translate(std::int32_t, const CWideString&) override { return {}; }
    std::int32_t IsAbbr(std::int32_t, const CWideString&) override { return 0; }
    std::int32_t Error(std::int32_t) override { return 0; }

    // A start answer other than 0 refuses the run before a file is touched. Otherwise the output
    // is complete on return, before the script is asked at all, so a run that fails or is
    // cancelled later leaves a full file for the caller to remove.
    std::int32_t TransDocStart(std::int32_t, const CWideString& source,
                               const CWideString& target) override {
        log_.calls.push_back("TransDocStart");
        if (start_answer_ != 0)
            return start_answer_;
        std::ifstream input(WideToDynString(source).GetStr(), std::ios::binary);
        const std::string page((std::istreambuf_iterator<char>(input)), {});
        std::ofstream(WideToDynString(target).GetStr(), std::ios::binary)
            << "<!-- translated -->" << page;
        return 0;
    }
    // With the script 50, 100 the first call answers 50 and the next 100; later calls answer 100
    // too. Values are handed on unjudged, so -1 or 7501 can script an error.
    std::int32_t TransDocContinue(std::int32_t) override {
        log_.calls.push_back("TransDocContinue");
        if (progress_.empty())
            return 100;
        const std::int32_t answer = progress_.front();
        progress_.pop_front();
        return answer;
    }
    // Leaves the output in place, so its removal must come from the code under test.
    std::int32_t TransDocAbort(std::int32_t) override {
        log_.calls.push_back("TransDocAbort");
        return 0;
    }

    static constexpr std::int32_t kEnglish = 9;
    static constexpr std::int32_t kSpanish = 10;
    static constexpr std::int32_t kFrench = 12;

private:
    Log& log_;
    std::deque<std::int32_t> progress_;
    std::int32_t start_answer_;
    std::int32_t next_session_ = 0;
};
