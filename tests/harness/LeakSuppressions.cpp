// Test programs read the same LeakSanitizer suppressions as the game's runs, also when they
// are started by hand; LSAN_OPTIONS in the environment still overrides them.
extern "C" const char* __lsan_default_options() { return KAGE_LSAN_OPTIONS; }
