// The toolkit's MySQL driver is loaded at run time with thread-local storage
// of its own, which the leak check at exit cannot walk (it stops with "Tracer
// caught signal 11"): the programs that talk to the test servers leave that
// storage out and keep every other check.
extern "C" const char *__asan_default_options()
{
    return "intercept_tls_get_addr=0";
}
