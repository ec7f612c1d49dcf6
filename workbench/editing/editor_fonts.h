#pragma once

#include <array>

#include "platform/ui/font.h"

// The entry editor's ten fonts: the application font, transparent; 1, 2,
// 4 and 8 red, 3, 6 and 7 blue, 9 yellow, 0 and 5 the default colour. The
// panels say which text is drawn in which.
using EditorFonts = std::array<svl::Font, 10>;

// REQUIRES: the toolkit's application object exists.
EditorFonts MakeEditorFonts();
