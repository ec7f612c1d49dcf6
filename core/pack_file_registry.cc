#include "core/pack_file_registry.h"

CPackFileArray& CPackFileRegistry() {
    // Never destroyed: registered packages stay open until the process ends,
    // and no exit handler may find the registry gone.
    static CPackFileArray* registry = new CPackFileArray;
    return *registry;
}
