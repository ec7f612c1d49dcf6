// The export entry of the plain-text filter library "libfltasc32.so".

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "engine/registry/oem_code_page_setting.h"
#include "filters/mdf/map_file_error.h"
#include "filters/text_writer/run_text_writer.h"
#include "platform/shared_library.h"

extern "C" __attribute__((visibility("default"))) int ASCOUT(const char* source,
                                                             const char* target);

int ASCOUT(const char* source, const char* target) {
    // The library's own file layer, started afresh as for ASCIN.
    const CDynString library(
        platform::ModuleFileNameOf(reinterpret_cast<const void*>(&ASCOUT)).c_str());
    const CDynString directory = library.GetDirectory();
    InitFileAreas(directory);
    return MapFileError(RunTextWriter(source, target, ReadOemCodePageSetting(directory)));
}
