#pragma once
// The exception root of the whole program and the run-time kinds the code raises.
#include <QByteArray>
#include <QCoreApplication>
#include <QString>

#include <exception>

class Exception : public std::exception {
public:
  explicit Exception(QString message) : FMessage(std::move(message)), FUtf8(FMessage.toUtf8()) {}
  const QString& Message() const noexcept { return FMessage; }
  const char* what() const noexcept override { return FUtf8.constData(); }

private:
  QString FMessage;
  QByteArray FUtf8;
};

// The message of the exception being handled, whatever its kind (call inside a catch block).
QString CurrentExceptionMessage();

// Mathematical errors; the floating-point kinds carry the run-time's fixed texts.
class EMathError : public Exception {
public:
  using Exception::Exception;
};
class EZeroDivide : public EMathError {
public:
  EZeroDivide() : EMathError(QCoreApplication::translate("Platform", "Floating point division by zero")) {}
};
class EInvalidOp : public EMathError {
public:
  EInvalidOp() : EMathError(QCoreApplication::translate("Platform", "Invalid floating point operation")) {}
};
class EOverflow : public EMathError {
public:
  EOverflow() : EMathError(QCoreApplication::translate("Platform", "Floating point overflow")) {}
};

// Text that cannot be converted: "Unable to convert %s.", "'%s' is not a valid integer value", ...
class EConvertError : public Exception {
public:
  using Exception::Exception;
};

// Container errors: "Item not found", "Duplicates not allowed", "List index out of bounds (%d)".
class EListError : public Exception {
public:
  using Exception::Exception;
  static EListError ItemNotFound() { return EListError(QCoreApplication::translate("Platform", "Item not found")); }
  static EListError Duplicates() { return EListError(QCoreApplication::translate("Platform", "Duplicates not allowed")); }
  static EListError IndexOutOfBounds(long long index)
  {
    return EListError(QCoreApplication::translate("Platform", "List index out of bounds (%1)").arg(index));
  }
};

// An argument outside the values a function accepts.
class EArgumentException : public Exception {
public:
  using Exception::Exception;
};

// A failed assertion; raised only by the assertion handler.
class EAssertionFailed : public Exception {
public:
  using Exception::Exception;
};

// A file that cannot be read, written or understood.
class EFileError : public Exception {
public:
  using Exception::Exception;
};
