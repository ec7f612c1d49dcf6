/*
 * Keeps at most one translator client with its session, and finds the add-in's texts by block and
 * number. UseClient ends the old connection before it takes the new one, and the destructor ends
 * the last.
 */
#include "office/lvwp32/translation_context.h"

#include <utility>

#include "platform/user_language.h"

namespace {

std::int32_t LanguageOfBlock(std::int16_t block) {
    switch (block) {
    case word::kSpanishBlock:
        return 10;
    case word::kFrenchBlock:
        return 12;
    case word::kItalianBlock:
        return 16;
    case word::kGermanBlock:
        return 7;
    case word::kPortugueseBlock:
        return 22;
    default:
        return 9;
    }
}

} // namespace

// The low ten bits of a Windows language identifier are the primary language: 0x080A and 0x0C0A
// both give 10.
TranslationContext::TranslationContext(const word::LinkStrings* strings)
    : interface_language(platform::UserInterfaceLanguage() & 0x3FF), strings_(strings) {}

TranslationContext::~TranslationContext() {
    CloseConnection();
}

bool TranslationContext::LoadText(int number, std::string& text) const {
    // The number counts from the start of the block: 516 in block 2000 is text 2516.
    text.clear();
    return strings_ != nullptr && strings_->Load(string_block_ + number, text);
}

std::string TranslationContext::Text(int number) const {
    std::string text;
    LoadText(number, text);
    return text;
}

void TranslationContext::SetStringBlock(std::int16_t block) {
    string_block_ = block;
    interface_language = LanguageOfBlock(block);
}

// The session is closed while its client still exists. Calling this again does nothing more.
void TranslationContext::CloseConnection() {
    if (client != nullptr) {
        if (session != -1) {
            client->CloseSession(session);
        }
        client->Close();
    }
    client.reset();
    session = -1;
    record = -1;
}

void TranslationContext::UseClient(std::unique_ptr<MTDocApi> connected, std::int32_t from) {
    CloseConnection();
    client = std::move(connected);
    record = from;
    session = client->NewSession();
    if (session != -1) {
        client->SetInterfaceLang(session, interface_language);
    }
}
