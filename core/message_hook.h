#pragma once

// The library's one diagnostic channel. The host program stores its own
// function in MessageHook while it builds its application object; every text
// the library reports reaches that function unchanged. With no hook set, texts
// are dropped.

// Receives a zero-terminated Windows-1252 text. The pointer is valid only for
// the duration of the call.
using MessageHookFn = void (*)(const char* text);

// Process-wide hook; null until the host stores its function. A later store
// replaces the earlier hook. The library itself never stores into it.
extern MessageHookFn MessageHook;

// Passes text to MessageHook when it is set; does nothing otherwise.
void ReportMessage(const char* text);

// Same as ReportMessage.
void ReportMessageText(const char* text);

// Reports that memory is running out and the user should save.
void WarnLowMemory();
