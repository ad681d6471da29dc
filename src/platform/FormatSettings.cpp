/*
 * Keeps one settings object for the process and replaces it as a whole.
 */
#include "FormatSettings.h"

TFormatSettings& FormatSettings()
{
  static TFormatSettings settings;
  return settings;
}

TFormatSettings SetFormatSettings(const TFormatSettings& settings)
{
  TFormatSettings former = FormatSettings();
  FormatSettings() = settings;
  return former;
}
