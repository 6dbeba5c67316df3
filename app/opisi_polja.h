// The tooltip of each input row: what it is, its unit, its range and the clause of
// EN 1992-1-1 it enters.
#pragma once

#include <QString>
#include <string_view>

// Empty for a name without a description.
QString OpisPolja(std::string_view Ime);
