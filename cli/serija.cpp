/*
 * Runs a batch of columns through ParalelnoRedom. Workers calculate each column's combinations and
 * write its optional pictures, DXF and report into a ring slot, and a second callback hands each
 * slot to Ispisi in input order. Slot i % size is reused, so the ring's size is passed to
 * ParalelnoRedom as its window.
 */
#include "serija.h"

#include <algorithm>
#include <exception>

#include "drawing/platno_dxf.h"
#include "engine/kombinacije.h"
#include "engine/radnici.h"
#include "izlazne_datoteke.h"
#include "opcije.h"
#include "report/izvjestaj.h"
#include "kat/izvod_kata.h"

unsigned BrojRadnika(const TOpcije& Opcije, std::size_t BrojStupaca, bool PiseDatoteke) {
  // A calculation-only batch smaller than NajmanjeZaParalelniProracun runs on one thread; a batch
  // that writes files uses -j or the core count.
  if (!PiseDatoteke && BrojStupaca < NajmanjeZaParalelniProracun) return 1;
  return Opcije.Poslova > 0 ? Opcije.Poslova : BrojJezgri();
}

void ObradiSeriju(const std::vector<TUlaz>& Stupci, const TOpcije& Opcije,
                  const std::vector<std::string>& Izvjestaji,
                  const std::vector<std::string>& Crtezi, unsigned Radnika,
                  const std::function<void(std::size_t, const TStupSerije&)>& Ispisi,
                  const TPodaciProjekta* Podaci, const std::vector<TDodatakKata>* Kat) {
  const bool slike = !Opcije.Tlocrt.empty() || !Opcije.Presjek.empty();
  const bool piseDatoteke = slike || !Izvjestaji.empty() || !Crtezi.empty();
  // Fonts need the Qt application, made here before any worker draws.
  if (piseDatoteke) OsigurajQt();
  // Zero would leave the ring empty and make i % size undefined.
  Radnika = std::max(Radnika, 1u);
  // Results wait in a ring until their turn to be printed: a few per thread when
  // each column takes a report, more when it is only calculated.
  const std::size_t prozor = piseDatoteke ? 4 * std::size_t{Radnika} : 1024;
  // At least one slot even for no columns, never more than the batch: 3 columns on 4 file-writing
  // threads give min(16, 3) = 3.
  std::vector<TStupSerije> gotovi(std::min(prozor, std::max<std::size_t>(Stupci.size(), 1)));
  std::vector<TRadnoIzvjestaja> radno(piseDatoteke ? Radnika : 0);

  ParalelnoRedom(
      Stupci.size(), Radnika, gotovi.size(),
      [&](std::size_t i, unsigned Radnik) {
        TStupSerije& s = gotovi[i % gotovi.size()];
        // The slot still holds the error of column i - size.
        s.Greska.clear();
        const TUlaz& u = Stupci[i];
        if (Kat && i < Kat->size()) ProracunajSDodatkom(u, (*Kat)[i], s.Rez);
        else ProracunajKombinacije(u, s.Rez);
        // A column that was not calculated writes no files, but its slot still reaches Ispisi.
        if (!s.Rez.Izracunato) return;
        try {
          if (!Opcije.Tlocrt.empty()) PisiSliku(true, Opcije.Tlocrt, u, s.Rez);
          if (!Opcije.Presjek.empty()) PisiSliku(false, Opcije.Presjek, u, s.Rez);
          if (!Crtezi.empty()) SpremiDxf(Crtezi[i], u, s.Rez, Podaci ? Podaci->Naziv : std::string());
          // radno[Radnik] belongs to this worker alone, so no two threads share it.
          if (!Izvjestaji.empty()) SpremiIzvjestaj(Izvjestaji[i], u, s.Rez, 0, nullptr, &radno[Radnik], Podaci);
        } catch (const std::exception& e) {
          s.Greska = PorukaIznimke(e);
        }
      },
      [&](std::size_t i) { Ispisi(i, gotovi[i % gotovi.size()]); });
}
