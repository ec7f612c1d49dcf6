#pragma once

#include "office/word_link/word_processor_link.h"

// What the add-in's link needs of the windowing layer: its string table,
// and message boxes over the MFC face (the toolkit made for the box when
// the host has none; no box without a display).
word::LinkServices AddinLinkServices(const word::LinkStrings& strings);
