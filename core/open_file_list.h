#pragma once

#include "core/file_object.h"
#include "core/list_node.h"

// The file layer's list of the system files it opened, newest first. When
// the process cannot open one more file, the layer closes the oldest of
// them that allows it; that file reopens itself on its next access (see
// CWin32File). Files leave the list when they are destroyed.

// The head of the open-file list: null until InitFileAreas
// (core/file_area.h) has made it, the same node afterwards.
CListNode* OpenFileList();

// Makes the head of the open-file list; later calls change nothing.
void CreateOpenFileList();

// Inserts `file` right behind the head, as the newest registration. A null
// file, or a call before the list exists, does nothing.
// REQUIRES: `file` is in no list.
void RegisterOpenFile(CFileObject* file);

// Walks the list from its oldest registration towards the head and closes
// the first file that is open and may be closed (CanClose); that file moves
// right behind the head. Nothing happens when no file qualifies.
void FreeFileHandle();
