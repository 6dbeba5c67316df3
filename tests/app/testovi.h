// Each test file runs its own Qt Test class; main runs them all.
#pragma once

int TestoviCitajBroj(int argc, char** argv);
int TestoviLogo(int argc, char** argv);
int TestoviGlavniProzor(int argc, char** argv);
int TestoviAplikacija(int argc, char** argv);
int TestoviIzvjestajKlik(int argc, char** argv);
int TestoviOtvoriTablica(int argc, char** argv);
int TestoviKombinacijeTablica(int argc, char** argv);
int TestoviProjektProzor(int argc, char** argv);
