// A library named like the filter selector that does not export MDFConvert.

extern "C" __attribute__((visibility("default"))) int MDFConvertNot(const char*, const char*) {
    return 0;
}
