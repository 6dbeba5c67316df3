// The window's layout: the columns of the project table as wide as their texts,
// the table given that width where the window has room, and the sizes kept
// between sessions (QSettings).
#include <QHeaderView>
#include <QLayout>
#include <QResizeEvent>
#include <QScrollBar>
#include <QSettings>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <algorithm>
#include <vector>

#include "app/glavni_prozor.h"
#include "app/postavke_programa.h"
#include "app/tablica_projekta.h"

namespace {

// The drawings keep at least this width when the table takes room from them.
constexpr int NajmanjeCrteza = 560;

}  // namespace

void TFrmMain::VratiRaspored() {
  const QSettings p = PostavkePrograma();
  if (const QByteArray g = p.value(QStringLiteral("Prozor/Geometrija")).toByteArray(); !g.isEmpty())
    restoreGeometry(g);
  if (const QByteArray r = p.value(QStringLiteral("Prozor/Razdjelnik")).toByteArray(); !r.isEmpty()) {
    Razdjelnik->restoreState(r);
    RasporedVracen = true;
  }
  if (const QByteArray t = p.value(QStringLiteral("Prozor/StupciTablice")).toByteArray(); !t.isEmpty())
    TablicaStupova->horizontalHeader()->restoreState(t);
  PrilagodiStupce();
}

// Rows added or removed: the model anew, the columns as wide as they were.
void TFrmMain::PreurediTablicu() {
  QHeaderView* Zaglavlje = TablicaStupova->horizontalHeader();
  std::vector<int> Sirine;
  for (int s = 0; s < Zaglavlje->count(); ++s) Sirine.push_back(Zaglavlje->sectionSize(s));
  ModelTablice->Preuredi();
  for (int s = 0; s < Zaglavlje->count() && s < static_cast<int>(Sirine.size()); ++s)
    Zaglavlje->resizeSection(s, Sirine[static_cast<std::size_t>(s)]);
}

void TFrmMain::SpremiRaspored() const {
  QSettings p = PostavkePrograma();
  p.setValue(QStringLiteral("Prozor/Geometrija"), saveGeometry());
  p.setValue(QStringLiteral("Prozor/Razdjelnik"), Razdjelnik->saveState());
  p.setValue(QStringLiteral("Prozor/StupciTablice"), TablicaStupova->horizontalHeader()->saveState());
}

// A column only grows: one the user widened stays so; none is narrower than its
// title or its widest text. The last one fills what is left.
void TFrmMain::PrilagodiStupce() {
  QHeaderView* Zaglavlje = TablicaStupova->horizontalHeader();
  // measured unstretched; the last column fills the rest again after
  Zaglavlje->setStretchLastSection(false);
  SirinaStupaca = 0;
  for (int s = 0; s < BrojStupacaProjekta; ++s) {
    const int Prije = Zaglavlje->sectionSize(s);
    TablicaStupova->resizeColumnToContents(s);
    if (Prije > Zaglavlje->sectionSize(s) && s + 1 < BrojStupacaProjekta) Zaglavlje->resizeSection(s, Prije);
    SirinaStupaca += Zaglavlje->sectionSize(s);
  }
  Zaglavlje->setStretchLastSection(true);
  if (!RasporedVracen) DajTabliciSirinu();
}

// Where the drawings have room to spare, the table takes what it needs to show
// every column whole.
void TFrmMain::DajTabliciSirinu() {
  if (!isVisible()) return;
  QList<int> v = Razdjelnik->sizes();
  if (v.size() != 3) return;
  const QMargins Rub = PanelProjekta->layout()->contentsMargins();
  const int Treba = SirinaStupaca + 2 * TablicaStupova->frameWidth() +
                    TablicaStupova->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, TablicaStupova) +
                    Rub.left() + Rub.right();
  const int Pomak = std::min(Treba - v[0], v[2] - NajmanjeCrteza);
  if (Pomak <= 0) return;
  v[0] += Pomak;
  v[2] -= Pomak;
  Razdjelnik->setSizes(v);
}

void TFrmMain::showEvent(QShowEvent* Dogadjaj) {
  QWidget::showEvent(Dogadjaj);
  if (!RasporedVracen) DajTabliciSirinu();
}

// A window the user makes larger gives the table its width first.
void TFrmMain::resizeEvent(QResizeEvent* Dogadjaj) {
  QWidget::resizeEvent(Dogadjaj);
  if (Dogadjaj->size().width() > Dogadjaj->oldSize().width()) DajTabliciSirinu();
}
