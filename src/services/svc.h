#pragma once
// The shared model objects and the accessors through which every view reaches them and the two
// settings services. Nothing here happens by static initialisation: the start-up calls
// RegisterServices after the logger registry exists, and hands over the settings services once it
// has created them.
#include "ServiceContainer.h"

class TMaterialCalc;
class TRawdataContainer;
class TRawdataFormater;
class TStdCalc;
class TsvcI18n;
class TsvcOption;

// The process's container, which the accessors resolve from. It holds the model objects until it
// is cleared or the process ends.
TServiceContainer& GlobalContainer();

// Creates the plate model, the layout formatter, the standard calculation and the subject
// calculation, in this order, registers each as the instance of its class and builds AContainer.
// The logger registry must exist first: the standard calculation's fitters register their loggers.
void RegisterServices(TServiceContainer& AContainer);
// The same into GlobalContainer().
void RegisterServices();

// The settings services the start-up created; the accessors return nullptr before that.
void SetOptionService(TsvcOption* AService);
void SetI18nService(TsvcI18n* AService);
TsvcOption* GetOptionService();
TsvcI18n* GetI18nService();

// The model objects of GlobalContainer(); EResolveError before RegisterServices.
TRawdataContainer& GetRawdataContainer();
TRawdataFormater& GetRawdataFormater();
TStdCalc& GetStdCalc();
TMaterialCalc& GetMaterialCalc();
