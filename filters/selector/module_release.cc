// Built into each filter library and the filter selector: the selector
// loads and unloads them for every conversion, and each keeps a copy of the
// core of its own, whose given-back string buffers go back to the heap as
// the library goes instead of staying on free lists nothing reaches.

#include "core/unload_release.h"

namespace {

// Built before every other object of the library with a static life, so
// that it is the last to go.
const CUnloadRelease release __attribute__((init_priority(101)));

} // namespace
