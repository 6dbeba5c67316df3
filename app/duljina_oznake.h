// How long a column's label may be. A label is a key of the project, a name on the
// drawings, in the reports and in file names: a few words at most. One of
// megabytes would stall every view that measures it.
#pragma once

#include <QString>
#include <string>

inline constexpr std::size_t NajduljaOznaka = 100;  // characters

// Characters (code points) of a UTF-8 label.
std::size_t ZnakovaOznake(const std::string& Oznaka);
// "Oznaka stupa <Gdje> ima 250 znakova, a najviše je 100."; empty for a label that fits.
QString PorukaPredugeOznake(const std::string& Oznaka, const QString& Gdje);
// The label as a view shows it: whole when it fits, else its start and "…".
QString PrikazOznake(const std::string& Oznaka);
