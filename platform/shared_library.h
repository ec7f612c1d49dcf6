#pragma once

#include <string>

// Shared libraries loaded at run time by their full name (the filter
// libraries and the filter selector). Names go in as engine text
// (platform/system_name.h).

namespace platform {

// A shared library held for the life of the object and released when it
// goes. Only an absolute name is loaded: a bare or relative name, which the
// system would resolve through its library search order or the current
// directory, is refused, so that no library planted elsewhere is loaded in
// place of the one meant.
class SharedLibrary {
public:
    // Loads the library `path` with every symbol bound at once, its symbols
    // kept out of the global scope. IsLoaded tells whether it worked.
    explicit SharedLibrary(const std::string& path);
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    ~SharedLibrary();

    bool IsLoaded() const { return handle_ != nullptr; }
    // The address of the exported symbol `name`; null when the library is
    // not loaded or does not export it.
    void* FindSymbol(const char* name) const;

private:
    void* handle_ = nullptr;
};

// The full name (engine text) of the loaded library or program whose code or
// data holds `address`: the name it was loaded under, or the executable's
// full name for an address of the program itself. Empty when no loaded
// module holds it. A library can so find the directory it was loaded from.
std::string ModuleFileNameOf(const void* address);

// The address of `name` as the running program and the libraries loaded
// into its global scope export it (a host's entry point that a library it
// loaded calls back); null when none exports it.
void* FindProgramSymbol(const char* name);

} // namespace platform
