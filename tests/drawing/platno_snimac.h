// A canvas that records what is drawn, with simple fixed text metrics, so the
// tests can ask what a view drew, in which colour and where.
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "drawing/platno.h"

inline bool operator==(TPiksel a, TPiksel b) { return a.X == b.X && a.Y == b.Y; }

struct TZapis {
  enum TVrsta { zLinija, zPoligon, zElipsa, zPravokutnik, zTekst } Vrsta;
  TOlovka Olovka;
  TCetka Cetka;
  TFont Font;
  std::vector<TPiksel> Tocke;  // line ends, polygon corners, box corners, text origin
  std::string Tekst;

  int Sirina() const { return Olovka.Sirina; }
  // Centre of an ellipse's box (right and bottom edges exclusive).
  double SredinaX() const { return (Tocke[0].X + Tocke[1].X - 1) / 2.0; }
  double SredinaY() const { return (Tocke[0].Y + Tocke[1].Y - 1) / 2.0; }
};

class TPlatnoSnimac : public TPlatno {
 public:
  std::vector<TZapis> Zapisi;

  void Linija(int x1, int y1, int x2, int y2) override {
    Dodaj(TZapis::zLinija, {{x1, y1}, {x2, y2}});
  }
  void Poligon(const std::vector<TPiksel>& Tocke) override { Dodaj(TZapis::zPoligon, Tocke); }
  void Elipsa(int x1, int y1, int x2, int y2) override {
    Dodaj(TZapis::zElipsa, {{x1, y1}, {x2, y2}});
  }
  void Pravokutnik(int x1, int y1, int x2, int y2) override {
    Dodaj(TZapis::zPravokutnik, {{x1, y1}, {x2, y2}});
  }
  void Tekst(int x, int y, const std::string& Tekst) override {
    Dodaj(TZapis::zTekst, {{x, y}});
    Zapisi.back().Tekst = Tekst;
  }
  // Every character (not byte) 0.6 of the font height wide.
  int SirinaTeksta(const std::string& Tekst) override {
    const auto znakova = std::count_if(Tekst.begin(), Tekst.end(),
                                       [](char z) { return (static_cast<unsigned char>(z) & 0xC0) != 0x80; });
    return static_cast<int>(znakova) * Font.Visina * 6 / 10;
  }
  int VisinaTeksta(const std::string&) override { return Font.Visina * 6 / 5; }

  // Queries.
  std::vector<TZapis> Sve(TZapis::TVrsta Vrsta) const {
    std::vector<TZapis> r;
    for (const TZapis& z : Zapisi)
      if (z.Vrsta == Vrsta) r.push_back(z);
    return r;
  }
  std::vector<TZapis> Linije(TBoja Boja) const {
    std::vector<TZapis> r;
    for (const TZapis& z : Sve(TZapis::zLinija))
      if (z.Olovka.Boja == Boja) r.push_back(z);
    return r;
  }
  std::vector<TZapis> Kruzici(TBoja Boja) const {
    std::vector<TZapis> r;
    for (const TZapis& z : Sve(TZapis::zElipsa))
      if (z.Cetka.Puna && z.Cetka.Boja == Boja) r.push_back(z);
    return r;
  }
  // The texts printed, each run on its own.
  std::vector<std::string> Tekstovi() const {
    std::vector<std::string> r;
    for (const TZapis& z : Sve(TZapis::zTekst)) r.push_back(z.Tekst);
    return r;
  }
  const TZapis* NadjiTekst(const std::string& Tekst) const {
    for (const TZapis& z : Zapisi)
      if (z.Vrsta == TZapis::zTekst && z.Tekst == Tekst) return &z;
    return nullptr;
  }
  bool ImaTekst(const std::string& Tekst) const { return NadjiTekst(Tekst) != nullptr; }
  bool ImaTekstKojiPocinje(const std::string& Pocetak) const {
    for (const TZapis& z : Sve(TZapis::zTekst))
      if (z.Tekst.rfind(Pocetak, 0) == 0) return true;
    return false;
  }

 private:
  void Dodaj(TZapis::TVrsta Vrsta, std::vector<TPiksel> Tocke) {
    Zapisi.push_back({Vrsta, Olovka, Cetka, Font, std::move(Tocke), {}});
  }
};
