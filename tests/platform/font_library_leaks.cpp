// Fontconfig keeps its configuration and font matches for the life of the process, and Pango's matching thread may
// still hold one when the tests end. Those are the library's own caches, not leaks of ours, so the leak checker of
// the sanitizer build skips what fontconfig allocated.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
