#include "report/sirine_stupaca.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "report/visina_bloka.h"

namespace {

// The text of a cell's runs: the character data of its w:t elements, references kept.
std::string TekstCelije(std::string_view Xml) {
  std::string t;
  for (std::size_t i = Xml.find("<w:t"); i != std::string_view::npos; i = Xml.find("<w:t", i + 1)) {
    const char c = i + 4 < Xml.size() ? Xml[i + 4] : 'x';
    if (c != '>' && c != ' ') continue;
    const std::size_t od = Xml.find('>', i);
    const std::size_t kraj = Xml.find("</w:t>", od);
    if (od == std::string_view::npos || kraj == std::string_view::npos) break;
    t += Xml.substr(od + 1, kraj - od - 1);
  }
  return t;
}

}  // namespace

std::vector<int> SirineBezPrelamanjaRijeci(std::vector<int> Sirine,
                                           const std::vector<std::vector<std::string>>& Redovi) {
  // the cells' margins (2 x 80 twips), and a twentieth more for a word processor's
  // rounding and kerning than the widths of the estimate
  constexpr int Margine = 160 + 40;
  constexpr double Rezerva = 1.05;
  constexpr int Korak = 10;
  std::vector<int> treba(Sirine.size(), 0);
  for (const std::vector<std::string>& red : Redovi)
    for (std::size_t i = 0; i < red.size() && i < Sirine.size(); ++i)
      treba[i] = std::max(treba[i], static_cast<int>(std::ceil(Rezerva * SirinaNajduljeRijeci(TekstCelije(red[i]), 10.5))) +
                                        Margine);
  for (std::size_t i = 0; i < Sirine.size(); ++i) {
    // one step at a time from the column with the most to spare
    while (Sirine[i] < treba[i]) {
      std::size_t od = Sirine.size();
      int najvise = 0;
      for (std::size_t j = 0; j < Sirine.size(); ++j)
        if (j != i && Sirine[j] - std::max(treba[j], Korak) > najvise) {
          najvise = Sirine[j] - std::max(treba[j], Korak);
          od = j;
        }
      if (od == Sirine.size()) break;
      const int k = std::min({Korak, najvise, treba[i] - Sirine[i]});
      Sirine[od] -= k;
      Sirine[i] += k;
    }
  }
  return Sirine;
}
