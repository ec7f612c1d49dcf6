#include "model/entry_ref_array.h"

// Two distinct handles; neither ever gets a body, since nothing changes them.
const CDictEntryRef& EmptyEntryArrayElement() {
    static const CDictEntryRef empty;
    return empty;
}

const CDictEntryRef& SharedEmptyEntryHandle() {
    static const CDictEntryRef empty;
    return empty;
}
