#pragma once

// What a host that translates many sentences in a row (a text file, a
// document) holds the engine's look-ups by: from HoldLookUps to the matching
// ReleaseLookUps, the sentences translated read the dictionaries and rule
// bases of their direction inside look-up sessions that last from one
// sentence to the next, renewed now and then, instead of beginning and
// ending them at every sentence. Holds nest. A host releases them before
// it waits (for input, for a user), so that an idle engine keeps nothing
// open. Not one of the interface's numbered methods.
class CLookUpHolder {
public:
    virtual void HoldLookUps() = 0;
    virtual void ReleaseLookUps() = 0;

protected:
    CLookUpHolder() = default;
    CLookUpHolder(const CLookUpHolder&) = default;
    CLookUpHolder& operator=(const CLookUpHolder&) = default;
    ~CLookUpHolder() = default;
};
