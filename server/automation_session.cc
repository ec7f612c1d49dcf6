#include "server/automation_session.h"

#include <new>

#include "server/server_class_object.h"
#include "server/text_translation.h"

namespace {

char16_t FoldAsciiUpper(char16_t c) {
    return (c >= u'A' && c <= u'Z') ? c + (u'a' - u'A') : c;
}

bool EqualFoldingAscii(const CWideString& left, const CWideString& right) {
    if (left.GetLength() != right.GetLength()) {
        return false;
    }
    const char16_t* l = left.GetData();
    const char16_t* r = right.GetData();
    for (std::size_t i = 0; i < left.GetLength(); ++i) {
        if (FoldAsciiUpper(l[i]) != FoldAsciiUpper(r[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::int32_t FindOptionByName(MTApi& engine, std::int32_t session, const CWideString& name) {
    const std::int32_t count = engine.OptionCount(session);
    for (std::int32_t i = 0; i < count; ++i) {
        if (EqualFoldingAscii(engine.OptionName(session, i), name)) {
            return i;
        }
    }
    return -1;
}

std::unique_ptr<AutomationSession>
CreateAutomationSession(ServerClassObject& owner, std::optional<std::int32_t> baseSession) {
    std::unique_ptr<AutomationSession> session(new (std::nothrow) AutomationSession(owner));
    if (!session) {
        return nullptr;
    }
    MTDocApi& engine = owner.engine();
    if (baseSession) {
        session->engineSession_ = engine.Duplicate(*baseSession);
    } else {
        session->engineSession_ = engine.NewSession();
        if (session->engineSession_ != -1) {
            engine.SetDirection(session->engineSession_, owner.direction());
        }
    }
    if (session->engineSession_ == -1) {
        return nullptr;
    }
    return session;
}

AutomationSession::AutomationSession(ServerClassObject& owner) : owner_(owner) {
    owner_.LockServer(true);
}

AutomationSession::~AutomationSession() {
    if (engineSession_ != -1) {
        engine().CloseSession(engineSession_);
    }
    owner_.LockServer(false);
}

MTDocApi& AutomationSession::engine() const {
    return owner_.engine();
}

std::int32_t AutomationSession::OptionIndex(const AutomationVariant& option) {
    if (const CWideString* name = option.TextValue()) {
        return FindOptionByName(engine(), engineSession_, *name);
    }
    return AsNumberOr(option, -1);
}

std::unique_ptr<AutomationSession> AutomationSession::Duplicate() {
    return CreateAutomationSession(owner_, engineSession_);
}

void AutomationSession::SetDirection(std::int32_t first, const AutomationVariant& second) {
    std::int32_t direction = first;
    if (!IsOmittedArgument(second)) {
        const std::optional<std::int32_t> target = AsNumber(second);
        direction = target ? engine().Direction(first, *target) : -1;
    }
    engine().SetDirection(engineSession_, direction);
}

CWideString AutomationSession::LangName(std::int32_t langId,
                                        const AutomationVariant& interfaceLangId) {
    if (IsOmittedArgument(interfaceLangId)) {
        return engine().LangName(langId, engine().GetInterfaceLang(engineSession_));
    }
    return owner_.LangName(langId, interfaceLangId);
}

std::int32_t AutomationSession::GuessLang(const CWideString& text) {
    return owner_.GuessLang(text);
}

CWideString AutomationSession::Translate(const CWideString& text) {
    return TranslateTextBySentence(engine(), engineSession_, text);
}

std::int32_t AutomationSession::IsAbbr(const CWideString& text) {
    return engine().IsAbbr(engineSession_, text) != 0 ? -1 : 0;
}

CWideString AutomationSession::Name(const AutomationVariant& interfaceLangId) {
    return owner_.Name(interfaceLangId);
}

CWideString AutomationSession::Copyright(const AutomationVariant& interfaceLangId) {
    return owner_.Copyright(interfaceLangId);
}

CWideString AutomationSession::Version() {
    return owner_.Version();
}

std::int32_t AutomationSession::APILevel() {
    return owner_.APILevel();
}

std::int32_t AutomationSession::DirectionCount() {
    return owner_.DirectionCount();
}

std::int32_t AutomationSession::SourceLang(const AutomationVariant& direction) {
    if (IsOmittedArgument(direction)) {
        return engine().SessionSourceLang(engineSession_);
    }
    return owner_.SourceLang(direction);
}

std::int32_t AutomationSession::TargetLang(const AutomationVariant& direction) {
    if (IsOmittedArgument(direction)) {
        return engine().SessionTargetLang(engineSession_);
    }
    return owner_.TargetLang(direction);
}

std::int32_t AutomationSession::Direction(const AutomationVariant& source,
                                          const AutomationVariant& target) {
    if (IsOmittedArgument(source) && IsOmittedArgument(target)) {
        return engine().Direction(engine().SessionSourceLang(engineSession_),
                                  engine().SessionTargetLang(engineSession_));
    }
    return owner_.Direction(source, target);
}

std::int32_t AutomationSession::OptionCount(const AutomationVariant& option) {
    if (IsOmittedArgument(option)) {
        return engine().OptionCount(engineSession_);
    }
    return engine().OptionValueCount(engineSession_, OptionIndex(option));
}

CWideString AutomationSession::OptionName(const AutomationVariant& option,
                                          const AutomationVariant& value) {
    const std::int32_t index = OptionIndex(option);
    if (IsOmittedArgument(value)) {
        return engine().OptionName(engineSession_, index);
    }
    return engine().OptionValueName(engineSession_, index, AsNumberOr(value, -1));
}

std::int32_t AutomationSession::Error() {
    return engine().Error(engineSession_);
}

std::int32_t AutomationSession::GetInterfaceLang() {
    return engine().GetInterfaceLang(engineSession_);
}

void AutomationSession::SetInterfaceLang(std::int32_t langId) {
    engine().SetInterfaceLang(engineSession_, langId);
}

AutomationVariant AutomationSession::GetOption(const AutomationVariant& option) {
    if (const CWideString* name = option.TextValue()) {
        const std::int32_t index = FindOptionByName(engine(), engineSession_, *name);
        return AutomationVariant::Text(engine().GetOptionValueName(engineSession_, index));
    }
    const std::optional<std::int32_t> number = AsNumber(option);
    if (!number) {
        return AutomationVariant();
    }
    if (*number < 0) {
        return AutomationVariant::Text(engine().GetOptionValueName(engineSession_, -1 - *number));
    }
    return AutomationVariant::Number(engine().GetOptionValue(engineSession_, *number));
}

void AutomationSession::SetOption(const AutomationVariant& option, const AutomationVariant& value) {
    const std::int32_t index = OptionIndex(option);
    if (const CWideString* name = value.TextValue()) {
        engine().SetOptionValueName(engineSession_, index, *name);
        return;
    }
    engine().SetOptionValue(engineSession_, index, AsNumberOr(value, -1));
}

std::int32_t AutomationSession::TransDocStart(const CWideString& sourceFile,
                                              const CWideString& targetFile) {
    return engine().TransDocStart(engineSession_, sourceFile, targetFile);
}

std::int32_t AutomationSession::TransDocContinue() {
    return engine().TransDocContinue(engineSession_);
}

std::int32_t AutomationSession::TransDocAbort() {
    return engine().TransDocAbort(engineSession_);
}

std::int32_t AutomationSession::Command(std::int32_t command, std::vector<std::uint8_t>& stream,
                                        const CommandPolicy& policy) {
    auto* full = dynamic_cast<CEngineInterface*>(&engine());
    return full == nullptr ? -1 : RunGenericCommand(*full, command, stream, policy);
}
