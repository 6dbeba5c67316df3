/*
 * Shows message boxes and questions that tests can replace. Each kind keeps a function in a
 * function-local static, and its Postavi call swaps in a new one with std::exchange and returns
 * the old. Each Prikazi or Pitaj call uses the stored function when it is set, otherwise a modal
 * QMessageBox. Every message kind passes through Prikazi, so a replacement sees the same TPoruka
 * the box would show.
 */
#include "poruke_seam.h"

#include <QMessageBox>
#include <QPushButton>
#include <utility>

namespace {

TPrikazPoruka& Prikaz() {
  static TPrikazPoruka p;
  return p;
}

void Prikazi(QWidget* Vlasnik, TVrstaPoruke Vrsta, const QString& Naslov, QString Tekst) {
  // Line endings are normalised before either path, so a recorded message and a shown box carry
  // the same text.
  Tekst.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  const TPoruka Poruka{Vrsta, Naslov, Tekst};
  if (Prikaz()) {
    Prikaz()(Vlasnik, Poruka);
    return;
  }
  // Only Obavijest gets the information icon; both error kinds get the critical one.
  const auto Ikona = Vrsta == TVrstaPoruke::Obavijest ? QMessageBox::Information : QMessageBox::Critical;
  QMessageBox Okvir(Ikona, Poruka.Naslov, Poruka.Tekst, QMessageBox::Ok, Vlasnik);
  // Plain text, so markup-like characters in an error message appear as written.
  Okvir.setTextFormat(Qt::PlainText);
  Okvir.exec();
}

}  // namespace

TPrikazPoruka PostaviPrikazPoruka(TPrikazPoruka Novi) { return std::exchange(Prikaz(), std::move(Novi)); }

void PrikaziGreskuProracuna(QWidget* Vlasnik, const QString& Tekst) {
  Prikazi(Vlasnik, TVrstaPoruke::GreskaProracuna, NaslovAplikacije, Tekst);
}

void PrikaziGreskuAplikacije(QWidget* Vlasnik, const QString& Tekst) {
  Prikazi(Vlasnik, TVrstaPoruke::GreskaAplikacije, NaslovAplikacije, Tekst);
}

void PrikaziObavijest(QWidget* Vlasnik, const QString& Tekst) {
  Prikazi(Vlasnik, TVrstaPoruke::Obavijest, NaslovAplikacije, Tekst);
}

void PrikaziObavijest(QWidget* Vlasnik, const QString& Naslov, const QString& Tekst) {
  Prikazi(Vlasnik, TVrstaPoruke::Obavijest, Naslov, Tekst);
}

namespace {

TPitanjeSpremanja& Pitanje() {
  static TPitanjeSpremanja p;
  return p;
}

}  // namespace

TPitanjeSpremanja PostaviPitanjeSpremanja(TPitanjeSpremanja Novo) {
  return std::exchange(Pitanje(), std::move(Novo));
}

TOdgovorSpremanja PitajSpremanjePromjena(QWidget* Vlasnik) {
  if (Pitanje()) return Pitanje()(Vlasnik);
  QMessageBox Okvir(QMessageBox::Question, NaslovAplikacije, QStringLiteral("Spremiti promjene?"),
                    QMessageBox::NoButton, Vlasnik);
  QPushButton* Spremi = Okvir.addButton(QStringLiteral("Spremi"), QMessageBox::AcceptRole);
  QPushButton* Odbaci = Okvir.addButton(QStringLiteral("Odbaci"), QMessageBox::DestructiveRole);
  QPushButton* Odustani = Okvir.addButton(QStringLiteral("Odustani"), QMessageBox::RejectRole);
  Okvir.setDefaultButton(Spremi);
  Okvir.setEscapeButton(Odustani);
  Okvir.exec();
  if (Okvir.clickedButton() == Spremi) return TOdgovorSpremanja::Spremi;
  if (Okvir.clickedButton() == Odbaci) return TOdgovorSpremanja::Odbaci;
  // Escape, closing the box, or any button but Spremi and Odbaci answers Odustani.
  return TOdgovorSpremanja::Odustani;
}

namespace {

TPitanjeDaNe& PitanjeDaNe() {
  static TPitanjeDaNe p;
  return p;
}

}  // namespace

TPitanjeDaNe PostaviPitanjeDaNe(TPitanjeDaNe Novo) { return std::exchange(PitanjeDaNe(), std::move(Novo)); }

bool PitajDaNe(QWidget* Vlasnik, const QString& Tekst, const QString& Da, const QString& Ne) {
  // The replacement receives only the question, not the two button labels.
  if (PitanjeDaNe()) return PitanjeDaNe()(Vlasnik, Tekst);
  QMessageBox Okvir(QMessageBox::Question, NaslovAplikacije, Tekst, QMessageBox::NoButton, Vlasnik);
  QPushButton* GumbDa = Okvir.addButton(Da, QMessageBox::AcceptRole);
  QPushButton* GumbNe = Okvir.addButton(Ne, QMessageBox::RejectRole);
  Okvir.setDefaultButton(GumbDa);
  Okvir.setEscapeButton(GumbNe);
  Okvir.exec();
  // Only a click on the Da button gives true; Escape selects Ne and gives false.
  return Okvir.clickedButton() == GumbDa;
}
