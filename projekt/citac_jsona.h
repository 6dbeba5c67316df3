// JSON text to a document in one pass, in time linear in its size. Every fault names
// its place: malformed text (also a NUL byte) by line and column; a key given twice
// and a number beyond a double by the keys and elements leading to it, in the words
// of the column reader ("stup 3 (S3): ključ \"VEd\": ...").
#pragma once

#include <string_view>

#include <nlohmann/json.hpp>

// Throws TGreskaUlaza (projekt/json_ulaz.h).
nlohmann::json CitajJson(std::string_view Tekst);
