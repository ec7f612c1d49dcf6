#pragma once

namespace mfc {

// Handles the messages (events) waiting now and returns: a program that
// works between its own steps keeps its windows answering so, without a
// loop of its own.
void PumpWaitingMessages();

// Sleeps until a message comes, then handles the messages waiting: a loop
// that waits for the user over this call uses no processor meanwhile. Under
// the test driver's clock, the clock moves on to the next timer instead.
void WaitForMessage();

} // namespace mfc
