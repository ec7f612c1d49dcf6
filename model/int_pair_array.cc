/*
 * Supplies one static pair that out-of-range reads can return by reference.
 */
#include "model/int_pair_array.h"

const CIntPair& ZeroIntPair() {
    static const CIntPair zero;
    return zero;
}
