// The export of the filter selector library "libfltsel32.so".

#include "filters/document_conversion.h"
#include "platform/shared_library.h"

extern "C" __attribute__((visibility("default"))) int MDFConvert(const char* source,
                                                                 const char* target) {
    return ConvertThroughFilter(
        source, target, platform::ModuleFileNameOf(reinterpret_cast<const void*>(&MDFConvert)));
}
