// Test helper: run a reader program (unzip, xmllint, python3, LibreOffice) through the shell.
#pragma once

#include <sys/wait.h>

#include <cstdio>
#include <string>

namespace zvtest {

// Standard output of a shell command; its exit code (-1 when it did not exit) into Izlaz.
inline std::string Izvrsi(const std::string& Naredba, int* Izlaz = nullptr) {
  std::string r;
  if (Izlaz) *Izlaz = -1;
  if (FILE* f = popen(Naredba.c_str(), "r")) {
    char buf[4096];
    std::size_t n;
    while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) r.append(buf, n);
    const int s = pclose(f);
    if (Izlaz) *Izlaz = WIFEXITED(s) ? WEXITSTATUS(s) : -1;
  }
  return r;
}

}  // namespace zvtest
