#pragma once

#include <ostream>
#include <string>

// Failures of lvtrans's standard streams and its input file, each said in
// one line with the system's reason. The reason is the one of the last
// failed system call, so these are called right after the stream
// operation that failed, before anything else can fail.

// Whether everything written to `output` (standard output) so far went
// out. False when a write failed: one line on `errors` names the cause
// ("lvtrans: cannot write standard output: No space left on device"),
// except when the reader has gone (a closed pipe), which ends lvtrans
// quietly, as SIGPIPE ends a shell tool.
bool OutputWritten(const std::ostream& output, std::ostream& errors);

// Flushes `output`, then answers OutputWritten.
bool OutputFlushed(std::ostream& output, std::ostream& errors);

// Says on `errors` that the input `what` ("standard input", or a file's
// name in quotes) could not be read, with the reason of the read that has
// just failed.
void ReportUnreadableInput(const std::string& what, std::ostream& errors);
