// ERFA in the web page: it has no WebAssembly build here, so the precise
// model is made against its headers and each of its calls stops the program
// with this message. The page starts the program without --precise, so the
// specified model draws everything and none of these is reached.
#include <erfa.h>

#include <cstdio>
#include <cstdlib>

namespace {

[[noreturn]] void no_precise_model(const char* routine) {
  std::fprintf(stderr, "kosmiran: %s: the web page has no precise model\n", routine);
  std::abort();
}

}  // namespace

extern "C" {
void eraAb(double[3], double[3], double, double, double[3]) { no_precise_model("eraAb"); }
int eraEpv00(double, double, double[2][3], double[2][3]) { no_precise_model("eraEpv00"); }
int eraGd2gc(int, double, double, double, double[3]) { no_precise_model("eraGd2gc"); }
double eraGst06a(double, double, double, double) { no_precise_model("eraGst06a"); }
void eraMoon98(double, double, double[2][3]) { no_precise_model("eraMoon98"); }
int eraPlan94(double, double, int, double[2][3]) { no_precise_model("eraPlan94"); }
void eraPnm06a(double, double, double[3][3]) { no_precise_model("eraPnm06a"); }
void eraRefco(double, double, double, double, double*, double*) { no_precise_model("eraRefco"); }
}
