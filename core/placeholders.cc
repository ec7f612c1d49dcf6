/*
 * Supplies functions with fixed results that neither read nor change state.
 */
#include "core/placeholders.h"

void DoNothing() {}

int ReturnFalse() {
    return 0;
}

int ReturnTrue() {
    return 1;
}
