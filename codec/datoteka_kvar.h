// Test seam of SpremiDatoteku: the operating system failing at a chosen step, for
// the failures a test cannot provoke otherwise (no rights when run as root, a
// rename or a flush that fails).
#pragma once

#include <functional>
#include <system_error>

enum class TKorakSpremanja { Stvaranje, Pisanje, Zatvaranje, Zamjena };

// Asked at each step; an error it returns stands for the step's own outcome.
using TKvarSpremanja = std::function<std::error_code(TKorakSpremanja)>;

// Installs Kvar (an empty one: the system decides) and returns the one it replaces.
TKvarSpremanja PostaviKvarSpremanja(TKvarSpremanja Kvar);
