// The input rows of one column: labelled edits and lists, one per TUlaz field, the
// table of load combinations and the table of openings, in the scrolled part of the
// window's left side.
#pragma once

#include <QWidget>
#include <utility>
#include <vector>

#include "engine/zapisi.h"
#include "kat/kat.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QToolButton;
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

  // The column's place on the project's floor and what the floor derived for it
  // (ulazni_panel_kat.cpp). Without a floor the rows X, Y, Kut are hidden. For a
  // column on it, each derived value (position, ax, ay, h, openings) shows the
  // floor's number marked "iz tlocrta" until the user types over it; the mark
  // then offers the way back. PostaviPolja: X, Y and Kut are set too, as for a
  // column shown anew; otherwise only fields still showing the floor's value change.
  void PostaviKat(bool ImaKat, const TMjestoStupa& Mjesto, const TIzvodStupa& Izvod, bool PostaviPolja);
  // X, Y, Kut and which derived values are given by hand; a bad number throws
  // TGreskaPolja. Without a floor Mjesto stays as it is.
  void CitajMjesto(TMjestoStupa& Mjesto) const;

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

  // The floor's part (ulazni_panel_kat.cpp).
  enum TIzvedeno { izPolozaj, izAx, izAy, izH, izOtvori, BrojIzvedenih };
  void NapraviPoljaKata();
  void NapraviOznakeKata();
  // The rows X, Y, Kut shown or hidden: the rows under them move.
  void PrikaziRedoveKata(bool Da);
  // The marks beside the derived fields, which are narrower while marked.
  void RasporediOznakeKata();
  void OsvjeziOznakeKata();
  bool Izvodi() const;  // the floor derived values for this column
  bool Rucno(TIzvedeno Koje) const;
  bool ZadanoUMjestu(TIzvedeno Koje) const;
  void PrikaziIzvedeno(TIzvedeno Koje);
  // Keeps in Ulaz, from Prije, every value the fields show from the floor.
  void ZadrziIzvedeno(const TUlaz& Prije, TUlaz& Ulaz) const;
  int XPolja_ = 0, SirinaPolja_ = 0;  // the fields' column, from PrilagodiSirine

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

  QLineEdit* PoljeX = nullptr;
  QLineEdit* PoljeY = nullptr;
  QLineEdit* PoljeKut = nullptr;
  QLabel* KutProracuna = nullptr;
  int VrhKata = 0, VisinaKata = 0;  // the rows X, Y, Kut
  bool RedoviKata = true;
  bool ImaKat_ = false;
  TMjestoStupa Mjesto_;
  TIzvodStupa Izvod_;
  QToolButton* Oznake[BrojIzvedenih] = {};
  // What each derived field showed when the floor's value was put in it: a
  // different text is the user's.
  QString Prikazano[BrojIzvedenih];
  std::vector<TOtvor> PrikazaniOtvori;
};
