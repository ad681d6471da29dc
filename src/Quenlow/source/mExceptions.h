/*
 * Two exception types with static makers that take either finished text or a format and its
 * arguments. Catching EAbstractException catches ELogical too.
 */
#pragma once
// The roots of the foundation library's own exceptions.
#include "Exceptions.h"
#include "Format.h"

class EAbstractException : public Exception {
public:
  explicit EAbstractException(const QString& Msg) : Exception(Msg) {}
  static EAbstractException Create(const QString& Msg) { return EAbstractException(Msg); }
  static EAbstractException CreateFmt(const QString& Msg, const QVariantList& Args)
  {
    return EAbstractException(Format(Msg, Args));
  }
};

// Input that the model's logic rejects.
class ELogical : public EAbstractException {
public:
  using EAbstractException::EAbstractException;
  // Hides the inherited Create, whose result is an EAbstractException and would slip past a
  // handler for ELogical.
  static ELogical Create(const QString& Msg) { return ELogical(Msg); }
  static ELogical CreateFmt(const QString& Msg, const QVariantList& Args) { return ELogical(Format(Msg, Args)); }
};
