// The import entry of the RTF filter library "libfltrtf32.so".

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "filters/rtf_reader/run_rtf_reader.h"
#include "platform/shared_library.h"

extern "C" __attribute__((visibility("default"))) int RICHIN(const char* source,
                                                             const char* target);

int RICHIN(const char* source, const char* target) {
    // The library's own file layer: its home is the directory it was
    // loaded from, and its temporary files go where the environment says.
    const CDynString library(
        platform::ModuleFileNameOf(reinterpret_cast<const void*>(&RICHIN)).c_str());
    InitFileAreas(library.GetDirectory());
    return RunRtfReader(source, target);
}
