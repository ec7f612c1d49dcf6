/*
 * Tells whether the system can play sound by calling a replaceable query function. The default one
 * looks for a card in the kernel's list and, failing that, for a sound server's socket in the
 * user's runtime directory. Nothing is cached, so each call asks anew.
 */
#include "platform/speech/sound_output.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

namespace platform::speech {
namespace {

// A card line of /proc/asound/cards begins with its number (" 0 [PCH ...");
// without cards the file says "--- no soundcards ---".
bool ListsASoundCard() {
    std::ifstream cards("/proc/asound/cards");
    std::string line;
    while (std::getline(cards, line)) {
        const std::size_t first = line.find_first_not_of(' ');
        if (first != std::string::npos && line[first] >= '0' && line[first] <= '9') {
            return true;
        }
    }
    return false;
}

bool HasSoundServer() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime == nullptr || *runtime == '\0') {
        return false;
    }
    std::error_code error;
    const std::filesystem::path directory(runtime);
    for (const char* socket : {"pulse/native", "pipewire-0"}) {
        // The overload with an error code yields false for a missing path instead of throwing, and
        // the loop goes on to the next name.
        if (std::filesystem::is_socket(directory / socket, error)) {
            return true;
        }
    }
    return false;
}

bool SystemHasSoundOutput() {
    return ListsASoundCard() || HasSoundServer();
}

SoundOutputQuery query_in_force = SystemHasSoundOutput;

} // namespace

bool HasSoundOutput() {
    return query_in_force();
}

SoundOutputQuery SetSoundOutputQuery(SoundOutputQuery query) {
    const SoundOutputQuery replaced = query_in_force;
    // Null brings back the system query; passing the returned value in again restores the earlier
    // one.
    query_in_force = query != nullptr ? query : SystemHasSoundOutput;
    return replaced;
}

} // namespace platform::speech
