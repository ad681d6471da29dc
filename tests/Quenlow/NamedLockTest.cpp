/*
 * Tests TNamedLock, a lock that is shared by name and backed by a file in the user's runtime
 * folder. Competing objects within one process stand in for separate programs.
 */
#include "NamedLock.h"

#include <gtest/gtest.h>

#include <QFileInfo>
#include <QStandardPaths>

// flock locks belong to the open file, so two locks in one process contend like two programs.
TEST(NamedLock, OneHolderAtATime)
{
  TNamedLock first(QStringLiteral("vantoga_mutex"));
  TNamedLock second(QStringLiteral("vantoga_mutex"));
  ASSERT_TRUE(first.TryLock()) << first.ErrorString().toStdString();
  EXPECT_TRUE(first.IsLocked());
  EXPECT_EQ(QFileInfo(first.FilePath()).path(), QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation));
  EXPECT_TRUE(QFileInfo::exists(first.FilePath()));

  EXPECT_FALSE(second.TryLock());
  EXPECT_FALSE(second.IsLocked());
  EXPECT_TRUE(second.ErrorString().isEmpty());  // held by another, no fault
  EXPECT_FALSE(second.TryLockFor(60));

  first.Unlock();
  EXPECT_TRUE(second.TryLock());
  {
    // A different name is a different lock, so it is free even while second holds the first one.
    TNamedLock other(QStringLiteral("another_lock"));
    EXPECT_TRUE(other.TryLock());
  }
}

TEST(NamedLock, ReleasedWhenTheHolderGoes)
{
  {
    TNamedLock holder(QStringLiteral("vantoga_mutex"));
    ASSERT_TRUE(holder.TryLock());
  }
  TNamedLock next(QStringLiteral("vantoga_mutex"));
  EXPECT_TRUE(next.TryLock());
}

TEST(NamedLock, NamesThatLeaveTheFolderAreRefused)
{
  // These names are empty, contain a slash or denote a folder. Unlike a lock held elsewhere, such
  // a refusal must leave an error text.
  for (const char* name : {"", "../vantoga_mutex", "a/b", ".", ".."}) {
    TNamedLock lock(QString::fromLatin1(name));
    EXPECT_FALSE(lock.TryLock()) << name;
    EXPECT_FALSE(lock.ErrorString().isEmpty()) << name;
  }
}
