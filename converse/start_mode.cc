/*
 * Decides from the directory's records alone, looking at pairs only when there is one server and
 * at names only when there are several.
 */
#include "converse/start_mode.h"

#include <string_view>

#include "office/translator_directory.h"

StartMode ChooseStartMode(TranslatorDirectory& directory) {
    const std::int32_t count = directory.ServerCount();
    if (count == 0)
        return StartMode::kNone;
    if (count == 1) {
        // Pairs 9 to 10 and 10 to 9 pass; 9 to 10 and 9 to 12 do not, nor does a server with any
        // other number of pairs.
        const bool one_pair_both_ways =
            directory.PairCount(0) == 2 &&
            directory.PairSourceLang(0, 0) == directory.PairTargetLang(0, 1) &&
            directory.PairTargetLang(0, 0) == directory.PairSourceLang(0, 1);
        return one_pair_both_ways ? StartMode::kSingle : StartMode::kPairs;
    }
    const CAnsiString first = directory.ServerName(0);
    for (std::int32_t server = 1; server < count; ++server) {
        const CAnsiString name = directory.ServerName(server);
        if (name.GetLength() != first.GetLength() ||
            std::string_view(name.GetData(), name.GetLength()) !=
                std::string_view(first.GetData(), first.GetLength()))
            return StartMode::kServerPairs;
    }
    return StartMode::kPairs;
}
