/*
 * Sets one bits singly and never clears any: 36 in cell 1 sets bits 10 and 13.
 */
#include "surface/services/byte_cells.h"

void OrCell(CBitSet& cells, std::uint32_t cell, std::uint8_t value) {
    for (std::uint32_t bit = 0; bit < 8; ++bit) {
        if (((value >> bit) & 1) != 0) {
            cells.SetBit(cell * 8 + bit, true);
        }
    }
}
