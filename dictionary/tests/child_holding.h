#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// A child process that does some work, such as taking a lock, and holds on
// to what it took until it is released: for tests of what other processes
// see. Everything the child uses must be opened in it, not shared across the
// fork, and what it is to hold must outlive `work` (a variable of the test
// that `work` sets, for example).
class ChildHolding {
public:
    // Forks; the child runs `work`, reports its answer and waits to be
    // released, then ends without running the parent's exit handlers.
    explicit ChildHolding(const std::function<bool()>& work) {
        if (::pipe(ready_) != 0 || ::pipe(finish_) != 0) {
            return;
        }
        child_ = ::fork();
        if (child_ == 0) {
            const char answer = work() ? 'y' : 'n';
            (void)!::write(ready_[1], &answer, 1);
            char done;
            (void)!::read(finish_[0], &done, 1);
            ::_exit(0);
        }
        char answer = 'n';
        succeeded_ = child_ > 0 && ::read(ready_[0], &answer, 1) == 1 && answer == 'y';
    }
    ChildHolding(const ChildHolding&) = delete;
    ChildHolding& operator=(const ChildHolding&) = delete;
    ~ChildHolding() {
        Release();
        for (int descriptor : {ready_[0], ready_[1], finish_[0], finish_[1]}) {
            if (descriptor >= 0) {
                ::close(descriptor);
            }
        }
    }

    // The child started and its work answered true.
    bool Succeeded() const { return succeeded_; }
    // Lets the child end and waits for it; nothing the second time.
    void Release() {
        if (child_ <= 0) {
            return;
        }
        (void)!::write(finish_[1], "x", 1);
        int status = 0;
        ::waitpid(child_, &status, 0);
        child_ = -1;
    }

private:
    int ready_[2] = {-1, -1};
    int finish_[2] = {-1, -1};
    pid_t child_ = -1;
    bool succeeded_ = false;
};
