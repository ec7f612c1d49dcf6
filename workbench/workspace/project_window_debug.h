#pragma once

class ProjectWindow;

// "De~purar" (1608, with DEVELOP): the current sentence of the window,
// marked for translation, stepped through the pair's rules in the
// debugger (DebuggerWindow) on a copy of the window's forward reference,
// with the record its detail text holds; 15571 when the engine cannot
// begin the run. The translation pane is laid out again afterwards.
void DebugCurrentSentence(ProjectWindow& window);
