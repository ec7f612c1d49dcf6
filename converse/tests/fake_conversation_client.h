#pragma once

#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/dyn_string.h"
#include "engine/interface/tests/engine_interface_stub.h"

// A translation client of one server with the directions English to
// Spanish (0) and Spanish to English (1): it guesses Spanish for a text
// with a Spanish letter or "hola", English for the rest, knows "DR." as an
// abbreviation, translates a sentence as "<target letter>[sentence]" and
// records the sentences it was asked for and the directions set.
class FakeConversationClient : public CEngineInterfaceStub {
public:
    std::vector<std::string> translated;
    std::vector<std::int32_t> directions_set;
    std::int32_t direction = 0;
    int closed_sessions = 0;
    int closes = 0;
    // What GuessLang answers when it is not below -1.
    std::int32_t forced_guess = -2;
    // Translate answers the client's failure value, the empty text.
    bool failing = false;

    static std::string Text(const CWideString& text) {
        const CDynString narrow = WideToDynString(text);
        return std::string(narrow.GetStr(), narrow.GetLength());
    }

    std::int32_t NewSession() override { return 0; }
    void CloseSession(std::int32_t) override { ++closed_sessions; }
    void Close() override { ++closes; }
    std::int32_t Direction(std::int32_t source, std::int32_t target) override {
        if (source == 9 && target == 10)
            return 0;
        if (source == 10 && target == 9)
            return 1;
        return -1;
    }
    void SetDirection(std::int32_t, std::int32_t value) override {
        directions_set.push_back(value);
        direction = value;
    }
    std::int32_t SessionSourceLang(std::int32_t) override { return direction == 0 ? 9 : 10; }
    std::int32_t SessionTargetLang(std::int32_t) override { return direction == 0 ? 10 : 9; }
    std::int32_t GetInterfaceLang(std::int32_t) override { return 10; }
    CWideString LangName(std::int32_t language, std::int32_t) override {
        return CWideString(language == 9 ? "Ingl\xE9s" : "Espa\xF1ol");
    }
    std::int32_t GuessLang(const CWideString& wide) override {
        if (forced_guess >= -1)
            return forced_guess;
        const std::string text = Text(wide);
        const bool spanish =
            text.find("hola") != std::string::npos || text.find("Hola") != std::string::npos ||
            text.find_first_of("\xE1\xE9\xED\xF3\xFA\xF1\xBF\xA1") != std::string::npos;
        return spanish ? 10 : 9;
    }
    std::int32_t IsAbbr(std::int32_t, const CWideString& word) override {
        return Text(word) == "DR." ? 1 : 0;
    }
    CWideString Translate(std::int32_t, const CWideString& text) override {
        translated.push_back(Text(text));
        if (failing)
            return CWideString();
        const std::string answer = std::string(direction == 0 ? "S[" : "E[") + Text(text) + "]";
        return CWideString(answer.c_str());
    }
};
