/*
 * Answers automation calls that need no session. Questions about languages, names and directions
 * go to the shared engine, with client text and variants converted on the way in and engine text
 * converted on the way out. Members that would need a session's state give fixed replies instead:
 * null, an empty text or variant, 0, 1, -1, or nothing at all. The class object keeps no state
 * that calls change; LockServer alters only the lock count it was given, which belongs to the
 * whole server.
 */
#include "server/server_class_object.h"

#include <new>

#include "server/automation_session.h"
#include "server/engine_text.h"

std::unique_ptr<ServerClassObject> CreateServerClassObject(MTDocApi& engine, ServerLockCount& locks,
                                                           std::int32_t direction) {
    // The non-throwing form of new turns a failed allocation into a null pointer, which callers
    // must test for; std::make_unique would throw std::bad_alloc here instead.
    return std::unique_ptr<ServerClassObject>(new (std::nothrow)
                                                  ServerClassObject(engine, locks, direction));
}

std::unique_ptr<AutomationSession> ServerClassObject::CreateInstance() {
    return CreateAutomationSession(*this);
}

void ServerClassObject::LockServer(bool lock) {
    if (lock) {
        locks_.Lock();
    } else {
        // Each release must pair with an earlier lock, because the release that brings the shared
        // count to 0 runs the quit hook.
        locks_.Unlock();
    }
}

std::unique_ptr<AutomationSession> ServerClassObject::Duplicate() {
    return nullptr;
}

void ServerClassObject::SetDirection(std::int32_t, const AutomationVariant&) {}

CWideString ServerClassObject::LangName(std::int32_t langId,
                                        const AutomationVariant& interfaceLangId) {
    return ClientTextOfEngine(engine_.LangName(langId, AsNumberOr(interfaceLangId, -1)));
}

std::int32_t ServerClassObject::GuessLang(const CWideString& text) {
    return engine_.GuessLang(EngineTextOfClient(text));
}

CWideString ServerClassObject::Translate(const CWideString&) {
    return CWideString();
}

std::int32_t ServerClassObject::IsAbbr(const CWideString&) {
    return 0;
}

CWideString ServerClassObject::Name(const AutomationVariant& interfaceLangId) {
    return ClientTextOfEngine(engine_.Name(AsNumberOr(interfaceLangId, 0)));
}

CWideString ServerClassObject::Copyright(const AutomationVariant& interfaceLangId) {
    return ClientTextOfEngine(engine_.Copyright(AsNumberOr(interfaceLangId, 0)));
}

CWideString ServerClassObject::Version() {
    return ClientTextOfEngine(engine_.Version());
}

std::int32_t ServerClassObject::APILevel() {
    return engine_.APILevel();
}

std::int32_t ServerClassObject::DirectionCount() {
    return engine_.DirectionCount();
}

std::int32_t ServerClassObject::SourceLang(const AutomationVariant& direction) {
    const std::optional<std::int32_t> number = AsNumber(direction);
    // The engine is asked only when the variant yields a number; otherwise -1 is the answer, so
    // direction 0 is never assumed by default.
    return number ? engine_.SourceLang(*number) : -1;
}

std::int32_t ServerClassObject::TargetLang(const AutomationVariant& direction) {
    const std::optional<std::int32_t> number = AsNumber(direction);
    return number ? engine_.TargetLang(*number) : -1;
}

std::int32_t ServerClassObject::Direction(const AutomationVariant& source,
                                          const AutomationVariant& target) {
    const std::optional<std::int32_t> sourceLang = AsNumber(source);
    const std::optional<std::int32_t> targetLang = AsNumber(target);
    // Both languages are required: a source of 9 with a target that is no number gives -1 without
    // asking the engine.
    if (!sourceLang || !targetLang) {
        return -1;
    }
    return engine_.Direction(*sourceLang, *targetLang);
}

std::int32_t ServerClassObject::OptionCount(const AutomationVariant&) {
    return -1;
}

CWideString ServerClassObject::OptionName(const AutomationVariant&, const AutomationVariant&) {
    return CWideString();
}

std::int32_t ServerClassObject::Error() {
    return 1;
}

std::int32_t ServerClassObject::GetInterfaceLang() {
    return -1;
}

void ServerClassObject::SetInterfaceLang(std::int32_t) {}

AutomationVariant ServerClassObject::GetOption(const AutomationVariant&) {
    return AutomationVariant();
}

OptionValueAnswer ServerClassObject::SetOption(const AutomationVariant&, const AutomationVariant&) {
    // Nothing is stored, so GetOption still returns a default-constructed variant afterwards.
    return OptionValueAnswer::kTaken;
}

std::int32_t ServerClassObject::TransDocStart(const CWideString&, const CWideString&) {
    return -1;
}

std::int32_t ServerClassObject::TransDocContinue() {
    return -1;
}

std::int32_t ServerClassObject::TransDocAbort() {
    return -1;
}
