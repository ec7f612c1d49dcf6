// The export of the filter selector library "libfltsel32.so".

#include "filters/document_conversion.h"

extern "C" __attribute__((visibility("default"))) int MDFConvert(const char* source,
                                                                 const char* target) {
    return ConvertThroughFilter(source, target);
}
