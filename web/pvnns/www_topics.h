#pragma once

#include <string>

// The "WWW_" topics that a browser and a bridge speak, in their fixed order.
// A topic's index is its place in the table; one not in it has index -1.
enum WwwTopic : int {
    kWwwActivate,
    kWwwAlert,
    kWwwBeginProgress,
    kWwwCancelProgress,
    kWwwEndProgress,
    kWwwExit,
    kWwwGetWindowInfo,
    kWwwListWindows,
    kWwwMakingProgress,
    kWwwOpenUrl,
    kWwwParseAnchor,
    kWwwQueryUrlFile,
    kWwwQueryViewer,
    kWwwRegisterProtocol,
    kWwwRegisterUrlEcho,
    kWwwRegisterViewer,
    kWwwRegisterWindowChange,
    kWwwSetProgressRange,
    kWwwShowFile,
    kWwwUnRegisterProtocol,
    kWwwUnRegisterUrlEcho,
    kWwwUnRegisterViewer,
    kWwwUnRegisterWindowChange,
    kWwwUrlEcho,
    kWwwVersion,
    kWwwViewDocFile,
    kWwwWindowChange,
    kWwwTopicCount,
};

// The text of a topic of the table.
const char* WwwTopicName(WwwTopic topic);
// The index of `name` in the table, or -1.
int WwwTopicIndex(const std::string& name);
