#pragma once
// A calculated plate with its three views, as the main window holds them before printing: the
// default layout of a kit, standards that pass quality control and subjects with values.
#include "m.calc.h"
#include "m.rawdata.container.h"
#include "m.rawdata.formater.h"
#include "m.rawdata.layout.h"
#include "v.mtrlresult.h"
#include "v.rawdata.h"
#include "v.stdresult.h"

#include <QStringList>

#include <memory>

struct TReportPlate {
  TRawdataContainer Plate;
  TRawdataFormater Formater;
  TStdCalc StdCalc;
  TMaterialCalc MaterialCalc;
  std::unique_ptr<TvRawdata> Grid;
  std::unique_ptr<TvStdResult> Std;
  std::unique_ptr<TvMtrlResult> Mtrl;

  // AColCount plate columns pasted, then the kit's default layout, then both calculations.
  TReportPlate(TCriteriaMaterial ATubes, int AColCount = 12)
  {
    static const double levels[] = {1.52, 0.61, 0.232, 0.061};
    QStringList lines;
    for (int r = 0; r < 8; ++r) {
      QStringList values;
      for (int c = 0; c < AColCount; ++c) {
        if (IsStandardWell(ATubes, c, r))
          values << QString::number(levels[r] + 0.004 * (c % 2), 'f', 3);
        else
          values << QString::number(0.1 + 0.013 * ((c * 8 + r) % 60), 'f', 3);
      }
      lines << values.join(u'\t');
    }
    Plate.Paste(lines, AColCount);
    Plate.AssignDefault(ATubes);
    Grid = std::make_unique<TvRawdata>(Plate, Formater);
    Std = std::make_unique<TvStdResult>(Plate, StdCalc, nullptr);
    Std->Initialize();
    Mtrl = std::make_unique<TvMtrlResult>(Plate, MaterialCalc, StdCalc, nullptr);
    Mtrl->Initailize();
  }
};
