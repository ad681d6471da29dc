#pragma once
// The base of the settings services: typed access by option index to settings kept in a per-user
// store, with the defaults registered by the descendant while it is created.
#include "Exceptions.h"
#include "RegIniFile.h"
#include "mPreferences.h"

#include <QString>

#include <functional>
#include <memory>

// What becomes of an error raised by a settings service's creation handler: the start-up installs
// the standard error box; until then it is logged as an error. Returns the former handler.
using TCreateErrorHandler = std::function<void(const Exception&)>;
TCreateErrorHandler SetCreateErrorHandler(TCreateErrorHandler AHandler);

class TRegOption {
public:
  virtual ~TRegOption();
  TRegOption(const TRegOption&) = delete;
  TRegOption& operator=(const TRegOption&) = delete;

  // The store component the descendant supplied (valid after DoCreate).
  TRegIniFile& Reg() const { return *FReg; }

  virtual void AddSection(const QString& ASection, const TNameDefaults& ANameDefault);

  QString GetStr(int AIdx) const;
  void SetStr(int AIdx, const QString& Value);
  // Raises EConvertError "'%s' is not a valid integer value" when the stored text is no decimal integer.
  int GetInt(int AIdx) const;
  void SetInt(int AIdx, int Value);
  // The stored text read as an integer (non-zero is true); text that is not one reads as the default.
  bool GetBool(int AIdx) const;
  void SetBool(int AIdx, bool Value);

  // Fired by DoCreate once the store is ready: the descendant registers its sections here.
  std::function<void()> OnCreate;
  // Fired by DoDestroy before the catalogue goes.
  std::function<void()> OnDestroy;

protected:
  TRegOption() = default;

  // The descendant's store component, with the key path it lives under in APath.
  virtual TRegIniFile& GetRegIni(QString& APath) = 0;

  // Called by the descendant at the end of its constructor: creates the catalogue, takes the store
  // and its path from GetRegIni, then runs OnCreate. An error of OnCreate goes to the creation
  // error handler and creation ends there; the service exists regardless.
  virtual void DoCreate();
  // Called by the descendant at the start of its destructor; a second call does nothing.
  virtual void DoDestroy();

  const TOptionIndexer& Idx() const { return *FIdx; }

private:
  TRegIniFile* FReg = nullptr;
  std::unique_ptr<TOptionIndexer> FIdx;
};
