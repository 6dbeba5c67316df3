// Column reactions exported by a slab analysis: a CSV table with one row per
// column and load combination.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/zapisi.h"

struct TReakcijeStupa {
  std::string Stup;  // the column label, trimmed and in NFC
  std::vector<TKombinacija> Kombinacije;  // in table order
  std::size_t Redak = 0;  // line of its first row
};

struct TReakcije {
  std::vector<TReakcijeStupa> Stupci;  // in order of first appearance
  bool ImaMomente = false;             // the table has an Mx or My column
  std::string Datoteka;                // for the messages
};

// The table: a header naming the columns Stup, Kombinacija, VEd and optionally
// Mx, My in any order; separator ';', ',' or tab as found in the header; decimal
// comma or point, one of them in a file; fields may be quoted, and are trimmed either
// way; labels and names in NFC; UTF-8 with or without BOM; CR LF or LF. Any bad row
// (also text that is not UTF-8, or a label that differs from another only in case or
// invisible characters) throws std::runtime_error naming Datoteka and the line:
// nothing is returned in part.
TReakcije ProcitajReakcije(std::string_view Tekst, const std::string& Datoteka);

// Reads the file (a UTF-8 path) and parses it as above.
TReakcije UcitajReakcije(const std::string& Datoteka);

// Every column labelled as a table column gets its combinations replaced; each
// other table column becomes a new column with the defaults of ZadaniUlaz (beta
// from the moments when the table has them), appended in table order. Labels are
// compared trimmed and in NFC; a table label that differs from a column's only in
// case or invisible characters throws std::runtime_error naming both, before any
// change. Returns how many columns were created; Novi, when given, gets their labels.
int PrimijeniReakcije(std::vector<TUlaz>& Stupci, const TReakcije& Reakcije,
                      std::vector<std::string>* Novi = nullptr);
