#pragma once

// The process's request that its long work stop: set from any thread (the
// translation server's signal watcher sets it when SIGTERM or SIGINT
// comes) and never taken back, for the process is about to end. The
// engine looks at it before each sentence and every few hundred rule
// steps; work that finds it set ends at once as failed, so that a text of
// any length or a sentence of any size lets the program end within moments.
void RequestWorkStop();
bool IsWorkStopRequested();
