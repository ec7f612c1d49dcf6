#pragma once

#include "documents/text_font.h"
#include "platform/ui/font.h"
#include "platform/ui/output_device.h"

// The window layer's side of the documents' text attributes: a TextFont as
// the layer's Font and back (the same face, height in pixels, weight,
// styles, colour numbers and alignment).
svl::Font ToSvFont(const TextFont& font);
TextFont FromSvFont(const svl::Font& font);

// Reads the program's installed fonts (InstalledFonts::Program) from the
// device's font names, the first time only.
void ReadInstalledFonts(const svl::OutputDevice& device);
