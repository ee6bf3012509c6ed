#pragma once

// Ending the program at once: no window's close step runs after it and
// nothing after the call executes. Callers hold it behind a replaceable
// function so tests can see that the program would end here.
namespace ProgramEnd {

[[noreturn]] void now(int code = 0);

} // namespace ProgramEnd
