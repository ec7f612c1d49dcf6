#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "converse/conversation_translator.h"
#include "converse/tests/fake_conversation_client.h"
#include "office/translator_directory.h"
#include "platform/registry_store.h"

// Translator directories over store texts, as the translation server
// registers its translators, and clients that the test watches.
class DirectoryFixture {
public:
    // "key=value" under HKEY_CLASSES_ROOT\MTAPI\Translators, or under the
    // classes root for a key that starts with '/'.
    using Values = std::vector<std::pair<std::string, std::string>>;

    explicit DirectoryFixture(Values values) : values_(std::move(values)) {}

    // Services that read the fixture's store and connect to fake clients.
    ConversationServices Services() {
        return {[this] {
                    auto store = std::make_unique<platform::RegistryStore>();
                    store->Parse(StoreText());
                    return TranslatorDirectory::Create(std::move(store), 9);
                },
                [this](TranslatorDirectory&, std::int32_t server) {
                    connected.push_back(server);
                    auto client = std::make_unique<FakeConversationClient>();
                    last_client = client.get();
                    return std::unique_ptr<MTDocApi>(std::move(client));
                }};
    }

    std::vector<std::int32_t> connected;
    FakeConversationClient* last_client = nullptr;

private:
    std::string StoreText() const {
        std::string text;
        for (const auto& [key, value] : values_) {
            const std::string path = key[0] == '/' ? key.substr(1) : "MTAPI\\Translators\\" + key;
            text += "[HKEY_CLASSES_ROOT\\" + path + "]\n@=\"" + value + "\"\n";
        }
        return text;
    }

    Values values_;
};

// One translator record of `progid` named `name`, at API level 2, with
// the pairs given as "9to10".
inline DirectoryFixture::Values TranslatorRecord(const std::string& progid, const std::string& name,
                                                 const std::vector<std::string>& pairs,
                                                 const std::string& server = "/opt/lexsrv") {
    DirectoryFixture::Values values = {
        {progid + "\\Name", name},
        {progid + "\\Version", "1.5"},
        {progid + "\\APILevel", "2"},
        {"/" + progid + "\\CLSID", "{" + progid + "}"},
        {"/CLSID\\{" + progid + "}\\LocalServer32", server},
    };
    for (const std::string& pair : pairs)
        values.emplace_back(progid + "\\" + pair, pair);
    return values;
}

inline DirectoryFixture::Values Joined(DirectoryFixture::Values a,
                                       const DirectoryFixture::Values& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}
