#pragma once
// The image service: the program's small pictures, and the drag cursor it brings along.
#include "PngImageList.h"

#include <QString>

class QCursor;

class TsvcImg {
public:
  // Fills x16 from the program's pictures.
  TsvcImg();
  TsvcImg(const TsvcImg&) = delete;
  TsvcImg& operator=(const TsvcImg&) = delete;

  // The 16 x 16 pictures: the calendar settings.
  TPngImageList x16;
};

// The program's cursor resource of that name ("CAT_DRAG_COPY"); the arrow when there is none.
// Needs the GUI application.
QCursor LoadCursorResource(const QString& AName);

// Stores the drag cursor of the resource "CAT_DRAG_COPY" as entry crDragCopy of the cursor table.
void InitializeSvcImg();
// Destroys the cursor held in that entry.
void FinalizeSvcImg();
