#pragma once
#include <QString>

// The private home every test program runs in (set up before QCoreApplication exists).
namespace TestEnvironment {
// Root of the temporary home folder of this test run.
QString Home();
// Path of a fixture file under tests/data.
QString DataFile(const QString& name);
}
