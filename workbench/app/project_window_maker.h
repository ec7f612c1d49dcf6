#pragma once

#include <memory>

#include "documents/project_document.h"
#include "workbench/app/main_window.h"

// The workbench's project window maker: a ProjectWindow under the main
// window, which keeps it.
MdiChildBase* MakeProjectWindow(MainWindow& frame, const LanguagePairRef& pair,
                                std::unique_ptr<CProjectDocument> document);
