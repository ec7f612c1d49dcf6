#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <functional>

// A second process that serves commands, for tests of what two processes
// see of one dictionary: each command byte the test sends is answered with
// the byte `serve` returns for it. Everything the child uses must be opened
// in it, not shared across the fork (a connection open in the parent at the
// fork is one the child must not touch). The test may work between Send and
// Receive, while the child works on the command.
class ForkedPeer {
public:
    explicit ForkedPeer(const std::function<char(char)>& serve) {
        if (::pipe(commands_) != 0 || ::pipe(answers_) != 0) {
            return;
        }
        child_ = ::fork();
        if (child_ == 0) {
            ::close(commands_[1]);
            ::close(answers_[0]);
            char command;
            while (::read(commands_[0], &command, 1) == 1 && command != kEnd) {
                const char answer = serve(command);
                if (::write(answers_[1], &answer, 1) != 1) {
                    break;
                }
            }
            ::_exit(0);
        }
        // Only the child keeps these ends, so that each side sees the other
        // go.
        ::close(commands_[0]);
        ::close(answers_[1]);
        commands_[0] = -1;
        answers_[1] = -1;
    }
    ForkedPeer(const ForkedPeer&) = delete;
    ForkedPeer& operator=(const ForkedPeer&) = delete;
    ~ForkedPeer() {
        End();
        for (int descriptor : {commands_[0], commands_[1], answers_[0], answers_[1]}) {
            if (descriptor >= 0) {
                ::close(descriptor);
            }
        }
    }

    bool Started() const { return child_ > 0; }
    // Nothing once the child is known to have ended (writing to it then
    // would raise SIGPIPE).
    void Send(char command) {
        if (!gone_) {
            (void)!::write(commands_[1], &command, 1);
        }
    }
    // The answer to the command sent last; kGone when the child has ended.
    char Receive() {
        char answer = kGone;
        if (gone_ || ::read(answers_[0], &answer, 1) != 1) {
            gone_ = true;
            return kGone;
        }
        return answer;
    }
    char Ask(char command) {
        Send(command);
        return Receive();
    }
    // Lets the child end and waits for it; nothing the second time.
    void End() {
        if (child_ <= 0) {
            return;
        }
        Send(kEnd);
        int status = 0;
        ::waitpid(child_, &status, 0);
        child_ = -1;
    }

    static constexpr char kEnd = '\0';
    static constexpr char kGone = '\x7f';

private:
    int commands_[2] = {-1, -1};
    int answers_[2] = {-1, -1};
    pid_t child_ = -1;
    bool gone_ = false;
};
