// Column widths of a data table whose cells wrap only at their spaces.
#pragma once

#include <string>
#include <vector>

// Sirine (twips) made wide enough that no word of Redovi (rows of cell markup, as
// TablicaRed takes them) breaks: a column narrower than its widest word with the
// cells' margins grows, and the width comes from the columns with the most to spare
// beyond their own widest words. The total stays; where no column has anything to
// spare, the widest word still breaks.
std::vector<int> SirineBezPrelamanjaRijeci(std::vector<int> Sirine,
                                           const std::vector<std::vector<std::string>>& Redovi);
