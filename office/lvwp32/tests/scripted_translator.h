/*
 * Stands in for a translation engine with fixed answers, so that a test can foresee each result.
 * Translate is the centre: it notes the source text in the shared log, remembers it, lets the
 * test's hook act, and then looks the text up in the script. Error answers for the remembered
 * text, so it has to be called after the translation it asks about and before the next one. The
 * log belongs to the test and is held by reference, which lets a test read it after the client is
 * gone.
 */
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "core/ansi_string.h"
#include "core/wide_string.h"
#include "engine/interface/mt_api.h"

// A translator for the add-in's tests: translations from a script (a text
// not in the script comes back in brackets), an Error answer per source
// text, two options, language names by number; every session call is
// logged. Its log outlives it (the add-in owns and ends the client).
class ScriptedTranslator final : public MTDocApi {
public:
    struct Log {
        // Session calls and translated texts are kept in separate lists, so a test can compare the
        // texts without the session calls in between.
        std::vector<std::string> calls;
        std::vector<std::string> translated;
        // Runs as each text is translated (the user acting meanwhile).
        std::function<void(const std::string& text)> on_translate;
    };

    ScriptedTranslator(Log& log, std::map<std::string, std::string> script = {},
                       std::map<std::string, std::int32_t> errors = {})
        : log_(log), script_(std::move(script)), errors_(std::move(errors)) {}

    void Close() override { log_.calls.push_back("Close"); }
    // The same number is given each time. TranslationContext takes a value other than -1 as an
    // open session.
    std::int32_t NewSession() override {
        log_.calls.push_back("NewSession");
        return 1;
    }
    std::int32_t Duplicate(std::int32_t) override { return -1; }
    void CloseSession(std::int32_t) override { log_.calls.push_back("CloseSession"); }
    CWideString Name(std::int32_t) override { return CWideString("Tessaline"); }
    CWideString Copyright(std::int32_t) override { return CWideString(); }
    CWideString Version() override { return CWideString("2.0"); }
    std::int32_t APILevel() override { return 1; }
    std::int32_t DirectionCount() override { return 2; }
    std::int32_t SourceLang(std::int32_t) override { return 9; }
    std::int32_t TargetLang(std::int32_t) override { return 10; }
    // Agrees with DirectionCount: 9 to 10 is direction 0, 10 to 9 is direction 1, and any other
    // pair, such as 9 to 9, gives -1.
    std::int32_t Direction(std::int32_t source, std::int32_t target) override {
        return source == 9 && target == 10 ? 0 : source == 10 && target == 9 ? 1 : -1;
    }
    CWideString LangName(std::int32_t language, std::int32_t) override {
        return CWideString(language == 9 ? "English" : language == 10 ? "Spanish" : "Other");
    }
    std::int32_t GuessLang(const CWideString&) override { return 9; }
    void SetInterfaceLang(std::int32_t, std::int32_t language) override {
        log_.calls.push_back("SetInterfaceLang " + std::to_string(language));
    }
    std::int32_t GetInterfaceLang(std::int32_t) override { return 9; }
    void SetDirection(std::int32_t, std::int32_t direction) override {
        log_.calls.push_back("SetDirection " + std::to_string(direction));
    }
    std::int32_t SessionSourceLang(std::int32_t) override { return 9; }
    std::int32_t SessionTargetLang(std::int32_t) override { return 10; }
    std::int32_t OptionCount(std::int32_t) override { return 2; }
    CWideString OptionName(std::int32_t, std::int32_t option) override {
        return CWideString(option == 0 ? "Formality" : "Unfound Word Marker");
    }
    std::int32_t OptionValueCount(std::int32_t, std::int32_t) override { return 2; }
    // The indexes are checked before the table is read, and one outside it gives an empty name.
    // Option 1 with value 1 gives "*".
    CWideString OptionValueName(std::int32_t, std::int32_t option, std::int32_t value) override {
        static const char* const names[2][2] = {{"Formal", "Familiar"}, {"None", "*"}};
        return option >= 0 && option < 2 && value >= 0 && value < 2
                   ? CWideString(names[option][value])
                   : CWideString();
    }
    CWideString GetOptionValueName(std::int32_t, std::int32_t) override { return CWideString(); }
    // Fixed answers: option 0 stands at value 1, "Familiar", and option 1 at value 0, "None". The
    // setters do not change them, so a test checks a setting by name through the log.
    std::int32_t GetOptionValue(std::int32_t, std::int32_t option) override {
        return option == 0 ? 1 : 0;
    }
    void SetOptionValueName(std::int32_t, std::int32_t option, const CWideString& value) override {
        log_.calls.push_back("SetOptionValueName " + std::to_string(option) + " " + Text(value));
    }
    void SetOptionValue(std::int32_t, std::int32_t, std::int32_t) override {}
    CWideString Translate(std::int32_t, const CWideString& text) override {
        const std::string source = Text(text);
        log_.translated.push_back(source);
        // Remembered before the hook runs, so Error already refers to this text if the hook leads
        // to a call of it.
        last_ = source;
        if (log_.on_translate) {
            log_.on_translate(source);
        }
        // Looked up by the exact text, white space included. With an empty script "a" gives "[a]"
        // and an empty text gives "[]".
        const auto found = script_.find(source);
        return CWideString((found != script_.end() ? found->second : "[" + source + "]").c_str());
    }
    std::int32_t IsAbbr(std::int32_t, const CWideString&) override { return 0; }
    // Looks up the text of the latest Translate call. When a sentence is translated in pieces,
    // that is its last piece alone.
    std::int32_t Error(std::int32_t) override {
        const auto found = errors_.find(last_);
        return found != errors_.end() ? found->second : 0;
    }
    std::int32_t TransDocStart(std::int32_t, const CWideString&, const CWideString&) override {
        return -1;
    }
    std::int32_t TransDocContinue(std::int32_t) override { return -1; }
    std::int32_t TransDocAbort(std::int32_t) override { return -1; }

    // Takes the length along with the data, so a zero character inside the text does not cut it
    // short. Tests use it as well, to compare wide results with plain strings.
    static std::string Text(const CWideString& text) {
        const CAnsiString narrow(text);
        return std::string(narrow.GetData(), narrow.GetLength());
    }

private:
    Log& log_;
    std::map<std::string, std::string> script_;
    std::map<std::string, std::int32_t> errors_;
    std::string last_;
};
