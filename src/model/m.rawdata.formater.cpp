/*
 * Tracks manual placement of one group of wells at a time: Initialize sets the group size and the
 * wells per click, StepIt counts down, and OnChange hears the remaining count after each change.
 */
#include "m.rawdata.formater.h"

#include "CodeSiteLogger.h"
#include "Format.h"
#include "mAssert.h"

#include <QCoreApplication>

TMaterialDirection ToMaterialDirection(int AValue)
{
  VASSERT(AValue >= mdVeritical && AValue <= mdRandom, "Invalid Parameter!!");
  return static_cast<TMaterialDirection>(AValue);
}

QString DirectionName(TMaterialDirection AValue)
{
  switch (AValue) {
  case mdVeritical:
    return QStringLiteral("mdVeritical");
  case mdHorizontal:
    return QStringLiteral("mdHorizontal");
  case mdRandom:
    return QStringLiteral("mdRandom");
  }
  throw EArgumentException(Format(QCoreApplication::translate("Model", "Argument out of range: %d is no TMaterialDirection"),
                                  {static_cast<int>(AValue)}));
}

TRawdataFormater::TRawdataFormater()
{
  Initialize(cmStandard, mdVeritical);
  // Has to follow Initialize, which switches the formatter on.
  FEnabled = false;
}

void TRawdataFormater::Initialize(TCriteriaMaterial ASeed, TMaterialDirection ADir)
{
  TCodeSiteLogger& log = CodeSite();
  log.EnterMethod(this, QStringLiteral("Initialize"));
  log.Send(QStringLiteral("Material"), CriteriaName(ASeed));
  log.Send(QStringLiteral("Direction"), DirectionName(ADir));
  // Both fields are set first because the parameterless Initialize derives the counts from them.
  FSeed = ASeed;
  FDir = ADir;
  Initialize();
  log.ExitMethod(this, QStringLiteral("Initialize"), QVariant());
}

void TRawdataFormater::Initialize()
{
  const int size = WellCount(FSeed);
  VASSERT(size > 0, "Handled code not exists!!");
  FRemainCnt = size;
  // For a group of 3, random mode counts 3, 2, 1, 0 over three clicks; the other directions reach
  // 0 in one.
  FCapacity = FDir == mdRandom ? 1 : FRemainCnt;
  FEnabled = true;
  DoChange();
}

void TRawdataFormater::StepIt()
{
  FRemainCnt -= FCapacity;
  // On the last click the subscriber gets 0 here, then the full size of the next group from
  // Initialize.
  DoChange();
  if (FRemainCnt == 0)
    Initialize();
}

bool TRawdataFormater::CanInit() const
{
  const int size = WellCount(FSeed);
  return size > 0 && (FRemainCnt == 0 || FRemainCnt == size);
}

void TRawdataFormater::DoChange()
{
  // A copy: the subscriber may replace the callback while it runs.
  if (const std::function<void(int)> handler = OnChange)
    handler(FRemainCnt);
}
