// The window's live state: the panel read into the selected column on every edit,
// the selection in the project table, and the steps of the undo stack.
#include <QAction>
#include <QItemSelectionModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStatusBar>
#include <QTableView>
#include <QTimer>
#include <QUndoStack>
#include <algorithm>
#include <exception>

#include "app/citaj_broj.h"
#include "app/glavni_prozor.h"
#include "app/naredbe_uredjivanja.h"
#include "app/poruke_seam.h"
#include "app/tablica_projekta.h"
#include "app/ulazni_panel.h"
#include "engine/poruke.h"
#include "report/rezultati.h"
#include "report/sazetak.h"

namespace {

QString Tekst(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void TFrmMain::PanelPromijenjen() {
  const std::size_t i = Model.Odabran();
  TUlaz u = Model.Stup(i).Ulaz;
  try {
    UnosSadrzaj->CitajUlaz(u);
    UskladiOpterecenje(u);
    // Labels are keys of the project (reactions, file names): one column each.
    if (const long Drugi = Model.NadjiOznaku(u.Oznaka, i); Drugi >= 0)
      throw TGreskaPolja("Oznaka \"" + u.Oznaka + "\" već postoji (stup " +
                             Model.Stup(static_cast<std::size_t>(Drugi)).Ulaz.Oznaka + ").",
                         findChild<QLineEdit*>(QStringLiteral("Oznaka")));
  } catch (const std::exception& e) {
    GreskaPanela = QString::fromUtf8(e.what());
    Model.OznaciGreskuUlaza(e.what());
    ModelTablice->OsvjeziRed(i);
    PrikaziOdabrani(false);
    OsvjeziProjekt();
    return;
  }
  GreskaPanela.clear();
  const TStupProjekta& s = Model.Stup(i);
  if (!IstiUlaz(s.Ulaz, u)) {
    PanelUModel = true;
    Izvrsi(new TNaredbaIzmjene(Model, NakonKoraka(),
                               {{i, s.Ulaz, u}}, OpisIzmjene(s.Ulaz, u), true));
    PanelUModel = false;
    return;
  }
  if (s.UlazNeispravan) Model.PostaviUlaz(u);  // the field reads again as the column holds it
  PrikaziOdabrani(false);
  ModelTablice->OsvjeziRed(i);
  OsvjeziProjekt();
}

bool TFrmMain::PreuzmiPanel() {
  PanelPromijenjen();
  if (GreskaPanela.isEmpty()) return true;
  try {
    TUlaz u;
    UnosSadrzaj->CitajUlaz(u);
    PrikaziGreskuAplikacije(this, GreskaPanela);
    if (auto* Polje = findChild<QLineEdit*>(QStringLiteral("Oznaka"))) {
      Polje->setFocus();
      Polje->selectAll();
    }
  } catch (const std::exception& e) {
    PrikaziGreskuCitanja(e);
  }
  return false;
}

void TFrmMain::PrikaziOdabrani(bool PostaviPanel) {
  const std::size_t i = Model.Odabran();
  if (PostaviPanel) {
    UnosSadrzaj->PostaviUlaz(Model.Stup(i).Ulaz);
    GreskaPanela.clear();
    // the panel now reads as the column holds it
    if (Model.Stup(i).UlazNeispravan) Model.PostaviUlaz(Model.Stup(i).Ulaz);
  }
  // The shown column is always calculated: its results are a function of its input.
  {
    const TStupProjekta& s = Model.Stup(i);
    if (!s.UlazNeispravan && !s.ImaRezultat && s.Greska.empty()) {
      Model.Proracunaj();
      ModelTablice->OsvjeziRed(i);
    }
  }
  const TStupProjekta& s = Model.Stup(i);
  Ulaz = s.Ulaz;
  Rez = s.Rez;
  ImaRezultat = s.ImaRezultat && GreskaPanela.isEmpty();
  OmoguciIzlaze();
  if (!GreskaPanela.isEmpty()) {
    PrikaziNeuspjeh(GreskaPanela);
  } else if (ImaRezultat) {
    QStringList Redovi;
    for (const std::string& Red : PrikaziRezultate(Ulaz, Rez)) Redovi.append(Tekst(Red));
    MemoRezultati->setPlainText(Redovi.join(QLatin1Char('\n')));
  } else if (!s.Greska.empty()) {
    QStringList Greske;
    for (const std::string& Red : RedoviPoruka(Rez.Greske)) Greske.append(Tekst(Red));
    PrikaziNeuspjeh(Greske.isEmpty() ? Tekst(s.Greska) : Greske.join(QLatin1Char('\n')));
  } else {
    MemoRezultati->clear();
  }
  PostaviCrteze();
}

std::vector<std::size_t> TFrmMain::OdabraniStupovi() const {
  std::vector<std::size_t> Redovi;
  for (const QModelIndex& r : TablicaStupova->selectionModel()->selectedRows())
    Redovi.push_back(static_cast<std::size_t>(FilterTablice->mapToSource(r).row()));
  std::sort(Redovi.begin(), Redovi.end());
  Redovi.erase(std::unique(Redovi.begin(), Redovi.end()), Redovi.end());
  if (Redovi.empty()) Redovi.push_back(Model.Odabran());
  return Redovi;
}

void TFrmMain::OdaberiStup(std::size_t i) {
  const QModelIndex r = FilterTablice->mapFromSource(ModelTablice->index(static_cast<int>(i), 0));
  if (!r.isValid()) return;
  TablicaStupova->selectionModel()->setCurrentIndex(
      r, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
}

// The table's current row is the model's selected column; the selection of
// several rows stays as the user made it.
void TFrmMain::OznaciOdabraniURedu() {
  const QModelIndex r = FilterTablice->mapFromSource(ModelTablice->index(static_cast<int>(Model.Odabran()), 0));
  QItemSelectionModel* Odabir = TablicaStupova->selectionModel();
  MijenjamOdabir = true;
  if (!r.isValid()) {
    Odabir->clearCurrentIndex();
  } else if (Odabir->currentIndex().row() != r.row()) {
    Odabir->setCurrentIndex(r, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    TablicaStupova->scrollTo(r);
  } else if (!Odabir->isRowSelected(r.row(), {})) {
    Odabir->select(r, QItemSelectionModel::Select | QItemSelectionModel::Rows);
  }
  MijenjamOdabir = false;
}

// Looking at a column changes nothing in it. A field that cannot be read keeps
// the user on its column: the panel and the highlighted row stay together.
void TFrmMain::TrenutniRedPromijenjen(const QModelIndex& Trenutni) {
  if (MijenjamOdabir || !Trenutni.isValid()) return;
  const auto Red = static_cast<std::size_t>(FilterTablice->mapToSource(Trenutni).row());
  if (Red == Model.Odabran() || Red >= Model.BrojStupova()) return;
  if (!GreskaPanela.isEmpty()) {
    OznaciOdabraniURedu();
    // the view finishes the click after this signal: the row is set again after it
    QTimer::singleShot(0, this, [this] { OznaciOdabraniURedu(); });
    StatusnaTraka->showMessage(QStringLiteral("Najprije ispravite: ") + GreskaPanela, 10000);
    return;
  }
  Model.Odaberi(Red);
  PrikaziOdabrani(true);
  OsvjeziProjekt();
}

void TFrmMain::Izvrsi(QUndoCommand* Naredba) { Undo->push(Naredba); }

TNakonNaredbe TFrmMain::NakonKoraka() {
  return [this](const TPromjena& p) { NakonNaredbe(p); };
}

// Only the rows a step changed are repainted: a keystroke touches one row of 200.
void TFrmMain::NakonNaredbe(const TPromjena& Promjena) {
  if (Promjena.Struktura)
    PreurediTablicu();
  else if (Promjena.Redovi.empty())
    ModelTablice->Osvjezi();
  else
    for (const std::size_t i : Promjena.Redovi) ModelTablice->OsvjeziRed(i);
  OznaciOdabraniURedu();
  PrikaziOdabrani(!PanelUModel);
  OsvjeziProjekt();
}

void TFrmMain::OsvjeziProjekt() {
  StatusStupova->setText(StatusProjekta(Model));
  OsvjeziNaslov();
}
