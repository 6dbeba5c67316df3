// The application object: the last resort for an error that escapes an event handler.
#pragma once

#include <QApplication>

class TAplikacija : public QApplication {
 public:
  TAplikacija(int& argc, char** argv);
  bool notify(QObject* Primatelj, QEvent* Dogadjaj) override;
};
