// Linked into every program of the sanitize preset, so that a leak report is always about our code.

// SDL unloads the graphics driver before the leak check. All that the driver keeps for the life of the
// process would then count as lost, so here a library that has been loaded stays.
extern "C" int dlclose(void* /*library*/) { return 0; }

// SDL opens a connection to D-Bus and never shuts the library down.
// NOLINTNEXTLINE(bugprone-reserved-identifier): the sanitizer's own hook
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\n"; }

// NOLINTNEXTLINE(bugprone-reserved-identifier): likewise
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }

// GCC 12's runtime misjudges where a loaded library's thread-local block lies, and the leak check then
// crashes, about once in a hundred runs that use the graphics driver.
// NOLINTNEXTLINE(bugprone-reserved-identifier): likewise
extern "C" const char* __asan_default_options() { return "intercept_tls_get_addr=0"; }
