// A stand-in filter library for the selector tests, built under the names of
// several filter libraries. Every entry of the filter table writes its own
// name into the target and answers 0, so a test sees which entry the
// selector chose.

#include <fstream>

namespace {

int WriteEntryName(const char* entry, const char* target) {
    std::ofstream out(target, std::ios::binary | std::ios::trunc);
    out << entry;
    return out ? 0 : 508;
}

} // namespace

#define LV_STUB_ENTRY(name)                                                                        \
    extern "C" __attribute__((visibility("default"))) int name(const char* source,                 \
                                                               const char* target) {               \
        static_cast<void>(source);                                                                 \
        return WriteEntryName(#name, target);                                                      \
    }

LV_STUB_ENTRY(ASCIN)
LV_STUB_ENTRY(RICHIN)
LV_STUB_ENTRY(Wp5In)
LV_STUB_ENTRY(WRD2IN)
LV_STUB_ENTRY(WRIIN)
LV_STUB_ENTRY(AMIIN)
LV_STUB_ENTRY(Wp6In)
LV_STUB_ENTRY(WRD6IN)
LV_STUB_ENTRY(HTMIN)
LV_STUB_ENTRY(Wp7In)
LV_STUB_ENTRY(ASCOUT)
LV_STUB_ENTRY(RICHOUT)
LV_STUB_ENTRY(Wp5Out)
LV_STUB_ENTRY(WRD2OUT)
LV_STUB_ENTRY(WRIOUT)
LV_STUB_ENTRY(AMIOUT)
LV_STUB_ENTRY(Wp6Out)
LV_STUB_ENTRY(WRD6OUT)
LV_STUB_ENTRY(HTMOUT)
LV_STUB_ENTRY(Wp7Out)
