/*
 * Prepares the global state a tool needs before its dialog exists: the file areas first, then the
 * message hook and, on request, the shared directory from the server's settings.
 */
#include "dicttools/tool_apps/tool_start.h"

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/message_hook.h"
#include "dicttools/tool_dialogs/engine_message.h"
#include "engine/startup_sources.h"

void StartTool(const std::string& programDirectory, bool sharedPath) {
    InitFileAreas(CDynString((programDirectory + "/").c_str()));
    MessageHook = &ShowEngineMessage;
    if (!sharedPath) {
        return;
    }
    // The server is named after the program file's directory.
    const CDynString program((programDirectory + "/leximp").c_str());
    const CDynString shared =
        StartupSources().server_value(EngineServerName(program), CDynString("SharedPath"));
    // An empty value leaves area 7 as InitFileAreas set it.
    if (shared.GetLength() != 0) {
        SetFileArea7(shared);
    }
}

CDynString FieldText(const svl::String& text) {
    return CDynString(text.Bytes().c_str());
}
