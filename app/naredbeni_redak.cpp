/*
 * Parses the window's command line with QCommandLineParser into a TNaredbeniRedak holding the help
 * and version flags, at most one project file and an error text. When read before Qt starts, Qt's
 * own options are registered too, so they parse without error and are left to Qt. TekstPomoci
 * reuses the option descriptions.
 */
#include "app/naredbeni_redak.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace {

const QCommandLineOption OpcijaPomoci({QStringLiteral("h"), QStringLiteral("help")},
                                      QStringLiteral("Ispisuje ovu pomoć."));
const QCommandLineOption OpcijaVerzije({QStringLiteral("v"), QStringLiteral("version")},
                                       QStringLiteral("Ispisuje naziv i verziju programa."));

// The options QGuiApplication and QApplication take for themselves.
constexpr const char* QtSVrijednoscu[] = {
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry", "qwindowicon",
    "qwindowtitle", "session", "display", "geometry", "title", "name", "style", "stylesheet", "qmljsdebugger"};
constexpr const char* QtBezVrijednosti[] = {"reverse", "widgetcount", "nograb", "dograb", "sync"};

}  // namespace

TNaredbeniRedak ProcitajNaredbeniRedak(const QStringList& Argumenti, bool PrijeQt) {
  QCommandLineParser Citac;
  // Single-dash words such as -platform are read as long options, the way Qt itself takes them.
  Citac.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
  Citac.addOption(OpcijaPomoci);
  Citac.addOption(OpcijaVerzije);
  if (PrijeQt) {
    for (const char* Ime : QtSVrijednoscu)
      Citac.addOption(QCommandLineOption(QLatin1String(Ime), QString(), QStringLiteral("vrijednost")));
    for (const char* Ime : QtBezVrijednosti) Citac.addOption(QCommandLineOption(QLatin1String(Ime)));
  }
  TNaredbeniRedak r;
  if (!Citac.parse(Argumenti)) {
    const QStringList Nepoznate = Citac.unknownOptionNames();
    // Unknown options are named together; other failures, such as a missing value, use the
    // parser's own text.
    r.Greska = Nepoznate.isEmpty() ? Citac.errorText()
                                   : QStringLiteral("Nepoznata mogućnost: %1").arg(Nepoznate.join(QStringLiteral(", ")));
    return r;
  }
  r.Pomoc = Citac.isSet(OpcijaPomoci);
  r.Verzija = Citac.isSet(OpcijaVerzije);
  const QStringList Datoteke = Citac.positionalArguments();
  // Two or more files are an error, though the flags read above stay set.
  if (Datoteke.size() > 1)
    r.Greska = QStringLiteral("Otvara se jedan projekt, a navedeno ih je više: %1").arg(Datoteke.join(QStringLiteral(", ")));
  else if (!Datoteke.isEmpty())
    r.Datoteka = Datoteke.front();
  return r;
}

QString TekstPomoci() {
  return QStringLiteral(
      "Zelvarinta – proračun proboja ploča i temelja (HRN EN 1992-1-1, 6.4 i 9.4.3)\n"
      "\n"
      "Upotreba: zelvarinta [mogućnosti] [projekt.zelvarinta]\n"
      "\n"
      "Mogućnosti:\n"
      "  -h, --help     %1\n"
      "  -v, --version  %2\n"
      "\n"
      "Argumenti:\n"
      "  projekt.zelvarinta  datoteka projekta koja se otvara pri pokretanju\n"
      "\n"
      "Proračun bez prozora: zelvarinta-cli --help\n")
      .arg(OpcijaPomoci.description(), OpcijaVerzije.description());
}
