// The headless command's options, exit codes and messages for the user.
#pragma once

#include <exception>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

// Exit codes.
constexpr int IzlazUspjeh = 0;           // every calculation finished
constexpr int IzlazGreskeProracuna = 1;  // some calculation ended with errors
constexpr int IzlazGreskaUlaza = 2;      // usage, unreadable file or bad JSON

struct TGreskaUpotrebe : std::runtime_error {
  using std::runtime_error::runtime_error;
};

struct TOpcije {
  bool Json = false;
  bool Pomoc = false;
  bool Verzija = false;  // --version
  std::string Datoteka;  // empty or "-": standard input
  std::string Tlocrt;    // --plan: PNG of the plan (one column)
  std::string Presjek;   // --section: PNG of the section (one column)
  std::string Docx;      // --docx: the report file, or for an array the folder of reports
  std::string Dxf;       // --dxf: the plan as DXF, or for an array the folder of plans
  std::string Reakcije;  // --reactions: CSV table of load combinations per column
  std::string ProjektDocx;  // --project-report: one report of every column
  std::string SazetiDocx;   // --project-report-short: the compact project report
  std::string TlocrtKata;   // --floor-plan: PNG of the floor plan (a project with a floor)
  std::string DxfKata;      // --floor-dxf: the floor plan as DXF
  unsigned Poslova = 0;  // -j/--jobs: worker threads; 0 = one per core
  std::string Ifc;       // --ifc: a building model whose storeys and slabs are listed
  std::string IfcPloca;  // --ifc-slab: the slab (name, GlobalId or #number) to review
  bool IfcMreza = false;     // --ifc-grid: columns labelled by the nearest grid intersection
  std::string ProjektIzlaz;  // --project-out: the slab's floor written as a project
};

// Command-line arguments without the program name. Throws TGreskaUpotrebe.
TOpcije ProcitajOpcije(const std::vector<std::string>& Argumenti);

// An exception's message as the user reads it: the program's own (Croatian) text, and
// for what the library or the system throws (no memory left) a Croatian one.
std::string PorukaIznimke(const std::exception& Iznimka);

// Text for the terminal: control characters as escapes, invalid UTF-8 as \xNN.
std::string ZaTerminal(std::string_view Tekst);

// The usage text printed by --help and after a usage error.
extern const char* const UputaCli;
