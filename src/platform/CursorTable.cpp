/*
 * Keeps cursors in a map by number, reached through one process-wide table that is built on the
 * first call of Cursors().
 */
#include "CursorTable.h"

void TCursorTable::Set(int AIndex, const QCursor& ACursor) { FCursors.insert_or_assign(AIndex, ACursor); }

const QCursor* TCursorTable::Get(int AIndex) const
{
  const auto entry = FCursors.find(AIndex);
  return entry == FCursors.end() ? nullptr : &entry->second;
}

void TCursorTable::Destroy(int AIndex) { FCursors.erase(AIndex); }

TCursorTable& Cursors()
{
  static TCursorTable table;
  return table;
}
