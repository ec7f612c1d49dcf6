#pragma once

#include <cstddef>

#include "core/dyn_string.h"
#include "core/wide_string.h"

// The engine's own settings in the registry store (platform/registry_store.h):
// the unnamed value of the key "MTAPI\Servers\<server>\<value name>" under
// the classes root, where the server name is the program directory followed
// by "tessaline".

// The longest server name that makes a key.
constexpr std::size_t kMaxServerNameLength = 259;
// A value must be shorter than this to be read.
constexpr std::size_t kServerValueBufferSize = 256;

// `text` with every '\' replaced by '/', so that a path names one key.
CDynString RegistryKeyName(const CDynString& text);

// The value `valueName` of the server `serverName`, both narrowed to 8 bits.
// The empty text when the value is missing, when it holds
// kServerValueBufferSize characters or more, when the server name is longer
// than kMaxServerNameLength, and when the store cannot be read; a store that
// is not read because it is unsafe, malformed or unreadable is reported
// through the message hook.
CWideString ReadMtApiServerValue(const CWideString& serverName, const CWideString& valueName);
