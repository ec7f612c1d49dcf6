#pragma once

// Functions that do nothing, for the places where the workbench needs a
// function but has nothing to do.

void DoNothing();
// Returns 0.
int ReturnFalse();
// Returns 1.
int ReturnTrue();
