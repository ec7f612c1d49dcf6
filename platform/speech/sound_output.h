#pragma once

// Whether the system has a sound output that speech can be played on.

namespace platform::speech {

// True when the system shows a sound output: a card in /proc/asound/cards,
// or the socket of a sound server (PulseAudio or PipeWire) under
// $XDG_RUNTIME_DIR.
bool HasSoundOutput();

// The question HasSoundOutput asks. Tests put their own answer in place;
// null puts the system's back. Returns the one it replaces.
using SoundOutputQuery = bool (*)();
SoundOutputQuery SetSoundOutputQuery(SoundOutputQuery query);

} // namespace platform::speech
