/*
 * Takes the class names that key TGenericClassList from TServiceContainer.
 */
#include "mGenericClassList.h"

#include "ServiceContainer.h"

QString ClassNameOf(const std::type_info& AType) { return TServiceContainer::ReadableTypeName(AType); }
