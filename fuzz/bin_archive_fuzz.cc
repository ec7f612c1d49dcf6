// The binary archive of parse trees, candidates and entries. The first byte
// chooses what the rest is read as; a tree that reads whole is written and
// read again.

#include <cstddef>
#include <cstdint>
#include <vector>

#include "model/attr_value_map.h"
#include "model/bin_archive.h"
#include "model/memory_archive_stream.h"
#include "model/node_ref.h"
#include "model/node_ref_array.h"
#include "model/trans_choice_ref.h"
#include "model/trans_entry_ref.h"
#include "model/trans_proxy.h"
#include "rulelang/vocabulary/attr_spec_list.h"

namespace {

void ReadAll(CBinArchive& archive, std::uint8_t what) {
    // The remainder sends all 256 byte values to a case, with 5 falling to the default: a first
    // byte of 13 gives 1 and reads a node array.
    switch (what % 6) {
    case 0: {
        // Several trees from one archive: a later failure leaves the earlier
        // ones whole.
        std::vector<CNodeRef> trees;
        // Stops after four trees or at the first failure. The node of a failed read is pushed as
        // well, so whatever it holds goes through the parent check below.
        for (int i = 0; i < 4 && !archive.Failed(); ++i) {
            CNodeRef node;
            archive.ReadObject(node);
            trees.push_back(node);
        }
        for (const CNodeRef& tree : trees) {
            // The child is moved on in place, from itself to its next sibling, until it comes up
            // empty.
            for (CNodeRef child = tree.GetFirstChild(); !child.IsEmpty();
                 child.SetToNextSiblingOf(child)) {
                // Sibling links and parent links must agree: a node reached from a tree's first
                // child has to name that same tree as its parent.
                if (!child.GetParent().IsSame(tree)) {
                    __builtin_trap();
                }
            }
        }
        break;
    }
    case 1: {
        CNodeRefArray nodes;
        archive.Read(nodes);
        break;
    }
    case 2: {
        CTransChoiceRef choice;
        archive.Read(choice);
        break;
    }
    case 3: {
        CTransEntryRef entry;
        archive.Read(entry);
        break;
    }
    case 4: {
        CTransProxy candidate;
        archive.Read(candidate);
        break;
    }
    default: {
        CAttrValueMap map;
        CAttrSpecList specs;
        archive.Read(map).Read(specs);
        break;
    }
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The selector byte must exist before data[0] is read and data + 1 is formed. An input of one
    // byte passes and gives an empty stream.
    if (size == 0) {
        return 0;
    }
    CMemoryArchiveStream stream(std::vector<std::uint8_t>(data + 1, data + size));
    CBinArchive archive(stream);
    ReadAll(archive, data[0]);

    // Same remainder as case 0 of ReadAll, so only inputs read there as trees come here. The bytes
    // are read again from a fresh stream, because the first one has already been read from.
    if (data[0] % 6 == 0) {
        CMemoryArchiveStream again(std::vector<std::uint8_t>(data + 1, data + size));
        CBinArchive reader(again);
        CNodeRef tree;
        reader.ReadObject(tree);
        if (!reader.Failed()) {
            CMemoryArchiveStream copy;
            CBinArchive writer(copy);
            writer.WriteObject(tree);
            CMemoryArchiveStream back(copy.GetBytes());
            CBinArchive rereader(back);
            CNodeRef reread;
            rereader.ReadObject(reread);
            // Only failure is tested: a tree that was read whole must be writable and its bytes
            // readable, but the two trees are not compared.
            if (writer.Failed() || rereader.Failed()) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
