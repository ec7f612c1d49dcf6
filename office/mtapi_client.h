#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "core/wide_string.h"
#include "engine/interface/mt_api.h"
#include "office/mtapi_member_call.h"
#include "office/mtapi_transport.h"

namespace platform {
class RegistryStore;
}

// The translation server reached through its automation interface, behind
// the engine's own interface: a host calls Translate, SetDirection and the
// rest as it would on the engine in its process. Server-wide members go
// to the class object of the translator the client connected to; session
// members to the session object of the session number, an index into the
// client's session table (a number is valid when it is not negative, below
// the table's high-water mark and still held).
//
// Every call waits at most the settings' timeout. A failed or timed-out
// call, a session number that is not valid (no call is made then) and a
// result that cannot be read give the operation's failure value: -1 for
// integers, the empty text for texts, 0 for IsAbbr, 1 for Error, and -1
// for TransDocStart, TransDocContinue and TransDocAbort, whose callers
// poll until 100 or a negative answer.
class MTApiClient final : public MTDocApi {
public:
    // Connects to the class of `progId`: its class identifier is the value
    // of "HKEY_CLASSES_ROOT\<ProgID>\CLSID" in the user's registry store,
    // its object on the bus the class object of that identifier, which the
    // bus starts the server for when it is installed for activation. The
    // object must offer every member the client calls; the client then
    // holds a lock on the server until Close. Null when any step fails or
    // times out.
    static std::unique_ptr<MTApiClient> Connect(const CWideString& progId,
                                                const MTApiClientSettings& settings = {});
    // The same, with the class identifier from `store` and calls through
    // `transport`.
    static std::unique_ptr<MTApiClient> Connect(const CWideString& progId,
                                                const platform::RegistryStore& store,
                                                std::unique_ptr<MTApiTransport> transport);

    // Whether the class object at `path` offers the 22 members the client
    // calls.
    static bool ResolveMemberIds(MTApiTransport& transport, const std::string& path);

    // Closes the client (Close) when it was not closed.
    ~MTApiClient() override;

    // Releases every session and the lock on the server; afterwards every
    // operation answers its failure value without a call.
    void Close() override;
    // The lowest free session number, or a new one; -1 when the server
    // makes no session or the table cannot grow.
    std::int32_t NewSession() override;
    // A copy of the session under a new number; -1, using no number, when
    // the server makes none.
    std::int32_t Duplicate(std::int32_t session) override;
    // Releases the session and frees its number.
    void CloseSession(std::int32_t session) override;
    CWideString Name(std::int32_t interfaceLangId) override;
    CWideString Copyright(std::int32_t interfaceLangId) override;
    CWideString Version() override;
    std::int32_t APILevel() override;
    std::int32_t DirectionCount() override;
    std::int32_t SourceLang(std::int32_t direction) override;
    std::int32_t TargetLang(std::int32_t direction) override;
    std::int32_t Direction(std::int32_t sourceLangId, std::int32_t targetLangId) override;
    CWideString LangName(std::int32_t langId, std::int32_t interfaceLangId) override;
    std::int32_t GuessLang(const CWideString& text) override;
    void SetInterfaceLang(std::int32_t session, std::int32_t langId) override;
    std::int32_t GetInterfaceLang(std::int32_t session) override;
    void SetDirection(std::int32_t session, std::int32_t direction) override;
    std::int32_t SessionSourceLang(std::int32_t session) override;
    std::int32_t SessionTargetLang(std::int32_t session) override;
    std::int32_t OptionCount(std::int32_t session) override;
    CWideString OptionName(std::int32_t session, std::int32_t option) override;
    std::int32_t OptionValueCount(std::int32_t session, std::int32_t option) override;
    CWideString OptionValueName(std::int32_t session, std::int32_t option,
                                std::int32_t value) override;
    // The name of the option's current value: the `Option` property of the
    // one's complement of the option number (-1 - option).
    CWideString GetOptionValueName(std::int32_t session, std::int32_t option) override;
    std::int32_t GetOptionValue(std::int32_t session, std::int32_t option) override;
    void SetOptionValueName(std::int32_t session, std::int32_t option,
                            const CWideString& valueName) override;
    void SetOptionValue(std::int32_t session, std::int32_t option, std::int32_t value) override;
    CWideString Translate(std::int32_t session, const CWideString& text) override;
    // 1 for any non-zero answer of the server.
    std::int32_t IsAbbr(std::int32_t session, const CWideString& text) override;
    std::int32_t Error(std::int32_t session) override;
    std::int32_t TransDocStart(std::int32_t session, const CWideString& sourceFile,
                               const CWideString& targetFile) override;
    std::int32_t TransDocContinue(std::int32_t session) override;
    std::int32_t TransDocAbort(std::int32_t session) override;

    // The generic command `command` on the session: `stream` holds the
    // request and gets the server's answer, the response written over the
    // request's start. The command's result, or -1 (the stream unchanged)
    // for a session number that is not valid or a failed call.
    std::int32_t Command(std::int32_t session, std::int32_t command,
                         std::vector<std::uint8_t>& stream);

    // The number of entries the session table holds room for.
    std::size_t SessionCapacity() const { return capacity_; }

private:
    MTApiClient(std::unique_ptr<MTApiTransport> transport, std::string classPath);

    // The session's object path, or null when the number is not valid.
    const std::string* SessionPath(std::int32_t session) const;
    // The lowest free entry below the high-water mark, else a new one at
    // the mark (the table grown to the mark + 1 + 5 when full); -1 when the
    // table cannot grow.
    std::int32_t FreeEntry();
    MTApiCallResult Call(const std::string& path, MTApiMember member, MTApiCallKind kind,
                         bool wantText, bool wantNumber,
                         const std::vector<MTApiArgument>& arguments = {});
    CWideString ServerText(MTApiMember member, const std::vector<MTApiArgument>& arguments);
    std::int32_t ServerNumber(MTApiMember member, const std::vector<MTApiArgument>& arguments);
    CWideString SessionText(std::int32_t session, MTApiMember member, MTApiCallKind kind,
                            const std::vector<MTApiArgument>& arguments);
    std::int32_t SessionNumber(std::int32_t session, MTApiMember member, MTApiCallKind kind,
                               const std::vector<MTApiArgument>& arguments,
                               std::int32_t failure = -1);
    void SessionPut(std::int32_t session, MTApiMember member, MTApiCallKind kind,
                    const std::vector<MTApiArgument>& arguments);

    std::unique_ptr<MTApiTransport> transport_;
    std::string classPath_;
    // Session object paths; an empty path is a free number.
    std::unique_ptr<std::string[]> sessions_;
    std::size_t capacity_ = 0;
    std::size_t count_ = 0;
};
