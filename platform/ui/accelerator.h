#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/key_event.h"
#include "platform/ui/link.h"

namespace svl {

// A table of accelerator keys, each giving a command id. A key reaches the
// tables only when the focused window's KeyInput passes it on: the tables
// inserted in the application are searched, the last inserted first, and
// the first table holding the key runs its select handler with the key's
// id as the current one; the key then goes no further.
class Accelerator {
public:
    Accelerator() = default;
    Accelerator(const Accelerator&) = delete;
    Accelerator& operator=(const Accelerator&) = delete;
    // Leaves the application's tables when it is among them.
    ~Accelerator();

    // A key already in the table keeps its first id.
    void InsertItem(std::uint16_t id, KeyCode key);
    std::uint16_t GetItemCount() const { return static_cast<std::uint16_t>(items_.size()); }
    // The id of the key; 0 when the table lacks it.
    std::uint16_t GetItemId(KeyCode key) const;

    void SetSelectHdl(const Link& handler) { select_ = handler; }
    std::uint16_t GetCurItemId() const { return current_; }
    // Runs the select handler for the key; false when the table lacks it.
    bool Select(KeyCode key);

private:
    struct Item {
        std::uint16_t id;
        KeyCode key;
    };
    std::vector<Item> items_;
    Link select_;
    std::uint16_t current_ = 0;
};

// The application's tables in force. Inserting a table twice keeps one.
void InsertAccel(Accelerator* table);
void RemoveAccel(Accelerator* table);
bool IsAccelInserted(const Accelerator* table);
// Offers the key to the tables in force; true when one took it.
bool DispatchAccelerator(KeyCode key);

} // namespace svl
