#pragma once
// Every command and slot runs inside this guard: an exception that reaches it is shown in the
// standard error box and the program goes on, so no exception ever crosses Qt's event loop.
#include "Exceptions.h"

#include <QString>

#include <functional>

class QWidget;

// Runs AStep; an exception is written to the log and shown through Seams().ErrorBox with its
// message. True when AStep ended normally.
bool GuardedRun(QWidget* AParent, const std::function<void()>& AStep);
