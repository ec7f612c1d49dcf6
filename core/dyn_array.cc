/*
 * Shares one empty pair array, built on the first call and so usable during static initialisation.
 */
#include "core/dyn_array.h"

const CDynPairArray& EmptyPairArray() {
    static const CDynPairArray empty;
    return empty;
}
