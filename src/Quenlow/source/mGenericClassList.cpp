#include "mGenericClassList.h"

#include <cxxabi.h>

#include <cstdlib>

QString ClassNameOf(const std::type_info& AType)
{
  int status = 0;
  char* demangled = abi::__cxa_demangle(AType.name(), nullptr, nullptr, &status);
  const QString name = QString::fromLatin1(status == 0 && demangled ? demangled : AType.name());
  std::free(demangled);
  return name;
}
