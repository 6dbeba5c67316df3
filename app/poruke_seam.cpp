#include "poruke_seam.h"

#include <QMessageBox>
#include <utility>

namespace {

TPrikazPoruka& Prikaz() {
  static TPrikazPoruka p;
  return p;
}

void Prikazi(QWidget* Vlasnik, TVrstaPoruke Vrsta, const QString& Naslov, QString Tekst) {
  Tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const TPoruka Poruka{Vrsta, Naslov, Tekst};
  if (Prikaz()) {
    Prikaz()(Vlasnik, Poruka);
    return;
  }
  const auto Ikona = Vrsta == TVrstaPoruke::Obavijest ? QMessageBox::Information : QMessageBox::Critical;
  QMessageBox Okvir(Ikona, Poruka.Naslov, Poruka.Tekst, QMessageBox::Ok, Vlasnik);
  Okvir.setTextFormat(Qt::PlainText);
  Okvir.exec();
}

}  // namespace

TPrikazPoruka PostaviPrikazPoruka(TPrikazPoruka Novi) { return std::exchange(Prikaz(), std::move(Novi)); }

void PrikaziGreskuProracuna(QWidget* Vlasnik, const QString& Tekst) {
  Prikazi(Vlasnik, TVrstaPoruke::GreskaProracuna, QStringLiteral("Greška"), Tekst);
}

void PrikaziGreskuAplikacije(QWidget* Vlasnik, const QString& Tekst) {
  Prikazi(Vlasnik, TVrstaPoruke::GreskaAplikacije, NaslovAplikacije, Tekst);
}

void PrikaziObavijest(QWidget* Vlasnik, const QString& Tekst) {
  Prikazi(Vlasnik, TVrstaPoruke::Obavijest, NaslovAplikacije, Tekst);
}
