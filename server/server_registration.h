#pragma once

#include <cstdint>
#include <string>

#include "engine/server_description.h"
#include "platform/registry_store.h"

// The server's and its translators' entries under HKEY_CLASSES_ROOT of the
// registry store, which the clients' translator directory reads. Every
// value is the unnamed value of a key; a localised text is a key holding
// interface language 0's text with a subkey per language 1 to 63 ("7",
// "10") whose text differs from it. Texts are engine text.

// Writes the server's keys ("MTAPI\Translators\Tessaline.1", "Tessaline",
// "Tessaline.1", "CLSID\{...}") and then, in direction order, each
// translator's. `serverCommand` is the program as the bus and the clients
// start it (quoted when it holds a blank); when not empty, every
// "LocalServer32" gets it followed by " /Automation". Keys present are
// kept, values overwritten, so a second run leaves the same tree.
void RegisterServer(CServerDescription& description, platform::RegistryStore& store,
                    const std::string& serverCommand);

// Removes every translator's entries, leaving the server's own. Where
// another version of a translator is still registered ("...Spanish.2"),
// its ProgID is pointed at the highest such version instead of removed.
void UnregisterServer(CServerDescription& description, platform::RegistryStore& store);

// Removes `parent`\`name` of HKEY_CLASSES_ROOT with every key below it.
void DeleteKeyTree(platform::RegistryStore& store, const std::string& parent,
                   const std::string& name);

// The version of `candidate` as a versioned form of `base` ("base.2" → 2;
// "base.beta" and "base." → 0); -1 when it is none: not longer than base,
// not starting with it exactly, or not followed by '.'.
std::int32_t ParseVersionSuffix(const std::string& base, const std::string& candidate);

// `program` as a command word: in double quotes when it holds a blank.
std::string ServerCommandWord(const std::string& program);

// The program that HKEY_CLASSES_ROOT\CLSID\`classId`\LocalServer32 starts
// (unquoted, without its switch); empty when there is none.
std::string RegisteredServerProgram(const platform::RegistryStore& store,
                                    const std::string& classId);
