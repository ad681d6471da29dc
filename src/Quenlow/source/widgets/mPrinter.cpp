/*
 * Keeps one shared QPrinter, selects the system printer it stands for by index, and shows the page
 * setup or print dialog on it. Both dialog entry points pass through ShowDialog, which selects
 * first and then calls the dialog function in force. The dialogs and the source of printer names
 * can be swapped, and each setter returns the former value for restoring.
 */
#include "mPrinter.h"

#include <QApplication>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include <memory>

namespace {

std::unique_ptr<QPrinter>& PrinterHolder()
{
  static std::unique_ptr<QPrinter> printer;
  return printer;
}

bool PageSetupDialog(QPrinter& printer, QWidget* owner)
{
  QPageSetupDialog dialog(&printer, owner);
  return dialog.exec() == QDialog::Accepted;
}

bool PrintDialog(QPrinter& printer, QWidget* owner)
{
  QPrintDialog dialog(&printer, owner);
  return dialog.exec() == QDialog::Accepted;
}

TPrinterDialogs& Dialogs()
{
  static TPrinterDialogs dialogs{PageSetupDialog, PrintDialog};
  return dialogs;
}

// False means either that the dialog was not accepted or that no system printer was available.
// SelectPrinter may throw EPrinter before any dialog appears, and its selection stays even when
// the user cancels.
bool ShowDialog(int printerIdx, QWidget* owner, const std::function<bool(QPrinter&, QWidget*)>& dialog)
{
  SelectPrinter(printerIdx);
  QPrinter& printer = Printer();
  if (!IsSystemPrinter(printer))
    return false;
  return dialog(printer, owner ? owner : QApplication::activeWindow());
}

}  // namespace

bool IsSystemPrinter(const QPrinter& APrinter)
{
  return APrinter.outputFormat() == QPrinter::NativeFormat && !APrinter.printerName().isEmpty();
}

QPrinter& Printer()
{
  std::unique_ptr<QPrinter>& holder = PrinterHolder();
  // Created on first use, and again if asked for after the reset below.
  if (!holder) {
    holder = std::make_unique<QPrinter>(QPrinter::HighResolution);
    // The print plug-in goes with the application object; the printer must go before it.
    qAddPostRoutine([] { PrinterHolder().reset(); });
  }
  return *holder;
}

namespace {

QStringList SystemPrinterNames() { return QPrinterInfo::availablePrinterNames(); }

TPrinterNames& PrinterNames()
{
  static TPrinterNames names = SystemPrinterNames;
  return names;
}

}  // namespace

QStringList Printers() { return PrinterNames()(); }

// An empty ANames brings the system list back.
TPrinterNames SetPrinterNames(TPrinterNames ANames)
{
  TPrinterNames former = std::move(PrinterNames());
  PrinterNames() = ANames ? std::move(ANames) : SystemPrinterNames;
  return former;
}

void SelectPrinter(int APrinterIdx)
{
  const QStringList names = Printers();
  // With three printers the valid indexes are -1 to 2, where -1 means the default printer. The
  // names are read anew on each call, so an index fits only while the list is unchanged.
  if (APrinterIdx < -1 || APrinterIdx >= names.size())
    throw EPrinter(QCoreApplication::translate("Printer", "Printer selected is not valid"));
  const QString name = APrinterIdx == -1 ? QPrinterInfo::defaultPrinterName() : names[APrinterIdx];
  Printer().setPrinterName(name);
}

// Each empty member falls back to its real dialog separately, so one can be replaced alone.
TPrinterDialogs SetPrinterDialogs(TPrinterDialogs ADialogs)
{
  TPrinterDialogs former = std::move(Dialogs());
  Dialogs().Properties = ADialogs.Properties ? std::move(ADialogs.Properties) : PageSetupDialog;
  Dialogs().Document = ADialogs.Document ? std::move(ADialogs.Document) : PrintDialog;
  return former;
}

bool TPrinterProperties::Open(int APrinterIdx, QWidget* AOwner)
{
  return ShowDialog(APrinterIdx, AOwner, Dialogs().Properties);
}

bool TPrinterProperties::DocOpen(int APrinterIdx, QWidget* AOwner)
{
  return ShowDialog(APrinterIdx, AOwner, Dialogs().Document);
}
