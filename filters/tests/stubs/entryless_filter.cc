// A library under a filter library's name that exports none of the filter
// entries, for the selector's test of a wrong library.

extern "C" __attribute__((visibility("default"))) int NotAFilterEntry() {
    return 0;
}
