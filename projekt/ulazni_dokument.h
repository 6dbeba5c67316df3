// An input file of columns or a project: its bytes and its JSON document, every
// fault named in the words of the column reader.
#pragma once

#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "projekt/greska_ulaza.h"

// The whole content of a file, read as bytes, at most 256 MB whatever the file is (a
// pipe or a device too). Throws TGreskaUlaza naming the file.
std::string ProcitajDatoteku(const std::string& Datoteka);

// The JSON document of a column, an array of columns or a project file. Malformed
// JSON is named by line and column; a key given twice and a number beyond a double by
// the element of the array, or the column of the project (its number and label), and
// the keys leading to it: "stup 3 (S3): ključ \"VEd\": broj je izvan raspona".
nlohmann::json ParsirajJson(std::string_view Tekst);
