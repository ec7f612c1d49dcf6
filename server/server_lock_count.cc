/*
 * Releases one lock and runs the quit hook, if set, at zero.
 */
#include "server/server_lock_count.h"

void ServerLockCount::Unlock() {
    --count_;
    if (count_ == 0 && quit_) {
        quit_();
    }
}
