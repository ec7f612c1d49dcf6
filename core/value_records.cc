/*
 * Builds the out-of-range element once, on first use, and hands out references to it.
 */
#include "core/value_records.h"

const CStringFlag& DynArrayDefault<CStringFlag>::Get() {
    static const CStringFlag element(CDynString(), 0xFF);
    return element;
}
