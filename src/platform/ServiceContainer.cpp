/*
 * Turns a type's run-time name into readable text for messages, keeping the raw name where
 * demangling fails.
 */
#include "ServiceContainer.h"

#if defined(__GNUC__) || defined(__clang__)
#include <cxxabi.h>
#endif

#include <cstdlib>

QString TServiceContainer::ReadableTypeName(const std::type_info& AType)
{
  const char* mangled = AType.name();
#if defined(__GNUC__) || defined(__clang__)
  int status = 0;
  char* demangled = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  if (status == 0 && demangled) {
    // Copied before the free, because __cxa_demangle returns a malloc'ed buffer.
    const QString name = QString::fromUtf8(demangled);
    std::free(demangled);
    return name;
  }
  std::free(demangled);
#endif
  return QString::fromUtf8(mangled);
}
