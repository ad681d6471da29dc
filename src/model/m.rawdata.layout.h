#pragma once
// The two default plate layouts, one per kit, as pure functions of the kit and the position.
// Only cmNil_Antigen (two tubes) and cmNil_Antigen_Mitogen (three tubes) have a layout; any other
// criteria is an assertion "Exception occured when process the <criteria name>".
#include "m.rawdata.types.h"

// Two tubes: columns 5 and 6, rows 0 to 3. Three tubes: columns 3, 4 and 5, rows 0 to 3.
bool IsStandardWell(TCriteriaMaterial AMaterial, int c, int r);
// btStandard for a standard well, else btMaterial.
TBlockType BlockTypeAt(TCriteriaMaterial AMaterial, int c, int r);
// cmStandard for a standard well, else AMaterial.
TCriteriaMaterial CriteriaAt(TCriteriaMaterial AMaterial, int c, int r);
// The key of the section that holds (c, r) in the container of its block type.
int SectionIndexAt(TCriteriaMaterial AMaterial, int c, int r);
