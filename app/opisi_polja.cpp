/*
 * Holds a one-line Croatian help text for each input field, keyed by its TUlaz name, giving units,
 * the allowed range and the clause it rests on; OpisPolja returns the text for a name. The table
 * is a compile-time array searched in order, so adding a field means adding one pair and raising
 * the declared count to match. The keys are the names input rows use, so they must stay spelled
 * exactly as those rows give them for a text to be found.
 */
#include "app/opisi_polja.h"

#include <array>
#include <utility>

namespace {

// Keyed by the TUlaz field an input row feeds.
constexpr std::array<std::pair<std::string_view, const char*>, 35> Opisi{{
    {"Oznaka", "Oznaka stupa: naziv u izvještaju i u imenu datoteke."},
    {"Element", "Element: stropna ploča ili temelj samac pod centričnim stupom (6.4.2(2), 6.4.4(2))."},
    {"Bx", "Bx: tlocrtna dimenzija temelja u smjeru x [mm]; stup je u sredini temelja."},
    {"By", "By: tlocrtna dimenzija temelja u smjeru y [mm]; stup je u sredini temelja."},
    {"Oblik", "Oblik presjeka stupa: pravokutni ili okrugli (6.4.2)."},
    {"Polozaj", "Položaj stupa: unutarnji, rubni ili kutni (6.4.2(4), slika 6.15)."},
    {"BetaNacin", "Način određivanja beta: približne vrijednosti (6.4.3(6)), iz momenata "
                  "(6.4.3(3)-(5)) ili zadana ručno."},
    {"VrstaArmature", "Vrsta armature za proboj: moždanici s glavama ili vilice (9.4.3)."},
    {"cx", "cx: stranica stupa okomito na slobodni rub [mm], > 0."},
    {"cy", "cy: stranica stupa uz slobodni rub [mm], > 0."},
    {"D", "D: promjer okruglog stupa [mm], > 0."},
    {"ax", "ax: prepust ploče od lica stupa do slobodnog ruba u smjeru x [mm], >= 0 (6.4.2(4))."},
    {"ay", "ay: prepust ploče od lica stupa do slobodnog ruba u smjeru y [mm], >= 0 (6.4.2(4))."},
    {"h", "h: debljina ploče [mm], najmanje 100; s armaturom za proboj najmanje 200 (9.3.2(1))."},
    {"c", "c: zaštitni sloj betona do vanjskih šipki [mm] (4.4.1)."},
    {"fix", "Promjer šipki glavne armature u smjeru x (vanjski sloj) [mm]; ulazi u rho,l (6.4.4(1))."},
    {"sx", "Razmak šipki glavne armature u smjeru x [mm], > 0; ulazi u rho,l (6.4.4(1))."},
    {"fiy", "Promjer šipki glavne armature u smjeru y [mm]; ulazi u rho,l (6.4.4(1))."},
    {"sy", "Razmak šipki glavne armature u smjeru y [mm], > 0; ulazi u rho,l (6.4.4(1))."},
    {"fck", "fck: karakteristična tlačna čvrstoća betona [MPa], 12 do 90 (tablica 3.1)."},
    {"fywk", "fywk: granica popuštanja armature za proboj [MPa], 400 do 600 (3.2.2(3)); "
             "fywd,ef prema 6.4.5(1)."},
    {"sigmaCp", "sigma,cp: prosječno normalno naprezanje u ploči [MPa], tlak pozitivan (6.4.4(1))."},
    {"BetaRucno", "Beta zadana ručno, >= 1 (6.4.3(3))."},
    {"fiSw", "Promjer armature za proboj [mm]; glava moždanika oko 3 promjera (9.4.3)."},
    {"sr", "sr: radijalni razmak opsega armature, <= 0,75 d (9.4.3(1)); 0 = automatski."},
    {"s0", "s0: razmak prvog opsega od lica stupa, 0,3 d do 0,5 d (9.4.3(1)); 0 = automatski."},
    {"gamaC", "gama,c: parcijalni koeficijent za beton, 1,0 do 2,0; preporučeno 1,5 (2.4.2.4)."},
    {"gamaS", "gama,s: parcijalni koeficijent za čelik, 1,0 do 2,0; preporučeno 1,15 (2.4.2.4)."},
    {"alfaCC", "alfa,cc: koeficijent dugotrajnih učinaka, 0,8 do 1,0; preporučeno 1,0 (3.1.6(1))."},
    {"CRdcKoef", "Brojnik CRd,c = koef. / gama,c, 0,10 do 0,25; preporučeno 0,18 (6.4.4(1))."},
    {"k1", "k1: koeficijent uz sigma,cp, 0 do 0,2; preporučeno 0,1 (6.4.4(1))."},
    {"vRdMaxKoef", "Koeficijent u vRd,max = koef. · ni · fcd, 0,3 do 0,6; preporučeno 0,4 (6.4.5(3))."},
    {"kMax", "kmax: najveće vEd,1 s armaturom za proboj je kmax · vRd,c, 1,0 do 2,5; "
             "preporučeno 1,5 (6.4.5(1))."},
    {"vMinKoef", "Koeficijent u vmin = koef. · k^1,5 · fck^0,5, 0,02 do 0,05; preporučeno 0,035 "
                 "(6.4.4(1), izraz 6.3N)."},
    {"Otvori", "Otvori u blizini stupa: bliži od 6d umanjuju kontrolne opsege (6.4.2(3), slika 6.14)."},
}};

}  // namespace

// Linear scan in table order; names must match exactly, including case, so "cx" finds its text
// while "Cx" does not.
QString OpisPolja(std::string_view Ime) {
  // The first entry with a matching name is returned, so its text is the one shown even if the
  // same key appears again further down the table.
  for (const auto& [ime, opis] : Opisi)
    if (ime == Ime) return QString::fromUtf8(opis);
  // A name with no entry gives an empty QString, which callers receive in place of a description.
  return {};
}
