/*
 * Builds the undo steps that change the project model, and the texts they show. Each command holds
 * a before and an after state. In redo and undo it writes one of them into TModelProjekta, then
 * calls its Nakon callback with a TPromjena that names the rows touched or marks a structural
 * change. The field-difference helpers name what changed. TNaredbaIzmjene uses them for its text,
 * and in mergeWith to decide whether a later keystroke step of the same edit joins it. PratiKorake
 * ties two actions to a QUndoStack so their state and text follow it.
 */
#include "app/naredbe_uredjivanja.h"

#include <QAction>
#include <QUndoStack>
#include <QStringList>
#include <algorithm>

#include "app/otvori_tablica.h"
#include "engine/polja_ulaza.h"
#include "projekt/kat_projekta.h"

namespace {

QString Tekst(const std::string& s) { return QString::fromStdString(s); }

// Compares the load rows element by element; std::equal with both ranges returns false when the
// counts differ, so an added or removed combination counts as a change.
bool IsteKombinacije(const std::vector<TKombinacija>& A, const std::vector<TKombinacija>& B) {
  return std::equal(A.begin(), A.end(), B.begin(), B.end(), [](const TKombinacija& a, const TKombinacija& b) {
    return a.Naziv == b.Naziv && a.VEd == b.VEd && a.Mx == b.Mx && a.My == b.My;
  });
}

}  // namespace

// Names come in a fixed order: the enumerated fields first, then the table's numeric fields, then
// combinations, openings and element. VEd, Mx and My are skipped in the table loop because the
// single "kombinacija" entry, built from the load rows, already covers them.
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

// Place fields are compared only when the column is on the floor afterwards (B.NaKatu); otherwise
// only the move on or off the floor is named. Izvedena is indexed by k, so its names follow
// IzvedeniKljucevi position by position.
QStringList PoljaIzmjeneMjesta(const TMjestoStupa& A, const TMjestoStupa& B) {
  QStringList Polja;
  if (A.NaKatu != B.NaKatu) Polja << QStringLiteral("mjesta na tlocrtu");
  for (const TPoljeMjesta& p : PoljaMjesta)
    if (B.NaKatu && !(A.*p.Clan == B.*p.Clan)) Polja << QString::fromLatin1(p.Ime.data(), static_cast<int>(p.Ime.size()));
  static const char* const Izvedena[] = {"položaja", "ax", "ay", "otvora", "h"};
  for (std::size_t k = 0; k < IzvedeniKljucevi.size(); ++k)
    if (A.*IzvedeniKljucevi[k].Zadan != B.*IzvedeniKljucevi[k].Zadan) Polja << QString::fromUtf8(Izvedena[k]);
  return Polja;
}

namespace {

// Union of the input and place field names for one item, without duplicates; place names are added
// only when the item carries a place.
QStringList PoljaStavke(const TNaredbaIzmjene::TStavka& s, const TUlaz& Poslije, const TMjestoStupa& MjestoPoslije) {
  QStringList Polja = PoljaIzmjene(s.Prije, Poslije);
  if (s.SMjestom)
    for (const QString& p : PoljaIzmjeneMjesta(s.MjestoPrije, MjestoPoslije))
      if (!Polja.contains(p)) Polja << p;
  return Polja;
}

}  // namespace

// Example: if only h differs and Dodatna is empty, Polja is {"h"} and the text is "promjena h
// (S1)"; two or more names, or none at all, give "promjena stupa S1". The label is the new one
// unless it was cleared, then the old one.
QString OpisIzmjene(const TUlaz& A, const TUlaz& B, const QStringList& Dodatna) {
  QStringList Polja = PoljaIzmjene(A, B);
  for (const QString& p : Dodatna)
    if (!Polja.contains(p)) Polja << p;
  const QString Stup = Tekst(B.Oznaka.empty() ? A.Oznaka : B.Oznaka);
  if (Polja.size() == 1) return QStringLiteral("promjena %1 (%2)").arg(Polja.front(), Stup);
  return QStringLiteral("promjena stupa %1").arg(Stup);
}

// Example: seven labels give the first five joined by commas followed by " i još 2"; an empty list
// gives an empty string.
QString PopisOznaka(const std::vector<std::string>& Oznake) {
  constexpr std::size_t Najvise = 5;
  QStringList Dijelovi;
  for (std::size_t i = 0; i < std::min(Oznake.size(), Najvise); ++i) Dijelovi << Tekst(Oznake[i]);
  QString s = Dijelovi.join(QStringLiteral(", "));
  if (Oznake.size() > Najvise) s += QStringLiteral(" i još %1").arg(Oznake.size() - Najvise);
  return s;
}

// Both signals run the same refresh with Ponisti as context, so the connections end when that
// action is destroyed; the direct call at the end sets the state before any signal arrives.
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

// Items that carry a place go through PostaviStup so input and place change together. The
// selection moves only for a single item, and Nakon gets the rows touched with Struktura false.
void TNaredbaIzmjene::Primijeni(bool Naprijed) {
  for (const TStavka& s : Stavke) {
    if (s.SMjestom)
      Model.PostaviStup(s.Stup, Naprijed ? s.Poslije : s.Prije, Naprijed ? s.MjestoPoslije : s.MjestoPrije);
    else
      Model.PostaviUlazStupa(s.Stup, Naprijed ? s.Poslije : s.Prije);
  }
  // One column changed: it is shown; several: the selection stays.
  if (Stavke.size() == 1) Model.Odaberi(Stavke.front().Stup);
  TPromjena p;
  for (const TStavka& s : Stavke) p.Redovi.push_back(s.Stup);
  if (Nakon) Nakon(p);
}

void TNaredbaIzmjene::redo() { Primijeni(true); }
void TNaredbaIzmjene::undo() { Primijeni(false); }

// Merges only steps of the same positive Unos that each change one and the same column; QUndoStack
// asks only commands with equal ids, and id is 1 only when Unos > 0.
bool TNaredbaIzmjene::mergeWith(const QUndoCommand* Druga) {
  const auto* d = dynamic_cast<const TNaredbaIzmjene*>(Druga);
  if (!d || Unos <= 0 || d->Unos != Unos || Stavke.size() != 1 || d->Stavke.size() != 1 ||
      d->Stavke.front().Stup != Stavke.front().Stup)
    return false;
  TStavka& s = Stavke.front();
  const TStavka& n = d->Stavke.front();
  const TUlaz& Poslije = n.Poslije;
  // a place before and after: this step's, else the column's as the later step found it
  const TMjestoStupa MjestoPoslije = n.SMjestom ? n.MjestoPoslije : s.MjestoPoslije;
  // If only the later step carries a place, this step adopts it, taking the place the later step
  // saw as its before, so undo puts it back.
  if (n.SMjestom && !s.SMjestom) {
    s.SMjestom = true;
    s.MjestoPrije = s.MjestoPoslije = n.MjestoPrije;
  }
  // typed back to where it began: no step at all
  if (IstiUlaz(s.Prije, Poslije) && (!s.SMjestom || IstoMjesto(s.MjestoPrije, MjestoPoslije))) {
    s.Poslije = Poslije;
    s.MjestoPoslije = MjestoPoslije;
    // QUndoStack drops an obsolete command after a merge, so returning to the starting values
    // leaves no step on the stack.
    setObsolete(true);
    return true;
  }
  // the same fields as the step so far, or the edit moved on to another one
  const QStringList Polja = PoljaStavke(s, Poslije, MjestoPoslije);
  // Joins when the fields changed from the start equal either the fields the later step alone
  // changed or those this step had changed so far. Example: typing "2" then "25" into h gives
  // {"h"} each time and merges. A step that then changes cx gives {"h","cx"} from the start,
  // {"cx"} alone and {"h"} so far, matching neither, so it stays separate.
  if (Polja != PoljaStavke(n, Poslije, MjestoPoslije) && Polja != PoljaStavke(s, s.Poslije, s.MjestoPoslije))
    return false;
  s.Poslije = Poslije;
  s.MjestoPoslije = MjestoPoslije;
  // The text is rebuilt over the whole merged span, so it names every field changed since the
  // first step.
  setText(OpisIzmjene(s.Prije, s.Poslije, s.SMjestom ? PoljaIzmjeneMjesta(s.MjestoPrije, s.MjestoPoslije) : QStringList()));
  return true;
}

TNaredbaUmetanja::TNaredbaUmetanja(TModelProjekta& Model, TNakonNaredbe Nakon,
                                   std::vector<std::pair<std::size_t, TUlaz>> Novi, const QString& Opis,
                                   bool OdaberiNovi, QUndoCommand* Roditelj)
    : QUndoCommand(Opis, Roditelj), Model(Model), Nakon(std::move(Nakon)), Novi(std::move(Novi)),
      OdabranPrije(Model.Odabran()), OdaberiNovi(OdaberiNovi) {}

// Positions refer to the resulting list, so inserting in ascending order leaves each later
// position correct when its turn comes.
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
  // Removes in reverse so each removal leaves the smaller positions untouched, then restores the
  // selection recorded at construction.
  for (auto it = Novi.rbegin(); it != Novi.rend(); ++it) Model.Ukloni(it->first);
  Model.Odaberi(OdabranPrije);
  if (Nakon) Nakon({true, {}});
}

// Indices are sorted and the labels are read from the model now, before any removal, to build the
// text.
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
  // Removes from the highest index down so the smaller indices still point at their columns; each
  // removed column is kept in Obrisani at its index's slot for undo.
  for (std::size_t k = Indeksi.size(); k-- > 0;) Obrisani[k] = Model.Ukloni(Indeksi[k]);
  // Selects the column now at the first removed position, or the last column if that position is
  // past the end. Example: deleting 4 and 5 out of six leaves four, so min(4, 3) selects 3.
  if (!Indeksi.empty()) Model.Odaberi(std::min(Indeksi.front(), Model.BrojStupova() - 1));
  if (Nakon) Nakon({true, {}});
}

void TNaredbaBrisanja::undo() {
  // Reinserting in ascending order rebuilds the original positions. The stored columns are moved
  // out, so Obrisani is cleared and the next redo refills it.
  for (std::size_t k = 0; k < Indeksi.size(); ++k) Model.Umetni(Indeksi[k], std::move(Obrisani[k]));
  Obrisani.clear();
  Model.Odaberi(OdabranPrije);
  if (Nakon) Nakon({true, {}});
}

// Prije is the floor the model has when the command is built, so it must be built before the model
// changes.
TNaredbaKata::TNaredbaKata(TModelProjekta& Model, TNakonNaredbe Nakon, std::optional<TKat> Poslije)
    : QUndoCommand(QStringLiteral("tlocrt kata")), Model(Model), Nakon(std::move(Nakon)), Prije(Model.Kat()),
      Poslije(std::move(Poslije)) {}

void TNaredbaKata::redo() {
  Model.PostaviKat(Poslije);
  // A default TPromjena lists no rows, which means every row, since each column on the floor is
  // derived anew.
  if (Nakon) Nakon({});
}

void TNaredbaKata::undo() {
  Model.PostaviKat(Prije);
  if (Nakon) Nakon({});
}

// Prije is the model's project data at construction, so the command must be built before the data
// is changed.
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
