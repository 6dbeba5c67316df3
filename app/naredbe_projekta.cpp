// The window's project commands: the columns, the file, reactions, the project report.
#include <QCloseEvent>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QStringList>
#include <QProgressDialog>
#include <QUndoStack>
#include <algorithm>
#include <atomic>
#include <climits>
#include <exception>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "app/dijalog_podataka_projekta.h"
#include "app/duljina_oznake.h"
#include "app/glavni_prozor.h"
#include "app/postavke_programa.h"
#include "app/dijalog_promjene.h"
#include "app/naredbe_uredjivanja.h"
#include "app/tablica_projekta.h"
#include "app/poruke_seam.h"
#include "app/spremanje_seam.h"
#include "app/ulazni_panel.h"
#include "uvoz/reakcije.h"
#include "engine/tekst/sklonidba.h"
#include "report/imena_datoteka.h"
#include "engine/verzija.h"
#include "report/izvjestaj_projekta.h"
#include "report/sazetak.h"

namespace {

QString Tekst(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void TFrmMain::OsvjeziNaslov() {
  // Unsaved: a step since the last save, or a field typed that cannot be read yet.
  Model.PostaviPromijenjeno(!Undo->isClean() || !GreskaPanela.isEmpty());
  if (Model.Datoteka().empty() && !Model.Promijenjeno()) {
    setWindowTitle(NaslovProzora);
    return;
  }
  QString Ime = Model.Datoteka().empty() ? QStringLiteral("Novi projekt")
                                         : QFileInfo(Tekst(Model.Datoteka())).fileName();
  if (Model.Promijenjeno()) Ime += QLatin1Char('*');
  setWindowTitle(Ime + QStringLiteral(" - ") + NaslovProzora);
}

void TFrmMain::NoviProjektPrikazan() {
  Undo->clear();
  GreskaPanela.clear();
  PreurediTablicu();
  OznaciOdabraniURedu();
  PrikaziOdabrani(true);
  OsvjeziProjekt();
  PrilagodiStupce();
}

// A new column with the slab, materials and reinforcement of the selected one.
void TFrmMain::DodajKlik() {
  if (!PreuzmiPanel()) return;
  TUlaz u = UlazPrema(Model.Stup(Model.Odabran()).Ulaz);
  u.Oznaka = Model.SlobodnaOznaka();
  const QString Opis = QStringLiteral("dodavanje stupa %1").arg(Tekst(u.Oznaka));
  Izvrsi(new TNaredbaUmetanja(Model, NakonKoraka(), {{Model.BrojStupova(), std::move(u)}},
                              Opis));
  Obavijest(QStringLiteral("Dodan stup %1.").arg(Tekst(Model.Stup(Model.Odabran()).Ulaz.Oznaka)));
}

// Each selected column copied right after its source and named after it: "C1 (2)".
void TFrmMain::UdvostruciKlik() {
  if (!PreuzmiPanel()) return;
  const std::vector<std::size_t> Izvori = OdabraniStupovi();
  std::vector<std::string> Oznake;
  for (const std::size_t i : Izvori) Oznake.push_back(Model.Stup(i).Ulaz.Oznaka);
  const std::vector<std::string> Imena = Model.OznakeKopija(Oznake);
  std::vector<std::pair<std::size_t, TUlaz>> Kopije;
  for (std::size_t k = 0; k < Izvori.size(); ++k) {
    TUlaz u = Model.Stup(Izvori[k]).Ulaz;
    u.Oznaka = Imena[k];
    // positions in the list with the copies: the k copies above it moved it down by k
    Kopije.emplace_back(Izvori[k] + k + 1, std::move(u));
  }
  const QString Opis = (Izvori.size() == 1 ? QStringLiteral("udvostručenje stupa %1")
                                           : QStringLiteral("udvostručenje stupova %1"))
                           .arg(PopisOznaka(Oznake));
  Izvrsi(new TNaredbaUmetanja(Model, NakonKoraka(), std::move(Kopije), Opis));
}

// The selected columns go at once; "Poništi" brings them back.
void TFrmMain::ObrisiKlik() {
  const std::vector<std::size_t> Redovi = OdabraniStupovi();
  if (Redovi.size() >= Model.BrojStupova()) {
    Obavijest(QStringLiteral("Projekt zadržava barem jedan stup."));
    return;
  }
  // A field that cannot be read belongs to a column that is going away, or is kept.
  if (std::find(Redovi.begin(), Redovi.end(), Model.Odabran()) == Redovi.end() && !PreuzmiPanel()) return;
  GreskaPanela.clear();
  auto* n = new TNaredbaBrisanja(Model, NakonKoraka(), Redovi);
  const QString Opis = n->text();
  Izvrsi(n);
  Obavijest(QStringLiteral("Obrisano: %1 (Uredi > Poništi vraća).").arg(Opis));
}

// One field set on every selected column in one step.
void TFrmMain::PromijeniOdabraneKlik() {
  if (!PreuzmiPanel()) return;
  const std::vector<std::size_t> Redovi = OdabraniStupovi();
  TDijalogPromjene Dijalog(Model.Stup(Model.Odabran()).Ulaz, static_cast<int>(Redovi.size()), this);
  if (Dijalog.exec() != QDialog::Accepted) return;
  std::vector<TNaredbaIzmjene::TStavka> Stavke;
  std::vector<std::string> Oznake;
  for (const std::size_t i : Redovi) {
    TUlaz u = Model.Stup(i).Ulaz;
    Dijalog.Primijeni(u);
    if (IstiUlaz(u, Model.Stup(i).Ulaz)) continue;
    Oznake.push_back(u.Oznaka);
    Stavke.push_back({i, Model.Stup(i).Ulaz, std::move(u)});
  }
  if (Stavke.empty()) {
    Obavijest(QStringLiteral("Odabrani stupovi već imaju tu vrijednost."));
    return;
  }
  const QString Opis = QStringLiteral("promjena %1 (%2)").arg(Dijalog.ImePolja(), PopisOznaka(Oznake));
  Izvrsi(new TNaredbaIzmjene(Model, NakonKoraka(), std::move(Stavke), Opis));
  Obavijest(QStringLiteral("Promijenjeno stupova: %1.").arg(Oznake.size()));
}

bool TFrmMain::ProracunajSveStupove() {
  PanelPromijenjen();
  {
    const TZauzeto Zauzeto;
    Model.ProracunajSve();
  }
  OsvjeziTablicu({});
  // A bad number stays in its edit for the user to correct.
  PrikaziOdabrani(false);
  OsvjeziProjekt();
  PrilagodiStupce();
  return GreskaPanela.isEmpty();
}

void TFrmMain::ProracunajSveKlik() {
  ProracunajSveStupove();
  // the counts of outcomes are in the line under the table: said once
  Obavijest(QStringLiteral("Proračunato: %1.").arg(Tekst(BrojIImenica(static_cast<long long>(Model.BrojStupova()), ImStup))));
}

// Rows of a known label replace that column's combinations; every other label
// becomes a new column with the default geometry. Nothing changes on a bad table.
void TFrmMain::UvozReakcijaKlik() {
  if (!PreuzmiPanel()) return;
  try {
    const QString Ime = PitajDatotekuReakcija(this);
    if (Ime.isEmpty()) return;
    const TReakcije Reakcije = UcitajReakcije(Ime.toStdString());
    for (const TReakcijeStupa& s : Reakcije.Stupci)
      if (const QString Preduga = PorukaPredugeOznake(s.Stup, QStringLiteral("u retku %1").arg(s.Redak));
          !Preduga.isEmpty())
        throw std::runtime_error(QStringLiteral("%1: %2").arg(Ime, Preduga).toStdString());
    std::size_t Kombinacija = 0;
    for (const TReakcijeStupa& s : Reakcije.Stupci) Kombinacija += s.Kombinacije.size();
    std::vector<TUlaz> Ulazi;
    Ulazi.reserve(Model.BrojStupova());
    for (std::size_t i = 0; i < Model.BrojStupova(); ++i) Ulazi.push_back(Model.Stup(i).Ulaz);
    const int Novih = PrimijeniReakcije(Ulazi, Reakcije);
    for (TUlaz& u : Ulazi) UskladiOpterecenje(u);

    // Moments into a column whose beta is approximate would be ignored without a word.
    std::vector<std::size_t> Priblizni;
    std::vector<std::string> Oznake;
    if (Reakcije.ImaMomente)
      for (std::size_t i = 0; i < Model.BrojStupova(); ++i)
        if (Ulazi[i].BetaNacin == bnPriblizno && !IstiUlaz(Ulazi[i], Model.Stup(i).Ulaz)) {
          Priblizni.push_back(i);
          Oznake.push_back(Ulazi[i].Oznaka);
        }
    if (!Priblizni.empty() &&
        PitajDaNe(this,
                  QStringLiteral("Tablica donosi momente, a stupovi %1 računaju β približno (sl. 6.21N), "
                                 "pa momenti ne bi ulazili u proračun.\n\n"
                                 "Računati β iz momenata za te stupove?")
                      .arg(PopisOznaka(Oznake)),
                  QStringLiteral("β iz momenata"), QStringLiteral("Zadrži približno")))
      for (const std::size_t i : Priblizni) Ulazi[i].BetaNacin = bnIzMomenata;

    auto* Uvoz = new QUndoCommand(QStringLiteral("uvoz reakcija %1").arg(QFileInfo(Ime).fileName()));
    const TNakonNaredbe Nakon = NakonKoraka();
    std::vector<TNaredbaIzmjene::TStavka> Stavke;
    for (std::size_t i = 0; i < Model.BrojStupova(); ++i)
      if (!IstiUlaz(Ulazi[i], Model.Stup(i).Ulaz)) Stavke.push_back({i, Model.Stup(i).Ulaz, Ulazi[i]});
    std::vector<std::pair<std::size_t, TUlaz>> Novi;
    for (std::size_t i = Model.BrojStupova(); i < Ulazi.size(); ++i) Novi.emplace_back(i, std::move(Ulazi[i]));
    // each part refreshes the window: undo runs them in reverse order
    if (!Stavke.empty()) new TNaredbaIzmjene(Model, Nakon, std::move(Stavke), {}, false, Uvoz);
    if (!Novi.empty()) new TNaredbaUmetanja(Model, Nakon, std::move(Novi), {}, false, Uvoz);
    if (Uvoz->childCount() > 0)
      Izvrsi(Uvoz);
    else
      delete Uvoz;
    PrikaziObavijest(this, QStringLiteral("Uvezeno stupova: %1, kombinacija: %2.\n"
                                          "Stvoreno novih stupova: %3.")
                               .arg(Reakcije.Stupci.size())
                               .arg(Kombinacija)
                               .arg(Novih));
  } catch (const std::exception& e) {
    PrikaziGreskuAplikacije(this, QString::fromUtf8(e.what()));
  }
}

bool TFrmMain::SpremiProjekt(bool PitajIme) {
  ZavrsiUnos();
  if (!PreuzmiPanel()) return false;
  QString Ime = Tekst(Model.Datoteka());
  if (PitajIme || Ime.isEmpty()) {
    Ime = PitajImeProjekta(this, true, Ime.isEmpty() ? QStringLiteral("projekt.zelvarinta") : Ime);
    if (Ime.isEmpty()) return false;
  }
  try {
    Model.Spremi(Ime.toStdString());
  } catch (const std::exception& e) {
    PrikaziGreskuAplikacije(this, QString::fromUtf8(e.what()));
    return false;
  }
  Undo->setClean();
  ZapamtiNedavnu(Ime);
  OsvjeziNaslov();
  Obavijest(QStringLiteral("Spremljeno: %1").arg(QFileInfo(Ime).fileName()));
  return true;
}

void TFrmMain::SpremiKlik() { SpremiProjekt(false); }

void TFrmMain::SpremiKaoKlik() { SpremiProjekt(true); }

bool TFrmMain::SmijeOdbaciti() {
  if (!Model.Promijenjeno()) return true;
  switch (PitajSpremanjePromjena(this)) {
    case TOdgovorSpremanja::Spremi: return SpremiProjekt(false);
    case TOdgovorSpremanja::Odbaci: return true;
    case TOdgovorSpremanja::Odustani: break;
  }
  return false;
}

void TFrmMain::NoviKlik() {
  if (!SmijeOdbaciti()) return;
  Model.Novi();
  NoviProjektPrikazan();
}

// A file that cannot be read leaves the open project exactly as it was.
bool TFrmMain::Otvori(const QString& Datoteka) {
  try {
    const TZauzeto Zauzeto;
    // read aside: a file the window refuses leaves the project on screen as it was
    TModelProjekta Ucitan;
    Ucitan.Otvori(Datoteka.toStdString());
    for (std::size_t i = 0; i < Ucitan.BrojStupova(); ++i)
      if (const QString Preduga = PorukaPredugeOznake(Ucitan.Stup(i).Ulaz.Oznaka, QString::number(i + 1));
          !Preduga.isEmpty())
        throw std::runtime_error(QStringLiteral("%1: %2").arg(Datoteka, Preduga).toStdString());
    Model = std::move(Ucitan);
    // a floor is read for its results: every column at once (microseconds each)
    Model.ProracunajSve();
  } catch (const std::exception& e) {
    PrikaziGreskuAplikacije(this, QString::fromUtf8(e.what()));
    return false;
  }
  ZapamtiNedavnu(Datoteka);
  NoviProjektPrikazan();
  if (!Model.PreimenovaneOznake().empty()) {
    // the renamed labels are not yet in the file
    Undo->resetClean();
    OsvjeziNaslov();
    QStringList Popis;
    for (const std::string& p : Model.PreimenovaneOznake()) Popis << Tekst(p);
    PrikaziObavijest(this, QStringLiteral("Oznake stupova u projektu moraju biti različite. Promijenjene su:\n") +
                               Popis.join(QLatin1Char('\n')));
  }
  return true;
}

void TFrmMain::OtvoriKlik() {
  if (!SmijeOdbaciti()) return;
  const QString Ime = PitajImeProjekta(this, false, QString());
  if (!Ime.isEmpty()) Otvori(Ime);
}

bool TFrmMain::OtvoriNedavnu(const QString& Datoteka) {
  if (!SmijeOdbaciti()) return false;
  return Otvori(Datoteka);
}

void TFrmMain::closeEvent(QCloseEvent* Dogadjaj) {
  if (SmijeOdbaciti()) {
    SpremiRaspored();
    Dogadjaj->accept();
  } else {
    Dogadjaj->ignore();
  }
}

// Every column is calculated first, so the report shows the project as it is now. The
// columns are drawn on every core; the progress dialog's "Odustani" stops the report
// and leaves no file.
void TFrmMain::IzvjestajProjektaKlik() {
  if (!PreuzmiPanel()) return;
  ProracunajSveStupove();
  try {
    const QString Osnova = Model.Datoteka().empty() ? QStringLiteral("projekt")
                                                    : QFileInfo(Tekst(Model.Datoteka())).completeBaseName();
    const QString Ime = PitajImeIzvjestaja(this, Tekst(ImeDatoteke(Osnova.toStdString())));
    if (Ime.isEmpty()) return;
    std::vector<TStupIzvjestaja> Stupovi;
    for (std::size_t i = 0; i < Model.BrojStupova(); ++i) {
      const TStupProjekta& s = Model.Stup(i);
      Stupovi.push_back({s.ImaRezultat ? &s.UlazProracuna : &s.Ulaz, &s.Rez,
                         s.UlazNeispravan ? s.Greska : std::string()});
    }
    const int Ukupno = static_cast<int>(std::min<std::size_t>(Stupovi.size(), INT_MAX));
    QProgressDialog Dijalog(QStringLiteral("Izvještaj projekta..."), QStringLiteral("Odustani"), 0, Ukupno, this);
    Dijalog.setObjectName(QStringLiteral("TijekIzvjestaja"));
    Dijalog.setWindowTitle(NaslovAplikacije);
    Dijalog.setWindowModality(Qt::WindowModal);
    // Shown at once: only a shown modal dialog takes events while the report runs,
    // so the window's own commands cannot start in between.
    Dijalog.setMinimumDuration(0);
    Dijalog.setValue(0);
    Dijalog.show();
    std::atomic<bool> Prekid{false};
    TTijekIzvjestaja Tijek;
    Tijek.Poslova = 0;
    Tijek.Prekid = &Prekid;
    Tijek.Napredak = [&](std::size_t Gotovo, std::size_t) {
      Dijalog.setLabelText(QStringLiteral("Izvještaj projekta: gotovo stupova %1 od %2").arg(Gotovo).arg(Ukupno));
      Dijalog.setValue(static_cast<int>(std::min<std::size_t>(Gotovo, INT_MAX)));  // a modal dialog takes the click here
      if (Dijalog.wasCanceled()) Prekid = true;
    };
    bool Zapisan = false;
    {
      const TZauzeto Zauzeto;
      Zapisan = SpremiIzvjestajProjekta(Ime.toStdString(), Model.Podaci(), Stupovi, 0, nullptr, Tijek);
    }
    if (Zapisan) OtvoriDatoteku(Ime);
  } catch (const std::exception& e) {
    PrikaziGreskuAplikacije(this, QString::fromUtf8(e.what()));
  }
}

void TFrmMain::PodaciProjektaKlik() {
  TDijalogPodatakaProjekta Dijalog(Model.Podaci(), this);
  if (Dijalog.exec() != QDialog::Accepted || Dijalog.Podaci() == Model.Podaci()) return;
  Izvrsi(new TNaredbaPodataka(Model, NakonKoraka(), Dijalog.Podaci()));
}

void TFrmMain::OProgramuKlik() {
  const QString Json = QStringLiteral("%1.%2.%3")
                           .arg(NLOHMANN_JSON_VERSION_MAJOR)
                           .arg(NLOHMANN_JSON_VERSION_MINOR)
                           .arg(NLOHMANN_JSON_VERSION_PATCH);
  PrikaziObavijest(this, QStringLiteral("O programu"),
                   QStringLiteral("Zelvarinta %1\n"
                                  "Proračun armature za proboj ploče prema HRN EN 1992-1-1 "
                                  "(točke 6.4 i 9.4.3).\n\n"
                                  "Korištene biblioteke: Qt %2, nlohmann/json %3.\n"
                                  "Izvještaj u Wordu, DXF, ZIP i PNG zapisuje vlastiti kod programa.")
                       .arg(QLatin1String(VerzijaPrograma), QLatin1String(qVersion()), Json));
}
