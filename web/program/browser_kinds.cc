/*
 * Answers lookups about browser kinds from one constant table, searched row by row for a text or
 * command.
 */
#include "web/program/browser_kinds.h"

#include <cstring>

#include "web/program/program_strings.h"

namespace {

// A row's index is its kind, so the rows must keep their order.
constexpr BrowserKind kKinds[kBrowserKinds] = {
    {152, 128, 148, 157, "IEXPLORE", 164, false}, {153, 144, 155, 158, "NETSCAPE", 165, false},
    {156, 160, 161, 159, "SMOSAIC", 181, true},   {185, 176, 183, 186, "TANGO", 184, true},
    {189, 192, 187, 190, "TANGO2", 188, true},
};

} // namespace

const BrowserKind* FindBrowserKind(int kind) {
    return kind >= 0 && kind < kBrowserKinds ? &kKinds[kind] : nullptr;
}

int BrowserKindOfRegistryText(const char* text) {
    for (int kind = 0; kind < kBrowserKinds; ++kind) {
        // Kind 1 is skipped because it is the answer for whatever matches nothing, null included:
        // "TANGO2" gives 4, "NETSCAPE" and "tango2" both give 1.
        if (kind != 1 && text != nullptr && std::strcmp(text, kKinds[kind].registry_text) == 0)
            return kind;
    }
    return 1;
}

int BrowserKindOfCommand(int command) {
    for (int kind = 0; kind < kBrowserKinds; ++kind) {
        if (kKinds[kind].menu_command == command)
            return kind;
    }
    return -1;
}

int NotRunningString(int kind) {
    const BrowserKind* row = FindBrowserKind(kind);
    return row == nullptr ? kNoBrowserRunningString : row->not_running;
}
