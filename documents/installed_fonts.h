#pragma once

#include <cstddef>
#include <vector>

#include "core/dyn_string.h"

// The names of the fonts the program can draw with, one list for the
// program: the window layer's device fonts, read once by the first device
// that asks (Read). The default font is "Arial" when present, else
// "Tms Rmn", else "System", else the first.
class InstalledFonts {
public:
    static InstalledFonts& Program();

    bool IsRead() const { return read_; }
    // Takes the names the first time; later calls change nothing.
    void Read(std::vector<CDynString> names);
    const std::vector<CDynString>& GetNames() const { return names_; }
    std::size_t GetDefaultIndex() const { return default_index_; }

private:
    std::vector<CDynString> names_;
    std::size_t default_index_ = 0;
    bool read_ = false;
};

// Maps a document's font name onto an installed font: an installed name
// equal to it stays; else the first installed name that begins it, then the
// first that it begins (without regard to case); else the default font.
// Without installed fonts the name stays.
void MapFontName(CDynString& name, const InstalledFonts& fonts = InstalledFonts::Program());
