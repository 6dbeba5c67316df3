// A drawing tab ("Tlocrt" or "Presjek"): draws the last result off screen
// and copies it to the screen in one operation.
#pragma once

#include <QWidget>

#include "engine/zapisi.h"

class TCrtezTab : public QWidget {
  Q_OBJECT
 public:
  enum class TVrsta { Tlocrt, Presjek };
  explicit TCrtezTab(TVrsta Vrsta, QWidget* Roditelj = nullptr);

  // The records the tab draws from; nullptr (or ImaRezultat false) paints white.
  // The tab keeps the pointers, the window owns the records.
  void PostaviRezultat(const TUlaz* Ulaz, const TRez* Rez, bool ImaRezultat);

 protected:
  void paintEvent(QPaintEvent* Dogadjaj) override;

 private:
  void TlocrtPaint();
  void PresjekPaint();
  void CrtajPogled(bool Tlocrt);

 public:
  // Text size of the drawings in pixels: the form's font, whatever the size
  // of the window; the drawing scales, its texts do not.
  int VisinaTekstaCrteza() const;

 private:

  TVrsta Vrsta_;
  const TUlaz* Ulaz_ = nullptr;
  const TRez* Rez_ = nullptr;
  bool ImaRezultat_ = false;
};
