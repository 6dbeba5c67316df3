// Chapters 5 to 9 of the calculation report: beta, the two punching checks,
// the punching reinforcement and the conclusion. Each appends to Tijelo and
// only formats what the engine stored in TRez.
#pragma once

#include <string>
#include <vector>

#include "engine/zapisi.h"

// 5. Koeficijent povećanja poprečne sile (6.4.3).
void PoglavljeBeta(const TUlaz& Ulaz, const TRez& Rez);

// 6. Provjera uz rub stupa (6.4.5(3)) and 7. Nosivost bez armature za proboj (6.4.4).
void PoglavljeNosivost(const TUlaz& Ulaz, const TRez& Rez);

// 8. Armatura za proboj (6.4.5, 9.4.3); nothing when no reinforcement is designed.
void PoglavljeArmatura(const TUlaz& Ulaz, const TRez& Rez);

// Chapter 8 exists only when reinforcement is needed, with or without a layout.
bool ImaPoglavljeArmatura(const TRez& Rez);

// Conclusion (numbered 8 or 9), the engine's notes and the basis of design.
void PoglavljeZakljucak(const TUlaz& Ulaz, const TRez& Rez);

// A verdict's comparison with both sides and the utilisation (math):
// v_{Ed,0} = 2,466 MPa <= v_{Rd,max} = 4,224 MPa (eta = 0,58). Greater is "&#62;".
std::string Usporedba(const std::string& Djelovanje, double vEd, const std::string& Nosivost,
                      double vRd);

// The formula rows of nu (6.6N) and vRd,max (6.4.5(3)).
void FormuleVRdMax(const TUlaz& Ulaz, const TRez& Rez);

// The formula rows of k (6.4.4(1)), CRd,c and vmin (6.3N).
void FormuleKVMin(const TUlaz& Ulaz, const TRez& Rez);

// The formula rows of vRd,c (6.47): symbols, the first term with its values, the
// larger of it and vmin; SigmaCp adds k1·sigma,cp.
void FormuleVRdc(const TUlaz& Ulaz, const TRez& Rez, bool SigmaCp);

// Splits a message text into its lines at CR LF, a lone CR or a lone LF;
// a break at the very end adds no empty line.
std::vector<std::string> RazdvojiRetke(const std::string& Tekst);
