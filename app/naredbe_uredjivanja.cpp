#include "app/naredbe_uredjivanja.h"

#include <QAction>
#include <QUndoStack>
#include <QStringList>
#include <algorithm>

#include "engine/polja_ulaza.h"

namespace {

QString Tekst(const std::string& s) { return QString::fromStdString(s); }

bool IsteKombinacije(const std::vector<TKombinacija>& A, const std::vector<TKombinacija>& B) {
  return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](const TKombinacija& a, const TKombinacija& b) {
    return a.Naziv == b.Naziv && a.VEd == b.VEd && a.Mx == b.Mx && a.My == b.My;
  });
}

bool IstiOtvori(const std::vector<TOtvor>& A, const std::vector<TOtvor>& B) {
  return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](const TOtvor& a, const TOtvor& b) {
    return a.Vrsta == b.Vrsta && a.x == b.x && a.y == b.y && a.a == b.a && a.b == b.b && a.D == b.D;
  });
}

}  // namespace

QStringList PoljaIzmjene(const TUlaz& A, const TUlaz& B) {
  QStringList Polja;
  if (A.Oznaka != B.Oznaka) Polja << QStringLiteral("oznake");
  if (A.Oblik != B.Oblik) Polja << QStringLiteral("oblika");
  if (A.Polozaj != B.Polozaj) Polja << QStringLiteral("položaja");
  if (A.BetaNacin != B.BetaNacin) Polja << QStringLiteral("načina β");
  if (A.VrstaArmature != B.VrstaArmature) Polja << QStringLiteral("vrste armature");
  const bool Opterecenje = !IsteKombinacije(RedoviOpterecenja(A), RedoviOpterecenja(B));
  for (const TPoljeUlaza& p : PoljaUlaza) {
    const bool Sila = p.Ime == "VEd" || p.Ime == "Mx" || p.Ime == "My";
    if (!Sila && !(A.*p.Clan == B.*p.Clan)) Polja << QString::fromLatin1(p.Ime.data(), static_cast<int>(p.Ime.size()));
  }
  if (Opterecenje) Polja << QStringLiteral("kombinacija");
  if (!IstiOtvori(A.Otvori, B.Otvori)) Polja << QStringLiteral("otvora");
  if (A.Element != B.Element) Polja << QStringLiteral("elementa");
  return Polja;
}

QString OpisIzmjene(const TUlaz& A, const TUlaz& B) {
  const QStringList Polja = PoljaIzmjene(A, B);
  const QString Stup = Tekst(B.Oznaka.empty() ? A.Oznaka : B.Oznaka);
  if (Polja.size() == 1) return QStringLiteral("promjena %1 (%2)").arg(Polja.front(), Stup);
  return QStringLiteral("promjena stupa %1").arg(Stup);
}

QString PopisOznaka(const std::vector<std::string>& Oznake) {
  constexpr std::size_t Najvise = 5;
  QStringList Dijelovi;
  for (std::size_t i = 0; i < std::min(Oznake.size(), Najvise); ++i) Dijelovi << Tekst(Oznake[i]);
  QString s = Dijelovi.join(QStringLiteral(", "));
  if (Oznake.size() > Najvise) s += QStringLiteral(" i još %1").arg(Oznake.size() - Najvise);
  return s;
}

void PratiKorake(QUndoStack* Koraci, QAction* Ponisti, QAction* Ponovi) {
  const auto Osvjezi = [Koraci, Ponisti, Ponovi] {
    Ponisti->setEnabled(Koraci->canUndo());
    Ponovi->setEnabled(Koraci->canRedo());
    Ponisti->setText(Koraci->canUndo() ? QStringLiteral("Poništi: ") + Koraci->undoText() : QStringLiteral("Poništi"));
    Ponovi->setText(Koraci->canRedo() ? QStringLiteral("Ponovi: ") + Koraci->redoText() : QStringLiteral("Ponovi"));
  };
  QObject::connect(Koraci, &QUndoStack::indexChanged, Ponisti, Osvjezi);
  QObject::connect(Koraci, &QUndoStack::cleanChanged, Ponisti, Osvjezi);
  Osvjezi();
}

TNaredbaIzmjene::TNaredbaIzmjene(TModelProjekta& Model, TNakonNaredbe Nakon, std::vector<TStavka> Stavke,
                                 const QString& Opis, int Unos, QUndoCommand* Roditelj)
    : QUndoCommand(Opis, Roditelj), Model(Model), Nakon(std::move(Nakon)), Stavke(std::move(Stavke)),
      Unos(Unos) {}

void TNaredbaIzmjene::Primijeni(bool Naprijed) {
  for (const TStavka& s : Stavke) Model.PostaviUlazStupa(s.Stup, Naprijed ? s.Poslije : s.Prije);
  // One column changed: it is shown; several: the selection stays.
  if (Stavke.size() == 1) Model.Odaberi(Stavke.front().Stup);
  TPromjena p;
  for (const TStavka& s : Stavke) p.Redovi.push_back(s.Stup);
  if (Nakon) Nakon(p);
}

void TNaredbaIzmjene::redo() { Primijeni(true); }
void TNaredbaIzmjene::undo() { Primijeni(false); }

bool TNaredbaIzmjene::mergeWith(const QUndoCommand* Druga) {
  const auto* d = dynamic_cast<const TNaredbaIzmjene*>(Druga);
  if (!d || Unos <= 0 || d->Unos != Unos || Stavke.size() != 1 || d->Stavke.size() != 1 ||
      d->Stavke.front().Stup != Stavke.front().Stup)
    return false;
  TStavka& s = Stavke.front();
  const TUlaz& Poslije = d->Stavke.front().Poslije;
  // typed back to where it began: no step at all
  if (IstiUlaz(s.Prije, Poslije)) {
    s.Poslije = Poslije;
    setObsolete(true);
    return true;
  }
  // the same fields as the step so far, or the edit moved on to another one
  const QStringList Polja = PoljaIzmjene(s.Prije, Poslije);
  if (Polja != PoljaIzmjene(d->Stavke.front().Prije, Poslije) && Polja != PoljaIzmjene(s.Prije, s.Poslije))
    return false;
  s.Poslije = Poslije;
  setText(OpisIzmjene(s.Prije, s.Poslije));
  return true;
}

TNaredbaUmetanja::TNaredbaUmetanja(TModelProjekta& Model, TNakonNaredbe Nakon,
                                   std::vector<std::pair<std::size_t, TUlaz>> Novi, const QString& Opis,
                                   bool OdaberiNovi, QUndoCommand* Roditelj)
    : QUndoCommand(Opis, Roditelj), Model(Model), Nakon(std::move(Nakon)), Novi(std::move(Novi)),
      OdabranPrije(Model.Odabran()), OdaberiNovi(OdaberiNovi) {}

void TNaredbaUmetanja::redo() {
  for (const auto& [i, u] : Novi) {
    TStupProjekta s;
    s.Ulaz = u;
    Model.Umetni(i, std::move(s));
  }
  if (OdaberiNovi && !Novi.empty()) Model.Odaberi(Novi.back().first);
  if (Nakon) Nakon({true, {}});
}

void TNaredbaUmetanja::undo() {
  for (auto it = Novi.rbegin(); it != Novi.rend(); ++it) Model.Ukloni(it->first);
  Model.Odaberi(OdabranPrije);
  if (Nakon) Nakon({true, {}});
}

TNaredbaBrisanja::TNaredbaBrisanja(TModelProjekta& Model, TNakonNaredbe Nakon, std::vector<std::size_t> Indeksi,
                                   QUndoCommand* Roditelj)
    : QUndoCommand(Roditelj), Model(Model), Nakon(std::move(Nakon)), Indeksi(std::move(Indeksi)),
      OdabranPrije(Model.Odabran()) {
  std::sort(this->Indeksi.begin(), this->Indeksi.end());
  std::vector<std::string> Oznake;
  for (const std::size_t i : this->Indeksi) Oznake.push_back(Model.Stup(i).Ulaz.Oznaka);
  setText((this->Indeksi.size() == 1 ? QStringLiteral("brisanje stupa %1") : QStringLiteral("brisanje stupova %1"))
              .arg(PopisOznaka(Oznake)));
}

void TNaredbaBrisanja::redo() {
  Obrisani.assign(Indeksi.size(), {});
  for (std::size_t k = Indeksi.size(); k-- > 0;) Obrisani[k] = Model.Ukloni(Indeksi[k]);
  if (!Indeksi.empty()) Model.Odaberi(std::min(Indeksi.front(), Model.BrojStupova() - 1));
  if (Nakon) Nakon({true, {}});
}

void TNaredbaBrisanja::undo() {
  for (std::size_t k = 0; k < Indeksi.size(); ++k) Model.Umetni(Indeksi[k], std::move(Obrisani[k]));
  Obrisani.clear();
  Model.Odaberi(OdabranPrije);
  if (Nakon) Nakon({true, {}});
}

TNaredbaPodataka::TNaredbaPodataka(TModelProjekta& Model, TNakonNaredbe Nakon, TPodaciProjekta Poslije)
    : QUndoCommand(QStringLiteral("podaci o projektu")), Model(Model), Nakon(std::move(Nakon)),
      Prije(Model.Podaci()), Poslije(std::move(Poslije)) {}

void TNaredbaPodataka::redo() {
  Model.PostaviPodatke(Poslije);
  if (Nakon) Nakon({});
}

void TNaredbaPodataka::undo() {
  Model.PostaviPodatke(Prije);
  if (Nakon) Nakon({});
}
