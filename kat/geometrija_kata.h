// TTockaKata adapted to Boost.Geometry, and the polygons of the floor's parts.
#pragma once

#include <boost/geometry.hpp>
#include <boost/geometry/geometries/register/point.hpp>

#include "kat/kat.h"

BOOST_GEOMETRY_REGISTER_POINT_2D(TTockaKata, double, boost::geometry::cs::cartesian, X, Y)

namespace bg = boost::geometry;

// Counter-clockwise, closed (the first vertex repeated at the end).
using TPoligonBg = bg::model::polygon<TTockaKata, false, true>;
using TLinijaBg = bg::model::linestring<TTockaKata>;
using TOkvirBg = bg::model::box<TTockaKata>;
using TDuzinaBg = bg::model::segment<TTockaKata>;

// The polygon of vertices in either order, oriented counter-clockwise.
TPoligonBg PoligonBg(const TPoligonKata& Tocke);
// A circle as the polygon around it (its sides touch the circle), so that
// containment and overlap are judged on the safe side.
TPoligonBg KrugBg(double x, double y, double D);
TPoligonBg OtvorBg(const TOtvorKata& Otvor);
// The column's footprint on the floor, its sides moved in by Uvuci mm.
TPoligonBg StupBg(const TUlaz& Ulaz, const TMjestoStupa& Mjesto, double Uvuci = 0);
// How far a column's face may reach past the slab's edge, into an opening or
// into another column and still count as touching: rounding of the
// coordinates, not of the design.
constexpr double DopustenoPreklapanje = 0.5;
