#include "Exceptions.h"
#include "LogCapture.h"
#include "ScriptedSeams.h"
#include "mvw.vCommandGuard.h"

#include <gtest/gtest.h>

#include <stdexcept>

TEST(CommandGuard, WritesEveryErrorItShowsToTheLog)
{
  ScriptedSeams seams;
  TLogCapture log;
  EXPECT_TRUE(GuardedRun(nullptr, [] {}));
  EXPECT_EQ(log.Count(TLogKind::Error), 0);
  EXPECT_FALSE(GuardedRun(nullptr, [] { throw EConvertError(QStringLiteral("'abc' is not a valid integer value")); }));
  EXPECT_FALSE(GuardedRun(nullptr, [] { throw std::runtime_error("disk full"); }));
  EXPECT_FALSE(GuardedRun(nullptr, [] { throw 42; }));

  QStringList logged;
  for (const TLogEntry& entry : log.Entries())
    if (entry.Kind == TLogKind::Error)
      logged << entry.Text;
  EXPECT_EQ(logged, seams.Errors);
  EXPECT_EQ(logged, (QStringList{"'abc' is not a valid integer value", "disk full", "Unknown error"}));
}
