#include "ProgramEnd.h"

#include <cstdio>
#include <cstdlib>

namespace ProgramEnd {

void now(int code) {
    // Every store writes through, so there is nothing left to flush but the
    // standard streams; no destructor or close handler may run after this.
    std::fflush(nullptr);
    std::_Exit(code);
}

} // namespace ProgramEnd
