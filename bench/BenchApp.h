/*
 * Supplies the whole main function of a widget benchmark as one macro, which a benchmark source
 * expands once after registering its benchmarks. The expansion first redirects the environment
 * into a temporary folder, then builds the application, then lets the benchmark library parse the
 * remaining arguments and run.
 */
#pragma once
// The entry of a widget benchmark: an application on the offscreen platform with a private home,
// so a run never touches the user's settings or documents.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <cstdlib>

// The variables must be set before QApplication is constructed, because Qt picks its platform
// plugin there. The folder object comes first so that it is destroyed last, after the application.
// QApplication removes the arguments it knows from argc and argv before the benchmark library
// reads them.
#define VANTOGA_WIDGET_BENCHMARK_MAIN()                                                   \
  int main(int argc, char** argv)                                                         \
  {                                                                                       \
    QTemporaryDir home(QDir::tempPath() + QStringLiteral("/vantoga-bench-XXXXXX"));       \
    const QByteArray root = home.path().toLocal8Bit();                                    \
    setenv("HOME", root.constData(), 1);                                                  \
    setenv("XDG_CONFIG_HOME", (root + "/.config").constData(), 1);                        \
    setenv("XDG_DATA_HOME", (root + "/.local/share").constData(), 1);                     \
    setenv("XDG_STATE_HOME", (root + "/.local/state").constData(), 1);                    \
    setenv("QT_QPA_PLATFORM", "offscreen", 1);                                            \
    QDir().mkpath(home.path() + QStringLiteral("/Documents"));                            \
    QApplication app(argc, argv);                                                         \
    benchmark::Initialize(&argc, argv);                                                   \
    benchmark::RunSpecifiedBenchmarks();                                                  \
    benchmark::Shutdown();                                                                \
    return 0;                                                                             \
  }
