#pragma once

#include <cstdint>
#include <functional>
#include <utility>

// Runs an action once from the application's idle loop: `Start` inserts
// the idle handler (once; later calls do nothing), the handler removes
// itself before it runs the action, and a handler still waiting is removed
// when the object goes. The run dialogs start their work this way on their
// first activation, so that the dialog is on screen before the work begins.
class IdleStart {
public:
    explicit IdleStart(std::function<void()> action) : action_(std::move(action)) {}
    ~IdleStart();
    IdleStart(const IdleStart&) = delete;
    IdleStart& operator=(const IdleStart&) = delete;

    // Inserts the handler at `priority` (lower numbers run first); false
    // when it could not be inserted.
    bool Start(std::uint16_t priority);
    bool IsStarted() const { return started_; }

private:
    void Run();

    std::function<void()> action_;
    int handler_ = 0;
    bool started_ = false;
};
