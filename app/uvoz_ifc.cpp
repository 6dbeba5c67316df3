// "Uvoz iz IFC-a...": the model read with a progress bar, the slab picked and
// reviewed, the floor merged into the open project as one step.
#include <QFileDialog>
#include <QFileInfo>
#include <stdexcept>

#include "app/dijalog_uvoza_ifc.h"
#include "app/duljina_oznake.h"
#include "app/glavni_prozor.h"
#include "app/naredba_uvoza_kata.h"
#include "app/poruke_seam.h"
#include "app/spremanje_seam.h"
#include "projekt/uvoz_kata.h"

// Prije and the selection are captured when the step is built, which is before Izvrsi pushes it
// and runs redo.
TNaredbaUvozaKata::TNaredbaUvozaKata(TModelProjekta& Model, TNakonNaredbe Nakon, TStanjeKata Poslije,
                                     const QString& Opis)
    : QUndoCommand(Opis), Model(Model), Nakon(std::move(Nakon)), Prije(Model.StanjeKata()),
      Poslije(std::move(Poslije)), OdabranPrije(Model.Odabran()) {}

void TNaredbaUvozaKata::redo() {
  Model.PostaviStanjeKata(Poslije);
  // A structural change with no listed rows makes the window rebuild the whole table.
  Nakon({true, {}});
}

void TNaredbaUvozaKata::undo() {
  Model.PostaviStanjeKata(Prije);
  // The earlier selection is restored only if that index still exists in the restored state.
  if (OdabranPrije < Model.BrojStupova()) Model.Odaberi(OdabranPrije);
  Nakon({true, {}});
}

void TFrmMain::UvozIfcKlik() {
  // The panel is committed first; if a field cannot be read, the import does not start.
  if (!PreuzmiPanel()) return;
  try {
    const QString Ime = PitajDatotekuIfc(this);
    if (Ime.isEmpty()) return;
    std::optional<TIfcModel> M = UcitajIfcSNapretkom(this, Ime);
    if (!M) return;
    TDijalogUvozaIfc Dijalog(std::move(*M), this);
    if (Dijalog.exec() != QDialog::Accepted || !Dijalog.Uvoz()) return;
    const TUvozKata& Uvoz = *Dijalog.Uvoz();
    // All labels are checked before any merge; a throw goes to the error dialog, and no step is
    // pushed.
    for (const TUlaz& u : Uvoz.Stupci)
      if (const QString Preduga = PorukaPredugeOznake(u.Oznaka, QStringLiteral("iz modela"));
          !Preduga.isEmpty())
        throw std::runtime_error(Preduga.toStdString());
    // a new project's one default column is no column of the engineer's
    TStanjeKata Projekt = Model.StanjeKata();
    // A project with no file, no changes, an empty undo stack, one column and no floor is replaced
    // whole, so its default column is not listed among the ones that remain.
    if (Model.Datoteka().empty() && !Model.Promijenjeno() && Undo->count() == 0 && Model.BrojStupova() == 1 &&
        !Model.Kat())
      Projekt = {};
    // The merge builds the new state, and pushing the step applies it, so one undo removes the
    // whole import.
    const TIshodUvozaKata Ishod = SpojiUvozKata(Projekt, Uvoz.Kat, Uvoz.Stupci, Uvoz.Mjesta);
    Izvrsi(new TNaredbaUvozaKata(Model, NakonKoraka(), Ishod.Stanje,
                                 QStringLiteral("uvoz kata iz IFC-a %1").arg(QFileInfo(Ime).fileName())));
    QString Tekst = QStringLiteral("Uvezeno iz IFC-a: stupova s novom geometrijom %1, novih stupova %2.")
                        .arg(Ishod.Azurirani.size())
                        .arg(Ishod.Novi.size());
    if (!Ishod.Ostali.empty())
      Tekst += QStringLiteral("\nStupovi projekta kojih nema u modelu ostaju kakvi su bili: %1.")
                   .arg(PopisOznaka(Ishod.Ostali));
    if (!Ishod.Novi.empty())
      Tekst += QStringLiteral("\nNovi stupovi nemaju opterećenje: uvezite reakcije.");
    PrikaziObavijest(this, Tekst);
  } catch (const std::exception& e) {
    PrikaziGreskuAplikacije(this, QString::fromUtf8(e.what()));
  }
}
