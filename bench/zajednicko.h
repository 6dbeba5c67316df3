// What the drawing and report benchmarks share: the worked example, calculated
// once, and a main that starts Qt (text needs a QGuiApplication; the offscreen
// platform needs no display).
#pragma once

#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include "engine/proracun.h"

struct TPrimjer {
  TUlaz Ulaz = ZadaniUlaz();
  TRez Rez;
  TPrimjer() { Proracunaj(Ulaz, Rez); }
};

inline const TPrimjer& Primjer() {
  static const TPrimjer p;
  return p;
}

// TAplikacija: QApplication where widgets are measured.
template <typename TAplikacija = QGuiApplication>
int PokreniSQtom(int argc, char** argv) {
  if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  TAplikacija app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
