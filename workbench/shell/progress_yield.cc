/*
 * Lets waiting events through when an application exists; otherwise just answers 1.
 */
#include "workbench/shell/progress_yield.h"

#include "platform/ui/application.h"

std::int32_t ProgressYield(void*) {
    if (svl::Application* application = svl::GetpApp())
        application->Reschedule();
    return 1;
}
