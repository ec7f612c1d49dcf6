#pragma once

#include "engine/interface/look_up_holder.h"

// Holds the engine's look-ups (CLookUpHolder) from Hold to Release or the
// end of the scope; nothing without a holder.
class LookUpHold {
public:
    explicit LookUpHold(CLookUpHolder* holder) : holder_(holder) {}
    LookUpHold(const LookUpHold&) = delete;
    LookUpHold& operator=(const LookUpHold&) = delete;
    ~LookUpHold() { Release(); }

    void Hold() {
        if (holder_ != nullptr && !held_) {
            holder_->HoldLookUps();
            held_ = true;
        }
    }
    void Release() {
        if (held_) {
            holder_->ReleaseLookUps();
            held_ = false;
        }
    }

private:
    CLookUpHolder* holder_;
    bool held_ = false;
};
