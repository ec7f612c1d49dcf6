// The speech library: the entry points of tts_api.h over the speech core,
// speaking through the system's sound output. espeak-ng is linked into this
// library alone, which the workbench loads at run time.

#include <map>
#include <string_view>

#include "platform/speech/speech_core.h"
#include "platform/speech/tts_api.h"

namespace {

using platform::speech::SpeechCore;
using platform::speech::SpeechOutput;
using platform::speech::VoiceSettings;

// What one handle stands for. `stop` links two entry points: TtsStopSpeech sets it, and the stop
// question in TtsSpeakText reads it between chunks.
struct Session {
    char language = 'E';
    VoiceSettings settings;
    TtsCallback callback = nullptr;
    bool stop = false;
};

// A std::map keeps its elements in place, so a Session pointer stays good while other sessions
// come and go, until its own handle is erased.
std::map<std::int32_t, Session>& Sessions() {
    static std::map<std::int32_t, Session> sessions;
    return sessions;
}

// Null for a handle that was never given out or has ended. Look the session up again after running
// a callback, which may have erased it.
Session* Find(std::int32_t handle) {
    const auto found = Sessions().find(handle);
    return found == Sessions().end() ? nullptr : &found->second;
}

} // namespace

// C linkage keeps the names unmangled so that they can be bound by name, and default visibility
// exports them even if the build hides symbols.
#define TTS_EXPORT extern "C" [[gnu::visibility("default")]]

TTS_EXPORT std::int32_t TtsGetEngineInfo(std::int32_t handle, std::int32_t, std::int32_t* info) {
    SpeechCore* core = SpeechCore::Open(SpeechOutput::kDevice);
    if (Find(handle) == nullptr || core == nullptr || info == nullptr) {
        return kTtsFailed;
    }
    *info = core->SampleRate();
    return kTtsOk;
}

TTS_EXPORT std::int32_t TtsInitialize(std::int32_t* handle, void*, const TtsInitBlock* block) {
    if (handle == nullptr) {
        return kTtsFailed;
    }
    // Starting the synthesizer here makes a failure show as kTtsNotFound before any handle is
    // given out.
    if (SpeechCore::Open(SpeechOutput::kDevice) == nullptr) {
        return kTtsNotFound;
    }
    // Counting up means an ended handle is not passed to the next session, so a stale one fails
    // instead of reaching someone else's.
    static std::int32_t last_handle = 0;
    const std::int32_t next = ++last_handle;
    Session& session = Sessions()[next];
    // Without a block, or with language 0, the session keeps its default of English.
    if (block != nullptr && block->language != 0) {
        session.language = static_cast<char>(block->language);
    }
    *handle = next;
    return kTtsOk;
}

TTS_EXPORT std::int32_t TtsPauseSpeech(std::int32_t handle, std::int32_t) {
    return Find(handle) != nullptr ? kTtsOk : kTtsFailed;
}

// The engine and mode are ignored; the answer tells only whether the handle names a session.
TTS_EXPORT std::int32_t TtsSelectEngine(std::int32_t handle, std::int32_t, std::int32_t) {
    return Find(handle) != nullptr ? kTtsOk : kTtsFailed;
}

// The callback is read afresh at each chunk, so one set while a text is being spoken takes effect
// at the next chunk.
TTS_EXPORT std::int32_t TtsSetCallback(std::int32_t handle, std::int32_t, TtsCallback callback) {
    Session* session = Find(handle);
    if (session == nullptr) {
        return kTtsFailed;
    }
    session->callback = callback;
    return kTtsOk;
}

// The code is checked but not stored, and the synthesizer's rate does not change.
TTS_EXPORT std::int32_t TtsSetFreq(std::int32_t handle, std::int32_t code) {
    return Find(handle) != nullptr && (code == 8 || code == 10 || code == 11) ? kTtsOk : kTtsFailed;
}

TTS_EXPORT std::int32_t TtsSetSpeechMode(std::int32_t handle, std::int32_t, std::int32_t volume,
                                         std::int32_t voice, std::int32_t speed, std::int32_t pitch,
                                         std::int32_t, std::int32_t) {
    Session* session = Find(handle);
    if (session == nullptr) {
        return kTtsFailed;
    }
    // The arguments come as volume, voice, speed, pitch, but the struct's order is voice, volume,
    // pitch, speed. Values outside 1 to 9 are kept as given; the core clamps them when it speaks.
    session->settings = {voice, volume, pitch, speed};
    return kTtsOk;
}

TTS_EXPORT std::int32_t TtsSpeakText(std::int32_t handle, std::int32_t, const char* text,
                                     std::int32_t length, std::int32_t, std::int32_t* result) {
    Session* session = Find(handle);
    SpeechCore* core = SpeechCore::Open(SpeechOutput::kDevice);
    if (session == nullptr || core == nullptr || text == nullptr || length < 0) {
        return kTtsFailed;
    }
    // Clears a stop left from an earlier text, which would otherwise end this one at its first
    // chunk.
    session->stop = false;
    // The sink is empty because the device output plays the sound itself. The question captures
    // the handle, not the Session pointer, since the callback may end the session and leave the
    // pointer dangling.
    const bool spoken = core->Speak(std::string_view(text, static_cast<std::size_t>(length)),
                                    session->language, session->settings, {}, [handle] {
                                        Session* speaking = Find(handle);
                                        if (speaking == nullptr) {
                                            return true;
                                        }
                                        if (speaking->callback != nullptr) {
                                            speaking->callback(handle, 0, 0, 0);
                                        }
                                        // The callback may have ended the session.
                                        speaking = Find(handle);
                                        return speaking == nullptr || speaking->stop;
                                    });
    // The session may have been erased during Speak, so the old pointer cannot be used; a vanished
    // session counts as stopped.
    session = Find(handle);
    const bool stopped = session == nullptr || session->stop;
    if (result != nullptr) {
        *result = stopped ? 1 : 0;
    }
    // Speak is false both for a stop and for a refused text. A stop answers kTtsOk with result 1,
    // a refusal kTtsFailed with result 0.
    return spoken || stopped ? kTtsOk : kTtsFailed;
}

// Only raises the flag; speech ends when the question next reads it.
TTS_EXPORT std::int32_t TtsStopSpeech(std::int32_t handle, std::int32_t) {
    Session* session = Find(handle);
    if (session == nullptr) {
        return kTtsFailed;
    }
    session->stop = true;
    return kTtsOk;
}

// erase returns the number of sessions removed, so ending the same handle twice fails the second
// time.
TTS_EXPORT std::int32_t TtsUninitialize(std::int32_t handle) {
    return Sessions().erase(handle) != 0 ? kTtsOk : kTtsFailed;
}
