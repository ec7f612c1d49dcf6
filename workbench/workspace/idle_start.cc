/*
 * Defers an action to the idle loop and ties the waiting handler to the object's life, with a
 * non-zero handler_ meaning that one is still inserted.
 */
#include "workbench/workspace/idle_start.h"

#include "platform/ui/application.h"

IdleStart::~IdleStart() {
    if (handler_ != 0)
        if (svl::Application* application = svl::GetpApp())
            application->RemoveIdleHdl(handler_);
}

bool IdleStart::Start(std::uint16_t priority) {
    if (started_)
        return true;
    started_ = true;
    if (svl::Application* application = svl::GetpApp())
        handler_ = application->InsertIdleHdl(
            [this](void*) {
                Run();
                return 0L;
            },
            priority);
    return handler_ != 0;
}

void IdleStart::Run() {
    if (svl::Application* application = svl::GetpApp())
        application->RemoveIdleHdl(handler_);
    // Cleared before the action, so the destructor does not remove the same handler again.
    handler_ = 0;
    if (action_)
        action_();
}
