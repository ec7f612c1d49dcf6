/*
 * Keeps one process-wide pair of reader functions and hands it out by reference, so a test that
 * assigns to its members changes what later start-up reads call.
 */
#include "engine/startup_sources.h"

#include "engine/narrowed_text.h"
#include "engine/registry/server_values.h"
#include "platform/file_system.h"

namespace {

CDynString ModuleFileName() {
    return CDynString(platform::ModuleFileName().c_str());
}

CDynString ServerValue(const CDynString& server, const CDynString& valueName) {
    return Narrowed(ReadMtApiServerValue(DynToWideString(server), DynToWideString(valueName)));
}

} // namespace

CStartupSources& StartupSources() {
    // Built on the first call, with the real readers.
    static CStartupSources sources{&ModuleFileName, &ServerValue};
    return sources;
}

CDynString EngineServerName(const CDynString& programFileName) {
    return programFileName.GetDirectory() + "/tessaline";
}
