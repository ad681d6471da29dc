#include "mPrinter.h"

#include <gtest/gtest.h>

#include <QPrinter>
#include <QPrinterInfo>

namespace {

// Replaces the modal dialogs for one test and counts what would have been shown.
class PrinterDialogs : public ::testing::Test {
protected:
  void SetUp() override
  {
    // The lambdas hold this fixture's pointer, so TearDown must put the former dialogs back before
    // the fixture is destroyed.
    FFormer = SetPrinterDialogs({[this](QPrinter& p, QWidget*) { return Shown(FProperties, p); },
                                 [this](QPrinter& p, QWidget*) { return Shown(FDocument, p); }});
  }
  void TearDown() override { SetPrinterDialogs(FFormer); }

  bool Shown(int& counter, QPrinter& printer)
  {
    ++counter;
    FShownFor = printer.printerName();
    return FAnswer;
  }

  TPrinterDialogs FFormer;
  int FProperties = 0;
  int FDocument = 0;
  bool FAnswer = true;
  QString FShownFor;
};

}  // namespace

TEST_F(PrinterDialogs, IndexOutsideThePrinterListRaises)
{
  const int count = static_cast<int>(Printers().size());
  // -1 is left out because it is a valid choice meaning no particular printer; -2 is the first
  // invalid index below it.
  for (int index : {count, count + 5, -2}) {
    try {
      SelectPrinter(index);
      ADD_FAILURE() << "index " << index << " was accepted";
    } catch (const EPrinter& e) {
      EXPECT_EQ(e.Message(), QStringLiteral("Printer selected is not valid"));
    }
    EXPECT_THROW(TPrinterProperties::Open(index), EPrinter);
    EXPECT_THROW(TPrinterProperties::DocOpen(index), EPrinter);
  }
  EXPECT_EQ(FProperties + FDocument, 0);
}

TEST_F(PrinterDialogs, WithoutAPrinterNoDialogShows)
{
  if (!Printers().isEmpty())
    GTEST_SKIP() << "this machine has a print queue; DialogsShowForARealPrinter covers it";
  // Without a printer Qt writes PDF; there are no printer settings to show.
  SelectPrinter(-1);
  EXPECT_FALSE(TPrinterProperties::Open(-1));
  EXPECT_FALSE(TPrinterProperties::DocOpen(-1));
  EXPECT_EQ(FProperties + FDocument, 0);
}

TEST_F(PrinterDialogs, DialogsShowForARealPrinter)
{
  const QStringList printers = Printers();
  if (printers.isEmpty())
    GTEST_SKIP() << "no print queue on this machine: the dialogs need a real printer (a CUPS queue, e.g. cups-pdf)";
  const int last = static_cast<int>(printers.size()) - 1;
  EXPECT_TRUE(TPrinterProperties::Open(last));
  EXPECT_EQ(FProperties, 1);
  // The name was noted while the dialog ran, which proves the printer had been selected before it
  // opened.
  EXPECT_EQ(FShownFor, printers[last]);
  EXPECT_EQ(Printer().printerName(), printers[last]);
  // The dialog's refusal comes back as false, yet printer 0 stays selected.
  FAnswer = false;
  EXPECT_FALSE(TPrinterProperties::DocOpen(0));
  EXPECT_EQ(FDocument, 1);
  EXPECT_EQ(Printer().printerName(), printers[0]);
}

TEST(PrinterNames, ATestsOwnListReplacesTheSystemsUntilRestored)
{
  const TPrinterNames former = SetPrinterNames([] { return QStringList{"Office", "R&D Laser"}; });
  EXPECT_EQ(Printers(), (QStringList{"Office", "R&D Laser"}));
  EXPECT_NO_THROW(SelectPrinter(1));
  EXPECT_THROW(SelectPrinter(2), EPrinter);
  SetPrinterNames(former);
  EXPECT_EQ(Printers(), QPrinterInfo::availablePrinterNames());
  SetPrinterNames({});
  EXPECT_EQ(Printers(), QPrinterInfo::availablePrinterNames()) << "an empty source restores the system's list";
}
