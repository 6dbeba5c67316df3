// The tab "Tlocrt kata": the project's floor with every column in the colour of
// its outcome, drawn off screen like the column's tabs. The wheel zooms about
// the cursor, a drag moves the drawing, a double click or the corner button fits
// it to the tab; a click on a column reports it, the selected one is ringed.
#pragma once

#include <QImage>
#include <QPoint>
#include <QWidget>
#include <cstddef>

#include "drawing/tlocrt_kata.h"

class QToolButton;
class TModelProjekta;

class TTlocrtKataTab : public QWidget {
  Q_OBJECT
 public:
  explicit TTlocrtKataTab(QWidget* Roditelj = nullptr);

  // The project drawn; the tab reads it at each paint and click and keeps no
  // pointer into it. Call Osvjezi after every change of the project.
  void PostaviModel(const TModelProjekta* Model);
  // The floor, the results or the selection changed: drawn anew, the view kept.
  void Osvjezi();
  // The whole floor in the tab.
  void PrilagodiProzoru();
  const TPogledKata& Pogled() const { return Pogled_; }
  // The model row of the column drawn under the pixel; -1: none.
  long StupNa(const QPoint& Tocka) const;
  // "Projekt nema tlocrt kata..." when there is none; empty otherwise.
  QString Poruka() const;

 signals:
  // A click on a column: its row in the model.
  void StupKliknut(std::size_t Red);

 protected:
  void paintEvent(QPaintEvent* Dogadjaj) override;
  void resizeEvent(QResizeEvent* Dogadjaj) override;
  void changeEvent(QEvent* Dogadjaj) override;
  void wheelEvent(QWheelEvent* Dogadjaj) override;
  void mousePressEvent(QMouseEvent* Dogadjaj) override;
  void mouseMoveEvent(QMouseEvent* Dogadjaj) override;
  void mouseReleaseEvent(QMouseEvent* Dogadjaj) override;
  void mouseDoubleClickEvent(QMouseEvent* Dogadjaj) override;

 private:
  void Nacrtaj();
  void Zumiraj(double Faktor, const QPointF& Oko);

  const TModelProjekta* Model_ = nullptr;
  TPogledKata Pogled_;
  QImage Slika_;
  bool SlikaVrijedi_ = false;
  QPoint Pritisak_, Zadnja_;
  bool Pritisnut_ = false, Vucem_ = false;
  QToolButton* GumbPrilagodi_ = nullptr;
};
