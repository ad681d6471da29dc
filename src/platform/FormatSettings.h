#pragma once
// The process-wide regional format settings: read at the moment of use, set by the localisation
// service on every change of culture (and by tests).
#include <QChar>
#include <QString>

struct TFormatSettings {
  QChar DecimalSeparator = u'.';
  QChar DateSeparator = u'/';
  QString ShortDateFormat = QStringLiteral("M/d/yyyy");
};

// The settings in force.
TFormatSettings& FormatSettings();

// Replaces the settings in force; returns the former ones.
TFormatSettings SetFormatSettings(const TFormatSettings& settings);

// Restores the former settings when it goes out of scope (tests, temporary switches).
class TFormatSettingsScope {
public:
  explicit TFormatSettingsScope(const TFormatSettings& settings) : FFormer(SetFormatSettings(settings)) {}
  ~TFormatSettingsScope() { SetFormatSettings(FFormer); }
  TFormatSettingsScope(const TFormatSettingsScope&) = delete;
  TFormatSettingsScope& operator=(const TFormatSettingsScope&) = delete;

private:
  TFormatSettings FFormer;
};
