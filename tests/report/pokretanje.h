// Test helpers for the report packages: run a reader program, read a file.
#pragma once

#include <QGuiApplication>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "tests/izvrsi.h"

namespace zvtest {

// The Qt application the drawings' text needs, made once for the whole test program.
inline void PokreniQt() {
  if (QGuiApplication::instance()) return;
  if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
  static int argc = 1;
  static char ime[] = "test_report";
  static char* argv[] = {ime, nullptr};
  new QGuiApplication(argc, argv);  // lives for the whole test program
}

inline std::string Procitaj(const std::filesystem::path& p) {
  std::ifstream f(p, std::ios::binary);
  std::stringstream s;
  s << f.rdbuf();
  return s.str();
}

}  // namespace zvtest
