// A drawing tab ("Tlocrt" or "Presjek"): draws the last result off screen at
// the tab's size and copies it to the screen in one operation. The picture is
// drawn when the tab is painted (a hidden tab draws nothing) and kept until the
// result or the size changes.
#pragma once

#include <QImage>
#include <QWidget>

#include "engine/zapisi.h"

// Text size of the drawings in pixels: the widget's font, whatever the size of
// the window; a drawing scales, its texts do not.
int VisinaTekstaCrteza(const QWidget& Widget);

class TCrtezTab : public QWidget {
  Q_OBJECT
 public:
  enum class TVrsta { Tlocrt, Presjek };
  explicit TCrtezTab(TVrsta Vrsta, QWidget* Roditelj = nullptr);

  // The records the tab draws from; nullptr (or ImaRezultat false) paints white.
  // The tab keeps the pointers, the window owns the records: call again whenever
  // they change, or the tab shows the picture of what they held.
  void PostaviRezultat(const TUlaz* Ulaz, const TRez* Rez, bool ImaRezultat);

 protected:
  void paintEvent(QPaintEvent* Dogadjaj) override;
  // A new font or style draws the texts anew.
  void changeEvent(QEvent* Dogadjaj) override;

 private:
  void TlocrtPaint();
  void PresjekPaint();
  void CrtajPogled(bool Tlocrt);

 public:
  int VisinaTekstaCrteza() const { return ::VisinaTekstaCrteza(*this); }

 private:

  TVrsta Vrsta_;
  const TUlaz* Ulaz_ = nullptr;
  const TRez* Rez_ = nullptr;
  bool ImaRezultat_ = false;
  QImage Slika_;
  bool SlikaVrijedi_ = false;
};
