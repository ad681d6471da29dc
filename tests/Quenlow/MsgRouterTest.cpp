/*
 * Exercises TMsgRouter, which keeps handlers under an id in three stages (before, main, after),
 * and the global services built around it. Notify runs procedures, Excute runs functions and
 * combines their bool results. The fixture's handlers append their names to a common log, so each
 * test reads off which handlers ran and in what order.
 */
#include "TestSupport.h"

#include "mMsgRouter.h"
#include "mvw.Services.h"

#include <gtest/gtest.h>

#include <QStringList>

namespace {

class MsgRouter : public ::testing::Test {
protected:
  TRouterProc Recorder(const QString& AName)
  {
    return MakeRouterProc([this, AName] { Log << AName; });
  }
  TRouterFunc Answer(const QString& AName, bool AResult)
  {
    // The handler writes to the fixture's Log through this, so a router holding it may be used
    // only while the fixture lives.
    return [this, AName, AResult] {
      Log << AName;
      return AResult;
    };
  }

  TMsgRouter<QString> Router;
  QStringList Log;
};

}  // namespace

TEST_F(MsgRouter, NotifyRunsBeforeMainAndAfterHandlersEachOnceInTheirOrder)
{
  // Kept in a variable because the same handler has to be registered twice; two calls of Recorder
  // would give two separate handlers.
  const TRouterProc main1 = Recorder("main1");
  Router.On("id", main1);
  Router.On("id", main1);
  Router.On("id", Recorder("main2"));
  Router.OnAfter("id", Recorder("after"));
  Router.OnBefore("id", Recorder("before"));
  Router.On("other", Recorder("other"));
  Router.Notify("id");
  EXPECT_EQ(Log, (QStringList{"before", "main1", "main2", "after"}));

  Log.clear();
  Router.Notify("nobody");
  EXPECT_TRUE(Log.isEmpty());
}

TEST_F(MsgRouter, OneHandlerForSeveralIds)
{
  const TRouterProc proc = Recorder("p");
  Router.On({"a", "b"}, proc);
  Router.OnBefore({"a", "c"}, proc);
  Router.Notify("a");
  Router.Notify("b");
  Router.Notify("c");
  // Id "a" runs the handler twice, before and main, while "b" and "c" run it once each.
  EXPECT_EQ(Log, (QStringList{"p", "p", "p", "p"}));
}

TEST_F(MsgRouter, RemoveHandlerTakesOnlyTheMainOne)
{
  const TRouterProc proc = Recorder("p");
  Router.OnBefore("id", proc);
  Router.On("id", proc);
  Router.OnAfter("id", proc);
  Router.RemoveHandler("id", proc);
  Router.RemoveHandler("unknown", proc);
  Router.Notify("id");
  EXPECT_EQ(Log, (QStringList{"p", "p"}));
}

TEST_F(MsgRouter, ClearForgetsMainHandlersAndFunctionsOnly)
{
  Router.OnBefore("id", Recorder("before"));
  Router.On("id", Recorder("main"));
  Router.OnAfter("id", Recorder("after"));
  Router.On("id", Answer("func", false));
  Router.OnBefore("id", Answer("beforeFunc", true));
  Router.Clear();
  Router.Notify("id");
  // The true result comes from the remaining before function; the main function, which would
  // answer false, has been cleared.
  EXPECT_TRUE(Router.Excute("id"));
  EXPECT_EQ(Log, (QStringList{"before", "after", "beforeFunc"}));
  Router.On("id", Answer("again", true));  // the main function's place is free again
}

TEST_F(MsgRouter, ExcuteRunsEveryStageAndAndsTheirResults)
{
  struct Case {
    bool before, main, after, expected;
  };
  const Case cases[] = {{true, true, true, true}, {false, true, true, false}, {true, false, true, false},
                        {true, true, false, false}};
  for (const Case& c : cases) {
    TMsgRouter<QString> router;
    // The router is new for each case but the log belongs to the fixture, so it must be emptied by
    // hand.
    Log.clear();
    router.OnBefore("id", Answer("before", c.before));
    router.On("id", Answer("main", c.main));
    router.OnAfter("id", Answer("after", c.after));
    EXPECT_EQ(router.Excute("id"), c.expected);
    // The main function runs even when the one before said no.
    EXPECT_EQ(Log, (QStringList{"before", "main", "after"}));
  }
  // With no function to object, the combined result stays true.
  EXPECT_TRUE(Router.Excute("nothing registered"));
}

TEST_F(MsgRouter, ASecondFunctionForAnIdIsRefusedAndTheFirstStays)
{
  Router.On("save", Answer("first", true));
  Router.OnBefore("save", Answer("before", true));
  Router.OnAfter("save", Answer("after", true));
  // Each stage has room for one function per id, so all three attempts must fail with the same
  // message and leave the first functions in place.
  for (const auto& add : std::initializer_list<std::function<void()>>{
         [&] { Router.On("save", Answer("second", false)); },
         [&] { Router.OnBefore("save", Answer("second", false)); },
         [&] { Router.OnAfter("save", Answer("second", false)); }})
    EXPECT_EQ(RaisedMessage<ERouterMethodIDAlreadyExists>(add), QStringLiteral("[save]Method ID is already exists"));
  EXPECT_TRUE(Router.Excute("save"));
  EXPECT_EQ(Log, (QStringList{"before", "first", "after"}));

  // Without a handler argument, RemoveHandler frees the main function's place, so the next On does
  // not raise.
  Router.RemoveHandler("save");
  Router.On("save", Answer("replacement", false));
  // The before and after functions still answer true, so the false can come only from the
  // replacement.
  EXPECT_FALSE(Router.Excute("save"));
}

TEST_F(MsgRouter, IdsOtherThanTextNameThemselvesInTheMessage)
{
  TMsgRouter<int> router;
  router.On(42, [] { return true; });
  EXPECT_EQ(RaisedMessage<ERouter>([&] { router.On(42, [] { return true; }); }), QStringLiteral("[42]Method ID is already exists"));
}

TEST(VwServices, CreatedOnceAndFreedAtTheEnd)
{
  EXPECT_EQ(VwRouter(), nullptr);
  {
    TVwServicesScope scope;
    TMsgRouter<QString>* router = VwRouter();
    ASSERT_NE(router, nullptr);
    ASSERT_NE(VwClassList(), nullptr);
    ASSERT_NE(VwClassList2(), nullptr);
    EXPECT_NE(VwClassList(), VwClassList2());
    // A second initialisation must keep the existing router, otherwise pointers fetched earlier
    // would be stale.
    InitializeVwServices();
    EXPECT_EQ(VwRouter(), router);
  }
  EXPECT_EQ(VwRouter(), nullptr);
  EXPECT_EQ(VwClassList(), nullptr);
  EXPECT_EQ(VwClassList2(), nullptr);
}
