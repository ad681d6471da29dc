/*
 * Checks that TGenericClassList keeps one instance per dynamic class and respects ownership. The
 * counted helper classes raise and lower an integer of the test, so the number of living objects
 * shows who has freed what and when.
 */
#include "TestSupport.h"

#include "mGenericClassList.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// The virtual destructor makes the type polymorphic, so typeid on a base pointer yields the real
// class and deletion through the base is well defined.
struct TCounted {
  explicit TCounted(int& ALive) : Live(ALive) { ++Live; }
  virtual ~TCounted() { --Live; }
  int& Live;
};
struct TOtherCounted : TCounted {
  using TCounted::TCounted;
};

}  // namespace

TEST(GenericClassList, OneInstancePerClassByItsDynamicClassName)
{
  int live = 0;
  TGenericClassList list;
  list.Add(std::make_unique<TCounted>(live));
  std::unique_ptr<TCounted> other = std::make_unique<TOtherCounted>(live);
  list.Add(std::move(other));  // registered under its own class, not the pointer's
  EXPECT_EQ(list.Count(), 2);

  auto duplicate = std::make_unique<TCounted>(live);
  EXPECT_EQ(RaisedMessage<EGenericAlreadyRegistered>([&] { list.Add(std::move(duplicate)); }),
            QStringLiteral("Genric Item already registered"));
  // std::move is only a cast, so the pointer stays filled as long as Add refuses before taking it
  // over. The live count of 3 below is two listed instances plus this one.
  ASSERT_NE(duplicate, nullptr) << "a refused instance stays with the caller";
  EXPECT_EQ(list.Count(), 2);
  EXPECT_EQ(live, 3);
}

TEST(GenericClassList, ANullInstanceIsRefused)
{
  TGenericClassList list;
  EXPECT_EQ(RaisedMessage<EArgumentNilException>([&] { list.Add(std::unique_ptr<TCounted>()); }),
            QStringLiteral("Cannot add a nil instance"));
  EXPECT_EQ(RaisedMessage<EArgumentException>([&] { list.Add(std::shared_ptr<TCounted>()); }),
            QStringLiteral("Cannot add a nil instance"));
  EXPECT_EQ(list.Count(), 0);
}

TEST(GenericClassList, FreesWhatItOwnsAndLeavesSharedInstancesToTheirOwners)
{
  int live = 0;
  auto shared = std::make_shared<TOtherCounted>(live);
  {
    TGenericClassList list;
    list.Add(std::make_unique<TCounted>(live));
    list.Add(shared);
    EXPECT_EQ(live, 2);
  }
  // The list has gone with its own TCounted; the shared instance lives on through the test's
  // pointer.
  EXPECT_EQ(live, 1);
  shared.reset();
  EXPECT_EQ(live, 0);
}

TEST(GenericClassList, ClassNamesAreReadable)
{
  EXPECT_EQ(ClassNameOf(typeid(TGenericClassList)), QStringLiteral("TGenericClassList"));
}
