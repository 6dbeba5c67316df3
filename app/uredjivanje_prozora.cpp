// The window's live state: the panel read into the selected column on every edit,
// the selection in the project table, and the steps of the undo stack.
#include <QAction>
#include <QItemSelectionModel>
#include <QKeyEvent>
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
#include "app/duljina_oznake.h"
#include "app/glavni_prozor.h"
#include "app/naredbe_uredjivanja.h"
#include "app/poruke_seam.h"
#include "app/tablica_projekta.h"
#include "app/ulazni_panel.h"
#include "engine/poruke.h"
#include "projekt/kat_projekta.h"
#include "report/rezultati.h"
#include "report/sazetak.h"

namespace {

QString Tekst(const std::string& s) { return QString::fromStdString(s); }

}  // namespace

void TFrmMain::PanelPromijenjen() {
  const std::size_t i = Model.Odabran();
  TUlaz u = Model.Stup(i).Ulaz;
  TMjestoStupa m = Model.Stup(i).Mjesto;
  try {
    UnosSadrzaj->CitajUlaz(u);
    UnosSadrzaj->CitajMjesto(m);
    UskladiOpterecenje(u);
    if (const QString Preduga = PorukaPredugeOznake(u.Oznaka, {}); !Preduga.isEmpty())
      throw TGreskaPolja(Preduga.toStdString(), findChild<QLineEdit*>(QStringLiteral("Oznaka")));
    // Labels are keys of the project (reactions, file names): one column each.
    if (const long Drugi = Model.NadjiOznaku(u.Oznaka, i); Drugi >= 0)
      throw TGreskaPolja("Oznaka \"" + u.Oznaka + "\" već postoji (stup " +
                             Model.Stup(static_cast<std::size_t>(Drugi)).Ulaz.Oznaka + ").",
                         findChild<QLineEdit*>(QStringLiteral("Oznaka")));
  } catch (const std::exception& e) {
    GreskaPanela = QString::fromUtf8(e.what());
    Model.OznaciGreskuUlaza(e.what());
    OsvjeziTablicu({false, {i}});
    PrikaziOdabrani(false);
    OsvjeziProjekt();
    return;
  }
  GreskaPanela.clear();
  const TStupProjekta& s = Model.Stup(i);
  if (!IstiUlaz(s.Ulaz, u) || !IstoMjesto(s.Mjesto, m)) {
    PanelUModel = true;
    const QString Opis = OpisIzmjene(s.Ulaz, u, PoljaIzmjeneMjesta(s.Mjesto, m));
    Izvrsi(new TNaredbaIzmjene(Model, NakonKoraka(), {{i, s.Ulaz, u, true, s.Mjesto, m}}, Opis, Unos));
    PanelUModel = false;
    return;
  }
  if (s.UlazNeispravan) Model.PostaviUlaz(u);  // the field reads again as the column holds it
  PrikaziOdabrani(false);
  OsvjeziTablicu({false, {i}});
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
      OsvjeziTablicu({false, {i}});
    }
  }
  const TStupProjekta& s = Model.Stup(i);
  UnosSadrzaj->PostaviKat(Model.Kat().has_value(), s.Mjesto, s.Izvod, PostaviPanel);
  // a column on the floor is drawn and reported as the engine took it
  Ulaz = s.ImaRezultat ? s.UlazProracuna : s.Ulaz;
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
// several rows stays as the user made it, unless Samo: then only that row.
void TFrmMain::OznaciOdabraniURedu(bool Samo) {
  const QModelIndex r = FilterTablice->mapFromSource(ModelTablice->index(static_cast<int>(Model.Odabran()), 0));
  QItemSelectionModel* Odabir = TablicaStupova->selectionModel();
  MijenjamOdabir = true;
  if (r.isValid()) FilterTablice->Zadrzi(static_cast<long>(Model.Odabran()));
  if (!r.isValid()) {
    Odabir->clearCurrentIndex();
  } else if (Samo || Odabir->currentIndex().row() != r.row()) {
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
    OznaciOdabraniURedu(true);
    // the view finishes the click after this signal: the row alone is set again after it
    QTimer::singleShot(0, this, [this] { OznaciOdabraniURedu(true); });
    NajprijeIspravite();
    return;
  }
  ZavrsiUnos();
  Model.Odaberi(Red);
  FilterTablice->Zadrzi(static_cast<long>(Red));
  PrikaziOdabrani(true);
  OsvjeziProjekt();
}

void TFrmMain::NajprijeIspravite() {
  StatusnaTraka->showMessage(QStringLiteral("Najprije ispravite: ") + GreskaPanela, 10000);
}

void TFrmMain::ZavrsiUnos() { ++Unos; }

// While a field cannot be read, the table takes no click and no key that would
// choose or add a row: the user stays on the column the field belongs to.
bool TFrmMain::eventFilter(QObject* Objekt, QEvent* Dogadjaj) {
  if ((Objekt == TablicaStupova || Objekt == TablicaStupova->viewport()) && !GreskaPanela.isEmpty()) {
    switch (Dogadjaj->type()) {
      case QEvent::MouseButtonPress:
      case QEvent::MouseButtonDblClick:
      case QEvent::MouseMove:
        NajprijeIspravite();
        return true;
      case QEvent::KeyPress: {
        const int Tipka = static_cast<QKeyEvent*>(Dogadjaj)->key();
        if (Tipka == Qt::Key_Tab || Tipka == Qt::Key_Backtab) break;
        NajprijeIspravite();
        return true;
      }
      default: break;
    }
  }
  return QWidget::eventFilter(Objekt, Dogadjaj);
}

void TFrmMain::Izvrsi(QUndoCommand* Naredba) { Undo->push(Naredba); }

TNakonNaredbe TFrmMain::NakonKoraka() {
  return [this](const TPromjena& p) { NakonNaredbe(p); };
}

// Only the rows a step changed are repainted: a keystroke touches one row of 200.
// The column on screen stays listed, and no row the refresh moves chooses another
// column: only the user does that.
void TFrmMain::OsvjeziTablicu(const TPromjena& Promjena) {
  const bool Prije = MijenjamOdabir;
  MijenjamOdabir = true;
  FilterTablice->Zadrzi(static_cast<long>(Model.Odabran()));
  if (Promjena.Struktura)
    PreurediTablicu();
  else if (Promjena.Redovi.empty())
    ModelTablice->Osvjezi();
  else
    for (const std::size_t i : Promjena.Redovi) ModelTablice->OsvjeziRed(i);
  MijenjamOdabir = Prije;
}

void TFrmMain::NakonNaredbe(const TPromjena& Promjena) {
  OsvjeziTablicu(Promjena);
  OznaciOdabraniURedu();
  PrikaziOdabrani(!PanelUModel);
  OsvjeziProjekt();
}

void TFrmMain::OsvjeziProjekt() {
  StatusStupova->setText(StatusProjekta(Model));
  OsvjeziNaslov();
}
