// A library for the shared-library tests to load: one exported function.

extern "C" __attribute__((visibility("default"))) int SampleAnswer() {
    return 42;
}
