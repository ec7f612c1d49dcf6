/*
 * Starts the engine and decides which of its start-up reports the user sees. StartEngine points
 * MessageHook at a collector during the start and then at standard error, and prints the collected
 * text only when a direction was loaded.
 */
#include "tools/lvtrans/engine_start.h"

#include <cstdio>
#include <string>

#include "core/file_area.h"
#include "core/message_hook.h"
#include "platform/system_name.h"

namespace {

// The engine's reports, on standard error in UTF-8.
void WriteReport(const char* text) {
    std::fprintf(stderr, "%s\n", platform::SystemText(text).c_str());
}

// The hook functions receive nothing but the text, so the collected reports need static storage.
std::string& HeldReports() {
    static std::string reports;
    return reports;
}

void HoldReport(const char* text) {
    HeldReports() += platform::SystemText(text) + '\n';
}

} // namespace

CEngineInterface* StartEngine(bool& dataFound) {
    // Set before the engine is made, because its start-up reports arrive during that call.
    MessageHook = HoldReport;
    CEngineInterface* engine = GetTranslationEngine(CWideString());
    MessageHook = WriteReport;
    dataFound = false;
    if (engine == nullptr) {
        std::fputs("lvtrans: the engine could not be started\n", stderr);
        return nullptr;
    }
    dataFound = engine->DirectionCount() > 0;
    if (!dataFound) {
        // The engine's home is the directory of its program file.
        std::fprintf(stderr,
                     "lvtrans: the engine's data are missing from \"%s\": no language pair "
                     "could be loaded there (lvtrans reads its data beside its program file)\n",
                     platform::SystemText(GetFileArea0().GetStr()).c_str());
        // Still a usable engine: main goes on with it for --version and stops otherwise.
        return engine;
    }
    std::fputs(HeldReports().c_str(), stderr);
    return engine;
}
