/*
 * Start hooks Met to the driver, and a window shown from then on goes through it: faults are
 * noted, a picture is saved, the visits run, the window closes. Names from ResIdName key both
 * visits and results. What a second showing finds is added to what the first left.
 */
#include "platform/ui/testing/window_walk.h"

#include <algorithm>
#include <utility>

#include "platform/ui/testing/layout_check.h"
#include "platform/ui/testing/ui_driver.h"
#include "platform/ui/testing/window_picture.h"

namespace svl::testing {

WindowWalk::WindowWalk(std::string program, Left left, Accepted accepted)
    : program_(std::move(program)), left_(std::move(left)), accepted_(std::move(accepted)) {}

void WindowWalk::VisitWith(ResId id, Visit visit) {
    visits_[ResIdName(id)] = std::move(visit);
}

void WindowWalk::Start(UiDriver& driver) {
    // A walk started again first clears the callback it left with its former driver.
    Stop();
    driver_ = &driver;
    driver.WhenAnyShown([this](ResId id) { Met(id); });
}

void WindowWalk::Stop() {
    if (driver_ == nullptr)
        return;
    driver_->WhenAnyShown({});
    driver_ = nullptr;
}

void WindowWalk::Met(ResId id) {
    if ((left_ && left_(id)) || !driver_->IsVisible(id))
        return;
    const std::string name = ResIdName(id);
    for (const std::string& fault : LayoutFaults(id))
        if (!accepted_ || !accepted_(id, fault))
            faults_[name].push_back(fault);
    if (pictured_.insert(name).second) {
        std::string picture = program_ + " " + name;
        std::replace(picture.begin(), picture.end(), ' ', '-');
        SaveWindowPicture(id, picture);
    }
    opened_.push_back(name);
    if (visit_each_)
        visit_each_(id);
    if (const auto visit = visits_.find(name); visit != visits_.end() && visit->second)
        visit->second(id);
    // A visit may have closed the window itself, so its visibility is asked again.
    if (driver_->IsVisible(id))
        driver_->Close(id);
}

} // namespace svl::testing
