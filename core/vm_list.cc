#include "core/vm_list.h"

#include <new>

#include "core/file_area.h"
#include "core/file_names.h"
#include "core/temp_file_name.h"

namespace {

// One stack over a new scratch file; null when it could not be made, with
// the scratch file deleted.
std::unique_ptr<CFileRecordBuffer> MakeStack(std::int32_t size) {
    CDynString name;
    if (!MakeTempFileName(name)) {
        return nullptr;
    }
    std::unique_ptr<CFileRecordBuffer> stack(new (std::nothrow) CFileRecordBuffer(size, name));
    if (stack != nullptr && stack->GetError() == 0) {
        return stack;
    }
    // A stack that made its file deletes it itself; otherwise the file made
    // for the name is still there.
    if (stack == nullptr || stack->GetFile() == nullptr) {
        DeleteAreaFile(AREA_AS_GIVEN, name);
    }
    return nullptr;
}

} // namespace

bool MakeVmListStacks(std::int32_t memory_size, std::unique_ptr<CFileRecordBuffer>& before,
                      std::unique_ptr<CFileRecordBuffer>& after) {
    before = MakeStack(memory_size / 2);
    after = before != nullptr ? MakeStack(memory_size / 2) : nullptr;
    if (after == nullptr) {
        before.reset();
        return false;
    }
    return true;
}
