// One QGuiApplication for every test that measures or renders text.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <memory>

namespace {

// Global gtest environment that gives the tests one QGuiApplication.
class TQtOkolina : public ::testing::Environment {
 public:
  void SetUp() override {
    // Offscreen platform unless the caller chose one, so tests run without a display.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created only when none exists; TearDown destroys only the one owned here.
    if (!QGuiApplication::instance()) App_ = std::make_unique<QGuiApplication>(Argc_, Argv_);
  }
  void TearDown() override { App_.reset(); }

 private:
  int Argc_ = 1;
  // Argument storage lives in members because Qt keeps argc and argv for the application's
  // lifetime.
  char Ime_[14] = "test_drawing";
  char* Argv_[2] = {Ime_, nullptr};
  std::unique_ptr<QGuiApplication> App_;
};

[[maybe_unused]] ::testing::Environment* const Okolina =
    ::testing::AddGlobalTestEnvironment(new TQtOkolina);

}  // namespace
