/*
 * Adapts the automation client MTApiClient to the TranslationServer interface, so that the dialogs
 * and the translation run need not deal with its string types. Language names and file paths are
 * converted on the way through; the other calls are passed on unchanged. Each ClientServer owns
 * the one client it wraps.
 */
#include "office/hoverly/translation_server.h"

#include "core/ansi_string.h"
#include "core/wide_string.h"
#include "office/mtapi_client.h"

namespace hoverly {
namespace {

class ClientServer : public TranslationServer {
public:
    explicit ClientServer(std::unique_ptr<MTApiClient> client) : client_(std::move(client)) {}

    std::int32_t DirectionCount() override { return client_->DirectionCount(); }
    std::int32_t SourceLang(std::int32_t direction) override {
        return client_->SourceLang(direction);
    }
    std::int32_t TargetLang(std::int32_t direction) override {
        return client_->TargetLang(direction);
    }
    std::string LangName(std::int32_t language, std::int32_t interfaceLanguage) override {
        // `name` owns the characters GetData points to, so they are copied into the answer before
        // it goes out of scope. A null buffer becomes an empty name, since a std::string must not
        // be built from null.
        const CAnsiString name(client_->LangName(language, interfaceLanguage));
        return name.GetData() == nullptr ? std::string() : std::string(name.GetData());
    }
    std::int32_t NewSession() override { return client_->NewSession(); }
    void SetDirection(std::int32_t session, std::int32_t direction) override {
        client_->SetDirection(session, direction);
    }
    std::int32_t TransDocStart(std::int32_t session, const std::string& sourcePath,
                               const std::string& resultPath) override {
        // The two wide strings are temporaries that last until the call returns.
        return client_->TransDocStart(session, CWideString(sourcePath.c_str()),
                                      CWideString(resultPath.c_str()));
    }
    std::int32_t TransDocContinue(std::int32_t session) override {
        return client_->TransDocContinue(session);
    }
    std::int32_t TransDocAbort(std::int32_t session) override {
        return client_->TransDocAbort(session);
    }
    void CloseSession(std::int32_t session) override { client_->CloseSession(session); }
    void Close() override { client_->Close(); }

private:
    std::unique_ptr<MTApiClient> client_;
};

} // namespace

ServerConnector InstalledServer() {
    // Nothing is connected yet: each call of the returned function makes a new connection.
    return []() -> std::unique_ptr<TranslationServer> {
        std::unique_ptr<MTApiClient> client = MTApiClient::Connect(CWideString("Tessaline"));
        // Null is handed on as it is; ChooseDirection tests for it to report an unreachable
        // server.
        if (client == nullptr)
            return nullptr;
        return std::make_unique<ClientServer>(std::move(client));
    };
}

} // namespace hoverly
