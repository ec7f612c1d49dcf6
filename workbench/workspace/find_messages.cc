/*
 * Chooses the string for a search's question or closing message and fills its markers.
 * ContinueQuestion and CompletionMessage turn direction, kind of search and count into a string
 * id, load that string and hand it to FillFindMessage. No state is kept, so the same arguments and
 * string tables give the same text.
 */
#include "workbench/workspace/find_messages.h"

#include <string>

#include "platform/ui/resource.h"

// Finding tells only zero from non-zero, while replacing has separate strings for none, one and
// several: going down, 1 replacement gives 15430 and 5 give 15429.
std::uint16_t ContinueQuestionId(bool down, bool finding, std::int32_t count) {
    if (finding)
        return count == 0 ? (down ? 15421 : 15422) : (down ? 15423 : 15424);
    if (count == 0)
        return down ? 15427 : 15428;
    if (count == 1)
        return down ? 15430 : 15432;
    return down ? 15429 : 15431;
}

std::uint16_t CompletionMessageId(bool finding, std::int32_t count) {
    if (finding)
        return count == 0 ? 15425 : 15426;
    if (count == 0)
        return 15433;
    return count == 1 ? 15435 : 15434;
}

svl::String FillFindMessage(const svl::String& text, const svl::String& name,
                            const svl::String& find_text, std::int32_t count) {
    const std::string& bytes = text.Bytes();
    std::string filled;
    bool name_given = false;
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        // A '%' in the last byte gets '\0' as its neighbour, matches no marker and is copied as it
        // stands.
        const char next = at + 1 < bytes.size() ? bytes[at + 1] : '\0';
        if (bytes[at] == '%' && next == 's') {
            // With name "A" and find text "b", "%s: %s" becomes "A: b"; a third "%s" would repeat
            // the find text.
            filled += name_given ? find_text.Bytes() : name.Bytes();
            name_given = true;
            ++at;
        } else if (bytes[at] == '%' && next == 'd') {
            filled += std::to_string(count);
            ++at;
        } else {
            filled += bytes[at];
        }
    }
    return svl::String(filled);
}

svl::String ContinueQuestion(bool down, bool finding, std::int32_t count, const svl::String& name,
                             const svl::String& find_text) {
    return FillFindMessage(svl::GetResMgr().GetString(ContinueQuestionId(down, finding, count)),
                           name, find_text, count);
}

svl::String CompletionMessage(bool finding, std::int32_t count, const svl::String& name,
                              const svl::String& find_text) {
    return FillFindMessage(svl::GetResMgr().GetString(CompletionMessageId(finding, count)), name,
                           find_text, count);
}
