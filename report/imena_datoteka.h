// Safe file names for a column's files: a label never decides where a file is written.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// "Zelvarinta_" + label (in NFC) + Nastavak with every character of the label that is
// unsafe in a file name replaced by '_' (path separators, runs of dots, control and
// reserved characters, direction overrides and line separators), the label cut to a
// sane length.
std::string ImeDatoteke(const std::string& Oznaka, std::string_view Nastavak = ".docx");

// ImeDatoteke of each label, with "_2", "_3", ... where names would repeat
// (compared without regard to letter case, as Windows does).
std::vector<std::string> ImenaDatoteka(const std::vector<std::string>& Oznake,
                                       std::string_view Nastavak = ".docx");
