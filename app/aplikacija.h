// The application object: the last resort for an error that escapes an event handler.
#pragma once

#include <QApplication>

class TAplikacija : public QApplication {
 public:
  TAplikacija(int& argc, char** argv);
  bool notify(QObject* Primatelj, QEvent* Dogadjaj) override;
};

// Loads Qt's Croatian translation, so Qt's own dialogs (file dialogs, message box
// buttons) speak Croatian; a text it lacks stays English. False when it is not installed.
bool UcitajPrijevodQt(QCoreApplication& Aplikacija);
