/*
 * Turns the kind number of an archived node into an empty node of the matching class, wrapped in a
 * handle.
 */
#include "model/empty_node.h"

#include <new>

#include "model/aux_node.h"
#include "model/boundary_node.h"
#include "model/group_node.h"
#include "model/number_node.h"
#include "model/parse_node.h"
#include "model/punct_node.h"
#include "model/root_node.h"
#include "model/string_node.h"
#include "model/word_node.h"

CNodeRef MakeEmptyNode(std::uint8_t archiveKind) {
    CParseNode* node = nullptr;
    // The case numbers belong to the stored format: renumbering one would build the wrong class
    // for existing archives.
    switch (archiveKind) {
    case 0:
        node = new (std::nothrow) CParseNode();
        break;
    case 1:
        node = new (std::nothrow) CWordNode();
        break;
    case 2:
        node = new (std::nothrow) CGroupNode(0, CNodeRef());
        break;
    case 3:
        node = new (std::nothrow) CPunctNode(CDynString());
        break;
    case 4:
        node = new (std::nothrow) CStringNode(CDynString());
        break;
    case 5:
        node = new (std::nothrow) CAuxNode(CNodeRef(), CNodeRef(), 0);
        break;
    case 6:
        node = new (std::nothrow) CNumberNode();
        break;
    case 7:
        node = new (std::nothrow) CRootNode();
        break;
    case 8:
        node = new (std::nothrow) CBoundaryNode(false);
        break;
    // A kind such as 9 leaves the pointer null, just as a refused allocation does, so both take
    // the same path to an empty handle.
    default:
        break;
    }
    CNodeRef handle;
    handle.SetNode(node);
    return handle;
}
