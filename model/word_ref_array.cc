/*
 * Supplies one shared empty handle, built on the first call.
 */
#include "model/word_ref_array.h"

const CSimpleWordRef& EmptyWordArrayElement() {
    static const CSimpleWordRef empty;
    return empty;
}
