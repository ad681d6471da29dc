// A plate file of about 1 MB grown from a small input: the input's first three bytes cut the rest
// into a head, two parts that are repeated (the first many times, then the second as many times)
// and a tail. Many repeats of one line after many others, or of one heading, are how a reader
// slower than linear in the file's size shows: such a file then runs into libFuzzer's time-out,
// which small inputs never reach. The load must be all or nothing, as for any file.
#include "FuzzPlate.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize)
{
  constexpr qsizetype Target = 1024 * 1024;
  if (ASize < 3)
    return 0;
  const QByteArray rest(reinterpret_cast<const char*>(AData + 3), static_cast<qsizetype>(ASize - 3));
  // Cuts on even offsets keep the UTF-16 code units of the parts whole.
  std::array<qsizetype, 3> cuts{};
  for (std::size_t i = 0; i < cuts.size(); ++i)
    cuts[i] = (rest.size() * AData[i] / 255) & ~qsizetype(1);
  std::sort(cuts.begin(), cuts.end());
  const QByteArray head = rest.left(cuts[0]);
  const QByteArray first = rest.mid(cuts[0], cuts[1] - cuts[0]);
  const QByteArray second = rest.mid(cuts[1], cuts[2] - cuts[1]);
  const QByteArray tail = rest.mid(cuts[2]);

  const qsizetype unit = first.size() + second.size();
  const qsizetype repeats = unit == 0 ? 0 : std::max<qsizetype>(1, (Target - head.size() - tail.size()) / unit);
  QByteArray bytes;
  bytes.reserve(head.size() + repeats * unit + tail.size());
  bytes.append(head);
  for (qsizetype i = 0; i < repeats; ++i)
    bytes.append(first);
  for (qsizetype i = 0; i < repeats; ++i)
    bytes.append(second);
  bytes.append(tail);
  RequireLoadIsAllOrNothing(bytes);
  return 0;
}
