#include "aplikacija.h"
#include "glavni_prozor.h"

int main(int argc, char** argv) {
  TAplikacija Aplikacija(argc, argv);
  TFrmMain FrmMain;
  FrmMain.show();
  return Aplikacija.exec();
}
