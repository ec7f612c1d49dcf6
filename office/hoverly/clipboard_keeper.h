#pragma once

#include <string>

namespace hoverly {

// The user's clipboard text, saved when the utility takes the clipboard
// over and put back by Restore (or when the keeper goes): a translation
// leaves the clipboard as the user had it.
class ClipboardKeeper {
public:
    ClipboardKeeper();
    ClipboardKeeper(const ClipboardKeeper&) = delete;
    ClipboardKeeper& operator=(const ClipboardKeeper&) = delete;
    ~ClipboardKeeper();

    void Restore();

private:
    std::string saved_;
    bool restored_ = false;
};

// Lets the program's events run until the clipboard holds text, for at
// most `milliseconds`; the text, empty when none came.
std::string WaitForClipboardText(int milliseconds);

// Lets the program's pending events run, then those of the next
// `milliseconds`.
void RunEventsFor(int milliseconds);

} // namespace hoverly
