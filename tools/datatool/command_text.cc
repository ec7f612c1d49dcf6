#include "core/dyn_string.h"
#include "platform/system_name.h"
#include "tools/datatool/commands.h"

CDynString EngineText(const char* argument) {
    return CDynString(platform::EngineName(argument).c_str());
}
