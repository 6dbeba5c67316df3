// Writing the records of the headless command and the project file as JSON.
#pragma once

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/poruke.h"
#include "engine/ploca/iskaz_armature.h"
#include "engine/zapisi.h"

// Every TRez field under its own name, in record order. Doubles keep their
// exact value (a non-finite one becomes null), Greske and Napomene are arrays
// of lines, enumerations are enumerator names, Obris holds the used segments,
// Kombinacije one object per load combination.
nlohmann::ordered_json RezUJson(const TRez& Rez);

// The schedule of the punching reinforcement; null when no layout was adopted.
nlohmann::ordered_json SpecifikacijaUJson(const TSpecifikacija& Specifikacija);
// Every TUlaz field under its own name, as UlazIzJsona reads it back: doubles
// exact, enumerations as enumerator names.
nlohmann::ordered_json UlazUJson(const TUlaz& Ulaz);
