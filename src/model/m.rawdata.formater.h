#pragma once
// The layout formatter: what the layout editor is placing by hand, in which direction, and how many
// wells of the current group are still to be placed.
#include "m.rawdata.types.h"

#include <QString>

#include <functional>

// 0, 1, 2 give mdVeritical, mdHorizontal, mdRandom; any other value is an assertion.
TMaterialDirection ToMaterialDirection(int AValue);
// "mdVeritical", "mdHorizontal" or "mdRandom"; a value outside the type raises EArgumentException.
QString DirectionName(TMaterialDirection AValue);

class TRawdataFormater {
public:
  // Standards, vertical, and disabled until the manual layout is switched on.
  TRawdataFormater();
  TRawdataFormater(const TRawdataFormater&) = delete;
  TRawdataFormater& operator=(const TRawdataFormater&) = delete;

  // Stores what is placed and how, then starts a new group.
  void Initialize(TCriteriaMaterial ASeed, TMaterialDirection ADir);
  // Starts a new group of Seed (asserts for a Seed without groups), enables the formatter and
  // reports the group size.
  void Initialize();
  // Counts one placement click; a group that is complete is followed at once by the next one.
  void StepIt();

  // No group is in progress.
  bool CanInit() const;
  bool Enabled() const { return FEnabled; }
  void SetEnabled(bool AValue) { FEnabled = AValue; }
  TCriteriaMaterial Seed() const { return FSeed; }
  TMaterialDirection Direction() const { return FDir; }
  // Wells one click places: the group size, or 1 in random mode.
  int Capacity() const { return FCapacity; }

  // The wells of the current group still to be placed; fired by Initialize() and StepIt() only.
  std::function<void(int)> OnChange;

private:
  void DoChange();

  TMaterialDirection FDir = mdVeritical;
  TCriteriaMaterial FSeed = cmStandard;
  int FCapacity = 0;
  int FRemainCnt = 0;
  bool FEnabled = false;
};
