/*
 * Turns the exception being handled into a message text by rethrowing it and letting handlers,
 * ordered from the specific to the general, choose the wording.
 */
#include "Exceptions.h"

#include <new>

QString CurrentExceptionMessage()
{
  try {
    throw;
  } catch (const Exception& e) {
    return e.Message();
  } catch (const std::bad_alloc&) {
    return QCoreApplication::translate("Platform", "Out of memory");
  } catch (const std::exception& e) {
    return QString::fromUtf8(e.what());
  } catch (...) {
    return QCoreApplication::translate("Platform", "Unknown error");
  }
}
