/*
 * Tests the length, then searches for forbidden text, so "a..b" is refused too.
 */
#include "dictionary/dictionary_name.h"

#include <cstring>

bool IsPlainDictionaryName(const CDynString& name) {
    const char* text = name.GetStr();
    return name.GetLength() != 0 && std::strstr(text, "..") == nullptr &&
           std::strpbrk(text, "\\/:") == nullptr;
}
