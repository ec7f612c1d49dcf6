#pragma once

#include "core/block_pool.h"

// For a shared library that a program loads at run time, unloads, and may
// load again, and that links its own copy of the core library (the web core
// the web core, the browser bridges and the document filters): the string buffers its objects gave
// back wait on that copy's free lists, which would go with the library, unreachable. The library
// holds one of these with a static life, built before its other objects (init_priority 101) so that
// it goes after them, at unloading or at the program's exit: the buffers then go back to the heap.
class CUnloadRelease {
public:
    CUnloadRelease() = default;
    CUnloadRelease(const CUnloadRelease&) = delete;
    CUnloadRelease& operator=(const CUnloadRelease&) = delete;
    ~CUnloadRelease() { FreeBlockPools(); }
};
