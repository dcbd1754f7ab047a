// Linked into every program of a sanitizer build, so that only the game's own leaks are reported.

/// The font and graphics libraries keep caches for the life of the process, in ways that hide them from the checker.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:_dri.so\n"
           "leak:libEGL_mesa.so\n"
           "leak:libGLX_mesa.so\n"
           "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}

/// Keeps the graphics driver loaded: what an unloaded library allocated has no name to be suppressed by.
extern "C" int dlclose(void*)
{
    return 0;
}
