#pragma once

#include <cstdint>
#include <memory>

#include "core/wide_string.h"
#include "server/automation_variant.h"

class AutomationSession;

// What became of a value given to an option (`SetOption`).
enum class OptionValueAnswer {
    kTaken,
    // The session's direction has no such option; nothing changed.
    kUnknownOption,
    // The option has no such value; nothing changed.
    kUnknownValue,
};

// The server's automation members in their interface order, answered by a
// session and, server-wide, by a class object. Texts are the clients'
// (Unicode, UTF-16); the members convert them to and from the engine's
// (engine_text.h). No member fails but `SetOption`, which refuses a value
// that the option lacks: failures come back as the member's failure value
// (-1, an empty text, a null object, an empty variant) or as the engine
// session's last error.
class AutomationMembers {
public:
    AutomationMembers() = default;
    AutomationMembers(const AutomationMembers&) = delete;
    AutomationMembers& operator=(const AutomationMembers&) = delete;
    virtual ~AutomationMembers() = default;

    // A new session on a copy of this one's engine session; null when none.
    virtual std::unique_ptr<AutomationSession> Duplicate() = 0;
    virtual void SetDirection(std::int32_t first, const AutomationVariant& second) = 0;
    virtual CWideString LangName(std::int32_t langId, const AutomationVariant& interfaceLangId) = 0;
    virtual std::int32_t GuessLang(const CWideString& text) = 0;
    virtual CWideString Translate(const CWideString& text) = 0;
    // -1 (true) or 0 (false).
    virtual std::int32_t IsAbbr(const CWideString& text) = 0;
    virtual CWideString Name(const AutomationVariant& interfaceLangId) = 0;
    virtual CWideString Copyright(const AutomationVariant& interfaceLangId) = 0;
    virtual CWideString Version() = 0;
    virtual std::int32_t APILevel() = 0;
    virtual std::int32_t DirectionCount() = 0;
    virtual std::int32_t SourceLang(const AutomationVariant& direction) = 0;
    virtual std::int32_t TargetLang(const AutomationVariant& direction) = 0;
    virtual std::int32_t Direction(const AutomationVariant& source,
                                   const AutomationVariant& target) = 0;
    virtual std::int32_t OptionCount(const AutomationVariant& option) = 0;
    virtual CWideString OptionName(const AutomationVariant& option,
                                   const AutomationVariant& value) = 0;
    virtual std::int32_t Error() = 0;
    virtual std::int32_t GetInterfaceLang() = 0;
    virtual void SetInterfaceLang(std::int32_t langId) = 0;
    virtual AutomationVariant GetOption(const AutomationVariant& option) = 0;
    // A text value is a value's name, matched as option names are
    // (FindOptionValueByName); any other value is a value's number.
    virtual OptionValueAnswer SetOption(const AutomationVariant& option,
                                        const AutomationVariant& value) = 0;
    virtual std::int32_t TransDocStart(const CWideString& sourceFile,
                                       const CWideString& targetFile) = 0;
    virtual std::int32_t TransDocContinue() = 0;
    virtual std::int32_t TransDocAbort() = 0;
};
