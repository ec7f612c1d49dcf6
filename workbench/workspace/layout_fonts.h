#pragma once

#include "platform/ui/font.h"

// The three fonts the layouts show their marks in, shared by all: inline
// codes and tabs (black on light grey), codes that start a paragraph (white
// on light blue) and sentence numbers (white on red).
const svl::Font& CodeFont();
const svl::Font& ParagraphCodeFont();
const svl::Font& SentenceNumberFont();
