#pragma once

#include <string>
#include <vector>

#include "core/message_hook.h"

// Collects the texts reported through the message hook while it lives.
class ReportedMessages {
public:
    ReportedMessages() {
        Texts().clear();
        MessageHook = [](const char* text) { Texts().emplace_back(text); };
    }
    ~ReportedMessages() { MessageHook = nullptr; }
    ReportedMessages(const ReportedMessages&) = delete;
    ReportedMessages& operator=(const ReportedMessages&) = delete;

    static std::vector<std::string>& Texts() {
        static std::vector<std::string> texts;
        return texts;
    }
};
