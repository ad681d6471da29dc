#pragma once
// A registry of object instances, one per class, keyed by the class name.
#include "Exceptions.h"

#include <QCoreApplication>
#include <QString>

#include <map>
#include <memory>
#include <typeinfo>

class EArgumentNilException : public EArgumentException {
public:
  using EArgumentException::EArgumentException;
};
class EGenericAlreadyRegistered : public Exception {
public:
  using Exception::Exception;
};

// The readable name of a type, "TsvcOption" or "ns::TThing".
QString ClassNameOf(const std::type_info& AType);

class TGenericClassList {
public:
  TGenericClassList() = default;
  virtual ~TGenericClassList() = default;
  TGenericClassList(const TGenericClassList&) = delete;
  TGenericClassList& operator=(const TGenericClassList&) = delete;

  // Registers an instance under its class name. Given as unique_ptr, the registry takes it and
  // frees it with itself; given as shared_ptr, its last owner frees it. On a failure (null, or a
  // class already registered) the caller keeps the instance.
  template <class C>
  void Add(std::unique_ptr<C>&& AGenricInstance)
  {
    const QString name = CheckedName(AGenricInstance.get());
    FList.emplace(name, std::shared_ptr<C>(std::move(AGenricInstance)));
  }
  template <class C>
  void Add(const std::shared_ptr<C>& AGenricInstance)
  {
    const QString name = CheckedName(AGenricInstance.get());
    FList.emplace(name, AGenricInstance);
  }

  int Count() const { return static_cast<int>(FList.size()); }

private:
  template <class C>
  QString CheckedName(const C* AInstance) const
  {
    if (!AInstance)
      throw EArgumentNilException(QCoreApplication::translate("Quenlow", "Cannot add a nil instance"));
    const QString name = ClassNameOf(typeid(*AInstance));
    if (FList.count(name))
      throw EGenericAlreadyRegistered(QCoreApplication::translate("Quenlow", "Genric Item already registered"));
    return name;
  }

  std::map<QString, std::shared_ptr<void>> FList;
};
