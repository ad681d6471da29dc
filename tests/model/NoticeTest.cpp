// A notice with several listeners: leaving and joining while it fires, and a subscription that
// outlives its notice.
#include "m.notice.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

TEST(Notice, ListenersMayLeaveOrJoinWhileItFires)
{
  TNotice<int> notice;
  std::vector<int> heard;
  TNotice<int>::TSubscription second;
  TNotice<int>::TSubscription joined;
  auto first = notice.Subscribe([&](int AValue) {
    heard.push_back(AValue);
    // The second listener, due next, leaves; a new one joins for the next firing.
    second.Reset();
    if (!joined.Active())
      joined = notice.Subscribe([&](int AJoined) { heard.push_back(100 + AJoined); });
  });
  second = notice.Subscribe([&](int AValue) { heard.push_back(-AValue); });

  notice(1);
  EXPECT_EQ(heard, std::vector<int>{1});
  notice(2);
  EXPECT_EQ(heard, (std::vector<int>{1, 2, 102}));
  EXPECT_EQ(notice.ListenerCount(), 2u);
}

TEST(Notice, ASubscriptionMayOutliveItsNoticeAndAnEmptyListenerIsNotKept)
{
  auto notice = std::make_unique<TNotice<>>();
  EXPECT_FALSE(notice->Subscribe(nullptr).Active());
  EXPECT_EQ(notice->ListenerCount(), 0u);

  auto subscription = notice->Subscribe([] {});
  EXPECT_TRUE(subscription.Active());
  notice.reset();
  EXPECT_FALSE(subscription.Active());
  subscription.Reset();  // nothing left to leave
}
