#pragma once
#include "Exceptions.h"

// A report that cannot be laid out, written or printed.
class ERptError : public Exception {
public:
  using Exception::Exception;
};
