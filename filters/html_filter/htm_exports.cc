// The entries of the HTML filter library "libflthtm32.so".

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "filters/html_reader/run_html_reader.h"
#include "filters/html_writer/run_html_writer.h"
#include "platform/shared_library.h"

extern "C" __attribute__((visibility("default"))) int HTMIN(const char* source, const char* target);
extern "C" __attribute__((visibility("default"))) int HTMOUT(const char* source,
                                                             const char* target);

namespace {

// The library's own file layer: its home is the directory it was loaded
// from, and its temporary files go where the environment says.
void StartFileLayer() {
    const CDynString library(
        platform::ModuleFileNameOf(reinterpret_cast<const void*>(&HTMIN)).c_str());
    InitFileAreas(library.GetDirectory());
}

} // namespace

int HTMIN(const char* source, const char* target) {
    StartFileLayer();
    return RunHtmlReader(source, target);
}

int HTMOUT(const char* source, const char* target) {
    StartFileLayer();
    return RunHtmlWriter(source, target);
}
