/*
 * Holds the router and both class registries in one function-local static whose pointers start out
 * null. Initialising again keeps the instances that exist; after finalising, the accessors return
 * nullptr until the next initialisation.
 */
#include "mvw.Services.h"

#include <memory>

namespace {

struct TVwServices {
  std::unique_ptr<TMsgRouter<QString>> Router;
  std::unique_ptr<TGenericClassList> ClassList;
  std::unique_ptr<TGenericClassList> ClassList2;
};

TVwServices& Instances()
{
  static TVwServices instances;
  return instances;
}

}  // namespace

void InitializeVwServices()
{
  TVwServices& s = Instances();
  if (!s.Router)
    s.Router = std::make_unique<TMsgRouter<QString>>();
  if (!s.ClassList)
    s.ClassList = std::make_unique<TGenericClassList>();
  if (!s.ClassList2)
    s.ClassList2 = std::make_unique<TGenericClassList>();
}

void FinalizeVwServices()
{
  TVwServices& s = Instances();
  // Explicit resets fix this order; the struct's own destructor would free its members in reverse.
  s.Router.reset();
  s.ClassList.reset();
  s.ClassList2.reset();
}

TMsgRouter<QString>* VwRouter() { return Instances().Router.get(); }
TGenericClassList* VwClassList() { return Instances().ClassList.get(); }
TGenericClassList* VwClassList2() { return Instances().ClassList2.get(); }
