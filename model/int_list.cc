/*
 * Supplies one static zero that out-of-range reads can return by reference.
 */
#include "model/int_list.h"

const std::int32_t& EmptyIntListValue() {
    static const std::int32_t zero = 0;
    return zero;
}
