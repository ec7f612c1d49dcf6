#include "engine/startup_sources.h"

#include "platform/file_system.h"

namespace {

CDynString ModuleFileName() {
    return CDynString(platform::ModuleFileName().c_str());
}

// The registry store of the server's values joins here.
CDynString NoServerValue(const CDynString&, const CDynString&) {
    return CDynString();
}

} // namespace

CStartupSources& StartupSources() {
    static CStartupSources sources{&ModuleFileName, &NoServerValue};
    return sources;
}

CDynString EngineServerName(const CDynString& programFileName) {
    return programFileName.GetDirectory() + "/tessaline";
}
