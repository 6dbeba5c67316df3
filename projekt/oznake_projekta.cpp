/*
 * Makes a project's column labels unique: a label whose KljucOznake was already seen gets the
 * first " (n)" from 2 up whose key no label takes, and the rename is reported.
 */
#include "projekt/oznake_projekta.h"

#include <unordered_set>

#include "engine/tekst/oznake.h"

bool IsteOznake(const std::string& A, const std::string& B) {
  return A == B || KljucOznake(A) == KljucOznake(B);
}

std::vector<std::string> OznakeUciniJedinstvenima(std::vector<TUlaz>& Stupovi) {
  std::vector<std::string> promjene;
  std::unordered_set<std::string> oznake;
  oznake.reserve(Stupovi.size());
  // All keys go in first, so a new name never takes a later label: "S1", "s1", "S1 (2)" renames
  // "s1" to "s1 (3)".
  for (const TUlaz& u : Stupovi) oznake.insert(KljucOznake(u.Oznaka));
  std::unordered_set<std::string> vidjene;
  for (TUlaz& u : Stupovi) {
    if (vidjene.insert(KljucOznake(u.Oznaka)).second) continue;
    std::string nova;
    for (int n = 2;; ++n) {
      nova = u.Oznaka + " (" + std::to_string(n) + ")";
      if (!oznake.count(KljucOznake(nova))) break;
    }
    promjene.push_back(u.Oznaka + " -> " + nova);
    oznake.insert(KljucOznake(nova));
    vidjene.insert(KljucOznake(nova));
    u.Oznaka = nova;
  }
  return promjene;
}
