#include "CodeSiteLogger.h"
#include "TestSupport.h"
#include "Exceptions.h"
#include "RegIniFile.h"
#include "mPreferences.h"
#include "mRegOption.h"
#include "LogCapture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>

#include <functional>

namespace {

// A settings service of its own, registering whatever the test hands it.
class TTestOption : public TRegOption {
public:
  explicit TTestOption(std::function<void(TTestOption&)> ACreate, QString APath = QStringLiteral("Quillmark\\test\\option"))
    : FKey(std::move(APath))
  {
    // DoCreate is called from this constructor, when FKey and FStore exist and virtual calls
    // already reach this class; in the base constructor neither would hold. The handler owns its
    // copy of the callback, since the argument ends with the constructor.
    OnCreate = [this, create = std::move(ACreate)] { create(*this); };
    DoCreate();
  }
  // Destruction is started here for the same reason: in the base destructor the members and
  // overrides of this class would be gone.
  ~TTestOption() override { DoDestroy(); }

protected:
  // Hands back two things: the key path through the parameter and the store by reference, which
  // stays owned by this object.
  TRegIniFile& GetRegIni(QString& APath) override
  {
    APath = FKey;
    return FStore;
  }

private:
  QString FKey;
  TRegIniFile FStore;
};

void TwoSections(TTestOption& o)
{
  // Registered first, so its entries are 0 (Flag) and 1 (OnFlag); the section after it starts at
  // 256 with Count, and Name is 257. The tests use these numbers directly.
  o.AddSection(QStringLiteral("common"), {{QStringLiteral("Flag"), QStringLiteral("False")},
                                          {QStringLiteral("OnFlag"), QStringLiteral("True")}});
  o.AddSection(QStringLiteral("Std"), {{QStringLiteral("Count"), QStringLiteral("3")},
                                       {QStringLiteral("Name"), QStringLiteral("plain")}});
}

// Every test gets an empty store folder of its own.
class RegOptionTest : public ::testing::Test {
protected:
  QTemporaryDir FDir;
  // Declared after FDir because its initialiser reads the path. Members are destroyed in reverse,
  // so the redirection ends before the folder is removed.
  TRegIniRootScope FRoot{FDir.path()};
};

}  // namespace

TEST(OptionIndex, HighByteIsSectionLowByteIsEntry)
{
  struct Case {
    int index, section, entry;
  };
  // For example 516 = 2 * 256 + 4 gives section 2, entry 4. Bits above the low 16 are dropped, so
  // 65536 + 257 reads like 257, and -1, with all bits set, gives 255 for both.
  const Case cases[] = {{0, 0, 0}, {1, 0, 1}, {256, 1, 0}, {257, 1, 1}, {516, 2, 4},
                        {0x1FFFF, 0xFF, 0xFF}, {65536 + 257, 1, 1}, {-1, 0xFF, 0xFF}};
  for (const Case& c : cases) {
    EXPECT_EQ(OptionSection(c.index), c.section) << c.index;
    EXPECT_EQ(OptionEntry(c.index), c.entry) << c.index;
  }
  EXPECT_EQ(OptionIndex(2, 4), 516);
}

TEST(OptionIndexer, SectionsAreNumberedPerCatalogueInRegistrationOrder)
{
  TOptionIndexer first;
  first.Add(QStringLiteral("common"), {{QStringLiteral("a"), QStringLiteral("1")}});
  first.Add(QStringLiteral("Std"), {{QStringLiteral("b"), QStringLiteral("2")}, {QStringLiteral("c"), QStringLiteral("3")}});
  EXPECT_EQ(first.GetSection(256), QStringLiteral("Std"));
  EXPECT_EQ(first.GetName(256), QStringLiteral("b"));
  EXPECT_EQ(first.GetName(257), QStringLiteral("c"));
  EXPECT_EQ(first.GetDefault(257), QStringLiteral("3"));

  // Numbering starts anew in each catalogue: "Std" was section 1 above and is section 0 here.
  TOptionIndexer other;
  other.Add(QStringLiteral("Std"), {{QStringLiteral("x"), QStringLiteral("9")}});
  EXPECT_EQ(other.GetSection(0), QStringLiteral("Std"));
  EXPECT_EQ(other.GetName(0), QStringLiteral("x"));
}

TEST(OptionIndexer, SectionRegisteredTwiceIsAnAssertionAndAddsNothing)
{
  TOptionIndexer catalogue;
  catalogue.Add(QStringLiteral("common"), {{QStringLiteral("a"), QStringLiteral("1")}});
  const QString message = RaisedMessage<EAssertionFailed>([&] {
    catalogue.Add(QStringLiteral("common"), {{QStringLiteral("b"), QStringLiteral("2")}});
  });
  EXPECT_TRUE(message.startsWith(QStringLiteral("AssertionFiled - File: mPreferences.cpp, Line: "))) << message.toStdString();
  EXPECT_TRUE(message.endsWith(QStringLiteral(", Msg: The common is alreay exists"))) << message.toStdString();
  EXPECT_EQ(catalogue.Sections(), QStringList{QStringLiteral("common")});
  EXPECT_EQ(catalogue.GetName(0), QStringLiteral("a"));
  // Entry 1 would exist if the refused call had appended its entry to the section.
  EXPECT_TRUE(RaisedMessage<EAssertionFailed>([&] { catalogue.GetName(1); }).startsWith(QStringLiteral("AssertionFiled")));
}

TEST_F(RegOptionTest, IndexNeverRegisteredIsAnAssertion)
{
  TTestOption store(TwoSections);
  // One past the last entry of "common", one past the last entry of "Std", and the first index of
  // a third section that does not exist.
  for (const int index : {2, 258, 512}) {
    EXPECT_THROW(store.GetStr(index), EAssertionFailed) << index;
    EXPECT_THROW(store.SetStr(index, QStringLiteral("x")), EAssertionFailed) << index;
  }
  // The refused writes must fail before anything reaches the disk.
  EXPECT_FALSE(QFileInfo::exists(store.Reg().FileName()));
}

TEST_F(RegOptionTest, FreshStoreReadsDefaultsAndCreatesNothing)
{
  TTestOption store(TwoSections);
  EXPECT_FALSE(store.GetBool(0));
  EXPECT_TRUE(store.GetBool(1));
  EXPECT_EQ(store.GetInt(256), 3);
  EXPECT_EQ(store.GetStr(257), QStringLiteral("plain"));
  EXPECT_FALSE(QFileInfo::exists(store.Reg().FileName()));
  EXPECT_FALSE(store.Reg().SectionExists(QStringLiteral("Std")));

  // The first write creates the section it belongs to and no other; defaults are not written along
  // with it.
  store.SetInt(256, 7);
  EXPECT_TRUE(store.Reg().SectionExists(QStringLiteral("Std")));
  EXPECT_FALSE(store.Reg().SectionExists(QStringLiteral("common")));
}

TEST_F(RegOptionTest, ValuesAreStoredAsText)
{
  TTestOption store(TwoSections);
  store.SetInt(256, 7);
  EXPECT_EQ(store.GetStr(256), QStringLiteral("7"));
  EXPECT_EQ(store.GetInt(256), 7);
  store.SetInt(256, -1);
  EXPECT_EQ(store.GetStr(256), QStringLiteral("-1"));
  // Booleans are written as "1" and "0", although the registered defaults are spelled "True" and
  // "False".
  store.SetBool(0, true);
  EXPECT_EQ(store.GetStr(0), QStringLiteral("1"));
  store.SetBool(1, false);
  EXPECT_EQ(store.GetStr(1), QStringLiteral("0"));
  EXPECT_FALSE(store.GetBool(1));

  // What another program (or a later start) finds in the file.
  QSettings file(store.Reg().FileName(), QSettings::IniFormat);
  EXPECT_EQ(file.value(QStringLiteral("Std/Count")).toString(), QStringLiteral("-1"));
  EXPECT_EQ(file.value(QStringLiteral("common/Flag")).toString(), QStringLiteral("1"));
}

TEST_F(RegOptionTest, BooleanReadsStoredTextAsInteger)
{
  struct Case {
    const char* stored;
    bool whenDefaultFalse;
    bool whenDefaultTrue;
  };
  // Index 0 defaults to "False", index 1 to "True"; text that is no integer reads as the default.
  const Case cases[] = {{"1", true, true},        {"0", false, false}, {"2", true, true},
                        {"-1", true, true},       {"True", false, true}, {"false", false, true},
                        {"", false, true},        {"1.0", false, true}, {" 1", false, true}};
  TTestOption store(TwoSections);
  for (const Case& c : cases) {
    // The same text goes to both indices. An integer decides by itself, so "2" and "-1" give true
    // twice, whereas "True" is no integer and leaves each index at its own default.
    store.SetStr(0, QString::fromLatin1(c.stored));
    store.SetStr(1, QString::fromLatin1(c.stored));
    EXPECT_EQ(store.GetBool(0), c.whenDefaultFalse) << c.stored;
    EXPECT_EQ(store.GetBool(1), c.whenDefaultTrue) << c.stored;
  }
}

TEST_F(RegOptionTest, IntegerReadIsStrictDecimal)
{
  TTestOption store(TwoSections);
  // The accepted range is that of a signed 32-bit integer, both limits included, and a plus sign
  // is allowed.
  for (const char* good : {"0", "+12", "-2147483648", "2147483647"}) {
    store.SetStr(256, QString::fromLatin1(good));
    EXPECT_NO_THROW(store.GetInt(256)) << good;
  }
  store.SetStr(256, QStringLiteral("-2147483648"));
  EXPECT_EQ(store.GetInt(256), -2147483648LL);

  // Blanks, fractions, hexadecimal forms and exponents are refused, as is 2147483648, one above
  // the upper limit. Writing such text succeeds; the error comes with the integer read.
  for (const char* bad : {"abc", "", " 7", "7 ", "7.0", "0x10", "$10", "2147483648", "-", "1e3"}) {
    store.SetStr(256, QString::fromLatin1(bad));
    // Caught by hand instead of with EXPECT_THROW because the message has to quote the stored
    // text.
    try {
      store.GetInt(256);
      ADD_FAILURE() << "no error for " << bad;
    } catch (const EConvertError& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("'%1' is not a valid integer value").arg(QString::fromLatin1(bad)));
    }
    EXPECT_EQ(store.GetStr(256), QString::fromLatin1(bad)) << "the stored text stays";
  }
}

TEST_F(RegOptionTest, BooleanDefaultThatIsNoBooleanRaises)
{
  TTestOption store([](TTestOption& o) {
    o.AddSection(QStringLiteral("s"), {{QStringLiteral("a"), QStringLiteral("maybe")}, {QStringLiteral("b"), QStringLiteral("0.5")}});
  });
  try {
    store.GetBool(0);
    ADD_FAILURE() << "no error";
  } catch (const EConvertError& e) {
    EXPECT_EQ(e.Message(), QStringLiteral("'maybe' is not a valid boolean value"));
  }
  // Nothing is stored, so the default text "0.5" itself is converted; a default may be a number
  // with a fraction, and one other than zero counts as true.
  EXPECT_TRUE(store.GetBool(1));
}

TEST_F(RegOptionTest, ErrorOfTheCreationHandlerEndsCreationButNotTheService)
{
  bool laterStepRan = false;
  const auto create = [&](TTestOption& o) {
    o.AddSection(QStringLiteral("s"), {{QStringLiteral("n"), QStringLiteral("x")}});
    // The repeated section name raises an assertion inside the handler, so the line after it must
    // not run.
    o.AddSection(QStringLiteral("s"), {});
    laterStepRan = true;
  };

  {
    TLogCapture capture;
    TTestOption store(create);
    EXPECT_FALSE(laterStepRan);
    // What was registered before the error stays usable, and the constructor itself did not throw.
    EXPECT_EQ(store.GetStr(0), QStringLiteral("x"));
    // Without a handler the error is logged: once by the assertion handler, once here.
    EXPECT_EQ(capture.Count(TLogKind::Error), 2);
  }

  QStringList handled;
  const TCreateErrorHandler former = SetCreateErrorHandler([&](const Exception& e) { handled.append(e.Message()); });
  {
    TTestOption store(create);
  }
  // The former handler is restored before the assertions, since a failed ASSERT returns at once
  // and would leave a handler behind that refers to the local list.
  SetCreateErrorHandler(former);
  ASSERT_EQ(handled.size(), 1);
  EXPECT_TRUE(handled[0].endsWith(QStringLiteral("Msg: The s is alreay exists")));
}

TEST_F(RegOptionTest, KeyPathNamesTheFileAndSectionsAreGroups)
{
  TRegIniFile store;
  // The first part of the path becomes the folder and the second the ini file; the third does not
  // show in the file name. A leading backslash, as in the next path, makes no difference.
  store.SetPath(QStringLiteral("Quillmark\\vantoga\\option"));
  EXPECT_EQ(store.FileName(), QDir(FDir.path()).filePath(QStringLiteral("Quillmark/vantoga.ini")));
  store.SetPath(QStringLiteral("\\Vornhalt\\Tessaly\\i18n"));
  EXPECT_EQ(store.FileName(), QDir(FDir.path()).filePath(QStringLiteral("Vornhalt/Tessaly.ini")));

  // QSettings reads an unquoted comma in an ini value as a list separator, so this text checks
  // that the value comes back whole.
  store.WriteString(QStringLiteral("Common"), QStringLiteral("Folder"), QStringLiteral("/a, b/c"));
  store.WriteInteger(QStringLiteral("Common"), QStringLiteral("Count"), 12);
  EXPECT_EQ(store.ReadString(QStringLiteral("Common"), QStringLiteral("Folder"), QString()), QStringLiteral("/a, b/c"));
  // The names come back sorted, not in the order of writing.
  EXPECT_EQ(store.ReadSection(QStringLiteral("Common")), (QStringList{QStringLiteral("Count"), QStringLiteral("Folder")}));
  QFile file(store.FileName());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  const QByteArray text = file.readAll();
  EXPECT_TRUE(text.contains("[Common]")) << text.constData();
  EXPECT_TRUE(text.contains("Count=12")) << text.constData();
}

TEST(RegIniFile, WithoutRootLivesInTheUsersConfigFolder)
{
  // This test runs without the fixture, so no root is set and the location follows from the
  // environment.
  TRegIniFile store;
  store.SetPath(QStringLiteral("Quillmark\\vantoga\\option"));
  const QString config = QString::fromLocal8Bit(qgetenv("XDG_CONFIG_HOME"));
  EXPECT_EQ(store.FileName(), QDir(config).filePath(QStringLiteral("Quillmark/vantoga.ini")));
}

// The value still reads back from the store that failed to write it (it counts for the run), not
// from another one on the same file.
TEST(RegIniFile, WriteThatCannotReachTheFileRaises)
{
  QTemporaryDir dir;
  QFile blocker(dir.filePath(QStringLiteral("Quillmark")));
  ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
  blocker.close();
  TRegIniFile store;
  store.SetRoot(dir.path());
  store.SetPath(QStringLiteral("Quillmark\\vantoga\\option"));
  EXPECT_THROW(store.WriteString(QStringLiteral("common"), QStringLiteral("EulaAgree"), QStringLiteral("1")), EFileError);
  EXPECT_EQ(store.ReadString(QStringLiteral("common"), QStringLiteral("EulaAgree"), QStringLiteral("d")), QStringLiteral("1"));
  EXPECT_FALSE(store.ValueExists(QStringLiteral("common"), QStringLiteral("EulaAgree")));
  TRegIniFile other;
  other.SetRoot(dir.path());
  other.SetPath(store.Path());
  EXPECT_EQ(other.ReadString(QStringLiteral("common"), QStringLiteral("EulaAgree"), QStringLiteral("d")), QStringLiteral("d"));
}
