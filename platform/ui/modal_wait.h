#pragma once

#include <memory>

namespace svl {

class Window;

// Holds the program in an event loop of its own while a window that was
// shown beside the others (a modeless dialog) waits for the user: the
// window turns modal over the program's other windows, so they take no
// input meanwhile, and the wait sleeps until an event comes.
class ModalWait {
public:
    explicit ModalWait(Window& window);
    ModalWait(const ModalWait&) = delete;
    ModalWait& operator=(const ModalWait&) = delete;
    ~ModalWait();

    // Shows the window modal and waits. True when End ended the wait (also
    // when it came before Execute); false when the window was closed or
    // hidden.
    bool Execute();
    // Ends the wait (called from a handler of the window, as its button's).
    void End();

private:
    struct State;
    std::unique_ptr<State> state_;
};

} // namespace svl
