#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "dicttools/tool_dialogs/tool_run.h"

// The run of an importer or exporter (`Tool`: SetProgressCallback,
// HasOpenReport, CloseReport) as the dialogs' run wrapper takes it: the
// wrapper's progress callback goes to the tool, then `run` runs it.
template <typename Tool> class LifToolJob : public ToolJob {
public:
    LifToolJob(std::unique_ptr<Tool> tool, std::function<void(Tool&)> run)
        : tool_(std::move(tool)), run_(std::move(run)) {}

    void Run(const ToolProgress& progress) override {
        tool_->SetProgressCallback(progress);
        run_(*tool_);
    }
    bool HasOpenReport() const override { return tool_->HasOpenReport(); }
    void CloseReport() override { tool_->CloseReport(); }

private:
    std::unique_ptr<Tool> tool_;
    std::function<void(Tool&)> run_;
};
