// The window's project commands: the columns, the file, reactions, the project report.
#include <QCloseEvent>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <algorithm>
#include <atomic>
#include <climits>
#include <exception>

#include <nlohmann/json.hpp>

#include "app/dijalog_podataka_projekta.h"
#include "app/glavni_prozor.h"
#include "app/izbornik.h"
#include "app/popis_stupova.h"
#include "app/poruke_seam.h"
#include "app/spremanje_seam.h"
#include "app/ulazni_panel.h"
#include "engine/reakcije.h"
#include "report/imena_datoteka.h"
#include "engine/verzija.h"
#include "report/izvjestaj_projekta.h"
#include "report/sazetak.h"

namespace {

QString Tekst(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

bool TFrmMain::PreuzmiPanel() {
  TUlaz u = Model.Stup(Model.Odabran()).Ulaz;
  try {
    UnosSadrzaj->CitajUlaz(u);
  } catch (const std::exception& e) {
    PrikaziGreskuCitanja(e);
    return false;
  }
  Model.PostaviUlaz(u);
  return true;
}

void TFrmMain::PrikaziOdabrani(bool PostaviPanel) {
  const TStupProjekta& s = Model.Stup(Model.Odabran());
  if (PostaviPanel) UnosSadrzaj->PostaviUlaz(s.Ulaz);
  Ulaz = s.Ulaz;
  Rez = s.Rez;
  ImaRezultat = s.ImaRezultat;
  OmoguciIzlaze();
  QStringList Redovi;
  if (ImaRezultat) {
    for (const std::string& Red : PrikaziRezultate(Ulaz, Rez)) Redovi.append(Tekst(Red));
    MemoRezultati->setPlainText(Redovi.join(QLatin1Char('\n')));
  } else if (!s.Greska.empty()) {
    PrikaziNeuspjeh(Tekst(s.Greska));
  } else {
    MemoRezultati->clear();
  }
  PostaviCrteze();
}

void TFrmMain::OsvjeziProjekt() {
  PopisStupova->Osvjezi(Model);
  OsvjeziNaslov();
}

void TFrmMain::OsvjeziNaslov() {
  if (Model.Datoteka().empty() && !Model.Promijenjeno()) {
    setWindowTitle(NaslovProzora);
    return;
  }
  QString Ime = Model.Datoteka().empty() ? QStringLiteral("Novi projekt")
                                         : QFileInfo(Tekst(Model.Datoteka())).fileName();
  if (Model.Promijenjeno()) Ime += QLatin1Char('*');
  setWindowTitle(Ime + QStringLiteral(" - ") + NaslovProzora);
}

// Leaving a column takes its rows along; a bad number keeps the user on it.
void TFrmMain::OdabirPromijenjen(int Red) {
  if (Red < 0 || static_cast<std::size_t>(Red) == Model.Odabran()) return;
  if (!PreuzmiPanel()) {
    PopisStupova->Osvjezi(Model);
    return;
  }
  Model.Odaberi(static_cast<std::size_t>(Red));
  PrikaziOdabrani();
  OsvjeziProjekt();
}

void TFrmMain::DodajKlik() {
  if (!PreuzmiPanel()) return;
  Model.Dodaj();
  PrikaziOdabrani();
  OsvjeziProjekt();
}

void TFrmMain::UdvostruciKlik() {
  if (!PreuzmiPanel()) return;
  Model.Udvostruci();
  PrikaziOdabrani();
  OsvjeziProjekt();
}

void TFrmMain::ObrisiKlik() {
  if (!Model.Obrisi()) return;
  PrikaziOdabrani();
  OsvjeziProjekt();
}

bool TFrmMain::ProracunajSveStupove() {
  bool PanelProcitan = true;
  TUlaz u = Model.Stup(Model.Odabran()).Ulaz;
  try {
    UnosSadrzaj->CitajUlaz(u);
    Model.PostaviUlaz(u);
  } catch (const std::exception& e) {
    Model.OznaciGreskuUlaza(e.what());
    PanelProcitan = false;
  }
  {
    const TZauzeto Zauzeto;
    Model.ProracunajSve();
  }
  // A bad number stays in its edit for the user to correct.
  PrikaziOdabrani(PanelProcitan);
  OsvjeziProjekt();
  return PanelProcitan;
}

void TFrmMain::ProracunajSveKlik() { ProracunajSveStupove(); }

// Rows of a known label replace that column's combinations; every other label
// becomes a new column with the default geometry. Nothing changes on a bad table.
void TFrmMain::UvozReakcijaKlik() {
  if (!PreuzmiPanel()) return;
  try {
    const QString Ime = PitajDatotekuReakcija(this);
    if (Ime.isEmpty()) return;
    const TReakcije Reakcije = UcitajReakcije(Ime.toStdString());
    std::size_t Kombinacija = 0;
    for (const TReakcijeStupa& s : Reakcije.Stupci) Kombinacija += s.Kombinacije.size();
    const int Novih = Model.UveziReakcije(Reakcije);
    PrikaziOdabrani();
    OsvjeziProjekt();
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
  ZapamtiNedavnu(Ime);
  OsvjeziNaslov();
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
  PrikaziOdabrani();
  OsvjeziProjekt();
}

// A file that cannot be read leaves the open project exactly as it was.
bool TFrmMain::Otvori(const QString& Datoteka) {
  try {
    const TZauzeto Zauzeto;
    Model.Otvori(Datoteka.toStdString());
  } catch (const std::exception& e) {
    PrikaziGreskuAplikacije(this, QString::fromUtf8(e.what()));
    return false;
  }
  ZapamtiNedavnu(Datoteka);
  PrikaziOdabrani();
  OsvjeziProjekt();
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
  if (SmijeOdbaciti())
    Dogadjaj->accept();
  else
    Dogadjaj->ignore();
}

// Every column is calculated first, so the report shows the project as it is now. The
// columns are drawn on every core; the progress dialog's "Odustani" stops the report
// and leaves no file.
void TFrmMain::IzvjestajProjektaKlik() {
  ProracunajSveStupove();
  try {
    const QString Osnova = Model.Datoteka().empty() ? QStringLiteral("projekt")
                                                    : QFileInfo(Tekst(Model.Datoteka())).completeBaseName();
    const QString Ime = PitajImeIzvjestaja(this, Tekst(ImeDatoteke(Osnova.toStdString())));
    if (Ime.isEmpty()) return;
    std::vector<TStupIzvjestaja> Stupovi;
    for (std::size_t i = 0; i < Model.BrojStupova(); ++i) {
      const TStupProjekta& s = Model.Stup(i);
      Stupovi.push_back({&s.Ulaz, &s.Rez, s.UlazNeispravan ? s.Greska : std::string()});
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
  if (Dijalog.exec() != QDialog::Accepted) return;
  Model.PostaviPodatke(Dijalog.Podaci());
  OsvjeziNaslov();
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
