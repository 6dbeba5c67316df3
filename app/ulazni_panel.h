// The input rows of one column: labelled edits and lists, one per TUlaz field, the
// table of load combinations and the table of openings, in the scrolled part of the
// window's left side.
#pragma once

#include <QWidget>
#include <utility>
#include <vector>

#include "engine/zapisi.h"

class QComboBox;
class QLineEdit;
class TKombinacijeTablica;
class TOtvoriTablica;

class TUlazniPanel : public QWidget {
  Q_OBJECT
 public:
  explicit TUlazniPanel(QWidget* Roditelj = nullptr);

  // Reads the rows into Ulaz in order, disabled ones too; a bad number throws
  // TGreskaPolja (a table: std::runtime_error) naming its field, with the fields
  // above it already in Ulaz.
  void CitajUlaz(TUlaz& Ulaz) const;
  // Shows a column's input. An edit whose text already reads as the value keeps
  // its text ("0,40" stays), others get the shortest text that reads back exactly.
  void PostaviUlaz(const TUlaz& Ulaz);
  // The label typed in the row "Oznaka stupa", trimmed.
  std::string Oznaka() const;
  // The height the rows need.
  int VisinaRedova() const { return RedY; }

 protected:
  void changeEvent(QEvent* Dogadjaj) override;

 signals:
  // The user typed or picked something.
  void Promijenjen();
  // An edit is complete: a field left or Enter pressed, a pick, a button.
  void IzmjenaZavrsena();

 public slots:
  void OsvjeziPolja();

 private:
  void NapraviUlaznaPolja();
  void NapraviKlase();
  void DodajNaslov(const QString& Tekst);
  QLineEdit* DodajPolje(const QString& Oznaka, const QString& Zadano);
  QComboBox* DodajIzbor(const QString& Oznaka, const QStringList& Stavke);
  void PratiTablicu(QWidget* Tablica);
  // The labels' column and the fields' width from the font shown: no text is cut
  // where a face is wider than Tahoma. The panel's minimum width follows.
  void PrilagodiSirine();
  void OsvjeziKlase();
  // The element picked: a footing takes no openings, punching reinforcement or
  // sigma,cp, so those still set are removed after a question, in the same step.
  void ElementOdabran();
  bool eventFilter(QObject* Objekt, QEvent* Dogadjaj) override;

  int RedY = 4;
  std::vector<std::pair<QWidget*, QWidget*>> Redovi;  // each row's label and field
  std::vector<QWidget*> PunaSirina;                    // tables and buttons across the panel
  bool Postavljanje = false;  // PostaviUlaz at work: not the user's edit

  QLineEdit* PoljeOznaka = nullptr;
  QLineEdit* Poljecx = nullptr;
  QLineEdit* Poljecy = nullptr;
  QLineEdit* PoljeD = nullptr;
  QLineEdit* Poljeax = nullptr;
  QLineEdit* Poljeay = nullptr;
  QLineEdit* PoljeBx = nullptr;
  QLineEdit* PoljeBy = nullptr;
  QLineEdit* Poljeh = nullptr;
  QLineEdit* Poljec = nullptr;
  QLineEdit* Poljefix = nullptr;
  QLineEdit* Poljesx = nullptr;
  QLineEdit* Poljefiy = nullptr;
  QLineEdit* Poljesy = nullptr;
  QLineEdit* Poljefck = nullptr;
  QLineEdit* Poljefywk = nullptr;
  QLineEdit* PoljesigmaCp = nullptr;
  QLineEdit* PoljeBetaRucno = nullptr;
  QLineEdit* PoljefiSw = nullptr;
  QLineEdit* Poljesr = nullptr;
  QLineEdit* Poljes0 = nullptr;
  QLineEdit* PoljegamaC = nullptr;
  QLineEdit* PoljegamaS = nullptr;
  QLineEdit* PoljealfaCC = nullptr;
  QLineEdit* PoljeCRdcKoef = nullptr;
  QLineEdit* Poljek1 = nullptr;
  QLineEdit* PoljevRdMaxKoef = nullptr;
  QLineEdit* PoljekMax = nullptr;
  QLineEdit* PoljevMinKoef = nullptr;

  QComboBox* IzborElement = nullptr;
  QComboBox* IzborOblik = nullptr;
  QComboBox* IzborPolozaj = nullptr;
  QComboBox* IzborBetaNacin = nullptr;
  QComboBox* IzborVrstaArmature = nullptr;
  QComboBox* IzborRazredBetona = nullptr;
  QComboBox* IzborRazredCelika = nullptr;

  TKombinacijeTablica* TablicaKombinacija = nullptr;
  TOtvoriTablica* TablicaOtvora = nullptr;
};
