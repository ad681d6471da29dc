#include "mRegOption.h"

#include "IntText.h"
#include "CodeSiteLogger.h"
#include "FloatText.h"
#include "Format.h"
#include "mAssert.h"

#include <QCoreApplication>

namespace {

TCreateErrorHandler& CreateErrorHandler()
{
  static TCreateErrorHandler handler;
  return handler;
}

void HandleCreateError(const Exception& AError)
{
  if (CreateErrorHandler())
    CreateErrorHandler()(AError);
  else
    CodeSite().SendError(AError.Message());
}

// "True"/"False" in any letter case, or a number (non-zero is true).
bool StrToBool(const QString& AText)
{
  if (AText.compare(QStringLiteral("True"), Qt::CaseInsensitive) == 0)
    return true;
  if (AText.compare(QStringLiteral("False"), Qt::CaseInsensitive) == 0)
    return false;
  if (const std::optional<double> number = TextToFloat(AText, u'.'))
    return *number != 0;
  throw EConvertError(Format(QCoreApplication::translate("Quenlow", "'%s' is not a valid boolean value"), {AText}));
}

}  // namespace

TCreateErrorHandler SetCreateErrorHandler(TCreateErrorHandler AHandler)
{
  // Moved out before the new handler goes in, so the caller can put the former one back later.
  TCreateErrorHandler former = std::move(CreateErrorHandler());
  CreateErrorHandler() = std::move(AHandler);
  return former;
}

TRegOption::~TRegOption() = default;

void TRegOption::DoCreate()
{
  FIdx = std::make_unique<TOptionIndexer>();
  QString path;
  FReg = &GetRegIni(path);
  if (!path.isEmpty())
    FReg->SetPath(path);
  if (!OnCreate)
    return;
  try {
    // Runs once FIdx and FReg are set, so the handler may already call AddSection. When it throws
    // one of the exceptions caught below, the error is reported, DoCreate still returns normally
    // and sections added so far stay.
    OnCreate();
  } catch (const Exception& e) {
    HandleCreateError(e);
  } catch (const std::exception& e) {
    HandleCreateError(Exception(QString::fromUtf8(e.what())));
  }
}

void TRegOption::DoDestroy()
{
  // A missing FIdx means not created or already destroyed; a repeated call then does not run
  // OnDestroy again.
  if (!FIdx)
    return;
  // Comes before the reset so that the handler can still use the settings.
  if (OnDestroy)
    OnDestroy();
  FIdx.reset();
}

void TRegOption::AddSection(const QString& ASection, const TNameDefaults& ANameDefault)
{
  FIdx->Add(ASection, ANameDefault);
}

QString TRegOption::GetStr(int AIdx) const
{
  return FReg->ReadString(FIdx->GetSection(AIdx), FIdx->GetName(AIdx), FIdx->GetDefault(AIdx));
}

void TRegOption::SetStr(int AIdx, const QString& Value)
{
  FReg->WriteString(FIdx->GetSection(AIdx), FIdx->GetName(AIdx), Value);
}

int TRegOption::GetInt(int AIdx) const { return StrToInt(GetStr(AIdx)); }

void TRegOption::SetInt(int AIdx, int Value) { SetStr(AIdx, QString::number(Value)); }

bool TRegOption::GetBool(int AIdx) const
{
  // The default text is converted on each call, so one that is no boolean throws even when a value
  // is stored.
  return FReg->ReadBool(FIdx->GetSection(AIdx), FIdx->GetName(AIdx), StrToBool(FIdx->GetDefault(AIdx)));
}

void TRegOption::SetBool(int AIdx, bool Value)
{
  FReg->WriteBool(FIdx->GetSection(AIdx), FIdx->GetName(AIdx), Value);
}
