// Leaks that belong to system libraries the tests and the sanitized programs load
// (fontconfig's caches live until exit). Our own code stays under LeakSanitizer, and
// a clean run keeps standard error empty.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
