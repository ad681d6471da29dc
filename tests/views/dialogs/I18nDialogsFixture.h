#pragma once
// The settings dialogs' tests: a private settings store, both settings services of their own
// (also handed to the accessors, for the dialogs' Open), scripted seams, and a way to switch the
// language with a translator the test controls.
#include "../services/ServicesFixture.h"
#include "ScriptedSeams.h"

#include "svc.h"
#include "svc.i18n.h"
#include "svc.option.h"
#include "v.choicestore.h"

#include <QCoreApplication>
#include <QEvent>
#include <QHash>
#include <QKeyEvent>
#include <QTranslator>

// Translates the texts it was given, under any context.
class TMapTranslator : public QTranslator {
public:
  explicit TMapTranslator(QHash<QString, QString> ATexts) : FTexts(std::move(ATexts)) {}
  bool isEmpty() const override { return false; }
  QString translate(const char*, const char* ASource, const char* = nullptr, int = -1) const override
  {
    return FTexts.value(QString::fromUtf8(ASource));
  }

private:
  QHash<QString, QString> FTexts;
};

class DialogsTest : public ServicesTest {
protected:
  DialogsTest()
  {
    SetOptionService(&FOption);
    SetI18nService(&FI18n);
    // Every test is a first start of its own.
    StartupChoices() = TvChoiceStore();
  }
  ~DialogsTest() override
  {
    if (FTranslator)
      QCoreApplication::removeTranslator(FTranslator.get());
    SetOptionService(nullptr);
    SetI18nService(nullptr);
  }

  // Installs a translator and lets every view see the language change.
  void Translate(QHash<QString, QString> ATexts)
  {
    FTranslator = std::make_unique<TMapTranslator>(std::move(ATexts));
    QCoreApplication::installTranslator(FTranslator.get());
    DeliverLanguageChange();
  }
  static void DeliverLanguageChange() { QCoreApplication::sendPostedEvents(nullptr, QEvent::LanguageChange); }

  const TCultureInfo& CultureNamed(const QString& AName) const
  {
    for (const TCultureInfo& culture : FI18n.Localizer().Cultures())
      if (culture.Name == AName)
        return culture;
    static const TCultureInfo none;
    return none;
  }
  int CultureIndexOf(const QString& AName) const
  {
    const QList<TCultureInfo>& cultures = FI18n.Localizer().Cultures();
    for (int i = 0; i < cultures.size(); ++i)
      if (cultures[i].Name == AName)
        return i;
    return -1;
  }

  static void PressEnter(QWidget* AWidget)
  {
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QCoreApplication::sendEvent(AWidget, &press);
  }

  ScriptedSeams FSeams;
  TsvcOption FOption{Documents()};
  TsvcI18n FI18n{QLocale(QStringLiteral("en_US"))};
  std::unique_ptr<TMapTranslator> FTranslator;
};
