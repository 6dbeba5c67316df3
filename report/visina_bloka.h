// How tall the body XML the builders write prints on the page, estimated as Word and
// LibreOffice lay out Calibri (Carlito): the compact form sizes a column's plan to what
// is left of its page. Never below the printed height for the texts the builders write:
// words are measured in the bold cut, the wider one.
#pragma once

#include <string_view>

// The height in twips of a sequence of paragraphs and tables (a body or a cell's
// content) set in a text column SirinaTw wide.
double VisinaBloka(std::string_view Xml, double SirinaTw);

// Lines that Tekst (UTF-8) takes in a line SirinaTw wide at VelicinaPt, broken at spaces.
int BrojRedaka(std::string_view Tekst, double SirinaTw, double VelicinaPt);

// The width in twips of the widest word of Tekst (UTF-8, XML references decoded) at
// VelicinaPt: the narrowest line in which it wraps only at its spaces.
double SirinaNajduljeRijeci(std::string_view Tekst, double VelicinaPt);
