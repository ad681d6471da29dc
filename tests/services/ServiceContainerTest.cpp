/*
 * Checks a container that hands out shared objects by type and optional name. Registration belongs
 * before Build and lookup after it; a call on the wrong side throws EResolveError. Two small types
 * append their own number to a shared vector when destroyed, so the order of release can be read
 * back from it.
 */
#include "ServiceContainer.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct TFirst {
  int Value = 1;
};
struct TSecond {
  // The log is held by reference and written in the destructor, so it has to outlive the container
  // that owns this object.
  explicit TSecond(std::vector<int>& ALog) : FLog(ALog) {}
  ~TSecond() { FLog.push_back(2); }
  std::vector<int>& FLog;
};
struct TThird {
  explicit TThird(std::vector<int>& ALog) : FLog(ALog) {}
  ~TThird() { FLog.push_back(3); }
  std::vector<int>& FLog;
};

}  // namespace

TEST(ServiceContainer, ResolvesTheRegisteredInstanceAfterBuild)
{
  TServiceContainer container;
  auto first = std::make_shared<TFirst>();
  container.RegisterInstance(first);
  EXPECT_THROW(container.Resolve<TFirst>(), EResolveError);  // not built yet
  container.Build();
  EXPECT_EQ(&container.Resolve<TFirst>(), first.get());
  EXPECT_EQ(&container.Resolve<TFirst>(), &container.Resolve<TFirst>());
  try {
    container.Resolve<TSecond>();
    ADD_FAILURE();
  } catch (const EResolveError& e) {
    EXPECT_TRUE(e.Message().contains(QStringLiteral("TSecond"))) << e.what();
  }
  // The name is part of the key: an object registered without one is not found under another.
  EXPECT_THROW(container.Resolve<TFirst>(QStringLiteral("other")), EResolveError);
}

TEST(ServiceContainer, RefusesDuplicatesEmptyInstancesAndLateRegistrations)
{
  TServiceContainer container;
  container.RegisterInstance(std::make_shared<TFirst>());
  EXPECT_THROW(container.RegisterInstance(std::make_shared<TFirst>()), EResolveError);
  EXPECT_THROW(container.RegisterInstance(std::shared_ptr<TFirst>()), EResolveError);
  // The same type is accepted again because the name makes it a separate entry.
  container.RegisterInstance(std::make_shared<TFirst>(), QStringLiteral("named"));
  container.Build();
  EXPECT_THROW(container.RegisterInstance(std::make_shared<TFirst>(), QStringLiteral("late")), EResolveError);
  EXPECT_NE(&container.Resolve<TFirst>(), &container.Resolve<TFirst>(QStringLiteral("named")));
}

TEST(ServiceContainer, ReleasesInReverseOrderOfRegistration)
{
  std::vector<int> log;
  {
    TServiceContainer container;
    container.RegisterInstance(std::make_shared<TSecond>(log));
    container.RegisterInstance(std::make_shared<TThird>(log));
    container.Build();
  }
  // TThird was registered last and goes first, so its 3 stands before the 2.
  EXPECT_EQ(log, (std::vector<int>{3, 2}));

  TServiceContainer container;
  container.RegisterInstance(std::make_shared<TSecond>(log));
  container.Build();
  container.Clear();
  EXPECT_FALSE(container.Built());
  EXPECT_FALSE(container.IsRegistered<TSecond>());
  EXPECT_EQ(log.back(), 2);
}
