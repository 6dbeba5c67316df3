#include "app/ikona_programa.h"

// Registers ikona.qrc; the call also keeps its object file of this static library.
static void UkljuciIkonu() { Q_INIT_RESOURCE(ikona); }

QIcon IkonaPrograma() {
  UkljuciIkonu();
  QIcon Ikona;
  for (const int Velicina : {48, 64, 128, 256})
    Ikona.addFile(QStringLiteral(":/ikona/zelvarinta-%1.png").arg(Velicina), QSize(Velicina, Velicina));
  return Ikona;
}
