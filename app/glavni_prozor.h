// The main window: the input panel on the left, plan, section and results on the right.
#pragma once

#include <QWidget>
#include <string>

#include "engine/zapisi.h"

class QComboBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QScrollArea;
class QTabWidget;
class TCrtezTab;
class TOtvoriTablica;
class TKombinacijeTablica;

class TFrmMain : public QWidget {
  Q_OBJECT
 public:
  // ImeLoga: the bitmap resource of the header; without it the header is hidden.
  explicit TFrmMain(QWidget* Roditelj = nullptr, const std::string& ImeLoga = "LOGO_MALI");

  const TUlaz& UlazProracuna() const { return Ulaz; }
  const TRez& RezProracuna() const { return Rez; }
  bool ImaRezultatProracuna() const { return ImaRezultat; }

 public slots:
  void ProracunajKlik();
  void IzvjestajKlik();
  // "Datoteka > Izvoz u DXF...": the plan of the current result as a DXF file.
  void IzvozDxfKlik();
  void OsvjeziPolja();
  // "Uvoz reakcija...": the combinations of this column's label from a CSV table.
  void UvozReakcijaKlik();

 protected:
  // Enter anywhere in the panel (edits and lists pass it on) runs the calculate
  // command, as the default button of the window.
  void keyPressEvent(QKeyEvent* Dogadjaj) override;

 private:
  void FormCreate(const std::string& ImeLoga);
  void NapraviLijeviPanel(const std::string& ImeLoga);
  void NapraviUlaznaPolja();
  void NapraviKartice();
  void DodajNaslov(const QString& Tekst);
  QLineEdit* DodajPolje(const QString& Oznaka, const QString& Zadano);
  QComboBox* DodajIzbor(const QString& Oznaka, const QStringList& Stavke);
  void CitajUlaz();
  void IzvrsiProracun();
  void PostaviCrteze();
  void PrikaziNeuspjeh(const QString& Greske);

  TRez Rez{};
  TUlaz Ulaz{};
  bool ImaRezultat = false;

  QWidget* PanelLijevi = nullptr;
  QWidget* PanelZaglavlje = nullptr;
  QLabel* SlikaLogo = nullptr;
  QWidget* PanelGumbi = nullptr;
  QScrollArea* UnosBox = nullptr;
  QWidget* UnosSadrzaj = nullptr;  // the scrolled area that holds the rows
  QTabWidget* Kartice = nullptr;
  TCrtezTab* PlatnoTlocrt = nullptr;
  TCrtezTab* PlatnoPresjek = nullptr;
  QPlainTextEdit* MemoRezultati = nullptr;
  int RedY = 4;
  QPushButton* GumbProracunaj = nullptr;
  QPushButton* GumbIzvjestaj = nullptr;
  QPushButton* GumbDxf = nullptr;
  QPushButton* GumbReakcije = nullptr;

  TOtvoriTablica* TablicaOtvora = nullptr;
  QLineEdit* PoljeOznaka = nullptr;
  QLineEdit* Poljecx = nullptr;
  QLineEdit* Poljecy = nullptr;
  QLineEdit* PoljeD = nullptr;
  QLineEdit* Poljeax = nullptr;
  QLineEdit* Poljeay = nullptr;
  QLineEdit* Poljeh = nullptr;
  QLineEdit* Poljec = nullptr;
  QLineEdit* Poljefix = nullptr;
  QLineEdit* Poljesx = nullptr;
  QLineEdit* Poljefiy = nullptr;
  QLineEdit* Poljesy = nullptr;
  QLineEdit* Poljefck = nullptr;
  QLineEdit* Poljefywk = nullptr;
  QLineEdit* PoljesigmaCp = nullptr;
  TKombinacijeTablica* TablicaKombinacija = nullptr;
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

  QComboBox* IzborOblik = nullptr;
  QComboBox* IzborPolozaj = nullptr;
  QComboBox* IzborBetaNacin = nullptr;
  QComboBox* IzborVrstaArmature = nullptr;
};
