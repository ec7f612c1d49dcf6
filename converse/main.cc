// converse: the conversation program. The user types sentences in either
// language of a pair and reads their translations, numbered; everyday
// phrases come from the phrase book, the rest from the translation server.
// It ends when its window closes, or on SIGTERM or SIGINT.
#include <cstdio>
#include <optional>
#include <string>

#include "converse/conversation_app.h"
#include "platform/file_system.h"
#include "platform/stop_signal.h"
#include "platform/ui/mfc/descriptor_watch.h"
#include "platform/ui/toolkit_start.h"

namespace {

// The program's directory, with its separator at the end; "c:\\" when the
// program's own name cannot be had.
std::string ProgramDirectory() {
    const std::string module = platform::ModuleFileName();
    const std::size_t separator = module.find_last_of("/\\:");
    return separator == std::string::npos ? std::string("c:\\") : module.substr(0, separator + 1);
}

} // namespace

int main() {
    if (!svl::HasDisplay()) {
        std::fprintf(stderr, "converse: %s\n", svl::kNoDisplayText);
        return svl::kNoDisplayStatus;
    }
    platform::StopSignalDescriptor stop;
    ConversationApp application(ProgramDirectory(), ConversationServices::Installed());
    application.EnsureToolkit();
    std::optional<mfc::CDescriptorWatch> watch;
    if (stop.Get() >= 0) {
        watch.emplace(stop.Get(), [&stop] {
            if (stop.Take())
                mfc::PostQuitMessage();
        });
    }
    return application.InitInstance();
}
