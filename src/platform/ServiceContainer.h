#pragma once
// A small dependency-injection container: instances registered by their type (and an optional
// service name), then Build once, then Resolve by type. It keeps what it holds alive until it is
// cleared or destroyed.
#include "Exceptions.h"

#include <QCoreApplication>
#include <QString>

#include <map>
#include <memory>
#include <typeindex>
#include <typeinfo>
#include <utility>
#include <vector>

// A registration that cannot be made or a type that cannot be resolved.
class EResolveError : public Exception {
public:
  using Exception::Exception;
};

class TServiceContainer {
public:
  TServiceContainer() = default;
  TServiceContainer(const TServiceContainer&) = delete;
  TServiceContainer& operator=(const TServiceContainer&) = delete;

  // Registers AInstance as the single instance of T under AServiceName (empty: the default one).
  // Only before Build; a second registration of the same type and name is refused.
  template <class T>
  void RegisterInstance(std::shared_ptr<T> AInstance, const QString& AServiceName = QString())
  {
    if (!AInstance)
      throw EResolveError(QCoreApplication::translate("Platform", "Cannot register an empty instance of %1")
                              .arg(TypeName<T>()));
    if (FBuilt)
      throw EResolveError(QCoreApplication::translate("Platform", "Cannot register %1 after the container was built")
                              .arg(TypeName<T>()));
    const TKey key{std::type_index(typeid(T)), AServiceName};
    if (FInstances.count(key) != 0)
      throw EResolveError(QCoreApplication::translate("Platform", "%1 is already registered").arg(TypeName<T>()));
    std::shared_ptr<void> held = std::static_pointer_cast<void>(std::move(AInstance));
    FInstances.emplace(key, held);
    FOrder.push_back(std::move(held));
  }

  // Ends the registrations; Resolve answers only after it.
  void Build() { FBuilt = true; }
  bool Built() const { return FBuilt; }

  template <class T>
  T& Resolve(const QString& AServiceName = QString()) const
  {
    if (!FBuilt)
      throw EResolveError(QCoreApplication::translate("Platform", "Cannot resolve %1: the container is not built")
                              .arg(TypeName<T>()));
    const auto it = FInstances.find(TKey{std::type_index(typeid(T)), AServiceName});
    if (it == FInstances.end())
      throw EResolveError(QCoreApplication::translate("Platform", "Cannot resolve type: %1").arg(TypeName<T>()));
    return *static_cast<T*>(it->second.get());
  }

  template <class T>
  bool IsRegistered(const QString& AServiceName = QString()) const
  {
    return FInstances.count(TKey{std::type_index(typeid(T)), AServiceName}) != 0;
  }

  // Releases every instance, the last registered first, and starts over, unbuilt.
  void Clear()
  {
    FInstances.clear();
    while (!FOrder.empty())
      FOrder.pop_back();
    FBuilt = false;
  }

  ~TServiceContainer() { Clear(); }

  // The type's name as the source spells it, for the messages.
  template <class T>
  static QString TypeName()
  {
    return ReadableTypeName(typeid(T));
  }
  static QString ReadableTypeName(const std::type_info& AType);

private:
  using TKey = std::pair<std::type_index, QString>;

  std::map<TKey, std::shared_ptr<void>> FInstances;
  std::vector<std::shared_ptr<void>> FOrder;  // registration order, for releasing in reverse
  bool FBuilt = false;
};
