#pragma once

#include <cstdint>
#include <string>

#include "core/file_area.h"
#include "core/file_open.h"

// What `copy` (a callable taking a CStream&) writes into the new file
// `name`, read back into `bytes`; its answer.
template <typename Copy>
bool CopyThroughFile(const CDynString& name, Copy copy, std::string& bytes) {
    bool copied = false;
    {
        const auto out = OpenWin32File(AREA_AS_GIVEN, name, 0);
        copied = copy(*out);
    }
    const auto in = OpenFile(AREA_AS_GIVEN, name);
    bytes.assign(static_cast<std::size_t>(in->GetLength()), '\0');
    if (!bytes.empty()) {
        in->Read(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
    }
    return copied;
}
