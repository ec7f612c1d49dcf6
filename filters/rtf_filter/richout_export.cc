// The export entry of the RTF filter library "libfltrtf32.so".

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "filters/rtf_writer/run_rtf_writer.h"
#include "platform/shared_library.h"

extern "C" __attribute__((visibility("default"))) int RICHOUT(const char* source,
                                                              const char* target);

int RICHOUT(const char* source, const char* target) {
    // The library's own file layer, started afresh as for RICHIN.
    const CDynString library(
        platform::ModuleFileNameOf(reinterpret_cast<const void*>(&RICHOUT)).c_str());
    InitFileAreas(library.GetDirectory());
    return RunRtfWriter(source, target);
}
