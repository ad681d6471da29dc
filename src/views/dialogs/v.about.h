#pragma once
// The about box: the program's name and version, the maker's notice, a link to the end-user
// agreement and the maker's web address.
#include "mvw.vForm.h"
#include "svc.h"

class QLabel;
class QPushButton;
class TsvcOption;

class TvAbout : public TvForm {
  Q_OBJECT

public:
  explicit TvAbout(TsvcOption* AOption = GetOptionService(), QWidget* AParent = nullptr);

  static void Open(QWidget* AOwner = nullptr);

  // The maker's web address; the only address the box opens.
  static QString WebAddress() { return QStringLiteral("https://www.vornhalt.example/"); }

  // A click on a link of the box: "EULA" (exactly so) shows the agreement; a web address is
  // handed to the browser when it is an http(s) one.
  void HTMLabel1AnchorClick(const QString& AAnchor);

  QLabel* LabelVer() const { return FLabelVer; }
  QLabel* HTMLabel1() const { return FHTMLabel1; }
  QPushButton* Button1() const { return FButton1; }

protected:
  void RetranslateUi() override;

private:
  TsvcOption* FOption;
  QLabel* FImage1 = nullptr;
  QLabel* FLabelVer = nullptr;
  QLabel* FHTMLabel1 = nullptr;
  QPushButton* FButton1 = nullptr;
};
