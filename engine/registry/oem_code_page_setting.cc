#include "engine/registry/oem_code_page_setting.h"

#include "core/wide_string.h"
#include "engine/registry/server_values.h"

OemCodePage ReadOemCodePageSetting(const CDynString& directory) {
    const CDynString server = directory + "/tessaline";
    const CWideString value =
        ReadMtApiServerValue(CWideString(server.GetStr()), CWideString(kOemCodePageSetting));
    // The page is named by digits; any other character makes the value
    // unknown, and the default page is taken.
    CDynString narrow;
    for (std::size_t k = 0; k < value.GetLength(); ++k) {
        const char16_t c = value.GetData()[k];
        narrow.AppendChar(c < 0x80 ? static_cast<char>(c) : '?');
    }
    return OemCodePageFromSetting(narrow);
}
