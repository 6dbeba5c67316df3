// zelvarinta-cli: the punching check without the window.
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "naredba.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  try {
    std::vector<std::string> argumenti;
    for (int i = 1; i < argc; ++i) argumenti.emplace_back(argv[i]);
    return PokreniCli(argumenti, std::cin, std::cout, std::cerr);
  } catch (const std::exception& e) {
    std::cerr << "zelvarinta-cli: " << PorukaIznimke(e) << '\n';
    return IzlazGreskaUlaza;
  }
}
