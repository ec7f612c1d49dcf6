/*
 * Turns the hyphen-separated lead parts of a compound into prepositional phrases in reverse order,
 * first splitting the lead and then joining it from the back.
 */
#include "generation/romance_compound.h"

#include <vector>

CDynString RomanceCompoundTail(const CDynString& lead, const CDynString& preposition) {
    std::vector<CDynString> parts;
    CDynString rest = lead;
    while (rest.GetLength() != 0) {
        std::uint16_t end = 0;
        const bool more = rest.FindChar('-', end, CDynString::kExact, 0);
        const CDynString part = more ? rest.Mid(0, end) : rest;
        rest = more ? rest.Mid(end + 1u, rest.GetLength() - end - 1u) : CDynString();
        if (part.GetLength() != 0) {
            parts.push_back(part);
        }
    }
    CDynString tail;
    // With "de", the lead "niño-habitación-" gives " de habitación de niño"; the leading blank
    // lets it follow the head directly.
    for (auto part = parts.rbegin(); part != parts.rend(); ++part) {
        tail = tail + " " + preposition + " " + *part;
    }
    return tail;
}
