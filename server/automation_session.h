#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/interface/mt_api.h"
#include "server/automation_members.h"
#include "server/generic_command.h"

class ServerClassObject;

// One engine session reached through automation. It owns its engine
// session (closed with it) and one server lock taken through its owner
// (released with it). The owner outlives it.
class AutomationSession final : public AutomationMembers {
public:
    ~AutomationSession() override;

    std::int32_t engine_session() const { return engineSession_; }
    ServerClassObject& owner() const { return owner_; }

    std::unique_ptr<AutomationSession> Duplicate() override;
    void SetDirection(std::int32_t first, const AutomationVariant& second) override;
    CWideString LangName(std::int32_t langId, const AutomationVariant& interfaceLangId) override;
    std::int32_t GuessLang(const CWideString& text) override;
    CWideString Translate(const CWideString& text) override;
    std::int32_t IsAbbr(const CWideString& text) override;
    CWideString Name(const AutomationVariant& interfaceLangId) override;
    CWideString Copyright(const AutomationVariant& interfaceLangId) override;
    CWideString Version() override;
    std::int32_t APILevel() override;
    std::int32_t DirectionCount() override;
    std::int32_t SourceLang(const AutomationVariant& direction) override;
    std::int32_t TargetLang(const AutomationVariant& direction) override;
    std::int32_t Direction(const AutomationVariant& source,
                           const AutomationVariant& target) override;
    std::int32_t OptionCount(const AutomationVariant& option) override;
    CWideString OptionName(const AutomationVariant& option,
                           const AutomationVariant& value) override;
    std::int32_t Error() override;
    std::int32_t GetInterfaceLang() override;
    void SetInterfaceLang(std::int32_t langId) override;
    AutomationVariant GetOption(const AutomationVariant& option) override;
    OptionValueAnswer SetOption(const AutomationVariant& option,
                                const AutomationVariant& value) override;
    std::int32_t TransDocStart(const CWideString& sourceFile,
                               const CWideString& targetFile) override;
    std::int32_t TransDocContinue() override;
    std::int32_t TransDocAbort() override;
    // The generic command over `stream` (RunGenericCommand): the engine
    // session it reaches is the one the request names, as `policy` allows.
    // -1, the stream untouched, when the engine offers only the automation
    // members.
    std::int32_t Command(std::int32_t command, std::vector<std::uint8_t>& stream,
                         const CommandPolicy& policy);

private:
    friend std::unique_ptr<AutomationSession>
    CreateAutomationSession(ServerClassObject& owner, std::optional<std::int32_t> baseSession);

    explicit AutomationSession(ServerClassObject& owner);
    MTDocApi& engine() const;
    std::int32_t OptionIndex(const AutomationVariant& option);

    ServerClassObject& owner_;
    std::int32_t engineSession_ = -1;
};

// A new session of `owner`: takes a server lock, then opens an engine
// session with the owner's direction, or, with `baseSession`, a copy of
// that engine session. Null, with no lock and no engine session left
// behind, when either cannot be made.
std::unique_ptr<AutomationSession>
CreateAutomationSession(ServerClassObject& owner,
                        std::optional<std::int32_t> baseSession = std::nullopt);
