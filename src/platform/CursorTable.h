#pragma once
// The process's table of cursors by number, in place of the window system's own: the program keeps
// the cursors it brings under negative numbers, from its start to its end.
#include <QCursor>

#include <map>

// The number of the drag-and-copy cursor.
inline constexpr int crDragCopy = -23;

class TCursorTable {
public:
  TCursorTable() = default;
  TCursorTable(const TCursorTable&) = delete;
  TCursorTable& operator=(const TCursorTable&) = delete;

  // Stores ACursor as entry AIndex, replacing the former one.
  void Set(int AIndex, const QCursor& ACursor);
  // The cursor of entry AIndex; nullptr when there is none.
  const QCursor* Get(int AIndex) const;
  // Destroys the cursor of entry AIndex; nothing when there is none.
  void Destroy(int AIndex);
  int Count() const { return static_cast<int>(FCursors.size()); }

private:
  std::map<int, QCursor> FCursors;
};

// The process's table.
TCursorTable& Cursors();
