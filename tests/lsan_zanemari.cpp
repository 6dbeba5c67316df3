// Leaks that belong to system libraries the tests load (fontconfig's caches live
// until exit). Our own code stays under LeakSanitizer.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libfontconfig.so\n";
}
