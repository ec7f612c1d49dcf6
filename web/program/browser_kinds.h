#pragma once

#include <cstdint>

// The browsers the program can drive, by kind (0 to 4; 5 stands for none):
// each with its bridge library, its menu command and text, its window title,
// its registry text and the message shown when it does not run (strings of
// program_strings.h).
struct BrowserKind {
    int library;      // string: the bridge library's file name
    int menu_command; // command of its "&Web Browser" item
    int menu_text;    // string: the item's text
    int title;        // string: the window's title while it is current
    const char* registry_text;
    int not_running; // string: "not running" message
    bool optional;   // looked for in the plugin directory only
};

constexpr int kBrowserKinds = 5;
constexpr int kNoBrowserKind = 5;

// The kind's row; null outside 0 to 4.
const BrowserKind* FindBrowserKind(int kind);
// The kind of a "WebBrowser" value: any text that names no kind is kind 1.
int BrowserKindOfRegistryText(const char* text);
// The kind whose "&Web Browser" item is `command`; -1 for none.
int BrowserKindOfCommand(int command);
// The "not running" string of the kind (150 outside 0 to 4).
int NotRunningString(int kind);
