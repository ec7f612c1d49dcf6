#pragma once

#include <cstdint>

// The entry points of the speech library "libvoxdrv32.so", which the
// workbench loads from its own directory at run time and binds by name.
// Every call answers kTtsOk or a negative code.

extern "C" {

constexpr std::int32_t kTtsOk = 0;
// The library could not get the memory it needs.
constexpr std::int32_t kTtsNoMemory = -4;
// The synthesizer or its voice data were not found.
constexpr std::int32_t kTtsNotFound = -17;
// A handle that names no session, or a text the synthesizer refused.
constexpr std::int32_t kTtsFailed = -1;

// What TtsInitialize reads: the caller zeroes it and sets the language
// letter (E, F, G, I, P or S) of the voice to speak with.
struct TtsInitBlock {
    std::int32_t language;
    std::int32_t reserved[7];
};

// Called while a text is spoken, between its chunks, on the caller's
// thread: the speech handle, then three words that are always 0.
using TtsCallback = void (*)(std::int32_t handle, std::int32_t, std::int32_t, std::int32_t);

// The engine's sample rate in Hz into `*info`.
using TtsGetEngineInfoFn = std::int32_t (*)(std::int32_t handle, std::int32_t engine,
                                            std::int32_t* info);
// A new session for `block`'s language: its handle into `*handle`. `thread`
// names the caller's thread; the library calls back on the thread that speaks.
using TtsInitializeFn = std::int32_t (*)(std::int32_t* handle, void* thread,
                                         const TtsInitBlock* block);
// Speaking is synchronous: there is nothing to pause.
using TtsPauseSpeechFn = std::int32_t (*)(std::int32_t handle, std::int32_t engine);
using TtsSelectEngineFn = std::int32_t (*)(std::int32_t handle, std::int32_t engine,
                                           std::int32_t mode);
// The callback of the session's next texts; null for none.
using TtsSetCallbackFn = std::int32_t (*)(std::int32_t handle, std::int32_t engine,
                                          TtsCallback callback);
// The sample-rate code the caller can play (8, 10 or 11: 8000, 10000 or
// 11025 Hz); the synthesizer plays at its own rate through the system's
// sound output, which converts.
using TtsSetFreqFn = std::int32_t (*)(std::int32_t handle, std::int32_t code);
// The voice: mode 0, then volume, voice, speed and pitch, each 1 to 9, and
// two words that are -1.
using TtsSetSpeechModeFn = std::int32_t (*)(std::int32_t handle, std::int32_t mode,
                                            std::int32_t volume, std::int32_t voice,
                                            std::int32_t speed, std::int32_t pitch, std::int32_t,
                                            std::int32_t);
// Speaks `length` bytes of Windows-1252 `text` and returns when it is said
// or stopped; `*result` gets 0 when all was said, 1 when it was stopped.
using TtsSpeakTextFn = std::int32_t (*)(std::int32_t handle, std::int32_t engine, const char* text,
                                        std::int32_t length, std::int32_t flags,
                                        std::int32_t* result);
// Stops the text being spoken at its next chunk (from the callback).
using TtsStopSpeechFn = std::int32_t (*)(std::int32_t handle, std::int32_t engine);
using TtsUninitializeFn = std::int32_t (*)(std::int32_t handle);

} // extern "C"
