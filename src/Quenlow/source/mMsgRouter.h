#pragma once
// A router of notifications and functions by id: any number of handlers per id (each run before,
// as, or after the main ones) and at most one function per id and stage.
#include "Exceptions.h"

#include <QCoreApplication>
#include <QString>
#include <QVariant>

#include <algorithm>
#include <functional>
#include <initializer_list>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class ERouter : public Exception {
public:
  using Exception::Exception;
};
class ERouterMethodIDAlreadyExists : public ERouter {
public:
  using ERouter::ERouter;
};

// A notification handler. Handlers are told apart by identity, so keep the handle to remove it or
// to avoid adding it twice.
using TRouterProc = std::shared_ptr<const std::function<void()>>;
inline TRouterProc MakeRouterProc(std::function<void()> AProc)
{
  return std::make_shared<const std::function<void()>>(std::move(AProc));
}
using TRouterFunc = std::function<bool()>;

// The id as text for messages.
template <class T>
QString RouterIdText(const T& AID)
{
  if constexpr (std::is_convertible_v<const T&, QString>)
    return QString(AID);
  else
    return QVariant::fromValue(AID).toString();
}

template <class T>
class TMsgRouter {
public:
  TMsgRouter() = default;
  TMsgRouter(const TMsgRouter&) = delete;
  TMsgRouter& operator=(const TMsgRouter&) = delete;

  // Forgets the main handlers and main functions; those run before and after stay.
  void Clear()
  {
    FExcutes.clear();
    FNotifys.clear();
  }

  // Runs the id's handlers: those before, the main ones, those after, each in the order added.
  void Notify(const T& AID) const
  {
    RunAll(FNotifyBefores, AID);
    RunAll(FNotifys, AID);
    RunAll(FNotifyAfters, AID);
  }

  void On(const T& AID, const TRouterProc& AProc) { AddTo(FNotifys, AID, AProc); }
  void OnBefore(const T& AID, const TRouterProc& AProc) { AddTo(FNotifyBefores, AID, AProc); }
  void OnAfter(const T& AID, const TRouterProc& AProc) { AddTo(FNotifyAfters, AID, AProc); }
  void On(std::initializer_list<T> AIDs, const TRouterProc& AProc)
  {
    for (const T& id : AIDs)
      On(id, AProc);
  }
  void OnBefore(std::initializer_list<T> AIDs, const TRouterProc& AProc)
  {
    for (const T& id : AIDs)
      OnBefore(id, AProc);
  }
  void OnAfter(std::initializer_list<T> AIDs, const TRouterProc& AProc)
  {
    for (const T& id : AIDs)
      OnAfter(id, AProc);
  }

  // Removes AProc from the id's main handlers only.
  void RemoveHandler(const T& AID, const TRouterProc& AProc)
  {
    auto it = FNotifys.find(AID);
    if (it == FNotifys.end())
      return;
    auto& list = it->second;
    list.erase(std::remove(list.begin(), list.end(), AProc), list.end());
  }

  // Registers the id's main, before or after function; an id has at most one of each.
  void On(const T& AID, TRouterFunc AFunc) { SetIn(FExcutes, AID, std::move(AFunc)); }
  void OnBefore(const T& AID, TRouterFunc AFunc) { SetIn(FExcuteBefores, AID, std::move(AFunc)); }
  void OnAfter(const T& AID, TRouterFunc AFunc) { SetIn(FExcuteAfters, AID, std::move(AFunc)); }
  // Removes the id's main function.
  void RemoveHandler(const T& AID) { FExcutes.erase(AID); }

  // Runs the id's before function, then its main function (even when the before one said false),
  // then its after function; true when none of them said false. A missing function counts as true.
  bool Excute(const T& AID) const
  {
    const bool before = Call(FExcuteBefores, AID);
    const bool main = Call(FExcutes, AID);
    const bool after = Call(FExcuteAfters, AID);
    return before && main && after;
  }

private:
  using TProcs = std::vector<TRouterProc>;

  static void AddTo(std::map<T, TProcs>& AMap, const T& AID, const TRouterProc& AProc)
  {
    if (!AProc)
      return;
    TProcs& list = AMap[AID];
    if (std::find(list.begin(), list.end(), AProc) == list.end())
      list.push_back(AProc);
  }
  static void RunAll(const std::map<T, TProcs>& AMap, const T& AID)
  {
    auto it = AMap.find(AID);
    if (it == AMap.end())
      return;
    // A handler may change the lists; run the ones there were when the notification started.
    const TProcs list = it->second;
    for (const TRouterProc& proc : list)
      if (*proc)
        (*proc)();
  }
  static void SetIn(std::map<T, TRouterFunc>& AMap, const T& AID, TRouterFunc AFunc)
  {
    if (AMap.count(AID))
      throw ERouterMethodIDAlreadyExists(QCoreApplication::translate("Quenlow", "[%1]Method ID is already exists")
                                             .arg(RouterIdText(AID)));
    AMap.emplace(AID, std::move(AFunc));
  }
  static bool Call(const std::map<T, TRouterFunc>& AMap, const T& AID)
  {
    auto it = AMap.find(AID);
    if (it == AMap.end() || !it->second)
      return true;
    return it->second();
  }

  std::map<T, TProcs> FNotifys;
  std::map<T, TProcs> FNotifyBefores;
  std::map<T, TProcs> FNotifyAfters;
  std::map<T, TRouterFunc> FExcutes;
  std::map<T, TRouterFunc> FExcuteBefores;
  std::map<T, TRouterFunc> FExcuteAfters;
};
