#pragma once

#include <cstdint>

class CPackFile;

// A growable array of package-file pointers. It does not own the packages.
// It grows to the needed count plus 5 cells whenever the needed count is not
// below its capacity, so that adds one at a time give 6, 11, then 16 cells.
// When the heap refuses, the
// array empties itself and its status becomes 3000; the array never clears
// that status, and while it holds it a growth still reallocates but the
// package that asked for it is not added. Adds that find room go on working.
class CPackFileArray {
public:
    CPackFileArray() = default;
    CPackFileArray(const CPackFileArray&) = delete;
    CPackFileArray& operator=(const CPackFileArray&) = delete;
    ~CPackFileArray();

    // Appends `package`; false when it was not added (see above).
    bool Add(CPackFile* package);
    // The package at `index`; null for an index out of range.
    CPackFile* GetAt(int index) const;
    int GetCount() const { return count_; }
    int GetCapacity() const { return capacity_; }
    // Forgets every package without deleting it and frees the cells.
    void RemoveAll();
    // 0, or 3000 once the array could not grow.
    std::int32_t GetStatus() const { return status_; }

private:
    CPackFile** cells_ = nullptr;
    int count_ = 0;
    int capacity_ = 0;
    std::int32_t status_ = 0;
};

// The package files registered with the file layer, in registration order;
// emptied, without deleting the packages, when the process ends.
CPackFileArray& CPackFileRegistry();
