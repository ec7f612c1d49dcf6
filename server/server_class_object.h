#pragma once

#include <cstdint>
#include <memory>

#include "engine/interface/mt_api.h"
#include "server/automation_members.h"
#include "server/server_lock_count.h"

// The factory of the sessions of one direction (0 for the server object's
// own class) and the answerer of the server-wide members without a session.
// The engine and the lock count outlive it; it outlives its sessions.
class ServerClassObject final : public AutomationMembers {
public:
    ServerClassObject(MTDocApi& engine, ServerLockCount& locks, std::int32_t direction)
        : engine_(engine), locks_(locks), direction_(direction) {}

    MTDocApi& engine() const { return engine_; }
    std::int32_t direction() const { return direction_; }

    // A new session with this class's direction; null when none can be
    // made (the server's out-of-memory answer), the lock count unchanged.
    std::unique_ptr<AutomationSession> CreateInstance();
    // Moves the server lock count by one: up when `lock`, else down.
    void LockServer(bool lock);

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

private:
    MTDocApi& engine_;
    ServerLockCount& locks_;
    std::int32_t direction_;
};

// The class object of `direction`; null when there is no memory for it.
std::unique_ptr<ServerClassObject> CreateServerClassObject(MTDocApi& engine, ServerLockCount& locks,
                                                           std::int32_t direction);
