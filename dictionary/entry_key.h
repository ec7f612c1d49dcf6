#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "core/lang_string.h"

// The key under which every dictionary files a text is MakeEntryKey
// (core/lang_string.h).

// The number of key characters a dictionary keeps: its tables cut a longer
// key to its first kEntryKeyLength characters, and an entry record stores
// at most that many.
constexpr std::uint32_t kEntryKeyLength = 40;

// Byte order of two keys, the order in which the tables keep them:
// negative, 0 or positive as strcmp.
int CompareEntryKeys(const CDynString& a, const CDynString& b);

// The number of leading characters `a` and `b` share.
std::uint32_t SharedPrefixLength(const CDynString& a, const CDynString& b);

// `key` as a table keeps it and hands it back: its first kEntryKeyLength
// characters, without blanks at either end.
CDynString StoredEntryKey(const CDynString& key);
