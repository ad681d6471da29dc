#pragma once
// The program's current printer and its settings dialogs.
#include "Exceptions.h"

#include <QStringList>

#include <functional>

class QPrinter;
class QWidget;

// An index that names no printer of the system's list.
class EPrinter : public Exception {
public:
  using Exception::Exception;
};

// The program's printer object, shared by the report window and the helpers below; created
// with the first use, destroyed with the application object.
QPrinter& Printer();
// Whether APrinter is a printer the system can talk to; without one Qt would quietly write a PDF
// file instead.
bool IsSystemPrinter(const QPrinter& APrinter);
// Names of the printers installed on the system, in the order that the indexes below refer to.
// A name is the printer's real one and may hold any character, "&" included.
QStringList Printers();
// Where Printers() takes the names from; tests give their own list so that no printer is needed.
using TPrinterNames = std::function<QStringList()>;
// Replaces the source and returns the former one; an empty function restores the system's list.
TPrinterNames SetPrinterNames(TPrinterNames ANames);
// Makes printer APrinterIdx of Printers() the current printer; -1 selects the system's default
// printer. Any other index raises EPrinter.
void SelectPrinter(int APrinterIdx);

// The modal dialogs behind TPrinterProperties; tests replace them so that nothing blocks.
// Each edits the printer in place and answers whether the user confirmed.
struct TPrinterDialogs {
  std::function<bool(QPrinter&, QWidget*)> Properties;  // default: Qt's page-setup dialog
  std::function<bool(QPrinter&, QWidget*)> Document;    // default: Qt's print dialog
};
// Replaces the dialogs and returns the former ones; an empty function restores its default.
TPrinterDialogs SetPrinterDialogs(TPrinterDialogs ADialogs);

class TPrinterProperties {
public:
  TPrinterProperties() = delete;

  // Selects printer APrinterIdx and lets the user change its settings (paper, orientation,
  // margins); confirmed settings stay with the printer for this run. Nothing is shown when the
  // system has no such printer to talk to. AOwner defaults to the active window.
  // True when the user confirmed.
  static bool Open(int APrinterIdx, QWidget* AOwner = nullptr);
  // The same with the full print settings of the printer (copies, duplex, the printer's options).
  static bool DocOpen(int APrinterIdx, QWidget* AOwner = nullptr);
};
