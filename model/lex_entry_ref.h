#pragma once

#include "model/entry_ref.h"

// The handle of generic entries: its default body is a CLexEntry.
class CLexEntryRef : public CEntryRef {
public:
    // Empty, status 0.
    CLexEntryRef() = default;
    // Shares the other's body and takes its status.
    CLexEntryRef(const CLexEntryRef& other) = default;
    CLexEntryRef& operator=(const CLexEntryRef& other) = default;

    // A handle sharing the body and taking the status of `entry`, whatever
    // its class (one reference added). Its changes (TagRef, FeaturesRef,
    // ...) give it a body of its own first, so `entry` keeps its values.
    static CLexEntryRef CopyOf(const CEntryRef& entry);

    // A new CLexEntry.
    void CreateBody() override;
};
