// The bill of punching reinforcement of a whole project: the columns' schedules
// summed per kind, diameter and height.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/ploca/iskaz_armature.h"

// One line of the bill: all the studs of one diameter and height, or all the
// stirrup legs of one diameter.
struct TStavkaIskaza {
  TVrstaArmature Vrsta = vaMozdanici;
  double Promjer = 0, Visina = 0;  // Visina: studs only (0 for stirrups)
  std::int64_t Krakova = 0;        // rails (studs only)
  std::int64_t Komada = 0;         // studs or legs
  double Masa = 0;                 // kg
};

// The lines in order of kind, diameter and height; schedules without a layout add nothing.
std::vector<TStavkaIskaza> IskazProjekta(const std::vector<TSpecifikacija>& Specifikacije);

// Rails of one type in the whole project: equal in diameter, stud height,
// studs, s0, sr and length.
struct TKrakIskaza {
  double Promjer = 0, Visina = 0;
  TTipKraka Tip;  // Komada: rails of this type in all columns
};

// The rail types of the studs, ordered by diameter, height, studs, s0, sr and length.
std::vector<TKrakIskaza> KrakoviProjekta(const std::vector<TSpecifikacija>& Specifikacije);

// Table of the rail types under the bill; nothing without studs.
void TablicaKrakovaProjekta(const std::vector<TKrakIskaza>& Krakovi);

// Table "Iskaz armature za proboj" of the lines and their total; a sentence when
// no column has a layout.
void TablicaIskazaProjekta(const std::vector<TStavkaIskaza>& Stavke);
