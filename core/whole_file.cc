/*
 * Replaces a file by writing the bytes to a partial file beside it and then renaming that over the
 * target; every failure after the partial file is opened deletes it again.
 */
#include "core/whole_file.h"

#include <memory>

#include "core/file_area.h"
#include "core/file_names.h"
#include "core/file_open.h"
#include "platform/file_system.h"

bool ReplaceWholeFile(int area, const CDynString& name, const std::string& bytes) {
    const CDynString resolved = ResolvedFileName(area, name);
    const CDynString partial = resolved + ".part";
    std::unique_ptr<CWin32File> output = OpenWin32File(AREA_AS_GIVEN, partial, 0);
    if (output == nullptr) {
        return false;
    }
    output->Write(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    const bool written = output->GetError() == FILE_OK;
    // The stream is closed before its file is renamed or deleted; its error is read first because
    // the object is gone afterwards.
    output.reset();
    if (!written || !platform::ReplaceFileName(partial.GetStr(), resolved.GetStr())) {
        DeleteAreaFile(AREA_AS_GIVEN, partial);
        return false;
    }
    return true;
}
