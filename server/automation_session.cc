/*
 * Answers the automation members for one engine session, turning client texts and variants into
 * engine calls and the results back. Arguments left out can be filled from the session's own
 * state; questions that don't depend on it go to the owning class object. Creation, also used by
 * Duplicate, takes a server lock and then an engine session, and the destructor gives both back.
 * Options that can't be read as a number travel on as -1.
 */
#include "server/automation_session.h"

#include <new>

#include "engine/interface/option_by_name.h"
#include "server/engine_text.h"
#include "server/server_class_object.h"
#include "server/text_translation.h"

std::unique_ptr<AutomationSession>
CreateAutomationSession(ServerClassObject& owner, std::optional<std::int32_t> baseSession) {
    // With nothrow, lack of memory gives null and the constructor, which takes the lock, doesn't
    // run. After that, an early return destroys the object, and its destructor gives the lock
    // back.
    std::unique_ptr<AutomationSession> session(new (std::nothrow) AutomationSession(owner));
    if (!session) {
        return nullptr;
    }
    MTDocApi& engine = owner.engine();
    if (baseSession) {
        session->engineSession_ = engine.Duplicate(*baseSession);
    } else {
        session->engineSession_ = engine.NewSession();
        // Only a fresh engine session is given the owner's direction; the branch above sets none
        // on a copy.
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
    // -1 means no engine session was opened, as when creation fails halfway. The lock was taken in
    // any case and is dropped last, after the engine session has closed.
    if (engineSession_ != -1) {
        engine().CloseSession(engineSession_);
    }
    owner_.LockServer(false);
}

MTDocApi& AutomationSession::engine() const {
    return owner_.engine();
}

// A text is always sought as a name, so "3" isn't read as option 3. Other values go through
// AsNumberOr without a range check: an empty variant gives 0, an omitted one -1.
std::int32_t AutomationSession::OptionIndex(const AutomationVariant& option) {
    if (const CWideString* name = option.TextValue()) {
        return FindOptionByName(engine(), engineSession_, EngineTextOfClient(*name));
    }
    return AsNumberOr(option, -1);
}

std::unique_ptr<AutomationSession> AutomationSession::Duplicate() {
    return CreateAutomationSession(owner_, engineSession_);
}

// With one argument, first is the direction itself; with two, they are source and target language.
// SetDirection(1, "x") can't read a target, so the engine is handed -1.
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
    // Left out, the language is this session's own interface language; a given one is left to the
    // class object.
    if (IsOmittedArgument(interfaceLangId)) {
        return ClientTextOfEngine(
            engine().LangName(langId, engine().GetInterfaceLang(engineSession_)));
    }
    return owner_.LangName(langId, interfaceLangId);
}

std::int32_t AutomationSession::GuessLang(const CWideString& text) {
    return owner_.GuessLang(text);
}

CWideString AutomationSession::Translate(const CWideString& text) {
    return TranslateClientText(engine(), engineSession_, text);
}

std::int32_t AutomationSession::IsAbbr(const CWideString& text) {
    return engine().IsAbbr(engineSession_, EngineTextOfClient(text)) != 0 ? -1 : 0;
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
    // Both must be left out to ask for the session's current direction; if just one is missing,
    // the class object decides what the gap means.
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
        return ClientTextOfEngine(engine().OptionName(engineSession_, index));
    }
    // Here a text value is read as a number, unlike in SetOption: "2" asks for value 2, and "x"
    // becomes -1.
    return ClientTextOfEngine(
        engine().OptionValueName(engineSession_, index, AsNumberOr(value, -1)));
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
    // The way the option is given picks the form of the answer: a name gets the value's name, a
    // number from 0 up gets the value's number.
    if (option.TextValue() != nullptr) {
        return AutomationVariant::Text(
            ClientTextOfEngine(engine().GetOptionValueName(engineSession_, OptionIndex(option))));
    }
    const std::optional<std::int32_t> number = AsNumber(option);
    if (!number) {
        return AutomationVariant();
    }
    // A negative number n asks for the value's name, with -1 - n as the index: -1 is option 0 and
    // -3 is option 2. The smallest 32-bit number gives 2147483647, so nothing overflows.
    if (*number < 0) {
        return AutomationVariant::Text(
            ClientTextOfEngine(engine().GetOptionValueName(engineSession_, -1 - *number)));
    }
    return AutomationVariant::Number(engine().GetOptionValue(engineSession_, *number));
}

OptionValueAnswer AutomationSession::SetOption(const AutomationVariant& option,
                                               const AutomationVariant& value) {
    const std::int32_t index = OptionIndex(option);
    // OptionIndex doesn't check the range, so it is done here. GetOption's negative form isn't
    // accepted: -1 is an unknown option.
    if (index < 0 || index >= engine().OptionCount(engineSession_)) {
        return OptionValueAnswer::kUnknownOption;
    }
    if (const CWideString* name = value.TextValue()) {
        const std::int32_t chosen =
            FindOptionValueByName(engine(), engineSession_, index, EngineTextOfClient(*name));
        if (chosen < 0) {
            return OptionValueAnswer::kUnknownValue;
        }
        // The value's own name, so that the engine finds it whatever case
        // the client wrote it in.
        engine().SetOptionValueName(engineSession_, index,
                                    engine().OptionValueName(engineSession_, index, chosen));
        return OptionValueAnswer::kTaken;
    }
    // Rounding comes before the range test: with 3 values, 2.4 becomes 2 and is taken, 2.6 becomes
    // 3 and is refused.
    const std::int32_t chosen = AsNumberOr(value, -1);
    if (chosen < 0 || chosen >= engine().OptionValueCount(engineSession_, index)) {
        return OptionValueAnswer::kUnknownValue;
    }
    engine().SetOptionValue(engineSession_, index, chosen);
    return OptionValueAnswer::kTaken;
}

std::int32_t AutomationSession::TransDocStart(const CWideString& sourceFile,
                                              const CWideString& targetFile) {
    std::string source;
    std::string target;
    // Both names have to convert before the engine is called; if either fails, no document is
    // started.
    if (!EngineNameOfClient(sourceFile, source) || !EngineNameOfClient(targetFile, target)) {
        return -1;
    }
    return engine().TransDocStart(engineSession_, CWideString(source.c_str()),
                                  CWideString(target.c_str()));
}

std::int32_t AutomationSession::TransDocContinue() {
    return engine().TransDocContinue(engineSession_);
}

std::int32_t AutomationSession::TransDocAbort() {
    return engine().TransDocAbort(engineSession_);
}

std::int32_t AutomationSession::Command(std::int32_t command, std::vector<std::uint8_t>& stream,
                                        const CommandPolicy& policy) {
    // The cast works on a pointer, so an engine without the wider interface gives null here; a
    // reference cast would throw.
    auto* full = dynamic_cast<CEngineInterface*>(&engine());
    return full == nullptr ? -1 : RunGenericCommand(*full, command, stream, policy);
}
