/*
 * Turns topics into their texts and back through one table, by direct index one way and by a
 * linear, case-sensitive search the other.
 */
#include "web/pvnns/www_topics.h"

namespace {

// The order must match WwwTopic entry for entry. A forgotten name still compiles but leaves a null
// pointer at the end, which the comparison in WwwTopicIndex cannot take.
constexpr const char* kTopicNames[kWwwTopicCount] = {
    "WWW_Activate",
    "WWW_Alert",
    "WWW_BeginProgress",
    "WWW_CancelProgress",
    "WWW_EndProgress",
    "WWW_Exit",
    "WWW_GetWindowInfo",
    "WWW_ListWindows",
    "WWW_MakingProgress",
    "WWW_OpenURL",
    "WWW_ParseAnchor",
    "WWW_QueryURLFile",
    "WWW_QueryViewer",
    "WWW_RegisterProtocol",
    "WWW_RegisterURLEcho",
    "WWW_RegisterViewer",
    "WWW_RegisterWindowChange",
    "WWW_SetProgressRange",
    "WWW_ShowFile",
    "WWW_UnRegisterProtocol",
    "WWW_UnRegisterURLEcho",
    "WWW_UnRegisterViewer",
    "WWW_UnRegisterWindowChange",
    "WWW_URLEcho",
    "WWW_Version",
    "WWW_ViewDocFile",
    "WWW_WindowChange",
};

} // namespace

const char* WwwTopicName(WwwTopic topic) {
    return kTopicNames[topic];
}

int WwwTopicIndex(const std::string& name) {
    for (int index = 0; index < kWwwTopicCount; ++index) {
        if (name == kTopicNames[index]) {
            return index;
        }
    }
    return -1;
}
