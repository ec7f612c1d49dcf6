#pragma once

// One interface text of the add-in: its number in a string block and its
// text (a UTF-8 source text, Windows-1252 once compiled).
struct AddinText {
    int number;
    const char* text;
};
