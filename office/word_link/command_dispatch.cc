/*
 * Looks the host's command entry up on the first call and keeps the answer, null included.
 */
#include "office/word_link/command_dispatch.h"

#include "platform/shared_library.h"

namespace word {

CommandDispatch HostCommandDispatch() {
    static const auto dispatch =
        reinterpret_cast<CommandDispatch>(platform::FindProgramSymbol(kCommandDispatchName));
    return dispatch;
}

} // namespace word
