// The window's floor: the tab "Tlocrt kata" and the dialog of the floor's
// outline, openings and thickness.
#include <QCheckBox>
#include <QLineEdit>

#include "app/dijalog_kata.h"
#include "app/glavni_prozor.h"
#include "app/naredbe_uredjivanja.h"
#include "app/tlocrt_kata_tab.h"
#include "projekt/kat_projekta.h"

QWidget* TFrmMain::NapraviKarticuKata() {
  PlatnoKata = new TTlocrtKataTab;
  PlatnoKata->setObjectName(QStringLiteral("PlatnoKata"));
  PlatnoKata->PostaviModel(&Model);
  connect(PlatnoKata, &TTlocrtKataTab::StupKliknut, this, &TFrmMain::StupKliknutNaKatu);
  return PlatnoKata;
}

void TFrmMain::StupKliknutNaKatu(std::size_t Red) {
  if (Red >= Model.BrojStupova()) return;
  OdaberiStup(Red);
  if (Model.Odabran() == Red || !GreskaPanela.isEmpty()) return;
  // hidden by the filter: the filter goes, so the column the user pointed at is shown
  Filter->clear();
  SamoNeispravni->setChecked(false);
  OdaberiStup(Red);
}

void TFrmMain::TlocrtKataKlik() {
  if (!PreuzmiPanel()) return;
  TDijalogKata Dijalog(Model.Kat(), this);
  Dijalog.setObjectName(QStringLiteral("DijalogKata"));
  if (Dijalog.exec() != QDialog::Accepted) return;
  const std::optional<TKat>& Novi = Dijalog.Kat();
  const std::optional<TKat>& Stari = Model.Kat();
  if (Novi.has_value() == Stari.has_value() && (!Novi || IstiKat(*Novi, *Stari))) return;
  Izvrsi(new TNaredbaKata(Model, NakonKoraka(), Novi));
  Obavijest(Novi ? QStringLiteral("Tlocrt kata promijenjen; stupovi na njemu izvedeni iznova.")
                 : QStringLiteral("Projekt više nema tlocrt kata."));
}
