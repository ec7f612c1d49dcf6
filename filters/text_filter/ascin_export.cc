// The import entry of the plain-text filter library "libfltasc32.so".

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "engine/registry/oem_code_page_setting.h"
#include "filters/mdf/map_file_error.h"
#include "filters/text_reader/run_text_reader.h"
#include "platform/shared_library.h"

extern "C" __attribute__((visibility("default"))) int ASCIN(const char* source, const char* target);

int ASCIN(const char* source, const char* target) {
    // The library's own file layer: its home is the directory it was
    // loaded from, and its temporary files go where the environment says.
    const CDynString library(
        platform::ModuleFileNameOf(reinterpret_cast<const void*>(&ASCIN)).c_str());
    const CDynString directory = library.GetDirectory();
    InitFileAreas(directory);
    return MapFileError(RunTextReader(source, target, ReadOemCodePageSetting(directory)));
}
