#pragma once
// The process-wide message router and the two class registries. The program creates them at
// start and frees them at its end, and otherwise leaves them idle.
#include "mGenericClassList.h"
#include "mMsgRouter.h"

#include <QString>

// Creates the router, then the first registry, then the second, each only when it does not exist.
void InitializeVwServices();
// Frees them in the same order: router, first registry, second registry.
void FinalizeVwServices();

// The instances; nullptr while they do not exist.
TMsgRouter<QString>* VwRouter();
TGenericClassList* VwClassList();
TGenericClassList* VwClassList2();

// Creates the instances for its lifetime (from the start of main to its end).
class TVwServicesScope {
public:
  TVwServicesScope() { InitializeVwServices(); }
  ~TVwServicesScope() { FinalizeVwServices(); }
  TVwServicesScope(const TVwServicesScope&) = delete;
  TVwServicesScope& operator=(const TVwServicesScope&) = delete;
};
