#pragma once

#include "core/dyn_string.h"

// Appends the character of a text token to a font or style name. The
// characters that an MDF string cannot hold ('"', '>' and NUL) are left
// out: the name would end the code that carries it.
inline void AppendNameCharacter(CDynString& name, const CDynString& token) {
    const char character = token.GetLength() > 0 ? token.CharAt(0) : '\0';
    if (character != '"' && character != '>' && character != '\0') {
        name.AppendChar(character);
    }
}
