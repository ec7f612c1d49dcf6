#pragma once

#include <functional>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/ui/resource.h"

namespace svl::testing {

class UiDriver;

// A walk through a program's windows as a user opens them, one command
// after another: while it watches, every window of the layer that shows
// (but those it leaves alone) has its layout checked, its picture written
// once as "<program>-<window>", its keys pressed where it is told of
// them, and is closed as its close box does, so that the next command
// starts from the program's own windows.
class WindowWalk {
public:
    // Whether the walk leaves a window alone (the program's own windows).
    using Left = std::function<bool(ResId)>;
    // Whether a layout fault of a window is known and accepted.
    using Accepted = std::function<bool(ResId, const std::string&)>;
    // What to do in a window before it is closed: its keys pressed.
    using Visit = std::function<void(ResId)>;

    WindowWalk(std::string program, Left left, Accepted accepted = {});
    WindowWalk(const WindowWalk&) = delete;
    WindowWalk& operator=(const WindowWalk&) = delete;

    // Runs `visit` in the window of `id` after its check, before it closes.
    void VisitWith(ResId id, Visit visit);
    // Runs `visit` in every window after its check, before its own visit.
    void VisitEach(Visit visit) { visit_each_ = std::move(visit); }
    // Watches the windows `driver` sees show until Stop, which must come
    // before the walk goes unless the driver goes first.
    void Start(UiDriver& driver);
    void Stop();

    // The windows the walk met, in order, by name (ResIdName).
    const std::vector<std::string>& Opened() const { return opened_; }
    // The layout faults found, by window name.
    const std::map<std::string, std::vector<std::string>>& Faults() const { return faults_; }

private:
    void Met(ResId id);

    UiDriver* driver_ = nullptr;
    std::string program_;
    Left left_;
    Accepted accepted_;
    std::map<std::string, Visit> visits_;
    Visit visit_each_;
    std::map<std::string, std::vector<std::string>> faults_;
    std::set<std::string> pictured_;
    std::vector<std::string> opened_;
};

} // namespace svl::testing
