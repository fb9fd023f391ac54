// Built into programs under ThreadSanitizer: they read the project's suppressions by
// themselves, so test discovery at build time and programs started by a test
// (gaugix-devsim) need no environment. TSAN_OPTIONS given at run time still adds to
// or overrides these.
extern "C" const char* __tsan_default_options() {
    return "suppressions=" GAUGIX_TSAN_SUPPRESSIONS
#ifdef GAUGIX_TSAN_FORKS
           // The port tests fork socat and gaugix-devsim from a program with threads;
           // the children only exec.
           " die_after_fork=0"
#endif
        ;
}
