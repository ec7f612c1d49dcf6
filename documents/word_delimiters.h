#pragma once

// The characters that end a word in a project document's text: '.', ':',
// ';', '¡', '!', '¿', '?', ',', blank, '~', '`', '@', '#', '$', '%', '^',
// '&', '*', '/', '<', '>', '(', ')', '[', ']', '{', '}', '"', '\', tab, the
// double quotation marks '“' and '”', and the single quotation mark '‘'.
// The apostrophe, its typographic form '’' and the hyphen stay inside a
// word ("l’homme", "well-known").
bool IsWordDelimiter(char c);
